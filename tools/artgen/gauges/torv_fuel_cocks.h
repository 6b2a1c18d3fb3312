// The fuel cock panel's moving places, written once for its art
// (torv_fuel_cocks.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_fuel_cocks {

// Where a lever is drawn lying down (CUT OFF) and raised (OPEN): its column,
// from the head's top row to the foot of the gauge.
struct Lever {
  Box lying, raised;
};
constexpr Lever lever_in_column(int x0, int x1) {
  return {{x0, 52, x1, 105}, {x0, 50, x1, 105}};
}

// Left to right; the ids do not follow the columns: bitmaps 0x2500, 0x2400,
// 0x2700, 0x2800 lying, raised one id higher.
constexpr Lever kLevers[] = {lever_in_column(3, 23), lever_in_column(34, 54),
                             lever_in_column(66, 86), lever_in_column(96, 116)};

// The rows of the position legends each lever carries: OPEN on a plate the
// raised lever bares, CUT OFF on the lying lever's body.
constexpr int kOpenTop = 89, kOpenBottom = 96;
constexpr int kCutoffTop = 84, kCutoffBottom = 93;

}  // namespace artgen::boxes::torv_fuel_cocks
