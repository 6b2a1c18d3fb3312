#include "bench/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bench/error.h"

namespace bench {

uint32_t icon_image(double value, uint32_t image_count) {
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
  if (std::isnan(value)) return angle_of(table.front());
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    double low = table[i].value, high = table[i + 1].value;
    if (value < std::min(low, high) || value > std::max(low, high)) continue;
    double from = angle_of(table[i]), to = angle_of(table[i + 1]);
    // Turn the short way round between neighbouring points.
    double step = std::remainder(to - from, 2 * std::numbers::pi);
    double t = high == low ? 0.0 : (value - low) / (high - low);
    return from + t * step;
  }
  // Beyond the table: held at the end on its side (by sign, so that
  // infinities, equally far from both ends, find theirs too).
  bool first_side = (value < table.front().value) ==
                    (table.front().value <= table.back().value);
  return angle_of(first_side ? table.front() : table.back());
}

Image render_gauge(GaugeHost& host, const RenderOptions& options) {
  GaugeModule& module = host.module();
  Image picture(module.width(), module.height());
  for (const Element& element : module.elements()) {
    const ELEMENT_HEADER& record = *element.record;
    Shade shade{.dark = options.night && !(record.image_flags & IMAGE_BRIGHT)};
    PIXPOINT at = record.position;
    if (record.kind == ELEMENT_KIND_NEEDLE) {
      double angle = needle_angle(element.table, at, host.value(element));
      draw_turned(picture, module.image(element, 0), record.pivot.x,
                  record.pivot.y, at.x, at.y, angle, shade);
    } else {
      uint32_t index =
          element.rule == nullptr
              ? 0
              : icon_image(host.value(element), element.image_count);
      draw(picture, module.image(element, index), at.x, at.y, shade);
    }
  }
  if (options.areas) {
    const Rgba yellow = {255, 220, 0, 255};
    for (const Area& area : module.areas()) {
      const MOUSERECT& r = *area.rect;
      outline(picture, r.x, r.y, r.width, r.height, yellow);
      std::vector<KeyEvent> events =
          host.call_action(area, r.x + r.width / 2, r.y + r.height / 2);
      std::string text;
      for (const KeyEvent& event : events)
        text += (text.empty() ? "" : " ") + hex(event.id);
      label(picture, r.x + 2, r.y + 2, text, yellow);
    }
  }
  return picture;
}

}  // namespace bench
