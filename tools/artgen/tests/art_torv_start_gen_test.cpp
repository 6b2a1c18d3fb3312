// Engine start and generator art: every bitmap 156 x 75, 8 bits; lettering
// only in its boxes; each button and switch drawn only in its own place.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_start_gen.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{156, 75};

TEST_CASE("start and generator art: buttons and switches in their places") {
  namespace boxes = artgen::boxes::torv_start_gen;
  struct Row {
    uint16_t id;
    Box place;  // nothing drawn outside it
    Box reach;  // the drawing spans at least this
  };
  // A button fills its place within a pixel; a switch's nut and lever keep
  // two columns from its sides and a row from its top, its lever down
  // stopping a row short of the bottom.
  const auto button = [](uint16_t id, Box place) {
    return Row{id, place, inset(place, 1, 1)};
  };
  const auto lever_down = [](uint16_t id, Box place) {
    return Row{
        id, place, {place.x0 + 2, place.y0 + 1, place.x1 - 2, place.y1 - 2}};
  };
  const auto lever_up = [](uint16_t id, Box place) {
    return Row{
        id, place, {place.x0 + 2, place.y0 + 1, place.x1 - 2, place.y1 - 1}};
  };
  const Row rows[] = {
      button(0x1100, boxes::kButtons[0]),
      button(0x1200, boxes::kButtons[1]),
      button(0x1300, boxes::kButtons[2]),
      button(0x1400, boxes::kButtons[3]),
      // Switches: lever down, then lever up one id higher.
      lever_down(0x1500, boxes::kToggles[0].down),
      lever_up(0x1501, boxes::kToggles[0].up),
      lever_down(0x1600, boxes::kToggles[1].down),
      lever_up(0x1601, boxes::kToggles[1].up),
      lever_down(0x1700, boxes::kToggles[2].down),
      lever_up(0x1701, boxes::kToggles[2].up),
      lever_down(0x1800, boxes::kToggles[3].down),
      lever_up(0x1801, boxes::kToggles[3].up),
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
