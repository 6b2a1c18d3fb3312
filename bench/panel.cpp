#include "bench/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/os.h"

namespace bench {

Panel::Panel(const PanelLayout& layout, const std::string& modules,
             Variables& variables, bool strict)
    : layout_(layout) {
  for (const PanelPlace& place : layout.places) {
    std::string where = layout.file + " line " + std::to_string(place.line);
    std::string path = modules + "/" + place.module + ".gau";
    if (os::is_directory(path))
      throw BenchError(where + ": " + path + " is a folder, not a module file");
    if (!std::ifstream(path)) {
      std::string problem = where + ": " + path + " not found";
      if (strict) throw BenchError(problem);
      std::fprintf(stderr, "bench: %s; skipped\n", problem.c_str());
      missing_.push_back(place);
      continue;
    }
    Gauge gauge{place};
    try {
      gauge.module = std::make_unique<GaugeModule>(path);
    } catch (const BenchError& error) {
      throw BenchError(where + ": " + error.what());
    }
    if (place.gauge != gauge.module->name())
      throw BenchError(where + ": " + path + " holds the gauge " +
                       quote(gauge.module->name()) + ", not " +
                       quote(place.gauge));
    gauge.host = std::make_unique<GaugeHost>(*gauge.module, variables, quiet_);
    gauge.host->start();
    gauges_.push_back(std::move(gauge));
  }
}

Image Panel::frame(const RenderOptions& options) {
  Image picture(layout_.width, layout_.height, layout_.background);
  if (options.night) {
    Shade night{.dark = true};
    for (Rgba& pixel : picture.pixels) pixel = night.apply(pixel);
  }
  for (Gauge& gauge : gauges_) {
    gauge.host->update();
    Image drawn = render_gauge(*gauge.host, options);
    const PanelPlace& at = gauge.place;
    int w = at.width ? at.width : drawn.width;
    int h = at.height  ? at.height
            : at.width ? (drawn.height * w + drawn.width / 2) / drawn.width
                       : drawn.height;
    if (w == drawn.width && h == drawn.height)
      draw(picture, drawn, at.x, at.y, Shade{});
    else
      draw_scaled(picture, drawn, at.x, at.y, w, h);
  }
  // Where a gauge is missing, a frame with its name.
  for (const PanelPlace& at : missing_) {
    int w = at.width ? at.width : 100, h = at.height ? at.height : w;
    outline(picture, at.x, at.y, w, h, {200, 60, 60, 255});
    label(picture, at.x + 3, at.y + 3, at.module + " missing",
          {200, 60, 60, 255});
  }
  return picture;
}

int panel_command(const Args& args) {
  ArgReader reader{args, "panel"};
  const char* usage =
      "bench panel PANEL.CFG -o OUT.png [--modules DIR] [--window Window00] "
      "[--set ID=VALUE]... [--night] [--strict]";
  RenderOptions options{.night = reader.flag("--night")};
  bool strict = reader.flag("--strict");
  std::string out = reader.value("-o");
  std::string modules = reader.value("--modules");
  std::string window = reader.value("--window", "Window00");
  std::vector<std::string> sets = reader.values("--set");
  std::string path = reader.positional(1, usage)[0];
  if (out.empty()) throw BenchError("panel: -o OUT.png is required");
  if (modules.empty()) {
    size_t slash = path.find_last_of("/\\");
    modules = slash == std::string::npos ? "." : path.substr(0, slash);
  }
  Variables variables;
  for (const std::string& set : sets) set_variable(variables, set, "--set");

  PanelLayout layout = read_panel(path, window);
  Image picture;
  int drawn = 0;
  {
    Panel panel(layout, modules, variables, strict);
    picture = panel.frame(options);
    drawn = panel.drawn();
  }
  write_png(picture, out);
  std::printf("wrote %s (%dx%d): %d of %zu gauges\n", out.c_str(),
              picture.width, picture.height, drawn, layout.places.size());
  return 0;
}

}  // namespace bench
