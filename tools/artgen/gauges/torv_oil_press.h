// The oil pressure caution display's lit places, written once for its art
// (torv_oil_press.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_oil_press {

// Each engine's caution lamp, holder included, engines 1 to 4 (bitmaps
// 0x1800, 0x2800, 0x2900, 0x3000, lit one id higher).
constexpr Box kLamps[] = {
    {1, 20, 26, 44},
    {3, 57, 26, 80},
    {153, 21, 176, 44},
    {153, 57, 177, 80},
};

}  // namespace artgen::boxes::torv_oil_press
