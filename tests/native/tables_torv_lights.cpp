// The exterior lights gauge: five switches on their own variables, no gate;
// the NAV area shows cursor 1.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_lights.h"

namespace {

using artgen::boxes::torv_lights::kSwitches;
// Alias so that the five chain rows fit on one line each.
constexpr auto icon = ELEMENT_KIND_ICON;
// The click flag shared by all five areas.
constexpr uint32_t single = MOUSE_LEFT_SINGLE;

// The chain lists the switches on variables 619, 368, 14, 369 and 622. true_colour names 0x1400,
// the same value the static image carries. Refreshed is empty, since the gauge reads no gate. The
// one probe raises NAV on 619 and watches the span of its up and down places, with switch 2's span
// as the quiet box.
const bool registered = register_gauge_table(
    {.name = "torv_lights",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x1400, 0x4083, 0, Rule::none},
               {icon, 0x1600, 0x83, 619, Rule::pass_through},
               {icon, 0x1500, 0x83, 368, Rule::pass_through},
               {icon, 0x1800, 0x83, 14, Rule::pass_through},
               {icon, 0x1900, 0x83, 369, Rule::pass_through},
               {icon, 0x2000, 0x83, 622, Rule::pass_through}},
     .tooltip = "Exterior Lights",
     .areas = {{2, 20, 17, 52, 1, single, 0x1034B},
               {32, 20, 20, 48, 5, single, 0x102BF},
               {65, 22, 19, 47, 5, single, 0x100D7},
               {96, 17, 18, 55, 5, single, 0x102C0},
               {121, 18, 22, 51, 5, single, 0x10349}},
     .true_colour = {0x1400},
     .probes = {
         {.what = "NAV switch up",
          .off = {"619=0"},
          .on = {"619=1"},
          .box = spanning(kSwitches[0].down, kSwitches[0].up),
          .changes = true,
          .quiet = spanning(kSwitches[1].down, kSwitches[1].up)},
     }});

}  // namespace
