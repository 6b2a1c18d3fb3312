// Beta warning art: every bitmap 158 x 117, 8 bits; each warning lamp only in
// its box in the black band, dark or glowing; the plate lettered below it.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr struct {
  uint16_t id;
  Box lamp;
} kLamps[] = {
    {0x1100, {6, 4, 30, 28}},
    {0x1200, {38, 4, 62, 27}},
    {0x1300, {96, 4, 120, 27}},
    {0x1400, {127, 4, 151, 27}},
};

TEST_CASE("beta warning art: each lamp in its box, unlit dark, lit bright") {
  const auto& bitmaps = drawn_bitmaps("torv_beta_warn");
  CHECK(bitmaps.size() == 9);
  for (const auto& lamp : kLamps) {
    for (uint16_t id : {lamp.id, uint16_t(lamp.id + 1)}) {
      INFO("bitmap ", bitmap_name(id));
      const Bitmap* bitmap = find_bitmap(bitmaps, id);
      REQUIRE(bitmap);
      CHECK(bitmap->role == Role::kOverlay);
      const ReadBmp b = read_bmp(bitmap->file);
      CHECK(b.width == 158);
      CHECK(b.height == 117);
      CHECK(b.bits == 8);
      const Box e = extent(b);
      CHECK(inside(e, lamp.lamp));
      CHECK(inside({lamp.lamp.x0 + 1, lamp.lamp.y0 + 1, lamp.lamp.x1 - 1,
                    lamp.lamp.y1 - 1},
                   e));
    }
    const ReadBmp unlit = read_bmp(find_bitmap(bitmaps, lamp.id)->file);
    const ReadBmp lit = read_bmp(find_bitmap(bitmaps, lamp.id + 1)->file);
    CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 60);
  }
}

TEST_CASE("beta warning art: black band, lettered plate, NTC lamps below") {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps("torv_beta_warn"), 0x100);
  REQUIRE(bitmap);
  CHECK(bitmap->role == Role::kBackground);
  const ReadBmp b = read_bmp(bitmap->file);
  CHECK(b.width == 158);
  CHECK(b.height == 117);
  CHECK(b.bits == 8);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  // The band is black but for the lamps' holders.
  std::vector<Box> band_lamps;
  for (const auto& lamp : kLamps) band_lamps.push_back(lamp.lamp);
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
    const Rgb8 glass = b.pixels[size_t(93) * b.width + x];
    CHECK(glass.r > glass.b + 8);
    CHECK(brightness(glass) < 120);
  }
}

}  // namespace
}  // namespace artgen
