// Pitot heat indicator: a round black instrument face in a steel bezel,
// lettered PITOT HEAT over a white bar, with one red lamp below the bar.
#include "tools/artgen/gauges/torv_pitot_ind.h"

#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kSize = 150;
constexpr uint32_t kSeed = 100;
constexpr Vec2 kCentre{75, 75};
constexpr float kBezel = 72.5f, kFace = 63.5f;
constexpr Box kBar{13, 69, 136, 76};
constexpr Box kLamp = boxes::torv_pitot_ind::kLamp;

Canvas background() {
  Canvas c(kSize, kSize);
  panel(c, c.bounds(), kSeed);
  for (Vec2 p : {Vec2{10, 10}, Vec2{140, 140}}) screw(c, p, 4.0f, 50 + p.x);
  bezel(c, kCentre, kBezel, kFace, rgb8(14, 14, 16));
  TextStyle label;
  label.shadow = 0.6f;
  // Letters spaced out to fill the width of their boxes.
  label.tracking = 0.7f;
  fit_text(c, {"PITOT"}, {47, 25, 103, 38}, label);
  label.tracking = 1.0f;
  fit_text(c, {"HEAT"}, {51, 49, 102, 62}, label);
  fill(c, rect(kBar), colours::kLettering);
  bevel(c, rect(kBar), 1.0f, 0.2f);
  box_lamp(c, kLamp, colours::kLampRed, false);
  return c;
}

}  // namespace

void torv_pitot_ind(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x100, bg);
  for (bool lit : {false, true}) {
    Canvas o = bg.underlay();
    box_lamp(o, kLamp, colours::kLampRed, lit);
    art.overlay(0x1100 + (lit ? 1 : 0), o);
  }
}

}  // namespace artgen::gauges
