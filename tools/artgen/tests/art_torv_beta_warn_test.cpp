// Beta warning art: every bitmap 158 x 117, 8 bits; each warning lamp only in
// its box in the black band, dark or glowing; the plate lettered below it.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_beta_warn.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{158, 117};
constexpr auto& kLampBoxes = boxes::torv_beta_warn::kWarningLamps;
constexpr Lamp kLamps[] = {
    {0x1100, kLampBoxes[0]},
    {0x1200, kLampBoxes[1]},
    {0x1300, kLampBoxes[2]},
    {0x1400, kLampBoxes[3]},
};

TEST_CASE("beta warning art: each lamp in its box, unlit dark, lit bright") {
  CHECK(drawn_bitmaps("torv_beta_warn").size() == 9);
  check_round_lamps("torv_beta_warn", kLamps, kFrame);
}

TEST_CASE("beta warning art: black band, lettered plate, NTC lamps below") {
  const ReadBmp b =
      read_checked("torv_beta_warn", 0x100, Role::kBackground, kFrame);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  // The band is black but for the lamps' holders.
  std::vector<Box> band_lamps;
  for (const Lamp& lamp : kLamps) band_lamps.push_back(lamp.box);
  band_lamps.push_back({0, 28, 157, 116});
  CHECK(bright_outside(b, band_lamps, 24) == 0);
  // White lettering only on the plate.
  CHECK(bright_outside(b, {{0, 28, 157, 75}}, 200) == 0);
  const Box ink = extent(b, 200, {0, 28, 157, 75});
  CHECK(ink.width() > 110);
  CHECK(ink.height() > 25);
  // The NTC lamps: amber glass, darker than lit, centred on their columns.
  for (int x : {15, 48, 109, 141}) {
    CAPTURE(x);
    const Rgb8 glass = pixel(b, x, 93);
    CHECK(glass.r > glass.b + 8);
    CHECK(brightness(glass) < 120);
  }
}

}  // namespace
}  // namespace artgen
