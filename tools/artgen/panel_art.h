// The background bitmap of a panel window: the panel the gauges are mounted
// in, drawn for the layout a panel file gives (window size and each gauge's
// place), so that the cut-outs sit exactly where the gauges go.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct PanelWindow {
  int width = 0, height = 0;  // size_mm: pixels of the window
  std::vector<Box> gauges;    // where each gauge is drawn, inclusive
};

// Reads section `window` of a panel file: its size and the boxes of its
// gaugeNN lines, each gauge's size taken from its background bitmap as the
// art generator draws it (scaled as the line asks). Throws naming the file
// and line.
PanelWindow read_panel_window(const std::string& path,
                              const std::string& window);

// Panel paint, seams between the sub-panels (between rows of gauges, and
// between columns within a row), a cut-out round each gauge's place, screws
// in the corners.
Canvas panel_background(const PanelWindow& window);

}  // namespace artgen
