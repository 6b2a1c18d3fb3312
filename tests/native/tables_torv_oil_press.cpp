// The oil pressure caution display: four lamps, each dark while its own
// watched pressure is above 40, no click areas.
#include <doctest/doctest.h>

#include "gauge_tables.h"
#include "shown_values.h"

namespace {

constexpr auto icon = ELEMENT_KIND_ICON;

const bool registered = register_gauge_table(
    {.name = "torv_oil_press",
     .refreshed = {364, 562, 572, 582, 592},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2700, 0x4083, 0, Rule::none},
               {icon, 0x1800, 0x83, 562, Rule::oil_caution_lamp},
               {icon, 0x2800, 0x83, 572, Rule::oil_caution_lamp},
               {icon, 0x2900, 0x83, 582, Rule::oil_caution_lamp},
               {icon, 0x3000, 0x83, 592, Rule::oil_caution_lamp}},
     .tooltip = "Caution Light Display",
     .areas = {}});

}  // namespace

TEST_CASE("oil pressure: each lamp tests its watched record, shows its own") {
  // Lamps 1 to 4 on 562, 572, 582, 592; the gate is open in both moments
  // unless a row closes it.
  struct Row {
    const char* situation;
    std::map<uint32_t, double> own, watched;
    std::vector<double> shown;
  };
  const Row rows[] = {
      {"all pressures low: each shows its own value",
       {{364, 1}, {562, 0.25}, {572, 0.5}, {582, 0.75}, {592, 1}},
       {{364, 1}, {562, 10}, {572, 20}, {582, 30}, {592, 40}},
       {0.25, 0.5, 0.75, 1}},
      {"own above 40 but watched at 40: the own value shows",
       {{364, 1}, {562, 45}, {572, 45}, {582, 45}, {592, 45}},
       {{364, 1}, {562, 40}, {572, 40}, {582, 40}, {592, 40}},
       {45, 45, 45, 45}},
      {"own low but watched above 40: dark",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 41}, {572, 41}, {582, 41}, {592, 41}},
       {0, 0, 0, 0}},
      {"only lamp 3's pressure is up",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 5}, {572, 5}, {582, 50}, {592, 5}},
       {1, 1, 0, 1}},
      {"only lamp 2's own value is set",
       {{364, 1}, {572, 1}},
       {{364, 1}},
       {0, 1, 0, 0}},
      {"gate closed at the pre-update the rules read",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 0}, {562, 5}, {572, 5}, {582, 5}, {592, 5}},
       {0, 0, 0, 0}},
      {"gate open at the pre-update the rules read",
       {{364, 0}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 5}, {572, 5}, {582, 5}, {592, 5}},
       {1, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    const Shown shown = shown_after("torv_oil_press", row.own, row.watched);
    CHECK(shown.values == row.shown);
    // Every lamp turns bright on evaluation, dark or not.
    CHECK(shown.flags == std::vector<uint32_t>(4, 0x87));
  }
}
