// The pitot heat indicator's lit place, written once for its art
// (torv_pitot_ind.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_pitot_ind {

// The red lamp below the bar (bitmap 0x1100, lit 0x1101).
constexpr Box kLamp{64, 94, 87, 117};

}  // namespace artgen::boxes::torv_pitot_ind
