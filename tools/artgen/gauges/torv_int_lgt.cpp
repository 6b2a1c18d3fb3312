// Cockpit lights panel on black: COCKPIT LIGHTS over five dimmer knobs, each
// between its label and its OFF and BRIGHT marks. Only the PANEL knob turns
// (the overlay); the other four are drawn into the background at OFF.
#include "tools/artgen/gauges/torv_int_lgt.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 159, kHeight = 173;

// Labels, marks and knobs set in 4-pixel capitals, the largest that the
// narrow boxes of OVERHEAD, THUNDER, PEDESTAL and OFF take.
constexpr int kCap = 4;
constexpr int kLineGap = 2;

struct Place {
  std::string_view line1, line2;  // line2 empty: a one-line label
  Box label;
  Box off, bright;  // the marks the knob points at
  Vec2 knob;        // centre
};

namespace boxes = artgen::boxes::torv_int_lgt;

constexpr Place kPanel{"PANEL",
                       "",
                       {60, 19, 80, 23},
                       boxes::kPanelOff,
                       boxes::kPanelBright,
                       boxes::kPanelKnobCentre};
constexpr Place kFixed[] = {
    {"OVERHEAD",
     "FLOOD",
     {105, 19, 137, 29},
     {103, 67, 113, 71},
     {122, 67, 143, 71},
     {123.5f, 49.0f}},
    {"THUNDER",
     "STORM",
     {11, 82, 40, 95},
     {5, 134, 15, 139},
     {25, 134, 46, 139},
     {26.0f, 115.5f}},
    {"PEDESTAL",
     "PANEL",
     {57, 82, 89, 95},
     {53, 134, 63, 139},
     {73, 134, 94, 139},
     {74.0f, 115.5f}},
    {"PEDESTAL",
     "FLOOD",
     {110, 82, 140, 95},
     {108, 134, 118, 139},
     {124, 134, 145, 139},
     {127.0f, 115.5f}},
};

constexpr Box kKnobBox = boxes::kPanelKnob;  // the PANEL knob's overlay
constexpr float kKnobRadius = 16.0f;

// The angle, clockwise from straight up, at which `to` lies seen from `from`.
float bearing(Vec2 from, Vec2 to) {
  return std::atan2(to.x - from.x, from.y - to.y) * 180.0f /
         std::numbers::pi_v<float>;
}

// One or two lines with their capitals' feet on fixed rows: the first line
// at the top of a one-line box, two lines centred in theirs.
void lettering(Canvas& c, const Place& p, const TextStyle& style) {
  const float x = p.label.centre().x;
  if (p.line2.empty()) {
    draw_fine_text(c, p.line1, x, p.label.y1 + 1, kCap, style);
    return;
  }
  const int block = 2 * kCap + kLineGap;
  const int top = p.label.y0 + (p.label.height() - block + 1) / 2;
  draw_fine_text(c, p.line1, x, top + kCap, kCap, style);
  draw_fine_text(c, p.line2, x, top + block, kCap, style);
}

void marks(Canvas& c, const Place& p, const TextStyle& style) {
  draw_fine_text(c, "OFF", p.off.centre().x, p.off.y0 + kCap + 1, kCap, style);
  draw_fine_text(c, "BRIGHT", p.bright.centre().x, p.bright.y0 + kCap + 1, kCap,
                 style);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  fill(c, rect(c.bounds()), rgb8(0, 0, 0));
  TextStyle title;
  title.tracking = 1;
  fit_text(c, {"COCKPIT LIGHTS"}, {38, 10, 120, 16}, title);
  TextStyle small;
  small.tracking = 0.5f;
  lettering(c, kPanel, small);
  marks(c, kPanel, small);
  for (const Place& p : kFixed) {
    lettering(c, p, small);
    marks(c, p, small);
    rotary_knob(c, p.knob, kKnobRadius, bearing(p.knob, p.off.centre()));
  }
  fill(c, rect(Box{158, 157, 158, 172}), rgb8(150, 150, 150));
  return c;
}

// The PANEL knob points at OFF, or as far round the other way at BRIGHT:
// BRIGHT's centre lies nearly straight below the knob, and a pointer aimed
// at it reads as pointing between the two marks.
Canvas panel_knob(const Canvas& bg, bool bright) {
  Canvas c = bg.underlay();
  c.clip_to(kKnobBox);
  const float off = bearing(kPanel.knob, kPanel.off.centre());
  rotary_knob(c, kPanel.knob, kKnobRadius, bright ? 360.0f - off : off);
  return c;
}

}  // namespace

void torv_int_lgt(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x1300, bg);
  art.overlay(0x1500, panel_knob(bg, false));
  art.overlay(0x1501, panel_knob(bg, true));
}

}  // namespace artgen::gauges
