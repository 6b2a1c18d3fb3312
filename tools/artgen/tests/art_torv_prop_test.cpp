// Propeller pitch art: every bitmap 131 x 49, 8 bits; black lettered in its
// boxes; each switch drawn only in its column, lever up to HI or down to LO
// about the same nut.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{131, 49};

TEST_CASE("prop pitch art: each switch in its column, up or down") {
  struct Row {
    uint16_t id;  // lever up; lever down is id + 1
    int x0, x1;   // the column, left to right
  };
  const Row rows[] = {
      {0x1700, 6, 21}, {0x1600, 35, 50}, {0x1900, 83, 98}, {0x1800, 112, 127}};
  CHECK(drawn_bitmaps("torv_prop").size() == 9);
  for (const Row& row : rows) {
    INFO("switch ", bitmap_name(row.id));
    const ReadBmp up =
        read_checked("torv_prop", row.id, Role::kOverlay, kFrame);
    const ReadBmp down =
        read_checked("torv_prop", uint16_t(row.id + 1), Role::kOverlay, kFrame);
    const Box place_up{row.x0, 2, row.x1, 32},
        place_down{row.x0, 18, row.x1, 48};
    check_drawn_within(up, place_up, inset(place_up, 1, 0));
    check_drawn_within(down, place_down, inset(place_down, 1, 0));
    // The nut does not move: beside the lever both images agree across its
    // middle row, but for their separately chosen palettes.
    const size_t middle = 25 * 131;
    for (int x : {row.x0 + 2, row.x1 - 2}) {
      CAPTURE(x);
      const Rgb8 a = up.pixels[middle + x], b = down.pixels[middle + x];
      CHECK(std::abs(brightness(a) - brightness(b)) <= 6);
      CHECK(brightness(a) > 40);
    }
  }
}

TEST_CASE("prop pitch art: a black background lettered in its boxes") {
  const ReadBmp b = read_checked("torv_prop", 0x100, Role::kBackground, kFrame);
  const std::vector<Box> lettering = {
      {22, 3, 104, 12}, {58, 14, 69, 23}, {57, 37, 73, 46}};
  CHECK(bright_outside(b, lettering, kOpaqueBlack) == 0);
  check_capitals(b, lettering);
}

}  // namespace
}  // namespace artgen
