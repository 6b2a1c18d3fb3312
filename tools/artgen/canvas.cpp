/*
 * Holds the colour arithmetic and the Canvas members that are not inline: painting one pixel with
 * partial opacity, and making copies of a picture that differ only in coverage, clip or height.
 * Colours are floats, and nothing here clamps them.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>

namespace artgen {

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      rgb_(static_cast<size_t>(width) * height),
      coverage_(static_cast<size_t>(width) * height, 0.0f),
      clip_(bounds()) {}

void Canvas::blend(int x, int y, Rgb c, float a) {
  // Zero or negative opacity paints nothing, and pixels outside the clip or the canvas are
  // skipped, so drawing code may run past the edges.
  if (a <= 0 || !clip_.contains(x, y) || !bounds().contains(x, y)) return;
  a = std::min(a, 1.0f);
  const int i = index(x, y);
  rgb_[i] = mix(rgb_[i], c, a);
  // Coverage composes like alpha and never passes 1 because a is capped above: two blends at 0.5
  // give 0.5, then 0.75.
  coverage_[i] += (1.0f - coverage_[i]) * a;
}

Canvas Canvas::underlay() const {
  Canvas copy = *this;
  std::fill(copy.coverage_.begin(), copy.coverage_.end(), 0.0f);
  copy.clip_ = bounds();
  return copy;
}

Canvas Canvas::top_rows(int height) const {
  Canvas top(width_, height);
  // Rows lie one after another from the top, so the first width × height values are the top rows;
  // height must not exceed the source's height.
  const size_t n = static_cast<size_t>(width_) * height;
  std::copy_n(rgb_.begin(), n, top.rgb_.begin());
  std::copy_n(coverage_.begin(), n, top.coverage_.begin());
  return top;
}

Canvas Canvas::opaque() const {
  Canvas out = *this;
  out.coverage_.assign(out.coverage_.size(), 1.0f);
  return out;
}

}  // namespace artgen
