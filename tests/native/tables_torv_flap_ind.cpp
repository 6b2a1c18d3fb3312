// The flap position indicator: the system's only needle, placed on the dial
// by a five-point calibration table; no module-level variables, no click
// areas.
#include "gauge_tables.h"

namespace {

const bool registered = register_gauge_table(
    {.name = "torv_flap_ind",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_NEEDLE, 0x1100, 0x4083, 907, Rule::pass_through}},
     .tooltip = "Flap Position",
     .areas = {},
     .probes = {
         {.what = "needle at 25 towards its tick",
          .off = {"907=0"},
          .on = {"907=25"},
          .box = {97, 187, 102, 192},
          .changes = true},
         {.what = "needle at 15 towards its tick",
          .off = {"907=0"},
          .on = {"907=15"},
          .box = {88, 170, 92, 174},
          .changes = true},
         {.what = "needle at 25 or 45 not towards 0",
          .off = {"907=25"},
          .on = {"907=45"},
          .box = {71, 162, 75, 166},
          .changes = false},
     }});

}  // namespace
