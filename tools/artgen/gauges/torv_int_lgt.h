// The cockpit lights panel's moving place, written once for its art
// (torv_int_lgt.cpp), the art's test and the gauge's table (its pixel
// probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_int_lgt {

// The PANEL knob's overlay (bitmap 0x1500 at OFF, 0x1501 at BRIGHT), the
// knob's centre, and the two marks its pointer aims at.
constexpr Box kPanelKnob{53, 32, 88, 65};
constexpr Vec2 kPanelKnobCentre{71.0f, 49.0f};
constexpr Box kPanelOff{51, 67, 61, 71}, kPanelBright{69, 67, 90, 71};

}  // namespace artgen::boxes::torv_int_lgt
