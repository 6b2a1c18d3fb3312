// Oil pressure caution display: an engraved plate lettered OIL PRESS with the
// engine numbers 1 to 4, and a red caution lamp beside each number, two on
// either side of the plate.
#include "tools/artgen/gauges/torv_oil_press.h"

#include <cstdint>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 179, kHeight = 84;
constexpr uint32_t kSeed = 2700;

struct CautionLamp {
  uint16_t id;  // unlit image; the lit one is id + 1
  Box lamp;     // the whole lamp, holder included
  Box number;   // its engine number on the plate
  const char* label;
};

constexpr auto& kLampBoxes = boxes::torv_oil_press::kLamps;
constexpr CautionLamp kLamps[] = {
    {0x1800, kLampBoxes[0], {35, 26, 44, 38}, "1"},
    {0x2800, kLampBoxes[1], {35, 63, 44, 75}, "2"},
    {0x2900, kLampBoxes[2], {134, 27, 143, 39}, "3"},
    {0x3000, kLampBoxes[3], {134, 63, 143, 75}, "4"},
};

constexpr Box kPlate{30, 6, 148, 78};

void draw_plate(Canvas& c) {
  placard(c, kPlate, colours::kPlacard, 3);
  // Engraved border line.
  fill(c, ring(rounded_rect(Box{33, 9, 145, 75}, 2), 0.8f), colours::kLettering,
       0.55f);
  for (Vec2 p : {Vec2{89.5f, 14.5f}, Vec2{89.5f, 70.5f}})
    screw(c, p, 2.4f, 35 + p.y);
  TextStyle title;
  title.shadow = 0.6f;
  fit_text(c, {"OIL", "PRESS"}, {52, 23, 126, 60}, title, 0.4f);
  TextStyle number = title;
  number.face = Face::kBold;
  number.max_cap = 11;
  for (const CautionLamp& l : kLamps) fit_text(c, {l.label}, l.number, number);
}

Canvas background() {
  Canvas c(kWidth, kHeight);
  panel(c, c.bounds(), kSeed);
  draw_plate(c);
  for (const CautionLamp& l : kLamps)
    box_lamp(c, l.lamp, colours::kLampRed, false);
  return c;
}

}  // namespace

void torv_oil_press(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x2700, bg);
  for (const CautionLamp& l : kLamps) {
    for (bool lit : {false, true}) {
      Canvas o = bg.underlay();
      box_lamp(o, l.lamp, colours::kLampRed, lit);
      art.overlay(l.id + (lit ? 1 : 0), o);
    }
  }
}

}  // namespace artgen::gauges
