// A panel: several gauges laid out on one picture from the simulator's panel
// configuration format, as the host lays out a panel window:
//
//   [Window00]
//   size_mm=1024,768
//   file=panel_background.bmp                  ; drawn under the gauges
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
#include "bench/window_background.h"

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
  WindowBackground background_file = {};
  std::vector<PanelPlace> places = {};
};

// Reads the window `window` (such as "Window01"), or the file's first
// window when `window` is empty; throws naming the line.
PanelLayout read_panel(const std::string& path, std::string window = "");
// The same from text already open; `path` names it in messages.
PanelLayout read_panel(std::istream& in, const std::string& path,
                       std::string window = "");

// The size a gauge with a w x h background takes at `place`: its own, or
// the width and height given; a width alone keeps its proportions.
void placed_size(const PanelPlace& place, int w, int h, int* width,
                 int* height);

class Panel {
 public:
  // Loads and starts every gauge found in `modules`. A module file that is
  // missing is skipped with a warning, or an error when `strict`.
  Panel(const PanelLayout& layout, const std::string& modules,
        Variables& variables, bool strict);
  // Updates every gauge as the host does before drawing, then draws them.
  // The picture is kept and redrawn in place by the next frame.
  const Image& frame(const RenderOptions& options);
  int drawn() const { return int(gauges_.size()); }
  // The gauges loaded, in drawing order, for hit tests and clicks.
  struct Placed {
    const PanelPlace& place;
    GaugeHost& host;
  };
  std::vector<Placed> placed();

 private:
  struct Gauge {
    PanelPlace place;
    std::unique_ptr<GaugeModule> module = nullptr;
    std::unique_ptr<GaugeHost> host =
        nullptr;   // stopped before its module unloads
    Box box = {};  // the part of the panel it covers
    bool scaled = false;
    bool alone = false;   // no gauge drawn before it reaches into its box
    Image unscaled = {};  // a scaled gauge at its own size, kept
  };
  // Lays the panel's own background into `base_` for the lighting.
  void paint_base(bool night, float light);
  // Puts the panel's own background back where the gauge will draw.
  void clear(const Gauge& gauge);

  const PanelLayout& layout_;
  Image background_;  // the window's own bitmap, if it names one
  std::vector<PanelPlace> missing_;
  std::vector<Gauge> gauges_;
  Trace quiet_;
  Image base_;           // the panel without its gauges
  Image picture_;        // the last frame, redrawn where gauges lie
  int base_night_ = -1;  // the lighting `base_` is painted for, -1: none
  float base_light_ = -1;
};

}  // namespace bench
