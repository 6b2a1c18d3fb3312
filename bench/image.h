// Pictures as the bench composes them: RGBA, where alpha 0 marks a pixel an
// element leaves undrawn (its pure black) and 255 one it draws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bench {

struct Rgba {
  uint8_t r, g, b, a;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h, Rgba fill = {0, 0, 0, 0})
      : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Decodes a bitmap resource: a DIB with a 40-byte header, 8 bits with a
// palette or 24 bits, uncompressed, bottom-up. Throws naming `what`.
Image decode_dib(std::span<const uint8_t> dib, const std::string& what);

// How an element's pixels reach the picture: darkened at night unless the
// element is bright.
struct Shade {
  bool dark = false;
  // Night only: the panel's flood light, from 0 (off: nearly black) to 1
  // (bright: a warm light); below 0, a fixed dim for pictures without one.
  float light = -1;
  Rgba apply(Rgba p) const;
};

// Draws `source`'s drawn pixels with their top left corner at (x, y).
void draw(Image& target, const Image& source, int x, int y, Shade shade);

// Draws `source` turned by `radians` (clockwise on screen) so that its point
// `pivot` lands on `at`, both in whole pixels.
void draw_turned(Image& target, const Image& source, double pivot_x,
                 double pivot_y, double at_x, double at_y, double radians,
                 Shade shade);

// Draws `source` scaled to w x h at (x, y), blending partly covered pixels.
void draw_scaled(Image& target, const Image& source, int x, int y, int w,
                 int h);

void outline(Image& target, int x, int y, int w, int h, Rgba colour);
void fill(Image& target, int x, int y, int w, int h, Rgba colour);
// Small text whose top left corner is at (x, y).
void label(Image& target, int x, int y, const std::string& text, Rgba colour);

// Writes a PNG through a temporary file, so `path` is whole or untouched.
void write_png(const Image& image, const std::string& path);

}  // namespace bench
