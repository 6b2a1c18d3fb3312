// A panel being flown: the panel file's gauges loaded and started, the
// systems model running on their variables, and the mouse answered as the
// host answers it. Shared by `bench live` (the window) and `bench
// panel-run` (its headless twin), so both behave alike.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/panel.h"
#include "bench/systems.h"

namespace bench {

struct SessionFiles {
  std::string panel;      // panel.cfg
  std::string window{};   // "": the panel file's first window
  std::string modules{};  // "": the panel file's folder
  std::string systems{};  // "": panel/systems.cfg beside the panel file
  // Load copies of the modules, so that a rebuild can write the originals
  // while they run (Windows will not replace a loaded library's file).
  bool copy_modules = false;
};

struct PanelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// What the pointer is over: a gauge, and maybe one of its click areas.
struct Hover {
  std::string gauge;  // "" when over no gauge
  std::string tooltip;
  int area = 0;     // mouse-list entry, 0 for none
  int cursor = -1;  // the area's cursor code
  bool repeats = false;
  std::string event;  // the area's key event by name (or id)
  PanelRect box;      // the area on the panel
};

class PanelSession {
 public:
  // Reads both files and loads the gauges; warnings go to stderr.
  explicit PanelSession(const SessionFiles& files);
  ~PanelSession();

  // Unloads every gauge and loads them again from disk, keeping the
  // variables: after a rebuild of the modules.
  void reload();
  void reset(const std::string& state);  // "": the model's first state

  Hover hover(int x, int y);
  // One press at (x, y), as the host calls the area's action, with each
  // key event applied through the systems model.
  std::vector<Systems::Change> press(int x, int y);
  void advance(double seconds) { systems_->advance(seconds); }
  Image frame(const RenderOptions& options);

  const PanelLayout& layout() const { return layout_; }
  const SystemsModel& model() const { return model_; }
  Systems& systems() { return *systems_; }
  Variables& variables() { return variables_; }
  // A key event by the model's name for it, or its id.
  std::string event_name(uint32_t id) const;

 private:
  struct Target {
    Panel::Placed* gauge;
    int x, y;  // in the gauge's own pixels
  };
  std::optional<Target> locate(int x, int y);
  PanelRect area_box(Panel::Placed& gauge, const MOUSERECT& rect);
  void load();
  void unload();
  std::string modules_to_load();

  SessionFiles files_;
  PanelLayout layout_;
  SystemsModel model_;
  Variables variables_;
  std::unique_ptr<Panel> panel_;
  std::vector<Panel::Placed> placed_;
  std::unique_ptr<Systems> systems_;
  std::map<const MOUSERECT*, std::vector<uint32_t>> area_events_;
  std::string copies_;  // the folder of copied modules, if any
};

}  // namespace bench
