/*
 * Draws gauges and panels directly, pixel by pixel, so the bench renderer can be compared against
 * the result. render_gauge draws the module's elements in order, each over the earlier ones. A
 * needle is turned about its pivot by needle_angle of the host's value. Any other element shows
 * image 0 when it has no rule, and the icon_image pick otherwise. panel_frame fills the layout's
 * background, darkens it at night, then updates each host and composes its picture at its place,
 * either copied or scaled. Source pixels with alpha 0 leave the target as it was.
 */
#include "reference_render.h"

#include <algorithm>
#include <cmath>

#include "bench/area_labels.h"
#include "bench/error.h"

using namespace bench;

namespace reference {
namespace {

// Clips the source to the target: x0 and y0 skip source columns and rows that would land left of
// or above the target. For example, x = -20 with a 50-wide source on a 100-wide target gives x0 =
// 20 and x1 = min(50, 120) = 50.
void plain_draw(Image& target, const Image& source, int x, int y, Shade shade) {
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(source.width, target.width - x);
  int y1 = std::min(source.height, target.height - y);
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) {
      Rgba p = source.at(sx, sy);
      if (p.a != 0) target.at(x + sx, y + sy) = shade.apply(p);
    }
}

// Walks the target rather than the source, so the turned needle has no holes. Each target pixel in
// a square around `at` is mapped back into the source.
void plain_draw_turned(Image& target, const Image& source, double pivot_x,
                       double pivot_y, double at_x, double at_y, double radians,
                       Shade shade) {
  double c = std::cos(radians), s = std::sin(radians);
  // The turned source's corners bound the pixels to visit.
  double reach = std::hypot(std::max(pivot_x, source.width - pivot_x),
                            std::max(pivot_y, source.height - pivot_y));
  int x0 = std::max(0, int(std::floor(at_x - reach)));
  int y0 = std::max(0, int(std::floor(at_y - reach)));
  int x1 = std::min(target.width, int(std::ceil(at_x + reach)) + 1);
  int y1 = std::min(target.height, int(std::ceil(at_y + reach)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Pixel centres: turn back by the angle into the source.
      double dx = x - at_x, dy = y - at_y;
      // Applies the inverse turn to the offset, then rounds to the nearest source pixel with
      // floor(v + 0.5).
      double sx = std::floor(pivot_x + 0.5 + c * dx + s * dy);
      double sy = std::floor(pivot_y + 0.5 - s * dx + c * dy);
      if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height)
        continue;
      Rgba p = source.at(int(sx), int(sy));
      if (p.a != 0) target.at(x, y) = shade.apply(p);
    }
}

// Averages up to 4x4 samples per target pixel. The sample count per axis is ceil(source / target
// size), clamped to 1..4: shrinking 200 to 50 gives 4, enlarging gives 1.
void plain_draw_scaled(Image& target, const Image& source, int x, int y, int w,
                       int h) {
  // A zero or negative size draws nothing, and the divisions below never see zero.
  if (w <= 0 || h <= 0) return;
  double fx = double(source.width) / w, fy = double(source.height) / h;
  int nx = std::clamp(int(std::ceil(fx)), 1, 4);
  int ny = std::clamp(int(std::ceil(fy)), 1, 4);
  for (int ty = std::max(0, -y); ty < h && y + ty < target.height; ++ty)
    for (int tx = std::max(0, -x); tx < w && x + tx < target.width; ++tx) {
      int r = 0, g = 0, b = 0, covered = 0;
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          // Samples the centre of each sub-cell; min keeps rounding from reaching one past the
          // last row or column.
          int sx = std::min(source.width - 1, int((tx + (i + 0.5) / nx) * fx));
          int sy = std::min(source.height - 1, int((ty + (j + 0.5) / ny) * fy));
          Rgba p = source.at(sx, sy);
          if (p.a == 0) continue;
          r += p.r, g += p.g, b += p.b, ++covered;
        }
      // A pixel whose samples are all transparent keeps the target colour.
      if (covered == 0) continue;
      Rgba& d = target.at(x + tx, y + ty);
      // Transparent samples count as the target colour. With 4 samples of which 3 are opaque, the
      // result is (sum of 3 + d * 1) / 4, and the pixel becomes opaque.
      int all = nx * ny, rest = all - covered;
      d = {uint8_t((r + d.r * rest) / all), uint8_t((g + d.g * rest) / all),
           uint8_t((b + d.b * rest) / all), 255};
    }
}

}  // namespace

Image render_gauge(GaugeHost& host, const RenderOptions& options) {
  GaugeModule& module = host.module();
  Image picture(module.width(), module.height());
  for (const Element& element : module.elements()) {
    const ELEMENT_HEADER& record = *element.record;
    // Night darkens only elements without IMAGE_BRIGHT.
    Shade shade{.dark = options.night && !(record.image_flags & IMAGE_BRIGHT)};
    PIXPOINT at = record.position;
    if (record.kind == ELEMENT_KIND_NEEDLE) {
      double angle = needle_angle(element.table, at, host.value(element));
      plain_draw_turned(picture, module.image(element, 0), record.pivot.x,
                        record.pivot.y, at.x, at.y, angle, shade);
    } else {
      uint32_t index =
          element.rule == nullptr
              ? 0
              : icon_image(host.value(element), element.image_count);
      plain_draw(picture, module.image(element, index), at.x, at.y, shade);
    }
  }
  // The click areas are an overlay of their own, drawn by the bench's
  // labelling over the elements the reference drew.
  if (options.areas) return draw_area_labels(std::move(picture), host);
  return picture;
}

Image panel_frame(const PanelLayout& layout,
                  const std::vector<GaugeHost*>& hosts,
                  const RenderOptions& options) {
  // Night darkens the background here; the gauge pictures already carry their own shade, so they
  // are composed with a plain Shade.
  Image picture(layout.width, layout.height, layout.background);
  if (options.night) {
    Shade night{.dark = true};
    for (Rgba& pixel : picture.pixels) pixel = night.apply(pixel);
  }
  for (size_t i = 0; i < hosts.size(); ++i) {
    // Each host is updated before it is drawn, so the frame shows this update's values. hosts[i]
    // pairs with places[i].
    hosts[i]->update();
    Image drawn = reference::render_gauge(*hosts[i], options);
    const PanelPlace& at = layout.places[i];
    // A width of 0 keeps the drawn width. A height of 0 with a width keeps the aspect, rounded:
    // 225x302 at width 131 gives (302 * 131 + 112) / 225 = 176.
    int w = at.width ? at.width : drawn.width;
    int h = at.height  ? at.height
            : at.width ? (drawn.height * w + drawn.width / 2) / drawn.width
                       : drawn.height;
    if (w == drawn.width && h == drawn.height)
      plain_draw(picture, drawn, at.x, at.y, Shade{});
    else
      plain_draw_scaled(picture, drawn, at.x, at.y, w, h);
  }
  return picture;
}

}  // namespace reference
