#include "tools/artgen/parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};
constexpr Vec2 kShadowOffset{1.0f, 1.4f};

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Shades a shape as a dome lit from the upper left: bright towards the
// light, dark away from it.
Paint dome(Vec2 centre, float r, Rgb base) {
  const Vec2 hot = centre + Vec2{-0.35f * r, -0.4f * r};
  return [=](Vec2 p) {
    const float d = std::min(length(p - hot) / (1.6f * r), 1.0f);
    return mix(mix(base, kWhite, 0.35f), base * 0.45f, d);
  };
}

// Paints the pixels of the box one by one.
template <typename F>
void each_pixel(Box box, F f) {
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) f(x, y, Vec2{x + 0.5f, y + 0.5f});
}

// A soft shadow close all round a part that stands off the panel: it sets
// the part off from lettering under it, so that it reads as standing in
// front of the label, not printed on it.
void contact_shadow(Canvas& canvas, const Shape& shape) {
  drop_shadow(canvas, grow(shape, 1.0f), {0.2f, 0.3f}, 0.8f, 0.85f);
}

}  // namespace

Vec2 direction(float degrees) {
  return {std::sin(radians(degrees)), -std::cos(radians(degrees))};
}

void panel(Canvas& canvas, Box box, uint32_t seed, Rgb paint) {
  const Shape face = rect(box);
  textured_paint(canvas, face, paint, seed);
  bevel(canvas, face, 2.5f, 0.22f);
}

void screw(Canvas& canvas, Vec2 c, float r, float slot_degrees) {
  fill(canvas, circle(c, r + 1.0f), colours::kPanel * 0.55f);  // countersink
  drop_shadow(canvas, circle(c, r), {0.5f, 0.7f}, 0.8f, 0.5f);
  const Shape head = circle(c, r);
  fill(canvas, head, dome(c, r, colours::kMetal * 0.8f));
  bevel(canvas, head, 1.2f, 0.35f);
  const Vec2 d = direction(slot_degrees) * (r * 0.85f);
  const Shape slot = capsule(c - d, c + d, std::max(0.45f, r * 0.16f));
  fill(canvas, slot, rgb8(30, 30, 30));
  // The slot's lower edge catches the light.
  fill(canvas, shifted(slot, {0.4f, 0.6f}), kWhite, 0.12f);
  fill(canvas, slot, rgb8(26, 26, 26), 0.8f);
}

void lamp_housing(Canvas& canvas, Vec2 c, float r_outer, float r_lens) {
  drop_shadow(canvas, circle(c, r_outer), kShadowOffset, 1.6f, 0.6f);
  const Shape holder = circle(c, r_outer);
  fill(canvas, holder,
       linear(c - Vec2{r_outer, r_outer}, colours::kHousing * 1.9f,
              c + Vec2{r_outer, r_outer}, colours::kHousing * 0.6f));
  bevel(canvas, holder, 1.6f, 0.3f);
  // Knurled edge of the press-to-test cap.
  for (int i = 0; i < 24; ++i) {
    const Vec2 d = direction(i * 15.0f);
    fill(canvas,
         capsule(c + d * (r_outer - 1.4f), c + d * (r_outer - 0.4f), 0.35f),
         kBlack, 0.25f);
  }
  const Shape hole = circle(c, r_lens + 0.8f);
  fill(canvas, hole, rgb8(8, 8, 8));
  bevel(canvas, hole, 1.0f, -0.35f);
}

