// The flap indicator's needle places, written once for its art
// (torv_flap_ind.cpp) and the art's test.
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_flap_ind {

// The pixel of the background the needle turns about, and the needle
// bitmap's own turning pixel and size (drawn along +x, the tip at the right).
constexpr int kPivotX = 70, kPivotY = 194;
constexpr int kNeedlePivotX = 22, kNeedlePivotY = 3;
constexpr int kNeedleWidth = 64, kNeedleHeight = 8;

// The needle's calibration points: where it points for each scale value.
// Each is the pixel at which its white tick sits.
struct ScalePoint {
  int x, y;
  int value;
};
constexpr ScalePoint kScale[] = {
    {74, 149, 0}, {100, 161, 15}, {114, 187, 25}, {112, 215, 35}, {93, 236, 45},
};

// The hydraulic pressure lamp, drawn unlit into the background.
constexpr Box kPressureLamp{178, 16, 189, 26};

}  // namespace artgen::boxes::torv_flap_ind
