/*
 * Lays several gauges out on one picture and draws frames of it, and runs the `panel` command,
 * which renders one frame to a PNG. The constructor loads each placed module, checks that it holds
 * the named gauge, and starts its host. It also works out the box each gauge covers, whether it is
 * scaled, and whether an earlier gauge overlaps it. frame keeps `base_`, the panel without gauges,
 * and repaints it only when the lighting changes. Otherwise it restores each gauge's box. It then
 * updates and draws every gauge in layout order, so later gauges cover earlier ones, and outlines
 * the places whose module file was missing.
 */
#include "bench/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/os.h"

namespace bench {

Panel::Panel(const PanelLayout& layout, const std::string& modules,
             Variables& variables, bool strict)
    : layout_(layout),
      background_(
          load_window_background(layout.file, layout.background_file, strict)) {
  for (const PanelPlace& place : layout.places) {
    // Every message is prefixed with the panel file and the gauge's line, so an error points back
    // at the layout line that caused it.
    std::string where = layout.file + " line " + std::to_string(place.line);
    std::string path = modules + "/" + place.module + ".gau";
    // A folder is an error even when not strict; only a file that cannot be opened is skipped.
    if (os::is_directory(path))
      throw BenchError(where + ": " + path + " is a folder, not a module file");
    // When not strict, the place is kept in missing_, and frame draws a red outline and label
    // there instead of the gauge.
    if (!std::ifstream(path)) {
      std::string problem = where + ": " + path + " not found";
      if (strict) throw BenchError(problem);
      std::fprintf(stderr, "bench: %s; skipped\n", problem.c_str());
      missing_.push_back(place);
      continue;
    }
    Gauge gauge{place};
    try {
      // A module's load error is rethrown with the layout line put in front of it.
      gauge.module = std::make_unique<GaugeModule>(path);
    } catch (const BenchError& error) {
      throw BenchError(where + ": " + error.what());
    }
    // The module file must hold the gauge the layout names, so gauge00=a!b fails here when a.gau
    // holds a gauge other than b.
    if (place.gauge != gauge.module->name())
      throw BenchError(where + ": " + path + " holds the gauge " +
                       quote(gauge.module->name()) + ", not " +
                       quote(place.gauge));
    // Every host gets the same caller's variables, and each host is started once here, before any
    // frame is drawn.
    gauge.host = std::make_unique<GaugeHost>(*gauge.module, variables, quiet_);
    gauge.host->start();
    int own_width = gauge.module->width(), own_height = gauge.module->height();
    int w = 0, h = 0;
    // For example, a 200x100 gauge placed with only a width of 100 gets 100x50, so its box spans
    // x..x+100 and y..y+50 and scaled is true.
    placed_size(place, own_width, own_height, &w, &h);
    gauge.box = {place.x, place.y, place.x + w, place.y + h};
    gauge.scaled = w != own_width || h != own_height;
    // A scaled gauge is drawn into this image at its own size every frame and then stretched into
    // its box; the image is allocated once here.
    if (gauge.scaled) gauge.unscaled = Image(own_width, own_height);
    const Box& box = gauge.box;
    // The overlap test uses strict inequalities, so boxes that only touch at an edge still leave a
    // gauge alone. Only earlier gauges are checked, because they are the ones drawn before this
    // gauge.
    gauge.alone =
        std::none_of(gauges_.begin(), gauges_.end(), [&](const Gauge& earlier) {
          const Box& other = earlier.box;
          return other.left < box.right && box.left < other.right &&
                 other.top < box.bottom && box.top < other.bottom;
        });
    gauges_.push_back(std::move(gauge));
  }
}

// Rebuilds base_ from the layout colour and the window bitmap, darkens every pixel with one Shade
// at night, and records the lighting so frame can tell when it must repaint.
void Panel::paint_base(bool night, float light) {
  base_ = Image(layout_.width, layout_.height, layout_.background);
  draw_window_background(base_, background_);
  if (night) {
    Shade dark{.dark = true, .light = light};
    for (Rgba& pixel : base_.pixels) pixel = dark.apply(pixel);
  }
  base_night_ = night;
  base_light_ = light;
}

void Panel::clear(const Gauge& gauge) {
  // A gauge's first element is its background, drawn first whatever the
  // values: unless an earlier gauge shows through it, it need not be
  // cleared where that image is drawn.
  const Element& root = gauge.module->elements().front();
  // The shortcut holds only when the background element is unconditional (no rule), is not a
  // needle, is drawn at the gauge's own size, and has no earlier gauge under it; in any other case
  // the whole box is restored from base_.
  if (gauge.scaled || !gauge.alone || root.rule != nullptr ||
      root.record->kind == ELEMENT_KIND_NEEDLE) {
    restore(picture_, base_, gauge.box);
    return;
  }
  // The background image at frame 0 is passed in with its panel position, so the area it covers
  // can be left for the gauge to draw over.
  restore_around(picture_, base_, gauge.box, gauge.module->image(root, 0),
                 gauge.box.left + root.record->position.x,
                 gauge.box.top + root.record->position.y);
}

const Image& Panel::frame(const RenderOptions& options) {
  // Only the gauges' boxes change from frame to frame; the rest is redrawn
  // when the lighting changes.
  if (base_night_ != int(options.night) ||
      (options.night && base_light_ != options.light)) {
    // This branch also runs on the first frame, because base_night_ starts at -1. Light is
    // compared only at night, so a day frame with a new light value repaints nothing.
    paint_base(options.night, options.light);
    // Copying the whole base erases every old gauge at once, so no box needs clearing.
    picture_ = base_;
  } else {
    // All boxes are restored before any gauge draws, so restoring one gauge's box cannot wipe part
    // of an overlapping gauge drawn earlier in this frame.
    for (const Gauge& gauge : gauges_) clear(gauge);
  }
  for (Gauge& gauge : gauges_) {
    // Each host is updated just before it draws, in layout order.
    gauge.host->update();
    const Box& box = gauge.box;
    if (!gauge.scaled) {
      draw_gauge(*gauge.host, options, picture_, box.left, box.top);
      continue;
    }
    // Clearing the image to transparent stops pixels the gauge leaves unpainted from keeping the
    // previous frame's drawing.
    std::fill(gauge.unscaled.pixels.begin(), gauge.unscaled.pixels.end(),
              Rgba{0, 0, 0, 0});
    draw_gauge(*gauge.host, options, gauge.unscaled, 0, 0);
    draw_scaled(picture_, gauge.unscaled, box.left, box.top,
                box.right - box.left, box.bottom - box.top);
  }
  // Where a gauge is missing, a frame with its name.
  for (const PanelPlace& at : missing_) {
    // A missing place with no size gets 100 pixels wide, and its height defaults to its width: 0x0
    // gives 100x100 and a width of 60 gives 60x60.
    int w = at.width ? at.width : 100, h = at.height ? at.height : w;
    outline(picture_, at.x, at.y, w, h, {200, 60, 60, 255});
    label(picture_, at.x + 3, at.y + 3, at.module + " missing",
          {200, 60, 60, 255});
  }
  // The reference stays valid until the next frame or until the panel is destroyed.
  return picture_;
}

// The references point into gauges_ and their hosts, so they are valid only while this panel
// lives.
std::vector<Panel::Placed> Panel::placed() {
  std::vector<Placed> all;
  for (Gauge& gauge : gauges_) all.push_back({gauge.place, *gauge.host});
  return all;
}

// Reads the options and the layout, builds a panel, renders one frame, writes it as a PNG, and
// reports how many of the placed gauges were drawn.
int panel_command(const Args& args) {
  ArgReader reader{args, "panel"};
  std::string usage = usage_of("panel");
  RenderOptions options{.night = reader.flag("--night")};
  bool strict = reader.flag("--strict");
  std::string out = reader.value("-o");
  std::string modules = reader.value("--modules");
  std::string window = reader.value("--window");
  std::vector<std::string> sets = reader.values("--set");
  std::string path = reader.positional(1, usage)[0];
  if (out.empty()) throw BenchError("panel: -o OUT.png is required");
  // Modules default to the panel file's folder: "panels/a.cfg" gives "panels", and "a.cfg" gives
  // ".".
  if (modules.empty()) {
    size_t slash = path.find_last_of("/\\");
    modules = slash == std::string::npos ? "." : path.substr(0, slash);
  }
  Variables variables;
  // The --set values go into the variables before the panel exists, so every gauge starts with
  // them.
  for (const std::string& set : sets) set_variable(variables, set, "--set");

  PanelLayout layout = read_panel(path, window);
  Image picture;
  int drawn = 0;
  {
    // The panel lives in its own scope and is destroyed before the PNG is written; picture holds a
    // copy of its frame, so the picture outlives it.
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
