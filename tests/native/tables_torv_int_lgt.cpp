// The panel lights gauge: one knob on variable 10, no gate.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_int_lgt.h"

namespace {

// A single pass-through icon on variable 10 sits over the static image, with one left-click area.
// Refreshed is empty, so no lookups are expected on update. The probe expects the knob's box to
// change when 10 goes from 0 to 1.
const bool registered = register_gauge_table(
    {.name = "torv_int_lgt",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x1300, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_ICON, 0x1500, 0x83, 10, Rule::pass_through}},
     .tooltip = "Panel Lights",
     .areas = {{23, 0, 46, 136, 5, MOUSE_LEFT_SINGLE, 0x100D6}},
     .probes = {
         {.what = "panel knob turned",
          .off = {"10=0"},
          .on = {"10=1"},
          .box = artgen::boxes::torv_int_lgt::kPanelKnob,
          .changes = true},
     }});

}  // namespace
