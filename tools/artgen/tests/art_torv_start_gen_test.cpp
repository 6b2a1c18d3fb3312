// Engine start and generator art: every bitmap 156 x 75, 8 bits; lettering
// only in its boxes; each button and switch drawn only in its own place.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

TEST_CASE("start and generator art: buttons and switches in their places") {
  struct Row {
    uint16_t id;
    Box place;  // nothing drawn outside it
    Box reach;  // the drawing spans at least this
  };
  const Row rows[] = {
      {0x1100, {12, 21, 31, 39}, {13, 22, 30, 38}},
      {0x1200, {48, 21, 67, 39}, {49, 22, 66, 38}},
      {0x1300, {89, 21, 108, 39}, {90, 22, 107, 38}},
      {0x1400, {124, 21, 143, 39}, {125, 22, 142, 38}},
      // Switches: lever down, then lever up one id higher.
      {0x1500, {16, 52, 26, 73}, {18, 53, 24, 71}},
      {0x1501, {16, 41, 26, 61}, {18, 42, 24, 60}},
      {0x1600, {53, 52, 63, 73}, {55, 53, 61, 71}},
      {0x1601, {53, 41, 63, 61}, {55, 42, 61, 60}},
      {0x1700, {93, 52, 103, 73}, {95, 53, 101, 71}},
      {0x1701, {93, 41, 103, 61}, {95, 42, 101, 60}},
      {0x1800, {129, 52, 139, 73}, {131, 53, 137, 71}},
      {0x1801, {129, 41, 139, 61}, {131, 42, 137, 60}},
  };
  const auto& bitmaps = drawn_bitmaps("torv_start_gen");
  CHECK(bitmaps.size() == 17);
  for (const Row& row : rows) {
    const bool button = row.id < 0x1500;
    for (uint16_t id : {row.id, uint16_t(row.id + (button ? 1 : 0))}) {
      INFO("bitmap ", bitmap_name(id));
      const Bitmap* bitmap = find_bitmap(bitmaps, id);
      REQUIRE(bitmap);
      CHECK(bitmap->role == Role::kOverlay);
      const ReadBmp b = read_bmp(bitmap->file);
      CHECK(b.width == 156);
      CHECK(b.height == 75);
      CHECK(b.bits == 8);
      const Box e = extent(b);
      CHECK(inside(e, row.place));
      CHECK(inside(row.reach, e));
    }
  }
}

TEST_CASE("start and generator art: a lit button is white, an unlit grey") {
  const auto& bitmaps = drawn_bitmaps("torv_start_gen");
  for (uint16_t id : {0x1100, 0x1200, 0x1300, 0x1400}) {
    INFO("button ", bitmap_name(id));
    const ReadBmp unlit = read_bmp(find_bitmap(bitmaps, id)->file);
    const ReadBmp lit = read_bmp(find_bitmap(bitmaps, id + 1)->file);
    CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 50);
    CHECK(mean_brightness(lit, 40) > 170);
  }
}

TEST_CASE("start and generator art: a black background lettered in its boxes") {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps("torv_start_gen"), 0x100);
  REQUIRE(bitmap);
  CHECK(bitmap->role == Role::kBackground);
  const ReadBmp b = read_bmp(bitmap->file);
  CHECK(b.width == 156);
  CHECK(b.height == 75);
  CHECK(b.bits == 8);
  const std::vector<Box> lettering = {
      {50, 2, 107, 7}, {13, 9, 74, 14}, {81, 9, 142, 14}, {49, 43, 104, 48}};
  CHECK(bright_outside(b, lettering, 16) == 0);
  for (const Box& box : lettering) {
    INFO("lettering box x ", box.x0, " y ", box.y0);
    const Box ink = extent(b, 120, box);
    // Capitals fill the box, less a row where round letters overshoot.
    CHECK(ink.height() >= box.height() - 1);
    CHECK(ink.width() >= box.width() * 3 / 4);
  }
}

}  // namespace
}  // namespace artgen
