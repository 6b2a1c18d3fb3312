// Exterior lights art: a 24-bit black background lettered in its boxes with
// grey corner marks, and five 8-bit switch overlays, each in its column.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_lights.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr int kWidth = 154, kHeight = 95;
constexpr Frame kOverlayFrame{kWidth, kHeight};
constexpr Frame kBackgroundFrame{kWidth, kHeight, 24};

TEST_CASE("exterior lights art: each switch in its column, lever down or up") {
  // Left to right: NAV, BEACON, LAND, TAXI, FORMATN.
  const uint16_t ids[] = {0x1600, 0x1500, 0x1800, 0x1900, 0x2000};
  CHECK(drawn_bitmaps("torv_lights").size() == 11);
  for (int i = 0; i < 5; ++i)
    for (bool up : {false, true}) {
      const uint16_t id = uint16_t(ids[i] + up);
      INFO("bitmap ", bitmap_name(id));
      const Box e = extent(
          read_checked("torv_lights", id, Role::kOverlay, kOverlayFrame));
      const LeverPlaces& place = boxes::torv_lights::kSwitches[i];
      CHECK(inside(e, up ? place.up : place.down));
      // The lever reaches well past the nut the two throws share.
      CHECK(e.width() >= 10);
      if (up) CHECK(e.y0 <= 28);
      if (!up) CHECK(e.y1 >= 59);
    }
}

TEST_CASE("exterior lights art: 24-bit black background, lettering in boxes") {
  const ReadBmp b =
      read_checked("torv_lights", 0x1400, Role::kBackground, kBackgroundFrame);
  const std::vector<Box> lettering = {
      {39, 0, 109, 9},  // EXTERIOR LIGHTS
      {5, 20, 18, 25},   {26, 20, 56, 25},   {65, 20, 84, 25},
      {95, 20, 110, 25}, {115, 20, 149, 25},  // the five labels
      {5, 62, 18, 66},   {35, 62, 48, 66},   {68, 62, 81, 66},
      {96, 62, 109, 66}, {126, 62, 139, 66},  // OFF under each
  };
  check_small_lettering(b, lettering, 5);
  // Grey corner marks, nothing else outside the lettering.
  std::vector<Box> allowed = lettering;
  for (Box corner : {Box{0, 0, 7, 7}, Box{kWidth - 8, 0, kWidth - 1, 7},
                     Box{0, kHeight - 8, 7, kHeight - 1},
                     Box{kWidth - 8, kHeight - 8, kWidth - 1, kHeight - 1}}) {
    INFO("corner x ", corner.x0, " y ", corner.y0);
    const Box mark = extent(b, 60, corner);
    CHECK(mark.width() >= 3);
    CHECK(mark.height() >= 3);
    allowed.push_back(corner);
  }
  CHECK(bright_outside(b, allowed, 48) == 0);
}

// A label ending in an upright stroke (N, D, I) ends in a column of ink, not
// in a lone pixel that reads as a dash after the word.
TEST_CASE("exterior lights art: labels end cleanly, no stray mark after them") {
  const ReadBmp b = read_drawn("torv_lights", 0x1400);
  for (const Box& label : {Box{26, 20, 56, 25}, Box{65, 20, 84, 25},
                           Box{95, 20, 110, 25}, Box{115, 20, 149, 25}}) {
    INFO("label x ", label.x0);
    const int last = extent(b, 60, label).x1;
    int rows = 0;
    for (int y = label.y0; y <= label.y1; ++y)
      rows += brightness(pixel(b, last, y)) > 60;
    CHECK(rows >= 3);
  }
}

}  // namespace
}  // namespace artgen
