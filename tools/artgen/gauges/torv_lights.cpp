// Exterior lights panel on black: five toggle switches under EXTERIOR
// LIGHTS, labelled NAV BEACON LAND TAXI FORMATN above and OFF below, and
// small grey marks in the corners. The one background drawn in 24 bits.
#include "tools/artgen/gauges/torv_lights.h"

#include <algorithm>
#include <tuple>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 154, kHeight = 95;

namespace boxes = artgen::boxes::torv_lights;

struct Switch {
  uint16_t id;  // lever down; lever up is id + 1
  const char* label;
  Box label_box;
  Box off_box;
  LeverPlaces places;  // the rows each image may use, in its column
};

// Left to right; the ids do not follow the columns.
constexpr Switch kSwitches[] = {
    {0x1600, "NAV", {5, 20, 18, 25}, {5, 62, 18, 66}, boxes::kSwitches[0]},
    {0x1500, "BEACON", {26, 20, 56, 25}, {35, 62, 48, 66}, boxes::kSwitches[1]},
    {0x1800, "LAND", {65, 20, 84, 25}, {68, 62, 81, 66}, boxes::kSwitches[2]},
    {0x1900, "TAXI", {95, 20, 110, 25}, {96, 62, 109, 66}, boxes::kSwitches[3]},
    {0x2000,
     "FORMATN",
     {115, 20, 149, 25},
     {126, 62, 139, 66},
     boxes::kSwitches[4]},
};

// The lever stops short of the label and of OFF, so both stay legible
// whichever way it is thrown.
constexpr int kLeverUpEnd = 27, kLeverDownEnd = 60;
constexpr int kLeverDownClip = 61;  // its shadow stays off OFF

constexpr Rgb kMark = rgb8(128, 128, 128);

void corner_marks(Canvas& c) {
  constexpr int kArm = 6;
  const int r = kWidth - 1, b = kHeight - 1;
  for (auto [x, y, dx, dy] : {std::tuple{1, 1, 1, 1},
                              {r - 1, 1, -1, 1},
                              {1, b - 1, 1, -1},
                              {r - 1, b - 1, -1, -1}}) {
    const int xe = x + dx * (kArm - 1), ye = y + dy * (kArm - 1);
    fill(c, rect(Box{std::min(x, xe), y, std::max(x, xe), y}), kMark);
    fill(c, rect(Box{x, std::min(y, ye), x, std::max(y, ye)}), kMark);
  }
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  fill(c, rect(c.bounds()), rgb8(0, 0, 0));
  corner_marks(c);
  TextStyle title;
  title.tracking = 0.5f;
  fit_text(c, {"EXTERIOR LIGHTS"}, {39, 0, 109, 9}, title);
  // Labels and OFF marks in 5-pixel capitals, the largest the narrowest
  // box (NAV) takes, each row on one baseline.
  TextStyle label;
  label.tracking = 0.5f;
  for (const Switch& s : kSwitches) {
    draw_fine_text(c, s.label, s.label_box.centre().x, s.label_box.y0 + 5, 5,
                   label);
    draw_fine_text(c, "OFF", s.off_box.centre().x, s.off_box.y0 + 5, 5, label);
  }
  return c;
}

Canvas toggle(const Canvas& bg, const Switch& s, bool up) {
  Canvas c = bg.underlay();
  const Box& down = s.places.down;
  const Box& up_place = s.places.up;
  c.clip_to(up ? up_place : Box{down.x0, down.y0, down.x1, kLeverDownClip});
  // Narrower than the column, so the nut is smaller than the rows both
  // throws share, and centred on it.
  const int x0 = down.x0 + 2, x1 = down.x1 - 2;
  toggle_switch(c,
                up ? Box{x0, kLeverUpEnd, x1, up_place.y1 - 2}
                   : Box{x0, down.y0 + 1, x1, kLeverDownEnd},
                up);
  return c;
}

}  // namespace

void torv_lights(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x1400, bg, 24);
  for (const Switch& s : kSwitches) {
    art.overlay(s.id, toggle(bg, s, false));
    art.overlay(s.id + 1, toggle(bg, s, true));
  }
}

}  // namespace artgen::gauges
