// The rules every gauge's art keeps for the host, checked on what the
// generator draws: sizes and depths per bitmap, palettes, and overlays that
// are mostly pure black.
#include <doctest/doctest.h>

#include <algorithm>
#include <optional>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using test::drawn_bitmaps;
using test::find_bitmap;
using test::read_bmp;

// Counts only exact (0,0,0) pixels, so an opaque near-black such as kOpaqueBlack does not count
// toward the share.
double black_share(const test::ReadBmp& b) {
  const auto black = std::count(b.pixels.begin(), b.pixels.end(), Rgb8{});
  return double(black) / double(b.pixels.size());
}

TEST_CASE("every bitmap of every gauge is a DIB the host takes") {
  for (const RegisteredGauge& g : registered_gauges()) {
    for (const Bitmap& bitmap : drawn_bitmaps(g.name)) {
      INFO(g.name, " ", bitmap_name(bitmap.id));
      const auto b = read_bmp(bitmap.file);
      CHECK(b.width == bitmap.width);
      CHECK(b.height == bitmap.height);
      CHECK(b.bits == bitmap.bits);
      CHECK(b.pixels.size() == size_t(b.width) * b.height);
      // Each id's low byte must be 0 or 1, e.g. 0x2401 passes and 0x2402 fails.
      CHECK(bitmap.id % 0x100 <= 1);
      // An 8-bit bitmap must declare between 96 and 256 palette colours, at least one of them pure
      // black.
      if (b.bits == 8) {
        CHECK(b.colours_used >= 96);
        CHECK(b.colours_used <= 256);
        CHECK(std::count(b.palette.begin(), b.palette.end(), Rgb8{}) >= 1);
      }
      // Overlays must be at least 91% pure black.
      if (bitmap.role == Role::kOverlay) {
        const double share = black_share(b);
        CHECK_MESSAGE(share >= 0.91, "black share ", share);
      }
    }
  }
}

TEST_CASE("gear gauge bitmaps: ids, sizes, dark lamps, lit lamps in place") {
  struct Row {
    uint16_t id;
    int height;
    // Empty for bitmaps that are not lit lamps.
    std::optional<Box> lit;  // a lit lamp: nothing drawn outside this box
  };
  const Row rows[] = {
      {0x2000, 302, {}},
      {0x1300, 302, {}},
      {0x1301, 302, {}},
      {0x2100, 100, {}},
      {0x2101, 34, Box{97, 6, 115, 25}},
      {0x2200, 100, {}},
      {0x2201, 43, Box{63, 15, 79, 34}},
      {0x2300, 100, {}},
      {0x2301, 46, Box{132, 16, 151, 34}},
      {0x2400, 100, {}},
      {0x2401, 102, Box{97, 78, 113, 95}},
      {0x2500, 100, {}},
      {0x2501, 97, Box{68, 72, 84, 88}},
      {0x2600, 100, {}},
      {0x2601, 97, Box{125, 72, 142, 88}},
  };
  const std::vector<Bitmap>& bitmaps = drawn_bitmaps("torv_gear");
  // The gauge must draw exactly the listed bitmaps, no more.
  CHECK(bitmaps.size() == std::size(rows));
  for (const Row& row : rows) {
    INFO("bitmap ", bitmap_name(row.id));
    const Bitmap* it = find_bitmap(bitmaps, row.id);
    REQUIRE(it);
    const auto b = read_bmp(it->file);
    CHECK(b.width == 225);
    CHECK(b.height == row.height);
    CHECK(b.bits == 8);
    // Only 0x2000 is the background; every other row is an overlay.
    CHECK(it->role == (row.id == 0x2000 ? Role::kBackground : Role::kOverlay));
    // Overlays with ids from 0x2100 and low byte 0 are dark lamps, e.g. 0x2300, and must be
    // entirely pure black; 0x1300 is below 0x2100, so it is exempt.
    const bool dark_lamp = row.id >= 0x2100 && row.id % 0x100 == 0;
    if (dark_lamp) CHECK(black_share(b) == 1.0);
    // The background holds no pure black at all.
    if (row.id == 0x2000) CHECK(black_share(b) == 0.0);
    if (row.lit) {
      int lit = 0, outside = 0;
      for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
          // Every pixel that is not pure black counts as drawn.
          if (b.pixels[size_t(y) * b.width + x] == Rgb8{}) continue;
          ++lit;
          if (!row.lit->contains(x, y)) ++outside;
        }
      CHECK(outside == 0);
      // Drawn pixels must cover at least half of the box's width() times height().
      CHECK(lit >= row.lit->width() * row.lit->height() / 2);
    }
  }
}

}  // namespace
}  // namespace artgen
