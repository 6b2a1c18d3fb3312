// The oil pressure caution display: four lamps, each dark while its own
// watched pressure is above 40, no click areas.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_oil_press.h"

namespace {

// A reference to the art header's lamp boxes, so the probes index the same places the art was
// drawn in.
constexpr auto& lamps = artgen::boxes::torv_oil_press::kLamps;
// Alias so that the four lamp rows fit on one line each.
constexpr auto icon = ELEMENT_KIND_ICON;

// Refreshed holds the gate 364 and each lamp's watched variable, so every update is expected to
// look up all five. The probes show the threshold. Setting 562 to 1 lights lamp 1 red while lamp 2
// stays quiet. Setting 562 to 50, above 40, leaves lamp 1 as dark as at 0, so that probe expects
// no change.
const bool registered = register_gauge_table(
    {.name = "torv_oil_press",
     .refreshed = {364, 562, 572, 582, 592},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2700, 0x4083, 0, Rule::none},
               {icon, 0x1800, 0x83, 562, Rule::oil_caution_lamp},
               {icon, 0x2800, 0x83, 572, Rule::oil_caution_lamp},
               {icon, 0x2900, 0x83, 582, Rule::oil_caution_lamp},
               {icon, 0x3000, 0x83, 592, Rule::oil_caution_lamp}},
     .tooltip = "Caution Light Display",
     .areas = {},
     .probes = {
         {.what = "lamp 1 lit",
          .off = {"364=1", "562=0"},
          .on = {"364=1", "562=1"},
          .box = lamps[0],
          .changes = true,
          .colour = PixelProbe::RED,
          .night = PixelProbe::STAYS_BRIGHT,
          .quiet = lamps[1]},
         {.what = "lamp 1 dark above 40",
          .off = {"364=1", "562=0"},
          .on = {"364=1", "562=50"},
          .box = lamps[0],
          .changes = false},
     }});

}  // namespace
