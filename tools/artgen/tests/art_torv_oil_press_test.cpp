// Oil pressure caution art: every bitmap 179 x 84, 8 bits; each lamp drawn
// only in its own box, dark red unlit and bright red lit; the plate lettered.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr struct {
  uint16_t id;
  Box lamp;
} kLamps[] = {
    {0x1800, {1, 20, 26, 44}},
    {0x2800, {3, 57, 26, 80}},
    {0x2900, {153, 21, 176, 44}},
    {0x3000, {153, 57, 177, 80}},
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
  const auto& bitmaps = drawn_bitmaps("torv_oil_press");
  CHECK(bitmaps.size() == 9);
  for (const auto& lamp : kLamps) {
    for (uint16_t id : {lamp.id, uint16_t(lamp.id + 1)}) {
      INFO("bitmap ", bitmap_name(id));
      const Bitmap* bitmap = find_bitmap(bitmaps, id);
      REQUIRE(bitmap);
      CHECK(bitmap->role == Role::kOverlay);
      const ReadBmp b = read_bmp(bitmap->file);
      CHECK(b.width == 179);
      CHECK(b.height == 84);
      CHECK(b.bits == 8);
      // The round lamp fills its box, within a pixel, and nothing else.
      const Box e = extent(b);
      CHECK(inside(e, lamp.lamp));
      CHECK(inside({lamp.lamp.x0 + 1, lamp.lamp.y0 + 1, lamp.lamp.x1 - 1,
                    lamp.lamp.y1 - 1},
                   e));
    }
    const ReadBmp unlit = read_bmp(find_bitmap(bitmaps, lamp.id)->file);
    const ReadBmp lit = read_bmp(find_bitmap(bitmaps, lamp.id + 1)->file);
    const Rgb8 dark = lens_colour(unlit), bright = lens_colour(lit);
    CAPTURE(int(dark.r));
    CAPTURE(int(bright.r));
    CHECK(bright.r > 230);
    CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 60);
    CHECK(dark.r > dark.g);  // red glass even when dark
  }
}

TEST_CASE("oil pressure art: a plate lettered between the lamps") {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps("torv_oil_press"), 0x2700);
  REQUIRE(bitmap);
  CHECK(bitmap->role == Role::kBackground);
  const ReadBmp b = read_bmp(bitmap->file);
  CHECK(b.width == 179);
  CHECK(b.height == 84);
  CHECK(b.bits == 8);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  // White lettering (OIL PRESS and the numbers) only on the plate.
  CHECK(bright_outside(b, {{30, 6, 148, 78}}, 200) == 0);
  const Box title = extent(b, 200, {50, 20, 128, 62});
  CHECK(title.width() > 50);
  CHECK(title.height() > 30);
}

}  // namespace
}  // namespace artgen
