// The propeller beta warning display: four lamps, each lit while its own
// watched value is above 1.4396 whatever the gate; all elements keep the
// static image flags; no click areas.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_beta_warn.h"

namespace {

constexpr auto icon = ELEMENT_KIND_ICON;

const bool registered = register_gauge_table(
    {.name = "torv_beta_warn",
     .refreshed = {364, 703, 711, 719, 727},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {icon, 0x1100, 0x4083, 703, Rule::beta_warning_lamp},
               {icon, 0x1200, 0x4083, 711, Rule::beta_warning_lamp},
               {icon, 0x1300, 0x4083, 719, Rule::beta_warning_lamp},
               {icon, 0x1400, 0x4083, 727, Rule::beta_warning_lamp}},
     .tooltip = "Prop Beta Warning",
     .areas = {},
     .probes = {
         {.what = "lamp 1 lit above 1.4396, gate closed",
          .off = {"364=0", "703=0"},
          .on = {"364=0", "703=2"},
          .box = artgen::boxes::torv_beta_warn::kWarningLamps[0],
          .changes = true,
          .colour = PixelProbe::RED,
          .night = PixelProbe::DIMS,
          .quiet = artgen::boxes::torv_beta_warn::kWarningLamps[1]},
     }});

}  // namespace
