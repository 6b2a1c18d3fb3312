// Yaw damper panel: an upper plate with the YAW DAMPER switch over OFF and
// its red lamp, and a lower ANTI-SKID plate with a switch drawn in its down
// position, its right edge cut away in two bays that hold two more red
// lamps.
#include "tools/artgen/gauges/torv_yaw_ind.h"

#include <cstdint>
#include <vector>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"
#include "tools/artgen/texture.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 150, kHeight = 174;
constexpr uint32_t kSeed = 2800;

constexpr Box kUpperPlate{0, 0, kWidth - 1, 67};
constexpr Box kLowerPlate{0, 70, kWidth - 1, kHeight - 1};

// The yaw damper switch: lever down (OFF) and lever up share the nut,
// centred between the ends of the two positions.
using boxes::torv_yaw_ind::kSwitchDown, boxes::torv_yaw_ind::kSwitchUp;
constexpr Vec2 kSwitchPivot{(kSwitchDown.x0 + kSwitchDown.x1 + 1) / 2.0f,
                            (kSwitchUp.y0 + kSwitchDown.y1 + 1) / 2.0f};
constexpr float kSwitchNut = kSwitchUp.y1 + 1 - kSwitchPivot.y;
constexpr float kLeverScale = 12;  // slim: the lever lies over its lettering

// The three lamps, top (yaw damper) first; each image draws them only here.
using boxes::torv_yaw_ind::kLamps;
constexpr float kLampHolder = 13.8f, kLampLens = 8.4f;
constexpr float kBayRadius = 18;  // the lower lamps' cut-outs

// A bay: round about the lamp and open to the right edge.
Shape bay(const Box& lamp) {
  const Vec2 c = lamp.centre();
  return united(circle(c, kBayRadius),
                rect(Vec2{c.x, c.y - kBayRadius},
                     Vec2{float(kWidth) + 2, c.y + kBayRadius}));
}

void plate(Canvas& c, const Shape& face, uint32_t seed) {
  textured_paint(c, face, colours::kPanel, seed);
  bevel(c, face, 2.5f, 0.22f);
}

void lamp(Canvas& c, const Box& box, bool lit) {
  const Box saved = c.clip();
  c.clip_to(box);
  const Vec2 centre = box.centre();
  lamp_housing(c, centre, kLampHolder, kLampLens);
  if (lit)
    lamp_lit(c, centre, kLampLens, colours::kLampRed, box);
  else
    lamp_unlit(c, centre, kLampLens, colours::kLampRed);
  c.clip_to(saved);
}

// YAW and DAMPER at one size, either side of the columns where the thrown-up
// lever crosses the title, centred in the title's rows.
void yaw_damper_title(Canvas& c, const TextStyle& style) {
  constexpr Box kTitle{5, 7, 96, 16};
  constexpr int kGapLeft = 48, kGapRight = 55;
  TextStyle right = style, left = style;
  right.align = Align::kRight;
  left.align = Align::kLeft;
  Canvas scratch(kWidth, kHeight);
  const int cap =
      std::min(fit_text(scratch, {"YAW"},
                        {kTitle.x0, kTitle.y0, kGapLeft, kTitle.y1}, right),
               fit_text(scratch, {"DAMPER"},
                        {kGapRight, kTitle.y0, kTitle.x1, kTitle.y1}, left));
  const int baseline = kTitle.y0 + (kTitle.height() - cap) / 2 + cap;
  draw_text(c, "YAW", kGapLeft, baseline, cap, right);
  draw_text(c, "DAMPER", kGapRight, baseline, cap, left);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  plate(c, rect(kUpperPlate), kSeed);
  plate(c,
        difference(rect(kLowerPlate), united(bay(kLamps[1]), bay(kLamps[2]))),
        kSeed + 1);
  for (const Box& l : kLamps) lamp(c, l, false);
  for (Vec2 p :
       {Vec2{7, 60}, Vec2{104, 60}, Vec2{7, 77}, Vec2{7, 166}, Vec2{104, 166}})
    screw(c, p, 2.6f, 30 + p.x + p.y);

  TextStyle label;
  label.shadow = 0.6f;
  yaw_damper_title(c, label);
  fit_text(c, {"OFF"}, {38, 44, 63, 53}, label);

  // The anti-skid switch, drawn once in its down position over its OFF.
  fit_text(c, {"ANTI-SKID"}, {20, 93, 88, 102}, label);
  constexpr Box kAntiSkidOff{45, 121, 70, 154};
  const Vec2 pivot{kAntiSkidOff.centre().x, 116.5f};
  toggle_switch(c, pivot, 10, 143, colours::kChrome, kLeverScale);
  fit_text(c, {"OFF"}, {kAntiSkidOff.x0, 145, kAntiSkidOff.x1, kAntiSkidOff.y1},
           label);
  return c;
}

Canvas yaw_switch(const Canvas& bg, bool up) {
  Canvas c = bg.underlay();
  const Box& rows = up ? kSwitchUp : kSwitchDown;
  c.clip_to(rows);
  toggle_switch(c, kSwitchPivot, kSwitchNut, float(up ? rows.y0 : rows.y1 + 1),
                colours::kChrome, kLeverScale);
  return c;
}

Canvas lamps(const Canvas& bg, bool yaw_damper_lit) {
  Canvas c = bg.underlay();
  for (const Box& l : kLamps) lamp(c, l, yaw_damper_lit && &l == &kLamps[0]);
  return c;
}

}  // namespace

void torv_yaw_ind(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x2800, bg);
  art.overlay(0x2900, yaw_switch(bg, false));
  art.overlay(0x2901, yaw_switch(bg, true));
  art.overlay(0x3000, lamps(bg, false));
  art.overlay(0x3001, lamps(bg, true));
}

}  // namespace artgen::gauges
