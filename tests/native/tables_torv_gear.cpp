// The gear gauge: lever, three green and three red lamps, two click areas.
#include <doctest/doctest.h>

#include "gauge_tables.h"
#include "shown_values.h"

namespace {

constexpr auto icon = ELEMENT_KIND_ICON;

const bool registered = register_gauge_table(
    {.name = "torv_gear",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2000, 0x4083, 0, Rule::none},
               {icon, 0x1300, 0x83, 331, Rule::pass_through},
               {icon, 0x2100, 0x83, 332, Rule::gear_down_lamp},
               {icon, 0x2200, 0x83, 333, Rule::gear_down_lamp},
               {icon, 0x2300, 0x83, 334, Rule::gear_down_lamp},
               {icon, 0x2400, 0x83, 332, Rule::gear_transit_lamp},
               {icon, 0x2500, 0x83, 333, Rule::gear_transit_lamp},
               {icon, 0x2600, 0x83, 334, Rule::gear_transit_lamp}},
     .tooltip = "Gear Lever",
     .areas = {{87, 99, 41, 167, 5, 0x20000000, 0x10022},
               {155, 133, 42, 40, 5, 0x20000000, 0x1013C}}});

}  // namespace

TEST_CASE("gear: each gear's lamp pair follows its own variable") {
  struct Row {
    const char* situation;
    std::map<uint32_t, double> variables;
    // Lever, then NG, LG, RG green, then NG, LG, RG red.
    std::vector<double> shown;
  };
  const Row rows[] = {
      {"down and locked",
       {{364, 1}, {331, 1}, {332, 16353}, {333, 20000}, {334, 16400}},
       {1, 1, 1, 1, 0, 0, 0}},
      {"in transit",
       {{364, 1}, {331, 1}, {332, 8000}, {333, 33}, {334, 16352}},
       {1, 0, 0, 0, 1, 1, 1}},
      {"only the nose gear locked",
       {{364, 1}, {332, 16353}, {333, 0}, {334, 0}},
       {0, 1, 0, 0, 0, 0, 0}},
      {"no power",
       {{364, 0}, {331, 1}, {332, 20000}, {333, 100}, {334, 20000}},
       {1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    CHECK(shown_values("torv_gear", row.variables) == row.shown);
  }
}
