// A panel: several gauges laid out on one picture from the simulator's panel
// configuration format, as the host lays out a panel window:
//
//   [Window00]
//   size_mm=1024,768
//   gauge00=torv_gear!torv_gear, 10, 20        ; module!gauge, x, y
//   gauge01=torv_flap_ind!torv_flap_ind, 300, 20, 110   ; optional w, h
//
// Coordinates and sizes are pixels of the picture; a gauge given a width or
// height other than its bitmap's is scaled (only a width: in proportion).
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "bench/gauge_host.h"
#include "bench/render.h"

namespace bench {

struct PanelPlace {
  int line;  // in the panel file, for messages
  std::string module, gauge;
  int x, y;
  int width = 0, height = 0;  // 0: the gauge's own
};

struct PanelLayout {
  std::string file;
  int width = 0, height = 0;
  Rgba background = {38, 40, 42, 255};
  std::vector<PanelPlace> places = {};
};

// Reads the window `window` (such as "Window00"); throws naming the line.
PanelLayout read_panel(const std::string& path, const std::string& window);
// The same from text already open; `path` names it in messages.
PanelLayout read_panel(std::istream& in, const std::string& path,
                       const std::string& window);

class Panel {
 public:
  // Loads and starts every gauge found in `modules`. A module file that is
  // missing is skipped with a warning, or an error when `strict`.
  Panel(const PanelLayout& layout, const std::string& modules,
        Variables& variables, bool strict);
  // Updates every gauge as the host does before drawing, then draws them.
  Image frame(const RenderOptions& options);
  int drawn() const { return int(gauges_.size()); }

 private:
  struct Gauge {
    PanelPlace place;
    std::unique_ptr<GaugeModule> module = nullptr;
    std::unique_ptr<GaugeHost> host =
        nullptr;  // stopped before its module unloads
  };
  const PanelLayout& layout_;
  std::vector<PanelPlace> missing_;
  std::vector<Gauge> gauges_;
  Trace quiet_;
};

}  // namespace bench
