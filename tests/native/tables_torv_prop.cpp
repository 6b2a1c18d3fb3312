// The propeller pitch gauge: four switches on their own variables, no gate;
// each switch has a lower area, then an upper one.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_prop.h"

namespace {

using artgen::boxes::torv_prop::kSwitches;
// Alias so that each of the four chain rows fits on one line.
constexpr auto icon = ELEMENT_KIND_ICON;
// The click flag every area of this gauge shares.
constexpr uint32_t single = MOUSE_LEFT_SINGLE;

// The eight areas come in pairs, for switches 1 to 4 in turn. The first of each pair is the lower
// area, starting at row 23 to 26; the second is the upper one, starting at row 0. The probe passes
// up before down to spanning, which gives the same box in either order because it takes the
// minimum and maximum of both. Switch 2's span is the quiet box.
const bool registered = register_gauge_table(
    {.name = "torv_prop",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {icon, 0x1700, 0x83, 559, Rule::pass_through},
               {icon, 0x1600, 0x83, 569, Rule::pass_through},
               {icon, 0x1900, 0x83, 579, Rule::pass_through},
               {icon, 0x1800, 0x83, 589, Rule::pass_through}},
     .tooltip = "Prop Pitch",
     .areas = {{5, 26, 20, 22, 5, single, 0x101D3},
               {5, 0, 22, 20, 5, single, 0x101D7},
               {33, 25, 19, 23, 5, single, 0x101D8},
               {32, 0, 20, 21, 5, single, 0x101DC},
               {80, 23, 21, 27, 5, single, 0x101DD},
               {80, 0, 22, 19, 5, single, 0x101E1},
               {109, 23, 20, 26, 5, single, 0x101E2},
               {107, 0, 24, 22, 5, single, 0x101E6}},
     .probes = {
         {.what = "switch 1 down",
          .off = {"559=0"},
          .on = {"559=1"},
          .box = spanning(kSwitches[0].up, kSwitches[0].down),
          .changes = true,
          .quiet = spanning(kSwitches[1].up, kSwitches[1].down)},
     }});

}  // namespace
