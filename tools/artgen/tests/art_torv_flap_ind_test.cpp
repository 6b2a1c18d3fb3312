// Flap indicator art: the 220 x 300 background with its lettering and dial in
// their places, the 64 x 8 needle, and the needle turned as the host turns it
// landing on the white tick of each scale value.
#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/artgen/gauges/torv_flap_ind.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

using namespace boxes::torv_flap_ind;

ReadBmp drawn(uint16_t id) { return read_drawn("torv_flap_ind", id); }

TEST_CASE("flap indicator art: two bitmaps of their sizes and roles") {
  CHECK(drawn_bitmaps("torv_flap_ind").size() == 2);
  const ReadBmp bg =
      read_checked("torv_flap_ind", 0x100, Role::kBackground, {220, 300});
  read_checked("torv_flap_ind", 0x1100, Role::kNeedle,
               {kNeedleWidth, kNeedleHeight});
  CHECK(std::count(bg.pixels.begin(), bg.pixels.end(), Rgb8{}) == 0);
}

TEST_CASE("flap indicator art: the needle, tail to tip, dark on its pivot") {
  const ReadBmp n = drawn(0x1100);
  CHECK(brightness(pixel(n, 0, kNeedlePivotY)) > 100);   // tail end
  CHECK(brightness(pixel(n, 63, kNeedlePivotY)) > 100);  // tip
  CHECK(brightness(pixel(n, 45, kNeedlePivotY)) > 180);  // light grey shaft
  const Rgb8 dot = pixel(n, kNeedlePivotX, kNeedlePivotY);
  CHECK(dot != Rgb8{});
  CHECK(brightness(dot) < 60);
  const Box e = extent(n);
  // Rows 0 to 6: three either side of the pivot row.
  CHECK((e.x0 == 0 && e.x1 == 63 && e.y0 == 0 && e.y1 == 6));
  // Symmetric about the pivot row: the shaft is not drawn off its axis.
  CHECK(brightness(pixel(n, 45, 0)) == 0);
  CHECK(brightness(pixel(n, 45, 7)) == 0);
}

TEST_CASE("flap indicator art: a white tick at each calibration point") {
  const ReadBmp bg = drawn(0x100);
  for (const ScalePoint& p : kScale) {
    CAPTURE(p.value);
    CHECK(brightness(pixel(bg, p.x, p.y)) > 200);
    // Dark face either side of the tick's inner end, where the tip lands.
    for (double side : {-0.1, 0.1}) {
      const double a = std::atan2(p.y - kPivotY, p.x - kPivotX) + side;
      const int gx = kPivotX + int(std::lround(41 * std::cos(a)));
      const int gy = kPivotY + int(std::lround(41 * std::sin(a)));
      CAPTURE(gx);
      CAPTURE(gy);
      CHECK(brightness(pixel(bg, gx, gy)) < 60);
    }
  }
  CHECK(brightness(pixel(bg, kPivotX, kPivotY)) > 200);  // centre dot
}

// The needle turned to point at a calibration point, the way the host draws
// it: each background pixel's centre turned back into the needle, nearest
// pixel. The turned tip (needle columns from 58 on) must overlap the tick.
TEST_CASE("flap indicator art: the turned needle's tip lands on each tick") {
  const ReadBmp bg = drawn(0x100), n = drawn(0x1100);
  for (const ScalePoint& p : kScale) {
    CAPTURE(p.value);
    const double angle = std::atan2(p.y - kPivotY, p.x - kPivotX);
    const double c = std::cos(angle), s = std::sin(angle);
    int tip = 0, on_tick = 0;
    for (int y = kPivotY - 64; y <= kPivotY + 64; ++y)
      for (int x = kPivotX - 64; x <= kPivotX + 64; ++x) {
        const double dx = x - kPivotX, dy = y - kPivotY;
        const int sx = int(std::floor(kNeedlePivotX + 0.5 + c * dx + s * dy));
        const int sy = int(std::floor(kNeedlePivotY + 0.5 - s * dx + c * dy));
        if (sx < 58 || sx >= n.width || sy < 0 || sy >= n.height) continue;
        if (pixel(n, sx, sy) == Rgb8{}) continue;
        ++tip;
        if (brightness(pixel(bg, x, y)) > 200) ++on_tick;
      }
    CHECK(tip > 0);
    CHECK(on_tick > 0);
  }
}

