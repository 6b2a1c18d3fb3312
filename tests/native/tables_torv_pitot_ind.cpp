// The pitot heat indicator: one power-gated lit lamp, no click areas.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_pitot_ind.h"

namespace {

// One icon on variable 13 is under the power_gated_lit rule, and its gate 364 is refreshed on each
// update. With 364 at 1, setting 13 to 1 must turn the lamp box red and keep it bright at night.
const bool registered = register_gauge_table(
    {.name = "torv_pitot_ind",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_ICON, 0x1100, 0x83, 13, Rule::power_gated_lit}},
     .tooltip = "Pitot Heat Indicator",
     .areas = {},
     .probes = {
         {.what = "pitot heat lamp lit",
          .off = {"364=1", "13=0"},
          .on = {"364=1", "13=1"},
          .box = artgen::boxes::torv_pitot_ind::kLamp,
          .changes = true,
          .colour = PixelProbe::RED,
          .night = PixelProbe::STAYS_BRIGHT},
     }});

}  // namespace
