// Engine start and generator art: every bitmap 156 x 75, 8 bits; lettering
// only in its boxes; each button and switch drawn only in its own place.
#include <doctest/doctest.h>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{156, 75};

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
  CHECK(drawn_bitmaps("torv_start_gen").size() == 17);
  for (const Row& row : rows) {
    const bool button = row.id < 0x1500;
    for (uint16_t id : {row.id, uint16_t(row.id + (button ? 1 : 0))}) {
      INFO("bitmap ", bitmap_name(id));
      check_drawn_within(
          read_checked("torv_start_gen", id, Role::kOverlay, kFrame), row.place,
          row.reach);
    }
  }
}

TEST_CASE("start and generator art: a lit button is white, an unlit grey") {
  for (uint16_t id : {0x1100, 0x1200, 0x1300, 0x1400}) {
    INFO("button ", bitmap_name(id));
    const ReadBmp unlit = read_drawn("torv_start_gen", id);
    const ReadBmp lit = read_drawn("torv_start_gen", uint16_t(id + 1));
    CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 50);
    CHECK(mean_brightness(lit, 40) > 170);
  }
}

TEST_CASE("start and generator art: a black background lettered in its boxes") {
  const ReadBmp b =
      read_checked("torv_start_gen", 0x100, Role::kBackground, kFrame);
  const std::vector<Box> lettering = {
      {50, 2, 107, 7}, {13, 9, 74, 14}, {81, 9, 142, 14}, {49, 43, 104, 48}};
  CHECK(bright_outside(b, lettering, 16) == 0);
  check_capitals(b, lettering);
}

}  // namespace
}  // namespace artgen
