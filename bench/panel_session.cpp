/*
 * Runs one panel against its systems model: the constructor fills in the default folders, reads
 * the panel layout and the systems model, resets the systems to the model's first state and then
 * loads the gauges. load builds the Panel from the modules folder or from a temporary copy of it.
 * It gives each gauge a first update and calls each click action once, noting the variables read
 * and the key events sent, and keeps an area-to-events map that hover and frame use for names.
 * locate turns panel pixels into the topmost gauge's own pixels for hover and press, and press
 * applies each event the clicked action sends through the systems model. reload and the destructor
 * both go through unload, which also deletes any copied modules.
 */
#include "bench/panel_session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "bench/error.h"

namespace bench {
namespace {

// Everything before the last slash or backslash, so "a/b/panel.cfg" gives "a/b"; a bare file name
// gives ".", the working folder.
std::string folder_of(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// How wide `label` draws a text: measured by drawing it.
int label_width(const std::string& text) {
  // The width is the rightmost column holding any pixel with nonzero alpha, plus one: ink reaching
  // column 20 gives 21, and a text that draws nothing gives 0.
  Image scratch(int(text.size()) * 8 + 8, 12);
  label(scratch, 0, 0, text, {255, 255, 255, 255});
  int width = 0;
  // Each row starts at the widest column found so far, since only a column further right can raise
  // the result.
  for (int y = 0; y < scratch.height; ++y)
    for (int x = width; x < scratch.width; ++x)
      if (scratch.at(x, y).a != 0) width = x + 1;
  return width;
}

}  // namespace

PanelSession::PanelSession(const SessionFiles& files) : files_(files) {
  // With no modules folder given, modules are looked for beside the panel file, and the systems
  // file is systems.cfg in that same folder.
  if (files_.modules.empty()) files_.modules = folder_of(files_.panel);
  if (files_.systems.empty())
    files_.systems = folder_of(files_.panel) + "/systems.cfg";
  layout_ = read_panel(files_.panel, files_.window);
  // Not one of the panel's modules where they are looked for: the wrong
  // folder, rather than a panel still being assembled.
  namespace fs = std::filesystem;
  // Passing an error code keeps exists from throwing: a path that cannot be checked counts as
  // absent. A panel with no places skips the check.
  std::error_code error;
  if (!layout_.places.empty() &&
      std::none_of(layout_.places.begin(), layout_.places.end(),
                   [&](const PanelPlace& place) {
                     return fs::exists(
                         fs::path(files_.modules) / (place.module + ".gau"),
                         error);
                   }))
    throw BenchError(files_.panel + ": none of its " +
                     std::to_string(layout_.places.size()) +
                     " gauge modules is in " + files_.modules +
                     " (--modules DIR names their folder)");
  // The model must be read before Systems is built on it and the shared variables, and reset
  // before load, so the gauges' first update runs on the starting state.
  model_ = read_systems(files_.systems);
  systems_ = std::make_unique<Systems>(model_, variables_);
  systems_->reset(model_.states.front());
  load();
}

// Going through unload removes the folder of copied modules as well.
PanelSession::~PanelSession() { unload(); }

void PanelSession::unload() {
  placed_.clear();
  area_events_.clear();
  panel_.reset();  // stops the gauges and unloads their modules
  if (!copies_.empty()) {
    std::error_code ignored;
    // A copy folder that cannot be removed is left behind rather than failing the unload or the
    // destructor.
    std::filesystem::remove_all(copies_, ignored);
    // Cleared so that a later unload, such as the destructor's after a reload, does not remove the
    // folder again.
    copies_.clear();
  }
}

// The folder to load modules from: the given one, or a fresh copy of the
// modules the panel places.
std::string PanelSession::modules_to_load() {
  // Without copies, the modules are loaded where they lie.
  if (!files_.copy_modules) return files_.modules;
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error), folder;
  // The first name free: creating it is what claims it, also against
  // another bench starting at the same moment.
  for (int n = 1; !error && folder.empty() && n <= 1000; ++n)
    if (fs::create_directory(temp / format("bench-live-%d", n), error))
      folder = temp / format("bench-live-%d", n);
  // Reached when an error stopped the search or all 1000 names were taken.
  if (folder.empty())
    throw BenchError("cannot make a folder for module copies in " +
                     temp.string() + ": " + error.message());
  // Recorded before copying, so a later unload removes the folder along with any partial copies.
  copies_ = folder.string();
  for (const PanelPlace& place : layout_.places) {
    fs::path from = fs::path(files_.modules) / (place.module + ".gau");
    // A module absent from the folder is skipped here. Several places may name the same module;
    // overwrite_existing lets the second copy replace the first instead of failing.
    if (fs::exists(from, error))
      fs::copy_file(from, folder / from.filename(),
                    fs::copy_options::overwrite_existing, error);
    if (error)
      throw BenchError(from.string() + ": cannot copy: " + error.message());
  }
  return copies_;
}

void PanelSession::load() {
  panel_ =
      std::make_unique<Panel>(layout_, modules_to_load(), variables_, false);
  // Can hold fewer gauges than the layout places, which is what marks the use incomplete below.
  placed_ = panel_->placed();
  // What the gauges read and send, learnt as `info` learns it: a first
  // update for the variables, each click action called once for its event.
  PanelUse use{.complete = placed_.size() == layout_.places.size()};
  area_events_.clear();
  for (Panel::Placed& gauge : placed_) {
    gauge.host.update();
    for (const Element& element : gauge.host.module().elements())
      if (element.var != nullptr) use.variables_read.insert(element.var->id);
    use.variables_read.insert(gauge.host.looked_up.begin(),
                              gauge.host.looked_up.end());
    for (const Area& area : gauge.host.module().areas()) {
      // The action is called at the area's centre: a rect at x 10 of width 21 is clicked at 20.
      // Events are keyed by the rect's address, valid only while this module stays loaded, which
      // is why unload clears the map.
      const MOUSERECT& r = *area.rect;
      for (const KeyEvent& event : gauge.host.call_action(
               area, r.x + r.width / 2, r.y + r.height / 2)) {
        use.events_sent.insert(event.id);
        area_events_[area.rect].push_back(event.id);
      }
    }
  }
  // Mismatches between the model and what the gauges use are only reported, never thrown.
  for (const std::string& warning : check_systems(model_, use))
    std::fprintf(stderr, "bench: warning: %s\n", warning.c_str());
}

void PanelSession::reload() {
  unload();
  load();
}

void PanelSession::reset(const std::string& state) {
  // An unknown name throws listing every state: states "cold" and "ready" give "(states: cold
  // ready)".
  const StateDef* found =
      state.empty() ? &model_.states.front() : model_.find_state(state);
  if (found == nullptr) {
    std::string known;
    for (const StateDef& s : model_.states) known += " " + s.name;
    throw BenchError(model_.file + ": no state '" + state +
                     "' (states:" + known + ")");
  }
  systems_->reset(*found);
}

std::optional<PanelSession::Target> PanelSession::locate(int x, int y) {
  // The last gauge drawn lies on top.
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
    GaugeModule& module = it->host.module();
    int w = 0, h = 0;
    // The gauge's drawn size on the panel, which may differ from the module's own width and
    // height.
    placed_size(it->place, module.width(), module.height(), &w, &h);
    int dx = x - it->place.x, dy = y - it->place.y;
    // A placement with no width or height never matches, as dx >= 0 >= w.
    if (dx < 0 || dy < 0 || dx >= w || dy >= h) continue;
    // Scales back to module pixels in 64 bits so the product cannot overflow: a 200-pixel module
    // drawn 100 wide, hit at dx 30, gives x 60.
    return Target{&*it, int(int64_t(dx) * module.width() / w),
                  int(int64_t(dy) * module.height() / h)};
  }
  return std::nullopt;
}

