// Fuel cock panel: black, the OIL COOLER DOORS legend at the top and four red
// fuel cock levers under FUEL CUTOFF. Each lever lies down in its column or
// stands raised with its gate mechanism showing.
#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 121, kHeight = 106;

struct Lever {
  uint16_t id;  // lying down; raised is id + 1
  int x0, x1;   // its column
};

// Left to right; the ids do not follow the columns.
constexpr Lever kLevers[] = {
    {0x2500, 3, 23}, {0x2400, 34, 54}, {0x2700, 66, 86}, {0x2800, 96, 116}};
constexpr int kLyingTop = 52, kRaisedTop = 50;

Canvas background() {
  Canvas c(kWidth, kHeight);
  TextStyle label;
  fit_text_inside(c, {"OIL COOLER DOORS"}, {20, 3, 100, 8}, label);
  fit_text_inside(c, {"OPEN"}, {48, 12, 70, 17}, label);
  fit_text_inside(c, {"CLOSE"}, {46, 37, 73, 42}, label);
  // One row smaller than the others, in the top rows of its place (46 to
  // 51), so that a raised lever's head, which reaches up to row 50, only
  // grazes the foot of the lettering.
  constexpr Box kLegend{33, 46, 86, 50};
  c.clip_to(kLegend);
  draw_text(c, "FUEL CUTOFF", kLegend.centre().x, kLegend.y1 + 1, 5, label);
  c.clip_to(c.bounds());
  return c;
}

}  // namespace

void torv_fuel_cocks(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x2200, bg);
  for (const Lever& l : kLevers) {
    for (bool raised : {false, true}) {
      Canvas c = bg.underlay();
      fuel_cock_lever(
          c, {l.x0, raised ? kRaisedTop : kLyingTop, l.x1, kHeight - 1},
          raised);
      art.overlay(l.id + (raised ? 1 : 0), c);
    }
  }
}

}  // namespace artgen::gauges
