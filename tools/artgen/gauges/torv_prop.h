// The propeller pitch panel's moving places, written once for its art
// (torv_prop.cpp), the art's test and the gauge's table (its pixel probes).
#pragma once

#include "tools/artgen/box.h"

namespace artgen::boxes::torv_prop {

// Where a switch is drawn with its lever up to HI and down to LO, the nut
// on the rows both share.
struct Switch {
  Box up, down;
};
constexpr Switch switch_in_column(int x0, int x1) {
  return {{x0, 2, x1, 32}, {x0, 18, x1, 48}};
}

// Left to right; the ids do not follow the columns: bitmaps 0x1700, 0x1600,
// 0x1900, 0x1800 up, lever down one id higher.
constexpr Switch kSwitches[] = {
    switch_in_column(6, 21), switch_in_column(35, 50), switch_in_column(83, 98),
    switch_in_column(112, 127)};

}  // namespace artgen::boxes::torv_prop