// The reverse of locate's scaling, truncating: for that same gauge, an area at module x 60 starts
// at panel x place.x + 30.
PanelRect PanelSession::area_box(Panel::Placed& gauge, const MOUSERECT& r) {
  GaugeModule& module = gauge.host.module();
  int w = 0, h = 0;
  placed_size(gauge.place, module.width(), module.height(), &w, &h);
  return {gauge.place.x + r.x * w / module.width(),
          gauge.place.y + r.y * h / module.height(),
          r.width * w / module.width(), r.height * h / module.height()};
}

std::string PanelSession::event_name(uint32_t id) const {
  const EventDef* event = model_.find_event(id);
  // An id the model does not name is shown in hex.
  return event ? event->name : hex(id);
}

Hover PanelSession::hover(int x, int y) {
  Hover hover;
  std::optional<Target> target = locate(x, y);
  // Off every gauge the result keeps an empty gauge name; over a gauge but no area, area stays 0.
  if (!target) return hover;
  GaugeHost& host = target->gauge->host;
  GaugeModule& module = host.module();
  hover.gauge = module.name();
  hover.tooltip = module.tooltip() ? module.tooltip() : "";
  const Area* area = host.hit(target->x, target->y);
  if (area == nullptr) return hover;
  const MOUSERECT& r = *area->rect;
  hover.area = area->number;
  hover.cursor = r.cursor;
  hover.repeats = (r.mouse_flags & MOUSE_LEFT_REPEAT) == MOUSE_LEFT_REPEAT;
  // operator[] gives an empty list for an area whose action sent nothing when loaded.
  for (uint32_t id : area_events_[area->rect])
    hover.event += (hover.event.empty() ? "" : " ") + event_name(id);
  hover.box = area_box(*target->gauge, r);
  return hover;
}

