// The yaw damper gauge: a switch and a lamp on the same variable 114, the
// lamp power-gated and bright.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_yaw_ind.h"

namespace {

namespace boxes = artgen::boxes::torv_yaw_ind;

// Variable 114 drives both a pass-through switch icon and a power_gated_lit lamp icon, so the
// probes tell them apart through the gate 364. With the gate at 0, moving 114 to 1 changes the
// switch span but leaves lamp 1 quiet. With the gate at 1, the same move lights lamp 1 red and
// keeps it bright at night, while lamp 2's box stays quiet.
const bool registered = register_gauge_table(
    {.name = "torv_yaw_ind",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2800, 0x4083, 0, Rule::none},
               {ELEMENT_KIND_ICON, 0x2900, 0x83, 114, Rule::pass_through},
               {ELEMENT_KIND_ICON, 0x3000, 0x83, 114, Rule::power_gated_lit}},
     .tooltip = "Yaw Damper",
     .areas = {{35, 9, 33, 53, 5, MOUSE_LEFT_SINGLE, 0x10101}},
     .probes = {
         {.what = "switch up, lamp dark with the gate closed",
          .off = {"364=0", "114=0"},
          .on = {"364=0", "114=1"},
          .box = spanning(boxes::kSwitchDown, boxes::kSwitchUp),
          .changes = true,
          .quiet = boxes::kLamps[0]},
         {.what = "yaw damper lamp lit",
          .off = {"364=1", "114=0"},
          .on = {"364=1", "114=1"},
          .box = boxes::kLamps[0],
          .changes = true,
          .colour = PixelProbe::RED,
          .night = PixelProbe::STAYS_BRIGHT,
          .quiet = boxes::kLamps[1]},
     }});

}  // namespace
