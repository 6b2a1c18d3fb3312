// Fuel cock panel: black, the OIL COOLER DOORS legend at the top and four red
// fuel cock levers under FUEL CUTOFF. Each lever lies down in its column,
// lettered CUT OFF, or stands raised with its gate mechanism showing,
// lettered OPEN.
#include "tools/artgen/gauges/torv_fuel_cocks.h"

#include <cstdint>
#include <iterator>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 121, kHeight = 106;

namespace boxes = artgen::boxes::torv_fuel_cocks;
using boxes::kLevers;
static_assert(kLevers[0].down.y1 == kHeight - 1);
constexpr uint16_t kLeverIds[] = {0x2500, 0x2400, 0x2700, 0x2800};
static_assert(std::size(kLeverIds) == std::size(kLevers));
// Rows of the position legends: OPEN between the raised lever's spring and
// its pivot bolt, CUT OFF low on the lying lever's body, where it is
// narrowest but still wide enough.
constexpr Box kOpenPlate{0, boxes::kOpenTop, 0, boxes::kOpenBottom};
constexpr Box kCutoffRows{0, boxes::kCutoffTop, 0, boxes::kCutoffBottom};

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

// What each position means, lettered where only that position shows it:
// OPEN on a small plate across the gate that a raised lever bares, CUT OFF
// on the body of a lever lying over it.
void position_legend(Canvas& c, const Box& l, bool raised) {
  TextStyle legend;
  const float cx = (l.x0 + l.x1 + 1) / 2.0f;
  if (raised) {
    placard(c, {l.x0 + 1, kOpenPlate.y0, l.x1 - 1, kOpenPlate.y1},
            colours::kPlacard, 1.0f);
    draw_fine_text(c, "OPEN", cx, kOpenPlate.y1 - 1, 4, legend);
    return;
  }
  draw_fine_text(c, "CUT", cx, kCutoffRows.y0 + 4, 4, legend);
  draw_fine_text(c, "OFF", cx, kCutoffRows.y1 + 1, 4, legend);
}

}  // namespace

void torv_fuel_cocks(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x2200, bg);
  for (size_t i = 0; i < std::size(kLeverIds); ++i) {
    const LeverPlaces& l = kLevers[i];
    for (bool raised : {false, true}) {
      Canvas c = bg.underlay();
      const Box column = raised ? l.up : l.down;
      fuel_cock_lever(c, column, raised);
      c.clip_to(column);
      position_legend(c, column, raised);
      art.overlay(kLeverIds[i] + (raised ? 1 : 0), c);
    }
  }
}

}  // namespace artgen::gauges
