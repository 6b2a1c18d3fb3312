// What a gauge's art test looks at: the bitmaps the generator draws for a
// gauge, read back from their bytes, and where their pixels lie.
#pragma once

#include <algorithm>
#include <map>
#include <string>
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
      if (part.contains(x, y) &&
          brightness(b.pixels[size_t(y) * b.width + x]) > above) {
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

// Pixels brighter than `above` that lie outside every one of the boxes.
inline int bright_outside(const ReadBmp& b, const std::vector<Box>& boxes,
                          int above) {
  int n = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (brightness(b.pixels[size_t(y) * b.width + x]) > above &&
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

}  // namespace artgen::test
