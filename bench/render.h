// Drawing a gauge as the host does: each element in chain order, from the
// background up, from the values its rules gave at the last update.
#pragma once

#include <span>

#include "bench/gauge_host.h"
#include "bench/image.h"

namespace bench {

struct RenderOptions {
  bool night = false;  // darken all but elements carrying the bright flag
  bool areas = false;  // outline and name each click area (area_labels.h)
  float light = -1;    // night: the panel flood light (see Shade)
};

// The gauge at its background's size; undrawn pixels keep alpha 0. With
// areas, widened by a legend when the areas' names do not fit on it.
Image render_gauge(GaugeHost& host, const RenderOptions& options);

// Draws the gauge's elements straight onto `target` with its top left
// corner at (x, y), changing nothing outside the gauge's own size: what
// render_gauge gives without click areas, laid over the target where drawn.
void draw_gauge(GaugeHost& host, const RenderOptions& options, Image& target,
                int x, int y);

// The icon image a display value shows: rounded to the nearest whole number
// (halves up) and held to the images present; not-a-number shows image 0.
uint32_t icon_image(double value, uint32_t image_count);

// The needle's angle (radians, clockwise from +x on screen) for `value`:
// towards the table point of that value, interpolated in angle between
// neighbouring points, held at the first or last point beyond the table.
double needle_angle(std::span<const NONLINEARITY> table, PIXPOINT centre,
                    double value);

}  // namespace bench
