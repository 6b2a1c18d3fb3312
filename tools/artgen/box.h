// Points and inclusive pixel boxes: the words in which a gauge's places are
// given, shared by the art, its tests and the gauge's table (its pixel
// probes), so that each place is written once, in the gauge's art header
// tools/artgen/gauges/<gauge>.h. Nothing here needs the drawing library.
#pragma once

#include <algorithm>

namespace artgen {

struct Vec2 {
  float x = 0, y = 0;
};
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }

// Inclusive pixel bounds, as boxes are given for the gauges: x0..x1, y0..y1.
struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  constexpr int width() const { return x1 - x0 + 1; }
  constexpr int height() const { return y1 - y0 + 1; }
  constexpr Vec2 centre() const {
    return {(x0 + x1 + 1) * 0.5f, (y0 + y1 + 1) * 0.5f};
  }
  constexpr bool contains(int x, int y) const {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
  }
};

// The box shrunk by dx at either side and dy at top and bottom (grown where
// negative).
constexpr Box inset(const Box& b, int dx, int dy) {
  return {b.x0 + dx, b.y0 + dy, b.x1 - dx, b.y1 - dy};
}

// Where a lever is drawn thrown up and thrown down (a fuel cock raised or
// lying): the rows each image may use, in the lever's column.
struct LeverPlaces {
  Box up, down;
};
// The rows of one place, whichever column.
struct Rows {
  int y0, y1;
};
constexpr LeverPlaces lever_in_column(int x0, int x1, Rows up, Rows down) {
  return {{x0, up.y0, x1, up.y1}, {x0, down.y0, x1, down.y1}};
}

// The smallest box holding both: where a part that moves between two places
// may be seen in either.
constexpr Box spanning(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
          std::max(a.y1, b.y1)};
}

}  // namespace artgen
