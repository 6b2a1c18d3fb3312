// Propeller pitch panel: black, PROP PITCH across the top, HI and LO between
// the middle switches, and four toggle switches thrown up to HI or down to LO.
#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 131, kHeight = 49;

struct Switch {
  uint16_t id;  // lever up; lever down is id + 1
  int x0, x1;   // its column
};

// Left to right; the ids do not follow the columns.
constexpr Switch kSwitches[] = {
    {0x1700, 6, 21}, {0x1600, 35, 50}, {0x1900, 83, 98}, {0x1800, 112, 127}};
// The rows of each position. The nut is the same in both, centred between
// the two ends, so the lever flips about it.
constexpr Box kUp{0, 2, 0, 32}, kDown{0, 18, 0, 48};
constexpr float kPivotY = (kUp.y0 + kDown.y1 + 1) / 2.0f;
constexpr float kNutRadius = kUp.y1 + 1 - kPivotY;
// A slim bat and ball: thrown up, they lie over the PROP PITCH lettering.
constexpr float kLeverScale = 10;

Canvas background() {
  Canvas c(kWidth, kHeight);
  TextStyle label;
  fit_text_inside(c, {"PROP PITCH"}, {22, 3, 104, 12}, label);
  fit_text_inside(c, {"HI"}, {58, 14, 69, 23}, label);
  fit_text_inside(c, {"LO"}, {57, 37, 73, 46}, label);
  return c;
}

}  // namespace

void torv_prop(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x100, bg);
  for (const Switch& s : kSwitches) {
    for (bool up : {true, false}) {
      Canvas c = bg.underlay();
      // Shadows fall on black and show nothing: keep them out of the image.
      const Box rows = up ? kUp : kDown;
      c.clip_to({s.x0, rows.y0, s.x1, rows.y1});
      toggle_switch(c, {(s.x0 + s.x1 + 1) / 2.0f, kPivotY}, kNutRadius,
                    float(up ? rows.y0 : rows.y1 + 1), colours::kChrome,
                    kLeverScale);
      art.overlay(s.id + (up ? 0 : 1), c);
    }
  }
}

}  // namespace artgen::gauges
