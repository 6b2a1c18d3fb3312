// The gear gauge's moving and lit places, written once for its art
// (torv_gear.cpp), the art's test and the gauge's table (its pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_gear {

// Where each lit lamp may glow: the three green down-and-locked lamps
// (bitmaps 0x2100, 0x2200, 0x2300, lit one id higher) and the three red
// in-transit lamps (0x2400, 0x2500, 0x2600).
constexpr Box kNgGreen{97, 6, 115, 25};
constexpr Box kLgGreen{63, 15, 79, 34};
constexpr Box kRgGreen{132, 16, 151, 34};
constexpr Box kNgRed{97, 78, 113, 95};
constexpr Box kLgRed{68, 72, 84, 88};
constexpr Box kRgRed{125, 72, 142, 88};

// The lever's wheel knob, up (bitmap 0x1300) and down (0x1301).
constexpr Box kKnobUp{98, 103, 115, 151};
constexpr Box kKnobDown{99, 197, 116, 245};

}  // namespace artgen::boxes::torv_gear