void lamp_unlit(Canvas& canvas, Vec2 c, float r, Rgb hue) {
  const Shape lens = circle(c, r);
  // Deep tinted glass: a little light scattered at the lower right.
  fill(canvas, lens,
       radial(c + Vec2{0.3f * r, 0.35f * r}, 1.2f * r,
              hue * 0.30f + rgb8(6, 6, 6), hue * 0.09f));
  // Facets of the lens catch the light in rings.
  fill(canvas, ring(circle(c, r * 0.55f), 0.6f), hue * 0.5f, 0.25f);
  inner_shadow(canvas, lens, r * 0.45f, 0.5f);
  // Reflection of the cockpit on the glass, upper left.
  const Vec2 hl = c + Vec2{-0.35f * r, -0.4f * r};
  fill(canvas, ellipse(hl, 0.38f * r, 0.24f * r), kWhite, 0.55f);
  fill(canvas, circle(c + Vec2{0.45f * r, 0.45f * r}, 0.12f * r + 0.3f), kWhite,
       0.2f);
}

void lamp_lit(Canvas& canvas, Vec2 c, float r, Rgb hue, Box glow_box) {
  const Box saved = canvas.clip();
  canvas.clip_to(glow_box);
  // The halo fades out at the nearest edge of the allowed box, so the lamp
  // stays round.
  const float reach = std::min({c.x - glow_box.x0, glow_box.x1 + 1 - c.x,
                                c.y - glow_box.y0, glow_box.y1 + 1 - c.y});
  // The halo starts a pixel inside the lens, so the lens's anti-aliased
  // edge blends into glow rather than into the dark glass beneath it.
  each_pixel(glow_box, [&](int x, int y, Vec2 p) {
    const float d = length(p - c);
    if (d <= r - 1.0f) return;
    const float t = std::clamp((d - r) / std::max(reach - r, 1.0f), 0.0f, 1.0f);
    const float a = 0.9f * (1.0f - t) * (1.0f - t);
    canvas.blend(x, y, mix(hue, kWhite, 0.15f), a);
  });
  const Shape lens = circle(c, r);
  fill(canvas, lens, radial(c, r, mix(hue, kWhite, 0.85f), hue));
  // Filament hot spot and the glass reflection.
  fill(canvas, circle(c + Vec2{0.05f * r, 0.1f * r}, 0.45f * r), kWhite, 0.5f);
  fill(canvas, ellipse(c + Vec2{-0.4f * r, -0.45f * r}, 0.3f * r, 0.2f * r),
       kWhite, 0.6f);
  canvas.clip_to(saved);
}

void box_lamp(Canvas& canvas, Box box, Rgb hue, bool lit) {
  const Box saved = canvas.clip();
  canvas.clip_to(box);
  const Vec2 c = box.centre();
  const float r = std::min(box.width(), box.height()) * 0.5f;
  const float lens = r * 0.66f;
  lamp_housing(canvas, c, r, lens);
  if (lit)
    lamp_lit(canvas, c, lens, hue, box);
  else
    lamp_unlit(canvas, c, lens, hue);
  canvas.clip_to(saved);
}

void toggle_switch(Canvas& canvas, Box bounds, bool up, Rgb tip) {
  const float nut_r = float(bounds.width()) / 2;
  const float cx = bounds.centre().x;
  const Vec2 pivot{cx, up ? bounds.y1 + 1 - nut_r : bounds.y0 + nut_r};
  toggle_switch(canvas, pivot, nut_r, float(up ? bounds.y0 : bounds.y1 + 1),
                tip);
}

