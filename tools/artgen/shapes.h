// Anti-aliased shapes given by signed distance (negative inside), paints, and
// the shading that makes them read as solid parts: gradients, bevels, shadows.
#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Shape {
  std::function<float(Vec2)> distance;  // pixels, negative inside
  Vec2 min, max;                        // bounding box of the inside
};

Shape rect(Box box);  // covers the pixels of an inclusive box exactly
Shape rect(Vec2 min, Vec2 max);
Shape rounded_rect(Vec2 min, Vec2 max, float radius);
Shape rounded_rect(Box box, float radius);
Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry);
Shape capsule(Vec2 a, Vec2 b, float radius);  // a line with round ends
// A bar whose half width changes from ra at a to rb at b, round at both ends.
Shape tapered(Vec2 a, Vec2 b, float ra, float rb);
Shape polygon(std::vector<Vec2> points);  // any simple polygon
Shape ring(Shape shape, float width);     // band of that width on the edge
Shape grow(Shape shape, float by);        // negative shrinks
Shape shifted(Shape shape, Vec2 by);
Shape intersection(Shape a, Shape b);
Shape difference(Shape a, Shape cut);
Shape united(Shape a, Shape b);

using Paint = std::function<Rgb(Vec2)>;
Paint solid(Rgb c);
Paint linear(Vec2 p0, Rgb c0, Vec2 p1, Rgb c1);
// Stops at fractions 0..1 of the way from p0 to p1, ascending.
Paint linear_stops(Vec2 p0, Vec2 p1, std::vector<std::pair<float, Rgb>> stops);
Paint radial(Vec2 centre, float radius, Rgb inner, Rgb outer);

void fill(Canvas& canvas, const Shape& shape, const Paint& paint,
          float opacity = 1.0f);
inline void fill(Canvas& canvas, const Shape& shape, Rgb c,
                 float opacity = 1.0f) {
  fill(canvas, shape, solid(c), opacity);
}

// Soft shadow of the shape cast by light from the upper left.
void drop_shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur,
                 float opacity);
// Lightens the edges facing the upper left and darkens the others within
// `width` of the edge: raised when strength > 0, sunk when < 0.
void bevel(Canvas& canvas, const Shape& shape, float width, float strength);
// Darkens the inside along the edges: a recess, a hole, a slot.
void inner_shadow(Canvas& canvas, const Shape& shape, float width,
                  float opacity);

}  // namespace artgen
