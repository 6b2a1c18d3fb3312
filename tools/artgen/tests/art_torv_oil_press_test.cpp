// Oil pressure caution art: every bitmap 179 x 84, 8 bits; each lamp drawn
// only in its own box, dark red unlit and bright red lit; the plate lettered.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_oil_press.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{179, 84};
constexpr auto& kLampBoxes = boxes::torv_oil_press::kLamps;
constexpr Lamp kLamps[] = {
    {0x1800, kLampBoxes[0]},
    {0x2800, kLampBoxes[1]},
    {0x2900, kLampBoxes[2]},
    {0x3000, kLampBoxes[3]},
};

// Mean red and green of the brightest pixels: how strongly a lens glows.
Rgb8 lens_colour(const ReadBmp& b) {
  int peak = 0;
  for (Rgb8 c : b.pixels) peak = std::max(peak, brightness(c));
  long r = 0, g = 0, n = 0;
  for (Rgb8 c : b.pixels)
    if (brightness(c) >= peak * 3 / 4 && c.r >= c.g) r += c.r, g += c.g, ++n;
  return n ? Rgb8{uint8_t(r / n), uint8_t(g / n), 0} : Rgb8{};
}

TEST_CASE("oil pressure art: each lamp in its box, unlit dark, lit bright") {
  CHECK(drawn_bitmaps("torv_oil_press").size() == 9);
  check_round_lamps("torv_oil_press", kLamps, kFrame);
  for (const Lamp& lamp : kLamps) {
    INFO("lamp ", bitmap_name(lamp.id));
    const Rgb8 dark = lens_colour(read_drawn("torv_oil_press", lamp.id));
    const Rgb8 bright =
        lens_colour(read_drawn("torv_oil_press", uint16_t(lamp.id + 1)));
    CAPTURE(int(dark.r));
    CAPTURE(int(bright.r));
    CHECK(bright.r > 230);
    CHECK(dark.r > dark.g);  // red glass even when dark
  }
}

TEST_CASE("oil pressure art: a plate lettered between the lamps") {
  const ReadBmp b =
      read_checked("torv_oil_press", 0x2700, Role::kBackground, kFrame);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  // White lettering (OIL PRESS and the numbers) only on the plate.
  CHECK(bright_outside(b, {{30, 6, 148, 78}}, 200) == 0);
  const Box title = extent(b, 200, {50, 20, 128, 62});
  CHECK(title.width() > 50);
  CHECK(title.height() > 30);
}

}  // namespace
}  // namespace artgen
