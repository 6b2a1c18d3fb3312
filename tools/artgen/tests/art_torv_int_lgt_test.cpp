// Cockpit lights art: the PANEL knob overlay in its place, pointing lower
// left at OFF or lower right at BRIGHT; the background lettered in its boxes
// with the four never-turning knobs between them.
#include <doctest/doctest.h>

#include <cmath>

#include "tools/artgen/gauges/torv_int_lgt.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{159, 173};
namespace boxes = artgen::boxes::torv_int_lgt;
constexpr Box kKnob = boxes::kPanelKnob;

// Mean x of the white pixels (bar and arrowhead) below the knob's centre.
double lower_white_x(const ReadBmp& b) {
  double sum = 0;
  int n = 0;
  for (int y = (kKnob.y0 + kKnob.y1) / 2 + 4; y <= kKnob.y1; ++y)
    for (int x = kKnob.x0; x <= kKnob.x1; ++x)
      if (brightness(pixel(b, x, y)) > 200) {
        sum += x;
        ++n;
      }
  return n >= 8 ? sum / n : -1;
}

TEST_CASE("cockpit lights art: the PANEL knob points at OFF, then BRIGHT") {
  CHECK(drawn_bitmaps("torv_int_lgt").size() == 3);
  const double centre_x = (kKnob.x0 + kKnob.x1 + 1) / 2.0;
  for (uint16_t id : {0x1500, 0x1501}) {
    INFO("bitmap ", bitmap_name(id));
    const ReadBmp b = read_checked("torv_int_lgt", id, Role::kOverlay, kFrame);
    const Box e = extent(b);
    CHECK(inside(e, kKnob));
    CHECK(e.width() >= 32);
    CHECK(e.height() >= 32);
    const double x = lower_white_x(b);
    REQUIRE(x > 0);
    if (id == 0x1500) CHECK(x < centre_x - 3);
    if (id == 0x1501) CHECK(x > centre_x + 1);
  }
}

// The white pointer's tip: its white pixel farthest from the knob's centre.
Vec2 pointer_tip(const ReadBmp& b, Vec2 centre) {
  Vec2 tip = centre;
  float far = 0;
  for (int y = kKnob.y0; y <= kKnob.y1; ++y)
    for (int x = kKnob.x0; x <= kKnob.x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = std::hypot(p.x - centre.x, p.y - centre.y);
      if (brightness(pixel(b, x, y)) > 200 && d > far) tip = p, far = d;
    }
  return tip;
}

// Each pointer stays on the knob's top, clear of its fluted rim; its line
// from the knob's centre through its tip runs on into its mark's lettering;
// and BRIGHT lies as far round to the right as OFF to the left, so neither
// reads as pointing between the marks.
TEST_CASE(
    "cockpit lights art: the PANEL pointer on the knob, aimed at its mark") {
  constexpr Vec2 kCentre = boxes::kPanelKnobCentre;
  constexpr float kTopRadius = 12.5f;
  const struct {
    uint16_t id;
    Box mark;
  } cases[] = {{0x1500, boxes::kPanelOff}, {0x1501, boxes::kPanelBright}};
  Vec2 tips[2];
  for (int i = 0; i < 2; ++i) {
    INFO("bitmap ", bitmap_name(cases[i].id));
    const Box& mark = cases[i].mark;
    const Vec2 tip = tips[i] =
        pointer_tip(read_drawn("torv_int_lgt", cases[i].id), kCentre);
    const Vec2 d{tip.x - kCentre.x, tip.y - kCentre.y};
    CHECK(std::hypot(d.x, d.y) <= kTopRadius);
    const float row = (mark.y0 + mark.y1 + 1) / 2.0f;
    const float x = kCentre.x + d.x * (row - kCentre.y) / d.y;
    CAPTURE(x);
    CHECK(x >= mark.x0 + 3);  // inside the mark by a letter
    CHECK(x <= mark.x1 - 3);
  }
  CHECK(std::abs((tips[0].x - kCentre.x) + (tips[1].x - kCentre.x)) <= 1);
  CHECK(tips[0].y == tips[1].y);
}

TEST_CASE("cockpit lights art: black background, lettering in its boxes") {
  const ReadBmp b =
      read_checked("torv_int_lgt", 0x1300, Role::kBackground, kFrame);
  const std::vector<Box> lettering = {
      {38, 10, 120, 16},                        // COCKPIT LIGHTS
      {60, 19, 80, 23},    {105, 19, 137, 29},  // upper labels
      boxes::kPanelOff,    {103, 67, 113, 71},  // upper OFF
      boxes::kPanelBright, {122, 67, 143, 71},  // upper BRIGHT
      {11, 82, 40, 95},    {57, 82, 89, 95},   {110, 82, 140, 95},
      {5, 134, 15, 139},   {53, 134, 63, 139}, {108, 134, 118, 139},
      {25, 134, 46, 139},  {73, 134, 94, 139}, {124, 134, 145, 139},
  };
  check_small_lettering(b, lettering, 4);
  // The four fixed knobs stand between the lettering, none under the
  // PANEL knob, which its overlay draws.
  CHECK(extent(b, 8, kKnob).width() <= 0);
  std::vector<Box> allowed = lettering;
  for (const Box& knob : {Box{105, 31, 142, 67}, Box{8, 97, 45, 134},
                          Box{56, 97, 93, 134}, Box{109, 97, 146, 134}}) {
    INFO("knob x ", knob.x0, " y ", knob.y0);
    CHECK(extent(b, 200, knob).width() >= 6);  // its white pointer
    allowed.push_back(knob);
  }
  const Box line{158, 157, 158, 172};
  CHECK(extent(b, 100, line).height() == line.height());
  allowed.push_back(line);
  CHECK(bright_outside(b, allowed, 48) == 0);
}

}  // namespace
}  // namespace artgen
