// What a gauge's art test looks at: the bitmaps the generator draws for a
// gauge, read back from their bytes, and where their pixels lie.
#pragma once

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/tests/read_bmp.h"

namespace artgen::test {

// The gauge's bitmaps as the generator draws them, drawn once per test run.
inline const std::vector<Bitmap>& drawn_bitmaps(const std::string& gauge) {
  static std::map<std::string, GaugeArt> cache;
  auto [it, fresh] = cache.try_emplace(gauge);
  if (fresh)
    for (const RegisteredGauge& g : registered_gauges())
      if (gauge == g.name) g.draw(it->second);
  return it->second.bitmaps();
}

// The bitmap with that id, or null.
inline const Bitmap* find_bitmap(const std::vector<Bitmap>& bitmaps,
                                 uint16_t id) {
  const auto it = std::find_if(bitmaps.begin(), bitmaps.end(),
                               [&](const Bitmap& b) { return b.id == id; });
  return it == bitmaps.end() ? nullptr : &*it;
}

// The bitmap with that id as the generator draws it for the gauge, read back.
inline ReadBmp read_drawn(const std::string& gauge, uint16_t id) {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps(gauge), id);
  REQUIRE(bitmap);
  return read_bmp(bitmap->file);
}

// The size and depth every bitmap of a gauge shares.
struct Frame {
  int width, height, bits = 8;
};

// read_drawn, checking the bitmap's role and that it has the gauge's frame.
inline ReadBmp read_checked(const std::string& gauge, uint16_t id, Role role,
                            Frame frame) {
  const Bitmap* bitmap = find_bitmap(drawn_bitmaps(gauge), id);
  REQUIRE(bitmap);
  CHECK(bitmap->role == role);
  const ReadBmp b = read_bmp(bitmap->file);
  CHECK(b.width == frame.width);
  CHECK(b.height == frame.height);
  CHECK(b.bits == frame.bits);
  return b;
}

inline Rgb8 pixel(const ReadBmp& b, int x, int y) {
  return b.pixels[size_t(y) * b.width + x];
}

inline int brightness(Rgb8 c) { return std::max({c.r, c.g, c.b}); }

// The smallest box holding every pixel brighter than `above` (within
// `part` of the image if given); empty (x1 < x0) when there is none. With
// above = 0: everything an overlay draws.
// How bright a background's black is stored: opaque, so never pure black.
constexpr int kOpaqueBlack = 1;

inline Box extent(const ReadBmp& b, int above = 0,
                  Box part = {0, 0, 1 << 20, 1 << 20}) {
  Box e{b.width, b.height, -1, -1};
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (part.contains(x, y) && brightness(pixel(b, x, y)) > above) {
        e.x0 = std::min(e.x0, x);
        e.y0 = std::min(e.y0, y);
        e.x1 = std::max(e.x1, x);
        e.y1 = std::max(e.y1, y);
      }
  return e;
}

inline bool inside(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 &&
         inner.y1 <= outer.y1;
}

// An overlay drawn only inside `place` and reaching across at least `reach`.
inline void check_drawn_within(const ReadBmp& b, const Box& place,
                               const Box& reach) {
  const Box e = extent(b);
  CHECK(inside(e, place));
  CHECK(inside(reach, e));
}

// Pixels brighter than `above` that lie outside every one of the boxes.
inline int bright_outside(const ReadBmp& b, const std::vector<Box>& boxes,
                          int above) {
  int n = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (brightness(pixel(b, x, y)) > above &&
          std::none_of(boxes.begin(), boxes.end(),
                       [&](const Box& box) { return box.contains(x, y); }))
        ++n;
  return n;
}

// Mean brightness of the pixels brighter than `above`.
inline double mean_brightness(const ReadBmp& b, int above = 0) {
  double sum = 0;
  int n = 0;
  for (Rgb8 c : b.pixels)
    if (brightness(c) > above) {
      sum += brightness(c);
      ++n;
    }
  return n ? sum / n : 0;
}

// A round lamp drawn on its own overlay: unlit at id, lit at id + 1.
struct Lamp {
  uint16_t id;
  Box box;
};

