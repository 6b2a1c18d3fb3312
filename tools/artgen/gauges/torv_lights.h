// The exterior lights panel's moving places, written once for its art
// (torv_lights.cpp), the art's test and the gauge's table (its pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_lights {

// The rows a switch image may use with its lever up and down: the lever
// stops short of the label above and of OFF below, the nut on the rows both
// share.
constexpr Rows kUp{22, 51}, kDown{37, 66};

// Left to right, NAV, BEACON, LAND, TAXI, FORMATN; the ids do not follow
// the columns: bitmaps 0x1600, 0x1500, 0x1800, 0x1900, 0x2000 down, up one id
// higher.
constexpr LeverPlaces kSwitches[] = {
    lever_in_column(3, 18, kUp, kDown), lever_in_column(33, 48, kUp, kDown),
    lever_in_column(66, 81, kUp, kDown), lever_in_column(96, 111, kUp, kDown),
    lever_in_column(125, 140, kUp, kDown)};

}  // namespace artgen::boxes::torv_lights
