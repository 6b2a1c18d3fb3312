// A float RGB picture with a drawn-coverage channel.
//
// Pixel (x, y) covers the square [x, x + 1) x [y, y + 1); geometry uses float
// coordinates in that frame, so a pixel's centre is (x + 0.5, y + 0.5).
// Coverage records how much of a pixel has been painted: where it stays 0 the
// written bitmap is pure black, which the host leaves undrawn.
#pragma once

#include <vector>

#include "tools/artgen/box.h"

namespace artgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// 8-bit sRGB components, the way colours are picked by eye.
constexpr Rgb rgb8(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f};
}
Rgb mix(Rgb a, Rgb b, float t);  // a at t = 0, b at t = 1
Rgb operator*(Rgb c, float k);
Rgb operator+(Rgb a, Rgb b);

class Canvas {
 public:
  // A blank canvas: black and undrawn.
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Box bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
  Rgb at(int x, int y) const { return rgb_[index(x, y)]; }
  float coverage(int x, int y) const { return coverage_[index(x, y)]; }

  // Paints colour c over the pixel with opacity a (0..1) and counts it as
  // drawn by a. Pixels outside the canvas or the clip box are left alone.
  void blend(int x, int y, Rgb c, float a);

  // The same picture with nothing drawn: an overlay painted on it is composed
  // over this picture, so its anti-aliased edges and shadows match the
  // background it will be shown on, while everything it does not paint
  // stays black in the written bitmap.
  Canvas underlay() const;

  // The same picture with every pixel counted as drawn, black included.
  Canvas opaque() const;

  // The top rows only, for overlays shorter than their gauge (they are
  // anchored at its top left corner).
  Canvas top_rows(int height) const;

  // Restricts painting to a box (inclusive), e.g. a lamp's glow to the box
  // its bitmap allows; clip_to(bounds()) lifts it.
  void clip_to(Box box) { clip_ = box; }
  Box clip() const { return clip_; }

 private:
  int index(int x, int y) const { return y * width_ + x; }

  int width_, height_;
  std::vector<Rgb> rgb_;
  std::vector<float> coverage_;
  Box clip_;
};

}  // namespace artgen