// The lit lens's edge glows evenly all round: no dark beads where its
// anti-aliased edge meets the glow (the lens fills two thirds of the lamp).
inline void check_smooth_rim(const ReadBmp& lit, const Box& box) {
  const Vec2 c = box.centre();
  const float lens = std::min(box.width(), box.height()) * 0.5f * 0.66f;
  int darkest = 255, brightest = 0;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < lens - 0.5f || d > lens + 0.2f) continue;
      darkest = std::min(darkest, brightness(pixel(lit, x, y)));
      brightest = std::max(brightest, brightness(pixel(lit, x, y)));
    }
  CHECK(darkest * 5 >= brightest * 4);
}

inline bool overlap(const Box& a, const Box& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Each lamp, unlit and lit, is an overlay of the gauge's frame that fills its
// box, within a pixel, and draws nothing else; lit it glows clearly brighter.
// No two lamps share a pixel, so none hides or lights another.
inline void check_round_lamps(const std::string& gauge,
                              std::span<const Lamp> lamps, Frame frame) {
  for (size_t i = 0; i < lamps.size(); ++i)
    for (size_t j = i + 1; j < lamps.size(); ++j) {
      INFO("lamps ", bitmap_name(lamps[i].id), " and ",
           bitmap_name(lamps[j].id));
      CHECK(!overlap(lamps[i].box, lamps[j].box));
    }
  for (const Lamp& lamp : lamps) {
    for (uint16_t id : {lamp.id, uint16_t(lamp.id + 1)}) {
      INFO("bitmap ", bitmap_name(id));
      check_drawn_within(read_checked(gauge, id, Role::kOverlay, frame),
                         lamp.box, inset(lamp.box, 1, 1));
    }
    INFO("lamp ", bitmap_name(lamp.id));
    const ReadBmp unlit = read_drawn(gauge, lamp.id);
    const ReadBmp lit = read_drawn(gauge, uint16_t(lamp.id + 1));
    CHECK(mean_brightness(lit, 40) > mean_brightness(unlit, 40) + 60);
    check_smooth_rim(lit, lamp.box);
  }
}

// A lever drawn over lettering in `box` of the background: it hides or
// darkens at most `max_hidden` of the lettering's ink, and its shadow sets
// it off where it meets the ink left in view: every pixel it draws beside
// that ink is darker than the ink, so the lever never merges with a letter.
inline void check_lever_over_lettering(const ReadBmp& bg, const ReadBmp& lever,
                                       const Box& box, double max_hidden) {
  constexpr int kInk = 150, kFullInk = 200;
  int ink = 0, hidden = 0, bright_edges = 0;
  auto drawn = [&](int x, int y) { return pixel(lever, x, y) != Rgb8{}; };
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const int b = brightness(pixel(bg, x, y));
      if (b <= kInk) continue;
      ++ink;
      if (drawn(x, y)) {
        ++hidden;
        continue;
      }
      if (b <= kFullInk) continue;  // a letter's soft edge
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= lever.width || ny >= lever.height ||
            !drawn(nx, ny))
          continue;
        if (brightness(pixel(lever, nx, ny)) >= b - 10) ++bright_edges;
      }
    }
  REQUIRE(ink > 0);
  CHECK(double(hidden) / ink <= max_hidden);
  CHECK(bright_edges == 0);
}

// Capitals in each box: ink brighter than 120 across three quarters of its
// width and all its rows but one, where round letters overshoot.
inline void check_capitals(const ReadBmp& b, const std::vector<Box>& boxes) {
  for (const Box& box : boxes) {
    INFO("lettering box x ", box.x0, " y ", box.y0);
    const Box ink = extent(b, 120, box);
    CHECK(ink.height() >= box.height() - 1);
    CHECK(ink.width() >= box.width() * 3 / 4);
  }
}

// Small white lettering in each box: ink brighter than 150 across two thirds
// of its width and at least `min_height` rows tall.
inline void check_small_lettering(const ReadBmp& b,
                                  const std::vector<Box>& boxes,
                                  int min_height) {
  for (const Box& box : boxes) {
    INFO("lettering box x ", box.x0, " y ", box.y0);
    const Box ink = extent(b, 150, box);
    CHECK(ink.height() >= min_height);
    CHECK(ink.width() >= box.width() * 2 / 3);
  }
}

}  // namespace artgen::test
