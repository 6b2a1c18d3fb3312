/*
 * Draws a gauge module's elements, in the order the module lists them, onto an image. Needles are
 * turned to an angle found from their table and the host's value, and other elements show one of
 * their images picked by that value. render_gauge makes an image of the module's size, draws it at
 * the corner and passes it to draw_area_labels when areas are asked for.
 */
#include "bench/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "bench/area_labels.h"
#include "bench/error.h"

namespace bench {

uint32_t icon_image(double value, uint32_t image_count) {
  // NaN and anything below 0.5 give the first image; 2.5, for example, floors from 3.0 to 3, which
  // with 3 images is held to image 2.
  if (std::isnan(value) || value < 0.5) return 0;
  double index = std::floor(value + 0.5);
  return index >= image_count - 1 ? image_count - 1 : uint32_t(index);
}

double needle_angle(std::span<const NONLINEARITY> table, PIXPOINT centre,
                    double value) {
  auto angle_of = [&](const NONLINEARITY& entry) {
    return std::atan2(double(entry.point.y - centre.y),
                      double(entry.point.x - centre.x));
  };
  // NaN points at the table's first point; front() is read, so the table must hold at least one
  // point.
  if (std::isnan(value)) return angle_of(table.front());
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    double low = table[i].value, high = table[i + 1].value;
    if (value < std::min(low, high) || value > std::max(low, high)) continue;
    double from = angle_of(table[i]), to = angle_of(table[i + 1]);
    // Turn the short way round between neighbouring points.
    double step = std::remainder(to - from, 2 * std::numbers::pi);
    // Neighbouring points of equal value give t 0, so the needle points at the first of the two.
    double t = high == low ? 0.0 : (value - low) / (high - low);
    return from + t * step;
  }
  // Beyond the table: held at the end on its side (by sign, so that
  // infinities, equally far from both ends, find theirs too).
  bool first_side = (value < table.front().value) ==
                    (table.front().value <= table.back().value);
  return angle_of(first_side ? table.front() : table.back());
}

void draw_gauge(GaugeHost& host, const RenderOptions& options, Image& target,
                int x, int y) {
  GaugeModule& module = host.module();
  Box gauge = {x, y, x + module.width(), y + module.height()};
  for (const Element& element : module.elements()) {
    const ELEMENT_HEADER& record = *element.record;
    Shade shade{.dark = options.night && !(record.image_flags & IMAGE_BRIGHT),
                .light = options.light};
    PIXPOINT at = record.position;
    if (record.kind == ELEMENT_KIND_NEEDLE) {
      double angle = needle_angle(element.table, at, host.value(element));
      draw_turned(target, module.image(element, 0), record.pivot.x,
                  record.pivot.y, x + at.x, y + at.y, angle, shade, gauge);
    } else {
      // An element with no rule always shows image 0.
      uint32_t index =
          element.rule == nullptr
              ? 0
              : icon_image(host.value(element), element.image_count);
      draw(target, module.image(element, index), x + at.x, y + at.y, shade,
           gauge);
    }
  }
}

Image render_gauge(GaugeHost& host, const RenderOptions& options) {
  Image picture(host.module().width(), host.module().height());
  draw_gauge(host, options, picture, 0, 0);
  if (options.areas) return draw_area_labels(std::move(picture), host);
  return picture;
}

}  // namespace bench
