// The exterior lights panel's moving places, written once for its art
// (torv_lights.cpp), the art's test and the gauge's table (its pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_lights {

// Where a switch image may draw with its lever down and up: the lever stops
// short of the label above and of OFF below, the nut on the rows both
// share.
struct Switch {
  Box down, up;
};
constexpr Switch switch_in_column(int x0, int x1) {
  return {{x0, 37, x1, 66}, {x0, 22, x1, 51}};
}

// Left to right, NAV, BEACON, LAND, TAXI, FORMATN; the ids do not follow
// the columns: bitmaps 0x1600, 0x1500, 0x1800, 0x1900, 0x2000 down, up one id
// higher.
constexpr Switch kSwitches[] = {
    switch_in_column(3, 18), switch_in_column(33, 48), switch_in_column(66, 81),
    switch_in_column(96, 111), switch_in_column(125, 140)};

}  // namespace artgen::boxes::torv_lights
