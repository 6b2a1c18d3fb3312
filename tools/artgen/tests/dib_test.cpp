// The bitmap writer and quantiser: header fields, row padding, palette size
// bounds and the black that the host leaves undrawn.
#include "tools/artgen/dib.h"

#include <doctest/doctest.h>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/tests/read_bmp.h"

namespace artgen {
namespace {

using test::field;
using test::read_bmp;

// Blends every pixel at full coverage, so each one counts as drawn; tests use it when no pixel may
// stay undrawn black.
Canvas painted(int w, int h, Rgb c) {
  Canvas canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) canvas.blend(x, y, c, 1);
  return canvas;
}

// Widths 1 to 8 hit each remainder mod 4 twice; for example, w = 5 rounds its stride up to 8,
// leaving three pad bytes per row.
TEST_CASE("8-bit header fields and row padding for every width mod 4") {
  for (int w = 1; w <= 8; ++w) {
    CAPTURE(w);
    Canvas canvas(w, 3);
    // Only this pixel is drawn, so every other pixel takes palette index 0. That is why the first
    // stored byte is 0 and the last row's first byte is not.
    canvas.blend(0, 0, rgb8(200, 10, 10), 1);  // top left: last row stored
    const std::vector<uint8_t> f = encode_bmp8(quantise(canvas));
    const auto b = read_bmp(f);
    const uint32_t stride = (w + 3) / 4 * 4;
    CHECK(f[0] == 'B');
    CHECK(f[1] == 'M');
    CHECK(b.file_size == f.size());
    // The offset is the 14-byte file header, plus the 40-byte info header, plus 4 bytes for each
    // palette entry.
    CHECK(b.bits_offset == 14 + 40 + 4 * b.colours_used);
    CHECK(b.header_size == 40);
    CHECK(b.width == w);
    CHECK(b.height == 3);
    CHECK(b.planes == 1);
    CHECK(b.bits == 8);
    CHECK(b.compression == 0);
    CHECK(b.image_size == stride * 3);
    CHECK(f.size() == b.bits_offset + stride * 3);
    CHECK(field<uint32_t>(f, 50) == 0);  // biClrImportant
    // Bottom-up: the canvas's top row is the file's last row.
    const size_t top_row = b.bits_offset + 2 * stride;
    CHECK(f[top_row] != 0);
    CHECK(f[b.bits_offset] == 0);
    for (uint32_t pad = w; pad < stride; ++pad)
      for (int row = 0; row < 3; ++row)
        CHECK(f[b.bits_offset + row * stride + pad] == 0);
  }
}

TEST_CASE("24-bit header fields, no palette, padded BGR rows") {
  for (int w = 1; w <= 5; ++w) {
    CAPTURE(w);
    const std::vector<uint8_t> f =
        encode_bmp24(painted(w, 2, rgb8(10, 20, 30)));
    const auto b = read_bmp(f);
    // Three bytes per pixel, rounded up to a multiple of 4: w = 1 gives 4, and w = 5 gives 15,
    // which rounds to 16.
    const uint32_t stride = (3 * w + 3) / 4 * 4;
    CHECK(b.bits == 24);
    CHECK(b.colours_used == 0);
    CHECK(b.bits_offset == 54);
    CHECK(b.image_size == stride * 2);
    CHECK(f.size() == 54 + stride * 2);
    // The first pixel is stored as blue, green, red, so byte 54 holds the blue 30 and byte 56
    // holds the red 10.
    CHECK(f[54] == 30);  // blue first
    CHECK(f[56] == 10);
    for (uint32_t pad = 3 * w; pad < stride; ++pad) CHECK(f[54 + pad] == 0);
  }
}

TEST_CASE("palette size stays within 96..256 with black at index 0") {
  struct Case {
    const char* what;
    Canvas canvas;
    size_t palette;
  };
  Canvas many(64, 64);  // 4096 colours
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) many.blend(x, y, rgb8(x * 4, y * 4, 128), 1);
  Canvas few(16, 16);  // 200 colours and undrawn black
  for (int i = 0; i < 200; ++i) few.blend(i % 16, i / 16, rgb8(i, 50, 60), 1);
  // An empty canvas and a one-colour canvas still get the 96-entry minimum. The 200 colours plus
  // undrawn black give 201 entries, and 4096 colours are capped at 256.
  const Case cases[] = {{"nothing drawn", Canvas(7, 5), 96},
                        {"one colour", painted(9, 3, rgb8(5, 6, 7)), 96},
                        {"200 colours", few, 201},
                        {"4096 colours", many, 256}};
  for (const Case& c : cases) {
    CAPTURE(c.what);
    const IndexedImage image = quantise(c.canvas);
    CHECK(image.palette.size() == c.palette);
    CHECK(image.palette[0] == Rgb8{});
    const auto b = read_bmp(encode_bmp8(image));
    CHECK(b.colours_used == c.palette);
    for (size_t i = 0; i < b.pixels.size(); ++i) {
      const int x = int(i) % c.canvas.width(), y = int(i) / c.canvas.width();
      // A pixel must come out exactly black just when its coverage falls below kDrawnCoverage;
      // coverage decides this, not colour.
      const bool drawn = c.canvas.coverage(x, y) >= kDrawnCoverage;
      CHECK_MESSAGE((b.pixels[i] == Rgb8{}) == !drawn, "pixel ", x, ",", y);
    }
  }
}

