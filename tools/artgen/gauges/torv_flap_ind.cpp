// Flap position indicator: the guarded emergency flap switch, the hydraulic
// pressure lamp, the flap dial with its 0 to 45 scale, the flap speed
// placard, and the needle the host turns over the dial.
#include "tools/artgen/gauges/torv_flap_ind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 220, kHeight = 300;
constexpr uint32_t kSeed = 100;

namespace boxes = artgen::boxes::torv_flap_ind;
using boxes::ScalePoint, boxes::kScale;

// The needle turns about its pixel; geometry works on pixel centres.
constexpr Vec2 kPivot{boxes::kPivotX + 0.5f, boxes::kPivotY + 0.5f};
constexpr float kBezel = 57.0f, kFace = 54.5f;

// The needle bitmap: its turning point and how far it reaches.
using boxes::kNeedleWidth, boxes::kNeedleHeight;
constexpr Vec2 kNeedlePivot{boxes::kNeedlePivotX + 0.5f,
                            boxes::kNeedlePivotY + 0.5f};

// Ticks start just inside the reach of the needle's tip (41 pixels), so the
// tip lands on them, and run out to the rim through their calibration
// points; minor ticks are shorter, at the rim only.
constexpr float kTickFrom = 40.8f, kTickTo = 52.0f, kMinorFrom = 48.5f;
// Numerals stand in the ring the tip never reaches, clear of their tick, and
// FLAP beyond the reach of the tail (22 pixels).
constexpr float kNumeralFrom = 42.0f, kNumeralTo = 54.0f, kNumeralGap = 1.6f;
constexpr int kNumeralCap = 6;
constexpr float kFlapFrom = 25.0f;  // right edge of its ink
constexpr int kFlapCap = 8;

Vec2 centre_of(const ScalePoint& p) { return {p.x + 0.5f, p.y + 0.5f}; }
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

void draw_guarded_switch(Canvas& c) {
  const Shape base = rounded_rect(Box{1, 1, 87, 42}, 4);
  drop_shadow(c, base, {1.5f, 2.0f}, 1.5f, 0.6f);
  stripes(c, base, 5.0f, 45.0f);
  bevel(c, base, 2.0f, 0.35f);
  recess(c, rounded_rect(Box{34, 5, 54, 38}, 3), rgb8(14, 14, 15));
  // The guard's two side rails keep the switch from being knocked.
  raised(c, rounded_rect(Box{27, 3, 31, 40}, 2), colours::kMetal, 1.5f);
  raised(c, rounded_rect(Box{57, 3, 61, 40}, 2), colours::kMetal, 1.5f);
  toggle_switch(c, {39, 8, 49, 35}, false, colours::kRed);
  TextStyle label;
  label.face = Face::kBold;
  label.tracking = 1.5f;
  label.shadow = 0.6f;
  fit_text(c, {"EMERG FLAP"}, {4, 50, 91, 58}, label);
}

void draw_pressure_lamp(Canvas& c) {
  box_lamp(c, boxes::kPressureLamp, colours::kLampRed, false);
  TextStyle label;
  label.face = Face::kBold;
  label.shadow = 0.6f;
  fit_text(c, {"EMER. FLAP", "HYD. PRESS."}, {131, 52, 215, 75}, label, 0.4f);
}

void draw_speed_placard(Canvas& c) {
  placard(c, {133, 209, 218, 276}, colours::kPlacard, 3);
  fill(c, ring(rounded_rect(Box{135, 211, 216, 274}, 2), 0.8f),
       colours::kLettering, 0.6f);
  TextStyle text;
  text.shadow = 0.6f;
  fit_text(c, {"MAX FLAP", "EXTENSION", "SPEED", "175 KIAS"},
           {137, 214, 213, 270}, text, 0.45f);
}

float degrees_of(Vec2 v) {
  return std::atan2(v.x, -v.y) * 180.0f / 3.14159265f;
}

// A tick as a stroke from a to b, half as wide as `half` either side.
struct Tick {
  Vec2 a, b;
  float half;
};

