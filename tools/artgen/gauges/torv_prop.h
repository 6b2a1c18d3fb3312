// The propeller pitch panel's moving places, written once for its art
// (torv_prop.cpp), the art's test and the gauge's table (its pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_prop {

// The rows a switch is drawn in with its lever up to HI and down to LO, the
// nut on the rows both share.
constexpr Rows kUp{2, 32}, kDown{18, 48};

// Left to right; the ids do not follow the columns: bitmaps 0x1700, 0x1600,
// 0x1900, 0x1800 up, lever down one id higher.
constexpr LeverPlaces kSwitches[] = {
    lever_in_column(6, 21, kUp, kDown), lever_in_column(35, 50, kUp, kDown),
    lever_in_column(83, 98, kUp, kDown), lever_in_column(112, 127, kUp, kDown)};

}  // namespace artgen::boxes::torv_prop
