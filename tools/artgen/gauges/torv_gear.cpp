// Landing gear panel: three green down-and-locked lamps over LG NG RG, three
// red in-transit lamps, the gear lever in its slot, the horn test switch,
// the emergency release placard and the guarded downlock override button.
#include "tools/artgen/gauges/torv_gear.h"

#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

namespace boxes = artgen::boxes::torv_gear;

constexpr int kWidth = 225, kHeight = 302;
constexpr uint32_t kSeed = 2000;

struct GearLamp {
  uint16_t id;     // first image (dark, all black); the lit one is id + 1
  Vec2 centre;     // of the lens
  Box lit;         // where the lit lamp may glow
  int lit_height;  // rows of the lit image
};

constexpr float kGreenLens = 4.2f, kGreenHolder = 8.6f;
constexpr float kRedLens = 5.0f, kRedHolder = 8.4f;
constexpr int kDarkHeight = 100;

constexpr GearLamp kGreens[] = {
    {0x2100, {106.5f, 16.5f}, boxes::kNgGreen, 34},
    {0x2200, {71.5f, 25.0f}, boxes::kLgGreen, 43},
    {0x2300, {141.8f, 25.5f}, boxes::kRgGreen, 46},
};
constexpr GearLamp kReds[] = {
    {0x2400, {105.2f, 86.8f}, boxes::kNgRed, 102},
    {0x2500, {76.2f, 80.2f}, boxes::kLgRed, 97},
    {0x2600, {133.6f, 80.2f}, boxes::kRgRed, 97},
};

constexpr Box kSlot{89, 121, 123, 222};
constexpr Box kHousing{148, 121, 203, 177};
constexpr Vec2 kButton{176.5f, 154.5f};  // red push button, x 163..189

void draw_lamp_holders(Canvas& c) {
  for (const GearLamp& l : kGreens) {
    lamp_housing(c, l.centre, kGreenHolder, kGreenLens);
    lamp_unlit(c, l.centre, kGreenLens, colours::kLampGreen);
  }
  for (const GearLamp& l : kReds) {
    lamp_housing(c, l.centre, kRedHolder, kRedLens);
    lamp_unlit(c, l.centre, kRedLens, colours::kLampRed);
  }
  TextStyle label;
  label.shadow = 0.6f;
  fit_text(c, {"NG"}, {98, 35, 114, 44}, label);
  fit_text(c, {"LG"}, {71, 47, 87, 56}, label);
  fit_text(c, {"RG"}, {127, 47, 143, 56}, label);
}

void draw_horn_test(Canvas& c) {
  placard(c, {164, 68, 221, 106}, rgb8(34, 35, 37), 3);
  screw(c, {168.5f, 72.5f}, 2.0f, 30);
  screw(c, {168.5f, 101.5f}, 2.0f, 110);
  TextStyle label;
  label.shadow = 0.6f;
  fit_text(c, {"HORN", "TEST"}, {170, 81, 197, 99}, label, 0.3f);
  toggle_switch(c, {205, 76, 216, 100}, true, colours::kRed);
  // The small red lamp above the plate.
  lamp_housing(c, {181, 38.5f}, 5.8f, 3.3f);
  lamp_unlit(c, {181, 38.5f}, 3.3f, colours::kLampRed);
}

void draw_slot(Canvas& c) {
  const Shape frame = rounded_rect(kSlot, 5);
  raised(c, frame, rgb8(58, 60, 63), 1.2f);
  recess(c,
         rounded_rect(
             Box{kSlot.x0 + 10, kSlot.y0 + 6, kSlot.x1 - 10, kSlot.y1 - 6}, 4),
         rgb8(10, 10, 11));
}

void draw_emergency_placard(Canvas& c) {
  placard(c, {12, 146, 61, 262}, colours::kPlacard, 3);
  fill(c, ring(rounded_rect(Box{14, 148, 59, 260}, 2), 0.8f),
       colours::kLettering, 0.8f);
  TextStyle title;
  fit_text(c, {"EMERG.", "GEAR", "RELEASE"}, {17, 152, 56, 178}, title, 0.4f);
  fill(c, rect(Box{19, 183, 54, 183}), colours::kLettering, 0.8f);
  TextStyle step;
  step.face = Face::kCondensed;
  step.align = Align::kLeft;
  fit_text(c, {"1. PLACE", "HANDLE IN", "DOWN", "POSITION"}, {17, 188, 56, 219},
           step, 0.5f);
  fit_text(c, {"2. PUSH", "DOWNLOCK", "OVERRIDE", "BUTTON"}, {17, 225, 56, 256},
           step, 0.5f);
}

