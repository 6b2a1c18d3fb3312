// The propeller beta warning display: four lamps, each lit while its own
// watched value is above 1.4396 whatever the gate; all elements keep the
// static image flags; no click areas.
#include <doctest/doctest.h>

#include <cmath>

#include "gauge_tables.h"
#include "shown_values.h"

namespace {

constexpr auto icon = ELEMENT_KIND_ICON;

const bool registered = register_gauge_table(
    {.name = "torv_beta_warn",
     .refreshed = {364, 703, 711, 719, 727},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {icon, 0x1100, 0x4083, 703, Rule::beta_warning_lamp},
               {icon, 0x1200, 0x4083, 711, Rule::beta_warning_lamp},
               {icon, 0x1300, 0x4083, 719, Rule::beta_warning_lamp},
               {icon, 0x1400, 0x4083, 727, Rule::beta_warning_lamp}},
     .tooltip = "Prop Beta Warning",
     .areas = {}});

}  // namespace

TEST_CASE("beta warning: each lamp tests its watched record, shows its own") {
  // Lamps 1 to 4 on 703, 711, 719, 727.
  struct Row {
    const char* situation;
    std::map<uint32_t, double> own, watched;
    std::vector<double> shown;
  };
  const Row rows[] = {
      {"all below the threshold: each shows its own value",
       {{364, 1}, {703, 0.25}, {711, 0.5}, {719, 0.75}, {727, 1}},
       {{364, 1}, {703, 0.1}, {711, 0.2}, {719, 1.0}, {727, 1.4396}},
       {0.25, 0.5, 0.75, 1}},
      {"own above the threshold but watched at it: the own value shows",
       {{364, 1}, {703, 2}, {711, 2}, {719, 2}, {727, 2}},
       {{364, 1}, {703, 1.4396}, {711, 1.4396}, {719, 1.4396}, {727, 1.4396}},
       {2, 2, 2, 2}},
      {"own at 0 but watched above the threshold: lit",
       {{364, 1}},
       {{364, 1}, {703, 1.44}, {711, 1.44}, {719, 1.44}, {727, 1.44}},
       {1, 1, 1, 1}},
      {"watched above the threshold with the gate closed: still lit",
       {{364, 1}},
       {{364, 0}, {703, 1.44}, {711, 1.44}, {719, 1.44}, {727, 1.44}},
       {1, 1, 1, 1}},
      {"only lamp 4's watched value is up",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 1}, {703, 1}, {711, 1}, {719, 1}, {727, 1.5}},
       {0.5, 0.5, 0.5, 1}},
      {"only lamp 1's own value is set",
       {{364, 1}, {703, 0.5}},
       {{364, 1}},
       {0.5, 0, 0, 0}},
      {"gate closed at the pre-update the rules read",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 0}, {703, 1}, {711, 1}, {719, 1}, {727, 1}},
       {0, 0, 0, 0}},
      {"NaN watched values count as below the threshold",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 1}, {703, NAN}, {711, NAN}, {719, NAN}, {727, NAN}},
       {0.5, 0.5, 0.5, 0.5}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    const Shown shown = shown_after("torv_beta_warn", row.own, row.watched);
    CHECK(shown.values == row.shown);
    // Lit or dark, no lamp of this gauge ever turns bright.
    CHECK(shown.flags == std::vector<uint32_t>(4, 0x4083));
  }
}
