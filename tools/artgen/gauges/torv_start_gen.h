// The engine start and generator panel's moving and lit places, written once
// for its art (torv_start_gen.cpp), the art's test and the gauge's table (its
// pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_start_gen {

// The four start buttons, left to right (bitmaps 0x1100, 0x1200, 0x1300,
// 0x1400, lit one id higher).
constexpr Box kButtons[] = {
    {12, 21, 31, 39}, {48, 21, 67, 39}, {89, 21, 108, 39}, {124, 21, 143, 39}};

// The rows a generator switch is drawn in with its lever up and down, the
// nut on the rows both share.
constexpr Rows kToggleUp{41, 61}, kToggleDown{52, 73};

// Left to right (bitmaps 0x1500, 0x1600, 0x1700, 0x1800 down, up one id
// higher).
constexpr LeverPlaces kToggles[] = {
    lever_in_column(16, 26, kToggleUp, kToggleDown),
    lever_in_column(53, 63, kToggleUp, kToggleDown),
    lever_in_column(93, 103, kToggleUp, kToggleDown),
    lever_in_column(129, 139, kToggleUp, kToggleDown)};

}  // namespace artgen::boxes::torv_start_gen
