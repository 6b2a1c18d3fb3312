/*
 * Shapes are signed distance functions: each holds a callable giving the distance from a point to
 * its edge, negative inside, plus a min/max box bounding where it can cover. Paints map a point to
 * a colour. Constructors build basic shapes, and combinators wrap other shapes' distance callables
 * to offset, shift or combine them. The drawing functions visit the pixels near a shape's box
 * inside the canvas clip, sample the distance at each pixel centre, and blend with a coverage
 * derived from it, which anti-aliases edges over about one pixel. Inclusive integer boxes become
 * float edges running from x0 to x1 + 1.
 */
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float length(Vec2 v) { return std::sqrt(dot(v, v)); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float smoothstep(float e0, float e1, float v) {
  const float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

Vec2 vmin(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 vmax(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Distance to an axis-aligned box with rounded corners of radius r.
float box_distance(Vec2 p, Vec2 centre, Vec2 half, float r) {
  // q is how far p lies beyond the box shrunk by r on each axis. Its positive part gives the
  // distance to the nearest corner from outside, and its larger component gives the negative
  // distance to the nearest side from inside. With centre (0, 0), half (5, 5) and r 0, the point
  // (8, 0) gives 3 and the point (2, 0) gives -3.
  const Vec2 q{std::abs(p.x - centre.x) - half.x + r,
               std::abs(p.y - centre.y) - half.y + r};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Visits the pixels whose centres lie within `margin` of the shape's box,
// clipped to the canvas, with their centre points.
template <typename F>
void for_pixels(const Canvas& canvas, Vec2 min, Vec2 max, float margin, F f) {
  const Box clip = canvas.clip();
  // Expands the shape's box by the margin, then intersects it with the inclusive clip box.
  const int x0 =
      std::max(clip.x0, static_cast<int>(std::floor(min.x - margin)));
  const int y0 =
      std::max(clip.y0, static_cast<int>(std::floor(min.y - margin)));
  const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(max.x + margin)));
  const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(max.y + margin)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) f(x, y, Vec2{x + 0.5f, y + 0.5f});
}

// Outward unit normal of the shape's edge near p.
Vec2 normal(const Shape& s, Vec2 p) {
  // Central differences of the distance half a pixel either side; at a point where they cancel,
  // such as a circle's centre, the normal is zero.
  const float e = 0.5f;
  Vec2 n{s.distance({p.x + e, p.y}) - s.distance({p.x - e, p.y}),
         s.distance({p.x, p.y + e}) - s.distance({p.x, p.y - e})};
  const float len = length(n);
  return len > 1e-6f ? n * (1.0f / len) : Vec2{0, 0};
}

}  // namespace

Shape rect(Box box) {
  // Pixel x1 ends at x1 + 1, so a box from 2 to 4 covers 2.0 to 5.0, which is three whole pixels.
  return rect(Vec2{float(box.x0), float(box.y0)},
              Vec2{float(box.x1 + 1), float(box.y1 + 1)});
}
Shape rect(Vec2 min, Vec2 max) { return rounded_rect(min, max, 0); }

Shape rounded_rect(Box box, float radius) {
  return rounded_rect(Vec2{float(box.x0), float(box.y0)},
                      Vec2{float(box.x1 + 1), float(box.y1 + 1)}, radius);
}
Shape rounded_rect(Vec2 min, Vec2 max, float radius) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  // Clamping the radius to the half extents keeps the corner arcs from overlapping; a square with
  // a large radius becomes a circle.
  const float r = std::min({radius, half.x, half.y});
  return {[=](Vec2 p) { return box_distance(p, centre, half, r); }, min, max};
}

Shape circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return length(p - centre) - radius; },
          centre - Vec2{radius, radius}, centre + Vec2{radius, radius}};
}

Shape ellipse(Vec2 centre, float rx, float ry) {
  // Scaling the unit-circle distance by the smaller radius is exact along the shorter axis and
  // smaller than the true distance along the longer one.
  const float k = std::min(rx, ry);
  return {[=](Vec2 p) {
            const Vec2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
            return (length(q) - 1.0f) * k;
          },
          centre - Vec2{rx, ry}, centre + Vec2{rx, ry}};
}

Shape capsule(Vec2 a, Vec2 b, float radius) {
  return tapered(a, b, radius, radius);
}

Shape tapered(Vec2 a, Vec2 b, float ra, float rb) {
  const float r = std::max(ra, rb);
  return {[=](Vec2 p) {
            const Vec2 ab = b - a;
            const float len2 = dot(ab, ab);
            // The point is projected onto the segment with t clamped to [0, 1], and the radius is
            // interpolated at t. When a equals b, t is 0 and the shape is a circle of radius ra at
            // a.
            const float t =
                len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
            return length(p - (a + ab * t)) - (ra + (rb - ra) * t);
          },
          vmin(a, b) - Vec2{r, r}, vmax(a, b) + Vec2{r, r}};
}

Shape polygon(std::vector<Vec2> v) {
  // Needs at least one vertex; the box is that of the vertices only.
  Vec2 lo = v.front(), hi = v.front();
  for (Vec2 p : v) lo = vmin(lo, p), hi = vmax(hi, p);
  return {[v](Vec2 p) {
            float d = dot(p - v[0], p - v[0]);
            float sign = 1;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              const Vec2 e = v[j] - v[i], w = p - v[i];
              const Vec2 b =
                  w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
              d = std::min(d, dot(b, b));
              // Crossing test for edge j to i: the sign flips each time the edge straddles p's row
              // with p to one side of it. An odd count leaves p inside, and the distance becomes
              // negative.
              const bool c1 = p.y >= v[i].y,
                         c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          },
          lo, hi};
}

