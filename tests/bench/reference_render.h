// The straightforward renderer the bench's fast one must match pixel for
// pixel: every element read pixel by pixel into a fresh picture of the
// gauge, every needle pixel within reach of its pivot turned back into the
// source, every gauge composed onto a fresh panel picture.
#pragma once

#include <vector>

#include "bench/gauge_host.h"
#include "bench/image.h"
#include "bench/panel.h"
#include "bench/render.h"

namespace reference {

// As bench::render_gauge, from the values of the host's last update.
bench::Image render_gauge(bench::GaugeHost& host,
                          const bench::RenderOptions& options);

// As bench::Panel::frame for `layout` with every gauge present: `hosts`
// holds one started gauge per place, in the layout's order; each is updated
// and drawn in turn.
bench::Image panel_frame(const bench::PanelLayout& layout,
                         const std::vector<bench::GaugeHost*>& hosts,
                         const bench::RenderOptions& options);

}  // namespace reference
