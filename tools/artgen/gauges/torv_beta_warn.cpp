// Propeller beta warning display: four red warning lamps in a black band,
// an engraved plate lettered PROP BETA WARNING over NTC INDICATE, and under
// it a row of four amber NTC lamps that never light.
#include "tools/artgen/gauges/torv_beta_warn.h"

#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 158, kHeight = 117;
constexpr uint32_t kSeed = 100;
constexpr Box kBand{0, 0, kWidth - 1, 27};
constexpr Box kPlate{0, 28, kWidth - 1, 75};

struct WarningLamp {
  uint16_t id;  // unlit image; the lit one is id + 1
  Box lamp;     // in the band, above its NTC lamp
};
constexpr WarningLamp kWarnings[] = {
    {0x1100, boxes::torv_beta_warn::kWarningLamps[0]},
    {0x1200, boxes::torv_beta_warn::kWarningLamps[1]},
    {0x1300, boxes::torv_beta_warn::kWarningLamps[2]},
    {0x1400, boxes::torv_beta_warn::kWarningLamps[3]},
};
// Centred on x 15, 48, 109 and 141.
constexpr Box kNtcLamps[] = {{1, 77, 29, 105},
                             {34, 77, 62, 105},
                             {95, 77, 123, 105},
                             {127, 77, 155, 105}};

void draw_plate(Canvas& c) {
  placard(c, kPlate, colours::kPlacard, 2);
  TextStyle label;
  label.shadow = 0.6f;
  fit_text(c, {"PROP BETA WARNING"}, {8, 35, 148, 46}, label);
  fill(c, rect(Box{22, 51, 135, 51}), colours::kLettering, 0.7f);
  fit_text(c, {"NTC INDICATE"}, {8, 56, 148, 67}, label);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  panel(c, c.bounds(), kSeed);
  textured_paint(c, rect(kBand), rgb8(9, 9, 10), kSeed + 1, 0.4f);
  draw_plate(c);
  for (const Box& lamp : kNtcLamps)
    box_lamp(c, lamp, colours::kLampAmber, false);
  screw(c, {79, 91.5f}, 3.2f, 60);
  for (const WarningLamp& w : kWarnings)
    box_lamp(c, w.lamp, colours::kLampRed, false);
  return c;
}

}  // namespace

void torv_beta_warn(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x100, bg);
  for (const WarningLamp& w : kWarnings) {
    for (bool lit : {false, true}) {
      Canvas o = bg.underlay();
      box_lamp(o, w.lamp, colours::kLampRed, lit);
      art.overlay(w.id + (lit ? 1 : 0), o);
    }
  }
}

}  // namespace artgen::gauges
