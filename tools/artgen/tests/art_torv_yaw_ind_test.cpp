// Yaw damper art: every bitmap 150 x 174, 8 bits; a panel lettered in its
// boxes with two bays cut from the lower plate's right edge; the switch only
// in its place; three red lamps in a column, only the top one lit.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_yaw_ind.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

using boxes::torv_yaw_ind::kLamps;

constexpr Frame kFrame{150, 174};

ReadBmp overlay(uint16_t id) {
  return read_checked("torv_yaw_ind", id, Role::kOverlay, kFrame);
}

TEST_CASE("yaw damper art: the switch down or up, only in its place") {
  CHECK(drawn_bitmaps("torv_yaw_ind").size() == 5);
  const struct {
    uint16_t id;
    Box place;
  } rows[] = {{0x2900, boxes::torv_yaw_ind::kSwitchDown},
              {0x2901, boxes::torv_yaw_ind::kSwitchUp}};
  for (const auto& row : rows) {
    INFO("bitmap ", bitmap_name(row.id));
    check_drawn_within(overlay(row.id), row.place, inset(row.place, 1, 0));
  }
}

TEST_CASE("yaw damper art: three red lamps, only the top one lit") {
  const ReadBmp dark = overlay(0x3000), lit = overlay(0x3001);
  const std::vector<Box> lamps(std::begin(kLamps), std::end(kLamps));
  for (const ReadBmp* b : {&dark, &lit}) {
    CHECK(bright_outside(*b, lamps, 0) == 0);
    for (const Box& lamp : kLamps) {
      INFO("lamp at y ", lamp.y0);
      // A round lamp filling its box, within a pixel.
      CHECK(inside(inset(lamp, 1, 1), extent(*b, 0, lamp)));
    }
  }
  for (int i = 0; i < 3; ++i) {
    INFO("lamp ", i + 1);
    const int x = int(kLamps[i].centre().x), y = int(kLamps[i].centre().y);
    const Rgb8 off = pixel(dark, x, y);
    const Rgb8 on = pixel(lit, x, y);
    CAPTURE(int(off.r));
    CAPTURE(int(on.r));
    CHECK(off.r > off.g);  // red glass even when dark
    CHECK(off.r < 120);
    if (i == 0) {
      CHECK(on.r > 230);
      CHECK(brightness(on) > brightness(off) + 100);
    } else {
      CHECK(brightness(on) <= brightness(off) + 6);
    }
  }
}

TEST_CASE("yaw damper art: a lettered panel with two bays cut away") {
  const ReadBmp b =
      read_checked("torv_yaw_ind", 0x2800, Role::kBackground, kFrame);
  // White lettering (above 150) near each legend lies inside its box.
  const struct {
    Box around, box;
  } legends[] = {
      {{0, 0, 110, 25}, {5, 7, 96, 16}},         // YAW DAMPER
      {{30, 36, 75, 58}, {38, 44, 63, 53}},      // OFF
      {{10, 85, 105, 104}, {20, 93, 88, 102}},   // ANTI-SKID
      {{35, 144, 80, 165}, {45, 121, 70, 154}},  // the second OFF
  };
  for (const auto& legend : legends) {
    INFO("lettering box x ", legend.box.x0, " y ", legend.box.y0);
    const Box ink = extent(b, 150, legend.around);
    CHECK(inside(ink, legend.box));
    CHECK(ink.height() >= 7);
  }
  // The drawn anti-skid switch stands above its OFF, lever down.
  CHECK(brightness(pixel(b, 58, 140)) > 120);
  // The lower plate's right edge is cut away round the two lower lamps,
  // the upper plate's is whole.
  for (int y : {20, 60, 120, 168}) {
    CAPTURE(y);
    CHECK(brightness(pixel(b, 148, y)) > 20);
  }
  for (int y : {int(kLamps[1].centre().y), int(kLamps[2].centre().y)}) {
    CAPTURE(y);
    // Black, as a background's black is stored: opaque, never pure black.
    CHECK(pixel(b, 148, y) == Rgb8{1, 1, 1});
    CHECK(pixel(b, 114, y) ==
          Rgb8{1, 1, 1});  // a round bay, wider than the lamp
  }
}

}  // namespace
}  // namespace artgen