std::vector<Systems::Change> PanelSession::press(int x, int y) {
  std::vector<Systems::Change> changes;
  std::optional<Target> target = locate(x, y);
  if (!target) return changes;
  GaugeHost& host = target->gauge->host;
  const Area* area = host.hit(target->x, target->y);
  if (area == nullptr) return changes;
  // Unlike load, the action is called at the pressed point in gauge pixels; each event sent gives
  // one change, in order.
  for (const KeyEvent& event : host.call_action(*area, target->x, target->y))
    changes.push_back(systems_->apply(event.id));
  return changes;
}

Image PanelSession::frame(const RenderOptions& options) {
  RenderOptions gauges = options;
  gauges.areas = false;  // outlined below in panel pixels, named by the model
  // A negative light index means the model has no light variable; otherwise its value is clamped
  // to 0 through 1.
  if (model_.light >= 0)
    gauges.light = float(std::clamp(
        variables_.get(model_.variables[model_.light].storage), 0.0, 1.0));
  // A reload that threw left no panel, so only the background of the layout's size is drawn.
  if (!panel_)  // a reload that failed
    return Image(layout_.width, layout_.height, layout_.background);
  Image picture = panel_->frame(gauges);
  if (!options.areas) return picture;
  // Outlines are all drawn before any plate, so plates cover outlines and never the reverse.
  const Rgba yellow = {255, 220, 0, 255}, shadow = {0, 0, 0, 255};
  for (Panel::Placed& gauge : placed_)
    for (const Area& area : gauge.host.module().areas()) {
      PanelRect box = area_box(gauge, *area.rect);
      outline(picture, box.left, box.top, box.width, box.height, yellow);
    }
  // Each name on a dark plate at its area's top left, moved down past the
  // plates already placed where narrow areas stand side by side.
  std::vector<PanelRect> plates;
  for (Panel::Placed& gauge : placed_)
    for (const Area& area : gauge.host.module().areas()) {
      PanelRect box = area_box(gauge, *area.rect);
      std::string names;
      for (uint32_t id : area_events_[area.rect])
        names += (names.empty() ? "" : " ") + event_name(id);
      // A plate is 10 pixels tall, 3 wider than its text, inset one pixel from the area's corner.
      PanelRect plate{box.left + 1, box.top + 1, label_width(names) + 3, 10};
      // Kept inside the picture horizontally; a plate wider than the picture starts at 0.
      plate.left =
          std::max(0, std::min(plate.left, picture.width - plate.width));
      auto overlaps = [&](const PanelRect& a) {
        return a.left < plate.left + plate.width &&
               plate.left < a.left + a.width &&
               a.top < plate.top + plate.height && plate.top < a.top + a.height;
      };
      // Moved down a whole plate height until it overlaps no earlier plate: one at top 41 against
      // a plate spanning 41 to 51 moves to 51. It is not kept inside the picture vertically.
      while (std::any_of(plates.begin(), plates.end(), overlaps))
        plate.top += plate.height;
      plates.push_back(plate);
      fill(picture, plate.left, plate.top, plate.width, plate.height, shadow);
      label(picture, plate.left + 2, plate.top + 1, names, yellow);
    }
  return picture;
}

}  // namespace bench
