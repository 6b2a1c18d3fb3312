// Pitot heat art: every bitmap 150 x 150, 8 bits; PITOT over HEAT over the
// white bar on the face, and the lamp only in its box, dark or glowing.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Box kLamp{64, 94, 87, 117};
constexpr Box kBar{13, 69, 136, 76};

TEST_CASE("pitot heat art: the face lettered over a white bar") {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps("torv_pitot_ind"), 0x100);
  REQUIRE(bitmap);
  CHECK(bitmap->role == Role::kBackground);
  const ReadBmp b = read_bmp(bitmap->file);
  CHECK(b.width == 150);
  CHECK(b.height == 150);
  CHECK(b.bits == 8);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  const Box pitot{47, 25, 104, 39}, heat{51, 49, 103, 63};
  // White only in the lettering and the bar (screw heads and bezel stay
  // grey).
  CHECK(bright_outside(b, {pitot, heat, kBar}, 215) == 0);
  for (const Box& box : {pitot, heat}) {
    INFO("lettering box x ", box.x0, " y ", box.y0);
    const Box ink = extent(b, 150, box);
    CHECK(ink.height() >= box.height() - 2);
    CHECK(ink.width() >= box.width() - 4);
  }
  // The bar is solid white from end to end and no taller than its box.
  CHECK(inside(extent(b, 215, kBar), kBar));
  for (int y = kBar.y0; y <= kBar.y1; ++y)
    for (int x = kBar.x0 + 1; x < kBar.x1; ++x) {
      CAPTURE(x);
      CAPTURE(y);
      REQUIRE(brightness(b.pixels[size_t(y) * b.width + x]) > 200);
    }
}

TEST_CASE("pitot heat art: the lamp in its box, unlit dark, lit bright") {
  const auto& bitmaps = drawn_bitmaps("torv_pitot_ind");
  CHECK(bitmaps.size() == 3);
  for (uint16_t id : {0x1100, 0x1101}) {
    INFO("bitmap ", bitmap_name(id));
    const Bitmap* bitmap = find_bitmap(bitmaps, id);
    REQUIRE(bitmap);
    CHECK(bitmap->role == Role::kOverlay);
    const ReadBmp b = read_bmp(bitmap->file);
    CHECK(b.width == 150);
    CHECK(b.height == 150);
    CHECK(b.bits == 8);
    const Box e = extent(b);
    CHECK(inside(e, kLamp));
    CHECK(inside({kLamp.x0 + 1, kLamp.y0 + 1, kLamp.x1 - 1, kLamp.y1 - 1}, e));
  }
  const ReadBmp unlit = read_bmp(find_bitmap(bitmaps, 0x1100)->file);
  const ReadBmp lit = read_bmp(find_bitmap(bitmaps, 0x1101)->file);
  CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 60);
}

}  // namespace
}  // namespace artgen
