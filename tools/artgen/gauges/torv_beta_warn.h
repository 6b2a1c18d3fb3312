// The beta warning display's lit places, written once for its art
// (torv_beta_warn.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_beta_warn {

// The four warning lamps in the black band, left to right (bitmaps 0x1100,
// 0x1200, 0x1300, 0x1400, lit one id higher).
constexpr Box kWarningLamps[] = {
    {6, 4, 30, 28},
    {38, 4, 62, 27},
    {96, 4, 120, 27},
    {127, 4, 151, 27},
};

}  // namespace artgen::boxes::torv_beta_warn