void toggle_switch(Canvas& canvas, Vec2 pivot, float nut_r, float far_y,
                   Rgb tip, float lever_scale) {
  const float w = lever_scale > 0 ? lever_scale : 2 * nut_r;
  const float tip_r = std::max(1.5f, w * 0.3f);
  const bool up = far_y < pivot.y;
  const Vec2 end{pivot.x, up ? far_y + tip_r : far_y - tip_r};

  // Mounting: a washer and a hex nut.
  drop_shadow(canvas, circle(pivot, nut_r), kShadowOffset, 1.2f, 0.55f);
  fill(canvas, circle(pivot, nut_r),
       dome(pivot, nut_r, colours::kMetal * 0.8f));
  bevel(canvas, circle(pivot, nut_r), 1.0f, 0.3f);
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i)
    hex.push_back(pivot + direction(30.0f + 60.0f * i) * (nut_r * 0.78f));
  const Shape nut = polygon(hex);
  fill(canvas, nut, dome(pivot, nut_r, colours::kMetal));
  bevel(canvas, nut, 1.0f, 0.45f);
  fill(canvas, circle(pivot, nut_r * 0.36f), rgb8(20, 20, 20));

  // The bat: thin at the pivot, thicker towards the tip, thrown towards
  // the viewer so it casts a longer shadow.
  const Shape bat =
      tapered(pivot, end, std::max(0.9f, w * 0.13f), std::max(1.1f, w * 0.2f));
  drop_shadow(canvas, bat, {1.5f, 2.2f}, 1.3f, 0.55f);
  drop_shadow(canvas, circle(end, tip_r), {1.5f, 2.2f}, 1.3f, 0.55f);
  contact_shadow(canvas, bat);
  contact_shadow(canvas, circle(end, tip_r));
  cylinder(canvas, bat, colours::kChrome);
  const Shape ball = circle(end, tip_r);
  fill(canvas, ball, dome(end, tip_r, tip));
  bevel(canvas, ball, 1.0f, 0.3f);
}

void fuel_cock_lever(Canvas& canvas, Box bounds, bool raised) {
  const Box saved = canvas.clip();
  canvas.clip_to(bounds);
  const float x0 = float(bounds.x0), x1 = float(bounds.x1 + 1);
  const float y0 = float(bounds.y0), y1 = float(bounds.y1 + 1);
  const float cx = bounds.centre().x;
  // A raised head leans towards the viewer: its top edge reads as a soft,
  // strongly rounded rim rather than a hard line.
  const float head_top = raised ? y0 + 0.5f : y0;
  const float head_h = raised ? 13.0f : 11.0f;
  const Shape head = rounded_rect(Vec2{x0, head_top}, Vec2{x1, y0 + head_h},
                                  raised ? 4.5f : 3.0f);
  if (raised) {
    // The gate: a steel plate with the lever's shaft, its return spring and
    // the pivot bolt, seen where the lever no longer covers them.
    const float half = (x1 - x0) * 0.36f;
    const Shape plate = rounded_rect(Vec2{cx - half, y0 + head_h - 2},
                                     Vec2{cx + half, y1}, 1.5f);
    fill(canvas, plate,
         linear({cx - half, 0}, colours::kMetal * 0.75f, {cx + half, 0},
                colours::kMetal * 0.35f));
    bevel(canvas, plate, 1.2f, 0.35f);
    const Shape slot = rect(Vec2{cx - half * 0.55f, y0 + head_h},
                            Vec2{cx + half * 0.55f, y1 - 9});
    recess(canvas, slot, rgb8(22, 22, 24));
    const Shape shaft = rect(Vec2{cx - 1.8f, y0 + head_h}, Vec2{cx + 1.8f, y1});
    cylinder(canvas, shaft, colours::kMetal);
    for (float y = y0 + head_h + 6; y < y1 - 16; y += 3) {  // spring coils
      const Shape coil =
          capsule({cx - half * 0.5f, y}, {cx + half * 0.5f, y + 1}, 0.7f);
      fill(canvas, coil, colours::kMetal * 0.95f);
      fill(canvas, shifted(coil, {0, 0.9f}), kBlack, 0.35f);
    }
    const Vec2 bolt{cx, y1 - 5.5f};
    fill(canvas, circle(bolt, 3.2f), dome(bolt, 3.2f, colours::kMetal));
    bevel(canvas, circle(bolt, 3.2f), 0.8f, 0.4f);
    fill(canvas, capsule(bolt - Vec2{1.6f, 0}, bolt + Vec2{1.6f, 0}, 0.5f),
         rgb8(30, 30, 30));
    drop_shadow(canvas, head, {0.0f, 2.5f}, 1.5f, 0.7f);
    contact_shadow(canvas, head);
  } else {
    // The arm runs from under the head to the bottom of its slot.
    const float top = x1 - x0;
    const Shape arm = polygon({{cx - top * 0.36f, y0 + head_h - 1},
                               {cx + top * 0.36f, y0 + head_h - 1},
                               {cx + top * 0.27f, y1},
                               {cx - top * 0.27f, y1}});
    cylinder(canvas, arm, colours::kRed);
    bevel(canvas, arm, 1.0f, 0.25f);
    fill(canvas,
         rect(Vec2{cx - 0.6f, y0 + head_h + 3}, Vec2{cx + 0.6f, y1 - 4}),
         kBlack, 0.2f);  // pressed rib along the arm
    fill(canvas, rect(Vec2{x0, y1 - 3}, Vec2{x1, y1}), kBlack, 0.45f);
    drop_shadow(canvas, head, {0.0f, 1.5f}, 1.2f, 0.6f);
  }
  // The red head: a flat grip with ridges across it.
  fill(canvas, head,
       linear_stops({x0, 0}, {x1, 0},
                    {{0.0f, colours::kRed * 0.6f},
                     {0.3f, mix(colours::kRed, kWhite, 0.3f)},
                     {0.5f, colours::kRed},
                     {1.0f, colours::kRed * 0.45f}}));
  for (float y = y0 + 3; y < y0 + head_h - 2; y += 2.5f)
    fill(canvas, rect(Vec2{x0 + 2, y}, Vec2{x1 - 2, y + 0.8f}), kBlack, 0.28f);
  bevel(canvas, head, 1.5f, 0.35f);
  canvas.clip_to(saved);
}

