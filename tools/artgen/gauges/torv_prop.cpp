// Propeller pitch panel: black, PROP PITCH across the top, HI and LO between
// the middle switches, and four toggle switches thrown up to HI or down to LO.
#include "tools/artgen/gauges/torv_prop.h"

#include <cstdint>
#include <iterator>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 131, kHeight = 49;

using boxes::torv_prop::kSwitches;
constexpr uint16_t kSwitchIds[] = {0x1700, 0x1600, 0x1900, 0x1800};
static_assert(std::size(kSwitchIds) == std::size(kSwitches));
// The nut is the same in both positions, centred between the two ends, so
// the lever flips about it.
constexpr Box kUp = kSwitches[0].up, kDown = kSwitches[0].down;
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
  for (size_t i = 0; i < std::size(kSwitchIds); ++i) {
    for (bool up : {true, false}) {
      Canvas c = bg.underlay();
      // Shadows fall on black and show nothing: keep them out of the image.
      const Box place = up ? kSwitches[i].up : kSwitches[i].down;
      c.clip_to(place);
      toggle_switch(c, {(place.x0 + place.x1 + 1) / 2.0f, kPivotY}, kNutRadius,
                    float(up ? place.y0 : place.y1 + 1), colours::kChrome,
                    kLeverScale);
      art.overlay(kSwitchIds[i] + (up ? 0 : 1), c);
    }
  }
}

}  // namespace artgen::gauges
