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
namespace {

std::string trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> fields(const std::string& value) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma; (comma = value.find(',', start)) != std::string::npos;
       start = comma + 1)
    parts.push_back(trim(value.substr(start, comma - start)));
  parts.push_back(trim(value.substr(start)));
  return parts;
}

int number(const std::string& text, const std::string& where, int low,
           int high) {
  int value = parse_number(text, where);
  if (value < low || value > high)
    throw BenchError(where +
                     format(": %d is outside %d to %d", value, low, high));
  return value;
}

bool is_gauge_key(const std::string& key) {
  return key.size() > 5 && key.rfind("gauge", 0) == 0 &&
         std::all_of(key.begin() + 5, key.end(),
                     [](char c) { return std::isdigit(c); });
}

bool is_window_section(const std::string& section) {
  return section.size() > 6 && section.rfind("window", 0) == 0 &&
         std::all_of(section.begin() + 6, section.end(),
                     [](char c) { return std::isdigit(c); });
}

constexpr int MAX_PANEL_SIDE = 8192;

}  // namespace

PanelLayout read_panel(const std::string& path, std::string window) {
  std::ifstream in(path);
  if (!in) throw BenchError(path + ": cannot open the panel file");
  PanelLayout layout{.file = path};
  bool inside = false, found = false;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    text = trim(text);
    std::string where = path + " line " + std::to_string(line);
    if (text.empty() || text[0] == ';' || text.rfind("//", 0) == 0) continue;
    if (text[0] == '[') {
      if (text.back() != ']') throw BenchError(where + ": unclosed section");
      std::string section = text.substr(1, text.size() - 2);
      // Without a name, the file's first window.
      if (window.empty() && !found && is_window_section(lower(section)))
        window = section;
      inside = !window.empty() && lower(section) == lower(window);
      found = found || inside;
      continue;
    }
    size_t equals = text.find('=');
    if (equals == std::string::npos)
      throw BenchError(where + ": expected KEY=VALUE or [Section]");
    if (!inside) continue;
    std::string key = lower(trim(text.substr(0, equals)));
    std::string value = trim(text.substr(equals + 1));
    // A trailing comment after the value, as panel files often carry.
    if (size_t note = value.find("//"); note != std::string::npos)
      value = trim(value.substr(0, note));
    std::vector<std::string> parts = fields(value);
    if (key == "size_mm") {
      if (parts.size() != 2) throw BenchError(where + ": size_mm=WIDTH,HEIGHT");
      layout.width = number(parts[0], where + ": size_mm", 1, MAX_PANEL_SIDE);
      layout.height = number(parts[1], where + ": size_mm", 1, MAX_PANEL_SIDE);
    } else if (key == "background_color") {
      if (parts.size() != 3)
        throw BenchError(where + ": background_color=RED,GREEN,BLUE");
      layout.background = {uint8_t(number(parts[0], where, 0, 255)),
                           uint8_t(number(parts[1], where, 0, 255)),
                           uint8_t(number(parts[2], where, 0, 255)), 255};
    } else if (key == "file" || key == "file_1024") {
      // The bench draws as on a screen 1024 pixels wide or more, where the
      // host takes file_1024 over file.
      if (key == "file_1024" || layout.background_file.file.empty())
        layout.background_file = {value, line};
    } else if (is_gauge_key(key)) {
      size_t bang = parts[0].find('!');
      if (parts.size() < 3 || parts.size() > 5 || bang == std::string::npos ||
          bang == 0 || bang + 1 == parts[0].size())
        throw BenchError(where + ": " + key +
                         "=MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]]");
      PanelPlace place{
          .line = line,
          .module = parts[0].substr(0, bang),
          .gauge = parts[0].substr(bang + 1),
          .x = number(parts[1], where + ": x", -MAX_PANEL_SIDE, MAX_PANEL_SIDE),
          .y =
              number(parts[2], where + ": y", -MAX_PANEL_SIDE, MAX_PANEL_SIDE)};
      if (parts.size() > 3)
        place.width = number(parts[3], where + ": width", 1, MAX_PANEL_SIDE);
      if (parts.size() > 4)
        place.height = number(parts[4], where + ": height", 1, MAX_PANEL_SIDE);
      layout.places.push_back(place);
    }
    // Other keys (position, visible, ident, ...) do not change the picture.
  }
  if (!found)
    throw BenchError(path + (window.empty() ? ": no [WindowNN] section"
                                            : ": no [" + window + "] section"));
  if (layout.width == 0)
    throw BenchError(path + ": [" + window + "] has no size_mm line");
  return layout;
}