TEST_CASE("black is exact: undrawn pixels black, drawn pixels never black") {
  Canvas under = painted(4, 1, rgb8(90, 90, 90)).underlay();
  under.blend(0, 0, Rgb{}, 1);                             // drawn pure black
  under.blend(1, 0, rgb8(200, 0, 0), 0.5f);                // half drawn
  under.blend(2, 0, rgb8(200, 0, 0), kDrawnCoverage / 2);  // barely touched
  // Pixel 3: undrawn, though its composed colour is grey.
  for (int bits : {8, 24}) {
    CAPTURE(bits);
    const auto b = read_bmp(bits == 8 ? encode_bmp8(quantise(under))
                                      : encode_bmp24(under));
    REQUIRE(b.pixels.size() == 4);
    // Drawn pure black is stored as 1,1,1, so it cannot be taken for the undrawn black.
    CHECK(b.pixels[0] == Rgb8{1, 1, 1});
    // Half red over the grey underlay: 0.5 × 200 + 0.5 × 90 = 145 for red, and 0.5 × 0 + 0.5 × 90
    // = 45 for green and blue.
    CHECK(b.pixels[1] == Rgb8{145, 45, 45});
    // Coverage under kDrawnCoverage counts as undrawn, even though some colour was blended in.
    CHECK(b.pixels[2] == Rgb8{});
    CHECK(b.pixels[3] == Rgb8{});
  }
}

}  // namespace
}  // namespace artgen

namespace artgen {
namespace {

TEST_CASE("an icon's two images store what they draw alike, alike") {
  // Two 4096-colour pictures that differ only in their left half: quantised
  // apart, the right halves could come out differently.
  Canvas first(64, 64), second(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      first.blend(x, y, rgb8(x * 4, y * 4, 128), 1);
      second.blend(x, y, x < 32 ? rgb8(255, y * 4, x) : rgb8(x * 4, y * 4, 128),
                   1);
    }
  // Quantised together, both images share one palette. Identical right halves must therefore map
  // to identical indices, not just similar colours.
  const std::vector<IndexedImage> pair = quantise_together({&first, &second});
  REQUIRE(pair.size() == 2);
  CHECK(pair[0].palette == pair[1].palette);
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) {
      INFO("pixel ", x, ",", y);
      CHECK(pair[0].pixels[y * 64 + x] == pair[1].pixels[y * 64 + x]);
    }

  // Added as overlays 0x1100 and 0x1101, the two images must also keep matching right halves in
  // the files GaugeArt writes.
  GaugeArt art;
  art.overlay(0x1100, first);
  art.overlay(0x1101, second);
  const auto a = read_bmp(art.bitmaps()[0].file);
  const auto b = read_bmp(art.bitmaps()[1].file);
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) {
      INFO("pixel ", x, ",", y);
      CHECK(a.pixels[y * 64 + x] == b.pixels[y * 64 + x]);
    }
}

}  // namespace
}  // namespace artgen
