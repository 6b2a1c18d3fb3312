// The yaw damper gauge: a switch and a lamp on the same variable 114, the
// lamp power-gated and bright.
#include <doctest/doctest.h>

#include <cmath>

#include "gauge_tables.h"
#include "shown_values.h"

namespace {

const bool registered = register_gauge_table(
    {.name = "torv_yaw_ind",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2800, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_ICON, 0x2900, 0x83, 114, Rule::pass_through},
               {ELEMENT_KIND_ICON, 0x3000, 0x83, 114, Rule::power_gated_lit}},
     .tooltip = "Yaw Damper",
     .areas = {{35, 9, 33, 53, 5, MOUSE_LEFT_SINGLE, 0x10101}}});

}  // namespace

TEST_CASE(
    "yaw damper: switch and lamp show 114, only the lamp through the gate") {
  struct Row {
    double gate;
    double yaw_damper;
    std::vector<double> shown;  // switch, lamp
  };
  const Row rows[] = {{0.0, 1.0, {1.0, 0.0}},
                      {1.0, 1.0, {1.0, 1.0}},
                      {1.0, 0.0, {0.0, 0.0}},
                      {0.0, 0.0, {0.0, 0.0}},
                      {std::nan(""), 1.0, {1.0, 1.0}}};
  for (const Row& row : rows) {
    CAPTURE(row.gate);
    CAPTURE(row.yaw_damper);
    CHECK(shown_values("torv_yaw_ind",
                       {{364, row.gate}, {114, row.yaw_damper}}) == row.shown);
  }
}