Shape ring(Shape s, float width) {
  const Vec2 m{width, width};
  // The band is `width` wide, centred on the shape's edge.
  return {[s, width](Vec2 p) { return std::abs(s.distance(p)) - width / 2; },
          s.min - m, s.max + m};
}

Shape grow(Shape s, float by) {
  // A negative `by` shrinks the shape but keeps the original box.
  const Vec2 m{std::max(by, 0.0f), std::max(by, 0.0f)};
  return {[s, by](Vec2 p) { return s.distance(p) - by; }, s.min - m, s.max + m};
}

Shape shifted(Shape s, Vec2 by) {
  return {[s, by](Vec2 p) { return s.distance(p - by); }, s.min + by,
          s.max + by};
}

Shape intersection(Shape a, Shape b) {
  // The box is the overlap of the two boxes.
  return {[a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); },
          vmax(a.min, b.min), vmin(a.max, b.max)};
}

Shape difference(Shape a, Shape cut) {
  return {
      [a, cut](Vec2 p) { return std::max(a.distance(p), -cut.distance(p)); },
      a.min, a.max};
}

Shape united(Shape a, Shape b) {
  return {[a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); },
          vmin(a.min, b.min), vmax(a.max, b.max)};
}

Paint solid(Rgb c) {
  return [c](Vec2) { return c; };
}

Paint linear(Vec2 p0, Rgb c0, Vec2 p1, Rgb c1) {
  return linear_stops(p0, p1, {{0.0f, c0}, {1.0f, c1}});
}

Paint linear_stops(Vec2 p0, Vec2 p1, std::vector<std::pair<float, Rgb>> stops) {
  const Vec2 d = p1 - p0;
  // The floor on len2 avoids dividing by zero when p0 equals p1.
  const float len2 = std::max(dot(d, d), 1e-6f);
  return [=](Vec2 p) {
    const float t = clamp01(dot(p - p0, d) / len2);
    // Stops must be non-empty and ascending. With stops at 0.3 and 0.45, a t of 0.375 mixes their
    // colours half and half; a zero-width span jumps to the later colour.
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
      if (t <= stops[i].first) {
        const float span = stops[i].first - stops[i - 1].first;
        const float f = span > 0 ? (t - stops[i - 1].first) / span : 1.0f;
        return mix(stops[i - 1].second, stops[i].second, f);
      }
    }
    return stops.back().second;
  };
}

Paint radial(Vec2 centre, float radius, Rgb inner, Rgb outer) {
  return [=](Vec2 p) {
    return mix(inner, outer, clamp01(length(p - centre) / radius));
  };
}

void fill(Canvas& canvas, const Shape& shape, const Paint& paint,
          float opacity) {
  for_pixels(canvas, shape.min, shape.max, 1, [&](int x, int y, Vec2 p) {
    // A distance of -0.5 or less covers the pixel fully, 0 covers half, and 0.5 or more leaves it
    // untouched; the one-pixel margin reaches pixels just outside the box.
    const float cover = clamp01(0.5f - shape.distance(p));
    if (cover > 0) canvas.blend(x, y, paint(p), cover * opacity);
  });
}

void drop_shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur,
                 float opacity) {
  const Shape cast = shifted(shape, offset);
  for_pixels(canvas, cast.min, cast.max, blur + 1, [&](int x, int y, Vec2 p) {
    // Alpha falls smoothly from 1 at `blur` inside the shifted edge to 0 at `blur` outside it,
    // passing 0.5 on the edge; the margin covers that outer reach.
    const float a = 1.0f - smoothstep(-blur, blur, cast.distance(p));
    canvas.blend(x, y, Rgb{}, a * opacity);
  });
}

void bevel(Canvas& canvas, const Shape& shape, float width, float strength) {
  // A unit vector pointing up-left, towards the light.
  const Vec2 light{-0.6f, -0.8f};
  for_pixels(canvas, shape.min, shape.max, 1, [&](int x, int y, Vec2 p) {
    const float d = shape.distance(p);
    const float cover = clamp01(0.5f - d);
    // Only pixels inside the shape and within `width` of its edge are shaded.
    if (cover <= 0 || -d > width) return;
    const float depth = 1.0f - clamp01(-d / width);
    // Edges facing the light are lightened with white and the others darkened with black,
    // strongest at the edge itself. A negative strength swaps the two, which makes the part read
    // as sunken; the top edge, with normal (0, -1), gets 0.8 times the strength.
    const float facing = dot(normal(shape, p), light) * strength;
    const Rgb tone = facing > 0 ? Rgb{1, 1, 1} : Rgb{};
    canvas.blend(x, y, tone, std::abs(facing) * depth * cover);
  });
}

void inner_shadow(Canvas& canvas, const Shape& shape, float width,
                  float opacity) {
  for_pixels(canvas, shape.min, shape.max, 1, [&](int x, int y, Vec2 p) {
    const float d = shape.distance(p);
    const float cover = clamp01(0.5f - d);
    if (cover <= 0) return;
    // Fades inwards from the edge over `width` pixels; squaring the fade makes it drop off
    // quickly.
    const float a = 1.0f - clamp01(-d / width);
    canvas.blend(x, y, Rgb{}, a * a * opacity * cover);
  });
}

}  // namespace artgen
