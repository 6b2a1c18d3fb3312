// The yaw damper panel's moving and lit places, written once for its art
// (torv_yaw_ind.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_yaw_ind {

// The yaw damper switch down at OFF (bitmap 0x2900) and up (0x2901): the
// lever and its nut, which both share.
constexpr Box kSwitchDown{41, 19, 62, 60}, kSwitchUp{41, 0, 62, 41};

// The three red lamps, top (yaw damper, the only one that lights) first;
// the lamp images (0x3000, lit 0x3001) draw only here.
constexpr Box kLamps[] = {
    {116, 6, 144, 33}, {116, 76, 144, 104}, {116, 129, 144, 157}};

}  // namespace artgen::boxes::torv_yaw_ind
