// Where a gauge's places put a moving lever over its lettering, the lever
// reads as standing in front of the label: set off by a soft shadow, and
// hiding little enough of the lettering that the label still reads.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

TEST_CASE("levers over lettering: shadowed, the lettering still in view") {
  const struct {
    const char* gauge;
    uint16_t background, lever;
    Box lettering;
    double max_hidden;  // share of the lettering's ink the lever may hide
  } cases[] = {
      {"torv_prop", 0x100, 0x1600, {22, 3, 104, 12}, 0.15},  // PROP PITCH
      {"torv_prop", 0x100, 0x1900, {22, 3, 104, 12}, 0.15},
      {"torv_start_gen", 0x100, 0x1601, {49, 43, 104, 48}, 0.2},  // GENERATORS
      {"torv_start_gen", 0x100, 0x1701, {49, 43, 104, 48}, 0.2},
      {"torv_yaw_ind", 0x2800, 0x2901, {5, 7, 96, 16}, 0.1},     // YAW DAMPER
      {"torv_yaw_ind", 0x2800, 0x2900, {38, 44, 63, 53}, 0.35},  // OFF
      {"torv_fuel_cocks",
       0x2200,
       0x2401,
       {33, 46, 86, 51},
       0.2},  // FUEL CUTOFF
      {"torv_fuel_cocks", 0x2200, 0x2701, {33, 46, 86, 51}, 0.15},
  };
  for (const auto& k : cases) {
    INFO(std::string(k.gauge), " ", bitmap_name(k.lever));
    check_lever_over_lettering(read_drawn(k.gauge, k.background),
                               read_drawn(k.gauge, k.lever), k.lettering,
                               k.max_hidden);
  }
}

}  // namespace
}  // namespace artgen