void push_button(Canvas& canvas, Vec2 c, float r, Rgb cap, float lit) {
  drop_shadow(canvas, circle(c, r), kShadowOffset, 1.5f, 0.6f);
  const Shape rim = circle(c, r);
  fill(canvas, rim,
       linear(c - Vec2{r, r}, colours::kHousing * 2.0f, c + Vec2{r, r},
              colours::kHousing * 0.5f));
  bevel(canvas, rim, 1.3f, 0.35f);
  const float rc = r * 0.78f;
  fill(canvas, circle(c, rc + 0.8f), rgb8(10, 10, 10));
  const Rgb face = mix(cap, kWhite, 0.6f * lit);
  const Shape top = circle(c, rc);
  fill(canvas, top, dome(c, rc, face));
  if (lit > 0)
    fill(canvas, top, radial(c, rc, mix(face, kWhite, 0.6f), face), lit * 0.7f);
  bevel(canvas, top, std::max(1.0f, rc * 0.18f), 0.3f);
  fill(canvas,
       ellipse(c + Vec2{-0.35f * rc, -0.42f * rc}, 0.32f * rc, 0.2f * rc),
       kWhite, 0.45f);
}

void rotary_knob(Canvas& canvas, Vec2 c, float r, float degrees) {
  drop_shadow(canvas, circle(c, r), {1.5f, 2.0f}, 2.0f, 0.6f);
  const Shape skirt = circle(c, r);
  fill(canvas, skirt, dome(c, r, rgb8(40, 40, 42)));
  for (int i = 0; i < 36; ++i) {  // grip flutes
    const Vec2 d = direction(i * 10.0f);
    fill(canvas, capsule(c + d * (r - 2.2f), c + d * (r - 0.5f), 0.45f), kBlack,
         0.35f);
  }
  bevel(canvas, skirt, 1.2f, 0.3f);
  const Shape top = circle(c, r * 0.74f);
  fill(canvas, top, dome(c, r * 0.74f, rgb8(28, 28, 30)));
  bevel(canvas, top, 1.0f, 0.25f);
  const Vec2 d = direction(degrees);
  const Vec2 side{-d.y, d.x};
  const float bar_w = std::max(1.0f, r * 0.12f);
  // Bar and arrowhead stay on the knob's top, inside its fluted skirt.
  fill(canvas, capsule(c - d * (r * 0.55f), c + d * (r * 0.4f), bar_w),
       colours::kLettering);
  const Vec2 head = c + d * (r * 0.8f);
  const Vec2 base = c + d * (r * 0.36f);
  fill(canvas,
       polygon({head, base + side * (r * 0.28f), base - side * (r * 0.28f)}),
       colours::kLettering);
}

