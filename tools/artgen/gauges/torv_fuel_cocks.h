// The fuel cock panel's moving places, written once for its art
// (torv_fuel_cocks.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_fuel_cocks {

// The rows a lever is drawn in raised (up, OPEN) and lying down (down,
// CUT OFF): from the head's top row to the foot of the gauge.
constexpr Rows kRaised{50, 105}, kLying{52, 105};

// Left to right; the ids do not follow the columns: bitmaps 0x2500, 0x2400,
// 0x2700, 0x2800 lying, raised one id higher.
constexpr LeverPlaces kLevers[] = {lever_in_column(3, 23, kRaised, kLying),
                                   lever_in_column(34, 54, kRaised, kLying),
                                   lever_in_column(66, 86, kRaised, kLying),
                                   lever_in_column(96, 116, kRaised, kLying)};

// The rows of the position legends each lever carries: OPEN on a plate the
// raised lever bares, CUT OFF on the lying lever's body.
constexpr int kOpenTop = 89, kOpenBottom = 96;
constexpr int kCutoffTop = 84, kCutoffBottom = 93;

}  // namespace artgen::boxes::torv_fuel_cocks