Panel::Panel(const PanelLayout& layout, const std::string& modules,
             Variables& variables, bool strict)
    : layout_(layout),
      background_(
          load_window_background(layout.file, layout.background_file, strict)) {
  for (const PanelPlace& place : layout.places) {
    std::string where = layout.file + " line " + std::to_string(place.line);
    std::string path = modules + "/" + place.module + ".gau";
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
      throw BenchError(where + ": " + path + " holds the gauge '" +
                       gauge.module->name() + "', not '" + place.gauge + "'");
    gauge.host = std::make_unique<GaugeHost>(*gauge.module, variables, quiet_);
    gauge.host->start();
    int own_width = gauge.module->width(), own_height = gauge.module->height();
    int w = place.width ? place.width : own_width;
    int h = place.height  ? place.height
            : place.width ? (own_height * w + own_width / 2) / own_width
                          : own_height;
    gauge.box = {place.x, place.y, place.x + w, place.y + h};
    gauge.scaled = w != own_width || h != own_height;
    if (gauge.scaled) gauge.unscaled = Image(own_width, own_height);
    const Box& box = gauge.box;
    gauge.alone =
        std::none_of(gauges_.begin(), gauges_.end(), [&](const Gauge& earlier) {
          const Box& other = earlier.box;
          return other.left < box.right && box.left < other.right &&
                 other.top < box.bottom && box.top < other.bottom;
        });
    gauges_.push_back(std::move(gauge));
  }
}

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
  if (gauge.scaled || !gauge.alone || root.rule != nullptr ||
      root.record->kind == ELEMENT_KIND_NEEDLE) {
    restore(picture_, base_, gauge.box);
    return;
  }
  restore_around(picture_, base_, gauge.box, gauge.module->image(root, 0),
                 gauge.box.left + root.record->position.x,
                 gauge.box.top + root.record->position.y);
}

const Image& Panel::frame(const RenderOptions& options) {
  // Only the gauges' boxes change from frame to frame; the rest is redrawn
  // when the lighting changes.
  if (base_night_ != int(options.night) ||
      (options.night && base_light_ != options.light)) {
    paint_base(options.night, options.light);
    picture_ = base_;
  } else {
    for (const Gauge& gauge : gauges_) clear(gauge);
  }
  for (Gauge& gauge : gauges_) {
    gauge.host->update();
    const Box& box = gauge.box;
    if (!gauge.scaled) {
      draw_gauge(*gauge.host, options, picture_, box.left, box.top);
      continue;
    }
    std::fill(gauge.unscaled.pixels.begin(), gauge.unscaled.pixels.end(),
              Rgba{0, 0, 0, 0});
    draw_gauge(*gauge.host, options, gauge.unscaled, 0, 0);
    draw_scaled(picture_, gauge.unscaled, box.left, box.top,
                box.right - box.left, box.bottom - box.top);
  }
  // Where a gauge is missing, a frame with its name.
  for (const PanelPlace& at : missing_) {
    int w = at.width ? at.width : 100, h = at.height ? at.height : w;
    outline(picture_, at.x, at.y, w, h, {200, 60, 60, 255});
    label(picture_, at.x + 3, at.y + 3, at.module + " missing",
          {200, 60, 60, 255});
  }
  return picture_;
}

std::vector<Panel::Placed> Panel::placed() {
  std::vector<Placed> all;
  for (Gauge& gauge : gauges_) all.push_back({gauge.place, *gauge.host});
  return all;
}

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
