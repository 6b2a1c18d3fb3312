#include "tools/artgen/panel_art.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bench/panel.h"
#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"

namespace artgen {
namespace {

// The size of a gauge's background bitmap as the generator draws it.
Box gauge_size(const std::string& gauge, const std::string& where) {
  for (const RegisteredGauge& g : registered_gauges()) {
    if (gauge != g.name) continue;
    GaugeArt art;
    g.draw(art);
    for (const Bitmap& b : art.bitmaps())
      if (b.role == Role::kBackground) return {0, 0, b.width - 1, b.height - 1};
  }
  throw std::runtime_error(where + ": no art for the gauge '" + gauge + "'");
}

constexpr Rgb kPaint = rgb8(58, 61, 64);  // the aircraft's panel grey
constexpr uint32_t kSeed = 4242;
constexpr int kGap = 2;  // cut-out clearance round a gauge

}  // namespace

PanelWindow read_panel_window(const std::string& path,
                              const std::string& window) {
  // Read as the bench reads it, each gauge placed by the bench's rule.
  const bench::PanelLayout layout = bench::read_panel(path, window);
  PanelWindow w{.width = layout.width, .height = layout.height, .gauges = {}};
  for (const bench::PanelPlace& place : layout.places) {
    const Box size =
        gauge_size(place.gauge, path + " line " + std::to_string(place.line));
    int gw = 0, gh = 0;
    bench::placed_size(place, size.width(), size.height(), &gw, &gh);
    w.gauges.push_back({place.x, place.y, place.x + gw - 1, place.y + gh - 1});
  }
  return w;
}

Canvas panel_background(const PanelWindow& window) {
  Canvas c(window.width, window.height);
  panel(c, c.bounds(), kSeed, kPaint);
  // Seams: the panel is built of sub-panels, split where a row of gauges
  // ends and the next begins (midway across the gap between them).
  std::vector<int> rows;
  for (const Box& g : window.gauges) {
    const int below = g.y1 + 1;
    const bool clear = std::none_of(
        window.gauges.begin(), window.gauges.end(),
        [&](const Box& o) { return o.y0 < below + 4 && o.y1 >= below; });
    const auto next =
        std::min_element(window.gauges.begin(), window.gauges.end(),
                         [&](const Box& a, const Box& b) {
                           return (a.y0 >= below ? a.y0 : 1 << 20) <
                                  (b.y0 >= below ? b.y0 : 1 << 20);
                         });
    if (clear && next != window.gauges.end() && next->y0 >= below)
      rows.push_back((below + next->y0) / 2);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int y : rows) {
    fill(c, rect(Box{0, y - 1, c.width() - 1, y}), kPaint * 0.35f);
    fill(c, rect(Box{0, y + 1, c.width() - 1, y + 1}), kPaint * 1.5f, 0.5f);
  }
  // Within each row, a seam midway across each gap between columns of
  // gauges.
  std::vector<int> bands = rows;
  bands.insert(bands.begin(), 0);
  bands.push_back(c.height());
  for (size_t b = 0; b + 1 < bands.size(); ++b) {
    const int top = bands[b] + 2, bottom = bands[b + 1] - 2;
    std::vector<std::pair<int, int>> spans;
    std::vector<int> columns;
    for (const Box& g : window.gauges)
      if (g.y0 < bottom && g.y1 > top) spans.push_back({g.x0, g.x1});
    std::sort(spans.begin(), spans.end());
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
      const int reach =
          std::max_element(spans.begin(), spans.begin() + i + 1,
                           [](auto a, auto b) { return a.second < b.second; })
              ->second;
      const int gap = spans[i + 1].first - reach - 1;
      if (gap < 6) continue;
      const int x = reach + 1 + gap / 2;
      fill(c, rect(Box{x - 1, top, x, bottom}), kPaint * 0.35f);
      fill(c, rect(Box{x + 1, top, x + 1, bottom}), kPaint * 1.5f, 0.5f);
      columns.push_back(x);
    }
    // A fastener in each corner of each sub-panel where it clears the
    // cut-outs.
    columns.push_back(c.width());
    int left = 0;
    for (int right : columns) {
      for (float fx : {left + 7.0f, right - 6.0f})
        for (float fy : {top + 5.0f, bottom - 4.0f}) {
          const bool clear = std::none_of(
              window.gauges.begin(), window.gauges.end(), [&](const Box& g) {
                return fx + 7 > g.x0 && fx - 7 < g.x1 + 1 && fy + 7 > g.y0 &&
                       fy - 7 < g.y1 + 1;
              });
          if (clear) screw(c, {fx, fy}, 2.6f, 45 + fx * 7 + fy * 3);
        }
      left = right;
    }
  }
  // Cut-outs: each gauge sits in an opening a little larger than itself.
  for (const Box& g : window.gauges)
    recess(c, rect(Box{g.x0 - kGap, g.y0 - kGap, g.x1 + kGap, g.y1 + kGap}),
           rgb8(12, 12, 13));
  return c;
}

}  // namespace artgen
