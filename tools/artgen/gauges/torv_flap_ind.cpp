// Flap position indicator: the guarded emergency flap switch, the hydraulic
// pressure lamp, the flap dial with its 0 to 45 scale, the flap speed
// placard, and the needle the host turns over the dial.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 220, kHeight = 300;
constexpr uint32_t kSeed = 100;

// The needle turns about pixel (70, 194); geometry works on pixel centres.
constexpr Vec2 kPivot{70.5f, 194.5f};
constexpr float kBezel = 57.0f, kFace = 51.5f;

// The needle's calibration points: where it points for each scale value.
// Each is the pixel at which its white tick sits.
struct ScalePoint {
  int x, y;
  int value;
};
constexpr ScalePoint kScale[] = {
    {74, 149, 0}, {100, 161, 15}, {114, 187, 25}, {112, 215, 35}, {93, 236, 45},
};

// The needle bitmap: its turning point and how far it reaches.
constexpr int kNeedleWidth = 64, kNeedleHeight = 8;
constexpr Vec2 kNeedlePivot{22.5f, 3.5f};  // pixel (22, 3)

// Ticks start just inside the reach of the needle's tip, so the tip lands on
// them; each runs out past its calibration point.
constexpr float kTickFrom = 40.8f, kTickBeyond = 2.5f;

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
  box_lamp(c, {178, 16, 189, 26}, colours::kLampRed, false);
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

// A minor tick a fraction t of the way (in angle and radius) between two
// neighbouring calibration points, as the host interpolates the needle.
void minor_tick(Canvas& c, const ScalePoint& a, const ScalePoint& b, float t) {
  const Vec2 da = centre_of(a) - kPivot, db = centre_of(b) - kPivot;
  const float aa = std::atan2(da.x, -da.y), ab = std::atan2(db.x, -db.y);
  const float r = length(da) + (length(db) - length(da)) * t;
  const float degrees = (aa + (ab - aa) * t) * 180.0f / 3.14159265f;
  dial_tick(c, kPivot, kTickFrom + 2.0f, r + 1.0f, degrees, 1.3f);
}

void draw_dial(Canvas& c) {
  bezel(c, kPivot, kBezel, kFace, rgb8(16, 16, 18));
  // Minor ticks: 5 and 10, then the halfway marks 20, 30 and 40.
  minor_tick(c, kScale[0], kScale[1], 1.0f / 3);
  minor_tick(c, kScale[0], kScale[1], 2.0f / 3);
  for (int i = 1; i < 4; ++i) minor_tick(c, kScale[i], kScale[i + 1], 0.5f);
  TextStyle number;
  number.shadow = 0.6f;
  for (const ScalePoint& p : kScale) {
    const Vec2 out = centre_of(p) - kPivot;
    const float r = length(out);
    const Vec2 d = out * (1.0f / r);
    fill(c,
         capsule(kPivot + d * kTickFrom, kPivot + d * (r + kTickBeyond), 1.2f),
         colours::kLettering);
    // The number just inside its tick.
    constexpr int kCap = 8;
    const Vec2 at = kPivot + d * (kTickFrom - 9.5f);
    char text[4];
    std::snprintf(text, sizeof text, "%d", p.value);
    draw_text(c, text, at.x, int(std::lround(at.y + kCap / 2.0f)), kCap,
              number);
  }
  TextStyle title;
  title.shadow = 0.6f;
  fit_text(c, {"FLAP"}, {26, 189, 55, 199}, title);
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