void draw_override(Canvas& c) {
  const Shape housing = rounded_rect(kHousing, 5);
  drop_shadow(c, housing, {1.5f, 2.0f}, 2.0f, 0.6f);
  stripes(c, housing, 5.0f, 45.0f);
  bevel(c, housing, 2.0f, 0.35f);
  recess(c, circle(kButton, 16.0f), rgb8(14, 14, 15));
  push_button(c, kButton, 13.5f, colours::kRed);
  TextStyle label;
  label.shadow = 0.6f;
  fit_text(c, {"DOWNLOCK", "OVERRIDE"}, {155, 193, 197, 205}, label, 0.4f);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  panel(c, c.bounds(), kSeed);
  for (Vec2 p : {Vec2{8, 8}, Vec2{217, 8}, Vec2{8, 294}, Vec2{217, 294}})
    screw(c, p, 3.2f, 40 + p.x + p.y);
  draw_lamp_holders(c);
  draw_horn_test(c);
  draw_slot(c);
  draw_emergency_placard(c);
  draw_override(c);
  return c;
}

// The gear lever's knob: a small wheel, as on every gear lever, its axle
// across the panel and turned a little to the right, so that its face reads
// as a tall ellipse (tyre, rim, hub and axle) with the tread beside it.
void wheel_knob(Canvas& c, Box knob) {
  const float x0 = float(knob.x0), x1 = float(knob.x1 + 1);
  const float y0 = float(knob.y0), y1 = float(knob.y1 + 1);
  const float tread = 5.0f;  // how much of the tread shows beside the face
  const float rx = (x1 - x0 - tread) / 2, ry = (y1 - y0) / 2;
  const Vec2 face{x0 + rx, (y0 + y1) / 2};
  const Shape side = united(
      ellipse(face, rx, ry),
      united(rect(Vec2{face.x, y0 + 0.5f}, Vec2{face.x + tread, y1 - 0.5f}),
             ellipse(face + Vec2{tread, 0}, rx, ry)));
  drop_shadow(c, side, {2.0f, 2.5f}, 2.0f, 0.65f);
  // The tread, in the wheel's shade, grooved across.
  const Rgb white = rgb8(226, 224, 216);
  fill(c, side, linear({x0, 0}, white * 0.75f, {x1, 0}, white * 0.35f));
  for (float y = y0 + 4; y < y1 - 3; y += 3.5f)
    fill(c, intersection(side, rect(Vec2{face.x, y}, Vec2{x1, y + 1.0f})),
         rgb8(40, 40, 40), 0.5f);
  // The face: a white tyre round a grey rim, a white hub, a dark axle.
  const Shape tyre = ellipse(face, rx, ry);
  fill(c, tyre,
       linear({x0, y0}, mix(white, rgb8(255, 255, 255), 0.4f),
              {x0 + 2 * rx, y1}, white * 0.6f));
  bevel(c, tyre, 1.5f, 0.35f);
  const Shape rim = ellipse(face, rx * 0.62f, ry * 0.72f);
  fill(c, rim, white * 0.42f);
  bevel(c, rim, 1.0f, -0.4f);
  const Shape hub = ellipse(face, rx * 0.36f, ry * 0.3f);
  fill(c, hub, linear({x0, y0}, white, {x0 + 2 * rx, y1}, white * 0.7f));
  fill(c, ellipse(face, 1.0f, 2.2f), rgb8(30, 30, 30));
}

// The gear lever: a red shaft through the slot and the wheel knob at its
// end.
Canvas lever(const Canvas& bg, bool down) {
  Canvas c = bg.underlay();
  const float cx = down ? 107.5f : 106.5f;
  const Box knob = down ? boxes::kKnobDown : boxes::kKnobUp;
  const Vec2 shaft_from{cx, down ? 125.0f : 221.5f};
  const Vec2 shaft_to{cx, down ? 200.0f : 148.0f};
  const Shape shaft = tapered(shaft_from, shaft_to, 2.6f, 4.2f);
  drop_shadow(c, shaft, {2.0f, 2.5f}, 1.5f, 0.6f);
  cylinder(c, shaft, colours::kRed);
  wheel_knob(c, knob);
  return c;
}

}  // namespace

void torv_gear(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x2000, bg);
  art.overlay(0x1300, lever(bg, false));
  art.overlay(0x1301, lever(bg, true));
  for (const auto& lamps : {kGreens, kReds}) {
    const bool green = lamps == kGreens;
    for (int i = 0; i < 3; ++i) {
      const GearLamp& l = lamps[i];
      art.overlay(l.id, Canvas(kWidth, kDarkHeight));
      Canvas lit = bg.underlay();
      lamp_lit(lit, l.centre, green ? kGreenLens : kRedLens,
               green ? colours::kLampGreen : colours::kLampRed, l.lit);
      art.overlay(l.id + 1, lit.top_rows(l.lit_height));
    }
  }
}

}  // namespace artgen::gauges
