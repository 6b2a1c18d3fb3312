#include "tools/artgen/gauge_art.h"

#include <cstdio>
#include <stdexcept>

#include "tools/artgen/dib.h"
#include "tools/artgen/quantise.h"

namespace artgen {

void GaugeArt::background(uint16_t id, const Canvas& canvas, int bits) {
  if (bits != 8 && bits != 24)
    throw std::invalid_argument("a background has 8 or 24 bits per pixel");
  // A background covers its whole gauge: where it is black it is a black
  // plate, not a hole that shows the panel behind the gauge.
  add(id, Role::kBackground, canvas.opaque(), bits);
}

void GaugeArt::overlay(uint16_t id, const Canvas& canvas) {
  add(id, Role::kOverlay, canvas, 8);
  overlay_canvases_.emplace(id, canvas);
  // Once both images of an icon are here, encode them with one palette.
  const uint16_t first = id & ~1u, second = first | 1u;
  auto a = overlay_canvases_.find(first), b = overlay_canvases_.find(second);
  if (a == overlay_canvases_.end() || b == overlay_canvases_.end()) return;
  std::vector<IndexedImage> pair = quantise_together({&a->second, &b->second});
  find(first)->file = encode_bmp8(pair[0]);
  find(second)->file = encode_bmp8(pair[1]);
}

Bitmap* GaugeArt::find(uint16_t id) {
  for (Bitmap& b : bitmaps_)
    if (b.id == id) return &b;
  return nullptr;
}

void GaugeArt::needle(uint16_t id, const Canvas& canvas) {
  add(id, Role::kNeedle, canvas, 8);
}

void GaugeArt::add(uint16_t id, Role role, const Canvas& canvas, int bits) {
  for (const Bitmap& b : bitmaps_)
    if (b.id == id)
      throw std::logic_error("bitmap " + bitmap_name(id) + " drawn twice");
  bitmaps_.push_back(
      {id, role, canvas.width(), canvas.height(), bits,
       bits == 24 ? encode_bmp24(canvas) : encode_bmp8(quantise(canvas))});
}

std::string bitmap_name(uint16_t id) {
  char name[8];
  std::snprintf(name, sizeof name, "%04x", unsigned{id});
  return name;
}

// One declaration and one table row per gauge of the GAUGES list, each a
// line of the generated gauges.def.
namespace gauges {
#define ARTGEN_GAUGE(name) void name(GaugeArt& art);
#include "gauges.def"
#undef ARTGEN_GAUGE
}  // namespace gauges

const std::vector<RegisteredGauge>& registered_gauges() {
  static const std::vector<RegisteredGauge> table = {
#define ARTGEN_GAUGE(name) {#name, &gauges::name},
#include "gauges.def"
#undef ARTGEN_GAUGE
  };
  return table;
}

}  // namespace artgen