// The needle's angle (radians, image axes) at a value, interpolated in
// angle between neighbouring calibration points as the host does.
double needle_angle(double value) {
  auto angle_of = [](const ScalePoint& p) {
    return std::atan2(p.y - kPivotY, p.x - kPivotX);
  };
  for (size_t i = 1; i < std::size(kScale); ++i)
    if (value <= kScale[i].value) {
      const double t = (value - kScale[i - 1].value) /
                       (kScale[i].value - kScale[i - 1].value);
      return angle_of(kScale[i - 1]) +
             (angle_of(kScale[i]) - angle_of(kScale[i - 1])) * t;
    }
  return angle_of(kScale[std::size(kScale) - 1]);
}

// Distance of pixel (x, y) from the ray of a calibration point's tick.
double off_tick(int x, int y, const ScalePoint& p) {
  const double dx = p.x - kPivotX, dy = p.y - kPivotY;
  const double len = std::hypot(dx, dy);
  return std::abs((x - kPivotX) * dy - (y - kPivotY) * dx) / len;
}

// The needle turned to every reading from 0 to 45, as the host turns it:
// under its tail (needle columns left of the turning point) no lettering at
// all, so FLAP stays whole; under the rest only the ticks the tip lands on,
// so every numeral reads at every reading, its own above all. The hub's
// centre dot is the needle's own.
TEST_CASE("flap indicator art: the needle covers no lettering at any reading") {
  const ReadBmp bg = drawn(0x100), n = drawn(0x1100);
  constexpr int kLettering = 100;
  for (double value = 0; value <= 45; value += 0.25) {
    CAPTURE(value);
    const double angle = needle_angle(value);
    const double c = std::cos(angle), s = std::sin(angle);
    int under_tail = 0, under_shaft = 0;
    for (int y = kPivotY - 64; y <= kPivotY + 64; ++y)
      for (int x = kPivotX - 64; x <= kPivotX + 64; ++x) {
        const double dx = x - kPivotX, dy = y - kPivotY;
        if (std::hypot(dx, dy) < 4) continue;  // the centre dot
        const int sx = int(std::floor(kNeedlePivotX + 0.5 + c * dx + s * dy));
        const int sy = int(std::floor(kNeedlePivotY + 0.5 - s * dx + c * dy));
        if (sx < 0 || sx >= n.width || sy < 0 || sy >= n.height) continue;
        if (pixel(n, sx, sy) == Rgb8{}) continue;
        if (brightness(pixel(bg, x, y)) <= kLettering) continue;
        if (sx < kNeedlePivotX) {
          ++under_tail;
        } else if (std::hypot(dx, dy) < 39 ||
                   std::none_of(std::begin(kScale), std::end(kScale),
                                [&](const ScalePoint& p) {
                                  return off_tick(x, y, p) < 2.5;
                                })) {
          ++under_shaft;
        }
      }
    CHECK(under_tail == 0);
    CHECK(under_shaft == 0);
  }
}

TEST_CASE("flap indicator art: lettering, lamp and dial in their places") {
  const ReadBmp bg = drawn(0x100);
  const Box guard{0, 0, 90, 45}, emerg{4, 50, 92, 59},
      lamp = kPressureLamp, hyd{131, 52, 216, 76}, dial{11, 138, 131, 254},
      placard{133, 209, 218, 276};
  CHECK(bright_outside(bg, {guard, emerg, lamp, hyd, dial, placard}, 200) == 0);
  const struct {
    Box box;
    const char* what;
  } lettering[] = {{emerg, "EMERG FLAP"},
                   {hyd, "EMER. FLAP HYD. PRESS."},
                   {{137, 214, 214, 271}, "MAX FLAP ... 175 KIAS"},
                   {{20, 186, 46, 202}, "FLAP"}};
  for (const auto& l : lettering) {
    CAPTURE(l.what);
    const Box ink = extent(bg, 200, l.box);
    CHECK(ink.width() >= l.box.width() * 2 / 3);
    CHECK(ink.height() >= 7);
  }
  // The unlit lamp: dark red glass.
  const Rgb8 glass = pixel(bg, 184, 21);
  CHECK(glass.r > glass.g + 20);
  CHECK(brightness(glass) < 140);
}

}  // namespace
}  // namespace artgen
