// The host core's own rules, linked in: needle angles, icon images, DIBs
// and panel files, without a module.
#include <cmath>
#include <cstring>
#include <numbers>

#include "bench/error.h"
#include "bench/image.h"
#include "bench/panel.h"
#include "bench/render.h"
#include "bench_run.h"
#include "doctest/doctest.h"

using namespace bench;

// The rows show rounding to the nearest image with one half going up (0.49 gives 0, 0.5 gives 1).
// Results are held at count - 1, so 32 gives 1 and, with three images, 2 gives 2. Negative values,
// NaN and -inf give 0, and with a single image every value gives 0.
TEST_CASE("unit: icon image by display value") {
  struct Row {
    double value;
    uint32_t count, image;
  } rows[] = {{0, 2, 0},        {1, 2, 1},   {0.49, 2, 0}, {0.5, 2, 1},
              {1.5, 2, 1},      {32, 2, 1},  {-1, 2, 0},   {NAN, 2, 0},
              {2, 3, 2},        {1.4, 3, 1}, {7, 1, 0},    {INFINITY, 2, 1},
              {-INFINITY, 2, 0}};
  for (const Row& row : rows) {
    CAPTURE(row.value);
    CAPTURE(row.count);
    CHECK(icon_image(row.value, row.count) == row.image);
  }
}

TEST_CASE("unit: needle angle interpolates in angle and holds at the ends") {
  // The flap dial: about (70, 194), ticks for 0, 15, 25, 35 and 45.
  NONLINEARITY table[5] = {{{74, 149}, 0.0},
                           {{100, 161}, 15.0},
                           {{114, 187}, 25.0},
                           {{112, 215}, 35.0},
                           {{93, 236}, 45.0}};
  PIXPOINT centre = {70, 194};
  // The angle from the centre to tick i, which is where the needle must point at that tick's
  // value.
  auto towards = [&](int i) {
    return std::atan2(double(table[i].point.y - centre.y),
                      double(table[i].point.x - centre.x));
  };
  for (int i = 0; i < 5; ++i) {
    CAPTURE(i);
    CHECK(needle_angle(table, centre, table[i].value) ==
          doctest::Approx(towards(i)));
  }
  // 20 is halfway between the ticks for 15 and 25, so the result is the mean of their angles. This
  // interpolates in angle, not along the line between the tick points.
  CHECK(needle_angle(table, centre, 20) ==
        doctest::Approx((towards(1) + towards(2)) / 2));
  // Values below the first tick or above the last are held at the end ticks. NaN and -inf go to
  // the first tick, +inf to the last.
  CHECK(needle_angle(table, centre, -10) == doctest::Approx(towards(0)));
  CHECK(needle_angle(table, centre, 90) == doctest::Approx(towards(4)));
  CHECK(needle_angle(table, centre, NAN) == doctest::Approx(towards(0)));
  CHECK(needle_angle(table, centre, -INFINITY) == doctest::Approx(towards(0)));
  CHECK(needle_angle(table, centre, INFINITY) == doctest::Approx(towards(4)));
  // Across the left, where atan2 jumps from +pi to -pi: the short way round.
  NONLINEARITY wrap[2] = {{{-10, 1}, 0.0}, {{-10, -1}, 1.0}};
  // The two points lie left of the origin, at angles just under +pi and just over -pi. Going the
  // short way, halfway is pi; averaging the raw angles would give 0.
  double halfway = needle_angle(wrap, {0, 0}, 0.5);
  // remainder folds pi and -pi together, so either sign passes.
  CHECK(std::abs(std::remainder(halfway - std::numbers::pi,
                                2 * std::numbers::pi)) < 1e-9);
}