void stripes(Canvas& canvas, const Shape& shape, float width, float degrees,
             Rgb a, Rgb b) {
  const Vec2 across = direction(degrees + 90.0f);
  fill(canvas, shape, [=](Vec2 p) {
    const float s = (p.x * across.x + p.y * across.y) / width;
    const float f = s - std::floor(s / 2) * 2;  // [0, 1) a, [1, 2) b
    // Signed distance in pixels to the nearest b stripe, for soft edges.
    const float to_b =
        f >= 1 ? -std::min(f - 1, 2 - f) * width : std::min(1 - f, f) * width;
    return mix(a, b, std::clamp(0.5f - to_b, 0.0f, 1.0f));
  });
}

void raised(Canvas& canvas, const Shape& shape, Rgb colour, float height) {
  drop_shadow(canvas, shape, kShadowOffset * height, 1.0f + height * 0.6f,
              0.55f);
  fill(canvas, shape,
       linear(shape.min, mix(colour, kWhite, 0.12f), shape.max, colour * 0.7f));
  bevel(canvas, shape, 1.5f, 0.3f);
}

void cylinder(Canvas& canvas, const Shape& shape, Rgb colour) {
  fill(canvas, shape,
       linear_stops({shape.min.x, 0}, {shape.max.x, 0},
                    {{0.0f, colour * 0.55f},
                     {0.3f, mix(colour, kWhite, 0.45f)},
                     {0.45f, colour},
                     {1.0f, colour * 0.35f}}));
}

void recess(Canvas& canvas, const Shape& shape, Rgb floor) {
  fill(canvas, shape, floor);
  inner_shadow(canvas, shape, 4.0f, 0.8f);
  bevel(canvas, grow(shape, 1.0f), 1.2f, -0.4f);
}

void placard(Canvas& canvas, Box box, Rgb face, float radius) {
  const Shape plate = rounded_rect(box, radius);
  drop_shadow(canvas, plate, {0.8f, 1.0f}, 1.0f, 0.6f);
  fill(canvas, plate, face);
  bevel(canvas, plate, 1.2f, 0.25f);
}

void bezel(Canvas& canvas, Vec2 c, float r_outer, float r_inner, Rgb face) {
  drop_shadow(canvas, circle(c, r_outer), kShadowOffset * 1.5f, 2.0f, 0.6f);
  const Shape rim = circle(c, r_outer);
  fill(canvas, rim,
       linear(c - Vec2{r_outer, r_outer}, mix(colours::kMetal, kWhite, 0.2f),
              c + Vec2{r_outer, r_outer}, colours::kMetal * 0.35f));
  bevel(canvas, rim, 1.5f, 0.3f);
  const Shape glass = circle(c, r_inner);
  fill(canvas, glass, face);
  inner_shadow(canvas, glass, 3.0f, 0.7f);
}

void dial_tick(Canvas& canvas, Vec2 c, float r_in, float r_out, float degrees,
               float width, Rgb colour) {
  const Vec2 d = direction(degrees);
  fill(canvas, capsule(c + d * r_in, c + d * r_out, width / 2), colour);
}

void needle(Canvas& canvas, Vec2 pivot, float tail, float tip, float degrees,
            float width, Rgb colour) {
  const Vec2 d = direction(degrees);
  const Shape body = tapered(pivot - d * tail, pivot + d * tip, width / 2,
                             std::max(0.5f, width / 4));
  drop_shadow(canvas, body, kShadowOffset, 1.0f, 0.5f);
  fill(canvas, body, colour);
}

}  // namespace artgen
