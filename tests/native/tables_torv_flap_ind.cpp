// The flap position indicator: the system's only needle, placed on the dial
// by a five-point calibration table; no module-level variables, no click
// areas.
#include <doctest/doctest.h>

#include "gauge_tables.h"

namespace {

const bool registered = register_gauge_table(
    {.name = "torv_flap_ind",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_NEEDLE, 0x1100, 0x4083, 907, Rule::pass_through}},
     .tooltip = "Flap Position",
     .areas = {}});

}  // namespace

TEST_CASE("flap needle: turning point, pivot and the dial's tick marks") {
  auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(
      root_of(linkage_of("torv_flap_ind"))->children[0]);
  REQUIRE(needle->header.kind == ELEMENT_KIND_NEEDLE);
  CHECK(needle->header.position.x == 70);
  CHECK(needle->header.position.y == 194);
  CHECK(needle->header.pivot.x == 22);
  CHECK(needle->header.pivot.y == 3);

  struct Tick {
    int32_t x, y;
    double value;
  };
  const Tick ticks[] = {{74, 149, 0},
                        {100, 161, 15},
                        {114, 187, 25},
                        {112, 215, 35},
                        {93, 236, 45}};
  REQUIRE(needle->nonlinearity_count == std::size(ticks));
  REQUIRE(needle->nonlinearity != nullptr);
  for (size_t i = 0; i < std::size(ticks); ++i) {
    NONLINEARITY& entry = needle->nonlinearity[i];
    CAPTURE(i);
    CHECK(entry.point.x == ticks[i].x);
    CHECK(entry.point.y == ticks[i].y);
    CHECK(entry.value == ticks[i].value);
    CHECK(entry.host_16[0] == 0);
    CHECK(entry.host_16[1] == 0);
    // The host fills these bytes: the table must be writable data.
    entry.host_16[0] = entry.host_16[1] = 0xFFFFFFFF;
    CHECK(entry.host_16[1] == 0xFFFFFFFF);
    entry.host_16[0] = entry.host_16[1] = 0;
  }
}
