// Gear art: in both positions the lever's knob sits in its box at the end of
// the red shaft and reads as a wheel, face on: across its middle row the
// light tyre, the darker rim, the light hub and the dark axle alternate.
// Each lamp glows in its box when lit and draws nothing when dark.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_gear.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

// Light and dark runs along a row of the box, split at the row's mean
// brightness: how often the row changes from one to the other.
int alternations(const ReadBmp& b, const Box& box, int y) {
  int sum = 0;
  for (int x = box.x0; x <= box.x1; ++x) sum += brightness(pixel(b, x, y));
  const int mean = sum / box.width();
  int changes = 0;
  for (int x = box.x0 + 1; x <= box.x1; ++x)
    changes += (brightness(pixel(b, x, y)) > mean) !=
               (brightness(pixel(b, x - 1, y)) > mean);
  return changes;
}

TEST_CASE("gear lever art: a wheel-shaped knob in its box, up and down") {
  const struct {
    uint16_t id;
    Box knob;
    int shaft_y;  // a row of the red shaft
  } cases[] = {{0x1300, boxes::torv_gear::kKnobUp, 200},
               {0x1301, boxes::torv_gear::kKnobDown, 150}};
  for (const auto& k : cases) {
    INFO("bitmap ", bitmap_name(k.id));
    const ReadBmp b =
        read_checked("torv_gear", k.id, Role::kOverlay, {225, 302});
    // The knob fills its box.
    const Box knob = extent(b, 40, inset(k.knob, -1, -1));
    CHECK(inside(inset(k.knob, 1, 1), knob));
    const int middle = (k.knob.y0 + k.knob.y1) / 2;
    CHECK(alternations(b, k.knob, middle) >= 5);
    const Rgb8 shaft = pixel(b, (k.knob.x0 + k.knob.x1) / 2, k.shaft_y);
    CHECK(shaft.r > 2 * shaft.g);
  }
}

// A dark lamp's image is all black, so the unlit lens of the background
// shows; a lit one glows only in its box and across nearly all of it.
TEST_CASE("gear lamp art: each lamp glows in its box, dark draws nothing") {
  namespace boxes = artgen::boxes::torv_gear;
  const struct {
    uint16_t id;  // dark; lit is id + 1
    Box glow;
  } lamps[] = {{0x2100, boxes::kNgGreen}, {0x2200, boxes::kLgGreen},
               {0x2300, boxes::kRgGreen}, {0x2400, boxes::kNgRed},
               {0x2500, boxes::kLgRed},   {0x2600, boxes::kRgRed}};
  CHECK(drawn_bitmaps("torv_gear").size() == 15);
  for (const auto& lamp : lamps) {
    INFO("lamp ", bitmap_name(lamp.id));
    CHECK(extent(read_drawn("torv_gear", lamp.id)).x1 < 0);
    check_drawn_within(read_drawn("torv_gear", uint16_t(lamp.id + 1)),
                       lamp.glow, inset(lamp.glow, 2, 2));
  }
}

}  // namespace
}  // namespace artgen
