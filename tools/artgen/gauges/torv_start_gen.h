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

// Where a generator switch is drawn with its lever down and up, the nut on
// the rows both share.
struct Toggle {
  Box down, up;
};
constexpr Toggle toggle_in_column(int x0, int x1) {
  return {{x0, 52, x1, 73}, {x0, 41, x1, 61}};
}

// Left to right (bitmaps 0x1500, 0x1600, 0x1700, 0x1800 down, up one id
// higher).
constexpr Toggle kToggles[] = {
    toggle_in_column(16, 26), toggle_in_column(53, 63),
    toggle_in_column(93, 103), toggle_in_column(129, 139)};

}  // namespace artgen::boxes::torv_start_gen