TEST_CASE("unit: DIBs the host draws and the ones it refuses") {
  // Fills the fields of a 40-byte info header at their offsets: size at 0, width at 4, height at
  // 8, planes at 12, bits at 14, compression at 16 and colours used at 32. Space follows for the
  // palette and for three bytes per pixel.
  auto dib = [](int32_t w, int32_t h, uint16_t bits, uint32_t colours,
                uint32_t header = 40, uint32_t compression = 0) {
    std::vector<uint8_t> bytes(40 + 4 * colours + 4 * std::abs(h) * 3 * w);
    std::memcpy(&bytes[0], &header, 4);
    std::memcpy(&bytes[4], &w, 4);
    std::memcpy(&bytes[8], &h, 4);
    uint16_t planes = 1;
    std::memcpy(&bytes[12], &planes, 2);
    std::memcpy(&bytes[14], &bits, 2);
    std::memcpy(&bytes[16], &compression, 4);
    std::memcpy(&bytes[32], &colours, 4);
    return bytes;
  };
  // 8 bits: colour 1 is red; the bottom row is stored first.
  std::vector<uint8_t> eight = dib(2, 2, 8, 2);
  // The palette starts at byte 40. Entry 1 starts at 44, and its third byte is red.
  eight[40 + 4 + 2] = 200;  // palette 1: B G R x
  // Pixel data follows the two 4-byte palette entries at 48. The first stored row is the bottom
  // one, so this pixel is image.at(0, 1).
  eight[48] = 1;            // bottom-left pixel
  Image image = decode_dib(eight, "t");
  CHECK(image.at(0, 1).r == 200);
  CHECK(image.at(0, 1).a == 255);
  // Pixel (0, 0) uses entry 0, whose palette bytes are left at zero, so it is black and
  // transparent.
  CHECK(image.at(0, 0).a == 0);  // pure black: undrawn

  std::vector<uint8_t> truncated = dib(64, 64, 24, 0);
  truncated.resize(100);
  struct Row {
    std::vector<uint8_t> bytes;
    const char* message;
  } rows[] = {
      {dib(2, 2, 4, 16), "t: 4 bits per pixel; the host draws 8 and 24"},
      {dib(2, 2, 32, 0), "t: 32 bits per pixel"},
      {dib(2, 2, 8, 2, 124), "t: a 124-byte header"},
      {dib(2, 2, 8, 2, 40, 1), "t: compression 1"},
      {dib(2, -2, 8, 2), "t: stored top-down"},
      {dib(2, 2, 8, 300), "t: 300 palette entries"},
      {std::vector<uint8_t>(39), "t: shorter than a DIB header"},
      {truncated, "t: 100 bytes, too short for 64 x 64 at 24 bits"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.message);
    CHECK_THROWS_WITH_AS(decode_dib(row.bytes, "t"),
                         doctest::Contains(row.message), BenchError);
  }
}

TEST_CASE("unit: panel files") {
  std::string path = bench_test::work_dir() + "/unit_panel.cfg";
  // The text tests a byte order mark before a comment line, an upper-case key with spaces around
  // "=", a trailing comment after ";" and after "//", a negative x, and a second window that must
  // not leak into the first.
  bench_test::write_text(
      path,
      "\xEF\xBB\xBF; comment\n[Window00]\nSIZE_MM = 640, 480\n"
      "gauge00=a!b, 1, 2   ; module!gauge, x, y\n"
      "gauge01=c!d, -3, 4, 50, 60 // x, y, w, h\n"
      "window_pos=0,0\n[Window01]\nsize_mm=1,1\ngauge00=x!y, 0, 0\n");
  PanelLayout layout = read_panel(path, "Window00");
  CHECK(layout.width == 640);
  CHECK(layout.height == 480);
  REQUIRE(layout.places.size() == 2);
  CHECK(layout.places[0].module == "a");
  CHECK(layout.places[0].gauge == "b");
  CHECK(layout.places[0].line == 4);
  CHECK(layout.places[1].x == -3);
  CHECK(layout.places[1].width == 50);
  CHECK(layout.places[1].height == 60);
  // The section name is matched regardless of case. Window01 holds only its own gauge.
  CHECK(read_panel(path, "window01").places.size() == 1);
  // Without a window named, the file's first: titles are not a window.
  bench_test::write_text(path,
                         "[Window Titles]\nWindow00=Main\n[Window03]\n"
                         "size_mm=5,6\n[Window00]\nsize_mm=1,1\n");
  // With no window named, the first WindowNN section in the file is used. Here that is Window03,
  // ahead of Window00, while Window Titles is skipped.
  CHECK(read_panel(path).width == 5);
}