// The scale's ticks. A major tick runs out from the circle of the needle's
// tip through its calibration point to the rim. Minor ticks (5 and 10, then
// the halfway marks 20, 30 and 40) sit at the rim only, a fraction of the
// way in angle between neighbouring points, as the host interpolates.
std::vector<Tick> ticks() {
  std::vector<Tick> all;
  for (const ScalePoint& p : kScale) {
    const Vec2 d = direction(degrees_of(centre_of(p) - kPivot));
    all.push_back({kPivot + d * kTickFrom, kPivot + d * kTickTo, 1.2f});
  }
  auto minor = [&](const ScalePoint& a, const ScalePoint& b, float t) {
    const float da = degrees_of(centre_of(a) - kPivot);
    const float db = degrees_of(centre_of(b) - kPivot);
    const Vec2 d = direction(da + (db - da) * t);
    all.push_back({kPivot + d * kMinorFrom, kPivot + d * kTickTo, 0.65f});
  };
  minor(kScale[0], kScale[1], 1.0f / 3);
  minor(kScale[0], kScale[1], 2.0f / 3);
  for (int i = 1; i < 4; ++i) minor(kScale[i], kScale[i + 1], 0.5f);
  return all;
}

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float t = std::clamp(
      (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return length(ap - ab * t);
}

// Where a numeral's ink box (w x h pixels) goes: in the ring between the
// circle of the needle's tip and the rim, clear of every tick, as close in
// angle to its own tick as it fits, on either side, and clear of the
// numerals placed before.
// So no reading of the needle covers a numeral, and each stays beside its
// tick.
Box numeral_place(const ScalePoint& p, int w, int h,
                  const std::vector<Tick>& all,
                  const std::vector<Box>& placed) {
  const float tick_degrees = degrees_of(centre_of(p) - kPivot);
  Box best;
  float best_offset = 1e9f;
  for (int y0 = int(kPivot.y - kFace); y0 <= int(kPivot.y + kFace); ++y0)
    for (int x0 = int(kPivot.x - kFace); x0 <= int(kPivot.x + kFace); ++x0) {
      const Box ink{x0, y0, x0 + w - 1, y0 + h - 1};
      const float offset =
          std::abs(degrees_of(ink.centre() - kPivot) - tick_degrees);
      if (offset >= best_offset) continue;
      if (std::any_of(placed.begin(), placed.end(), [&](const Box& b) {
            return ink.x0 <= b.x1 + 2 && b.x0 <= ink.x1 + 2 &&
                   ink.y0 <= b.y1 + 2 && b.y0 <= ink.y1 + 2;
          }))
        continue;
      bool fits = true;
      for (int y = ink.y0; y <= ink.y1 && fits; ++y)
        for (int x = ink.x0; x <= ink.x1 && fits; ++x) {
          const Vec2 q{x + 0.5f, y + 0.5f};
          const float r = length(q - kPivot);
          fits = r >= kNumeralFrom && r <= kNumeralTo;
          for (const Tick& t : all)
            fits = fits &&
                   distance_to_segment(q, t.a, t.b) >= t.half + kNumeralGap;
        }
      if (fits) best = ink, best_offset = offset;
    }
  if (best.x1 < best.x0) throw std::runtime_error("flap numeral does not fit");
  return best;
}

void draw_dial(Canvas& c) {
  bezel(c, kPivot, kBezel, kFace, rgb8(16, 16, 18));
  const std::vector<Tick> all = ticks();
  for (const Tick& t : all)
    fill(c, capsule(t.a, t.b, t.half), colours::kLettering);
  // The face is near black: the numerals need no shadow to stand out.
  TextStyle number;
  number.align = Align::kLeft;
  std::vector<Box> placed;
  for (const ScalePoint& p : kScale) {
    char text[4];
    std::snprintf(text, sizeof text, "%d", p.value);
    const Ink ink = measure_text(text, kNumeralCap, number);
    const Box at = numeral_place(p, int(ink.right - ink.left) + 1,
                                 ink.bottom - ink.top + 1, all, placed);
    placed.push_back(at);
    draw_text(c, text, float(at.x0), at.y0 - ink.top, kNumeralCap, number);
  }
  // FLAP on the left half, beyond the reach of the needle's tail.
  TextStyle title;
  title.align = Align::kRight;
  const Ink ink = measure_text("FLAP", kFlapCap, title);
  draw_text(c, "FLAP", kPivot.x - kFlapFrom,
            int(kPivot.y) - (ink.top + ink.bottom) / 2, kFlapCap, title);
  fill(c, circle(kPivot, 2.5f), colours::kLettering);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  panel(c, c.bounds(), kSeed);
  for (Vec2 p : {Vec2{212, 8}, Vec2{8, 292}, Vec2{212, 292}})
    screw(c, p, 3.2f, 40 + p.x + p.y);
  draw_guarded_switch(c);
  draw_pressure_lamp(c);
  draw_speed_placard(c);
  draw_dial(c);
  return c;
}

// Light grey pointer along +x: a slim shaft to the tip at x 63, a broader
// counterweight tail to x 0, a hub with a dark dot on the turning point.
Canvas needle() {
  Canvas c(kNeedleWidth, kNeedleHeight);
  const Vec2 p = kNeedlePivot;
  const Rgb grey = rgb8(226, 226, 220);
  const Paint shade = linear({0, 0}, mix(grey, rgb8(255, 255, 255), 0.3f),
                             {0, float(kNeedleHeight)}, grey * 0.7f);
  fill(c, tapered(p, {kNeedleWidth - 0.45f, p.y}, 1.6f, 0.55f), shade);
  fill(c, tapered(p, {1.7f, p.y}, 1.4f, 1.7f), shade);
  fill(c, circle(p, 3.5f),
       linear({0, 0}, rgb8(200, 200, 196), {0, float(kNeedleHeight)},
              rgb8(110, 110, 108)));
  fill(c, circle(p, 1.4f), rgb8(28, 28, 28));
  return c;
}

}  // namespace

void torv_flap_ind(GaugeArt& art) {
  art.background(0x100, background());
  art.needle(0x1100, needle());
}

}  // namespace artgen::gauges
