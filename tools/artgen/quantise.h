// From a float canvas to the colours a bitmap stores.
//
// The host leaves pure black (0, 0, 0) pixels undrawn. So a pixel that the
// canvas counts as drawn never comes out pure black, and every other pixel
// comes out exactly black, palette index 0.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb8, Rgb8) = default;
};

// Palette sizes the host accepts for 8-bit images.
constexpr int kMinPalette = 96;
constexpr int kMaxPalette = 256;
// Coverage below which a pixel counts as undrawn; its composed colour is
// within 4 % of the picture under it anyway.
constexpr float kDrawnCoverage = 0.04f;

// One colour per pixel, rows top down: black where undrawn, never black
// where drawn.
std::vector<Rgb8> visible_colours(const Canvas& canvas);

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<Rgb8> palette;    // kMinPalette..kMaxPalette, black at 0
  std::vector<uint8_t> pixels;  // rows top down
};

// Up to 255 colours for the drawn pixels (median cut refined by a few
// k-means rounds), index 0 black for the rest, the palette padded with
// black to kMinPalette entries.
IndexedImage quantise(const Canvas& canvas);

// The same for several canvases with one palette between them, so that a
// pixel drawn alike on two of them is stored alike: the two images of an
// icon then differ only where the picture does.
std::vector<IndexedImage> quantise_together(
    const std::vector<const Canvas*>& canvases);

}  // namespace artgen
