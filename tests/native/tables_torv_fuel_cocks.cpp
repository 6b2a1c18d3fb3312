// The fuel cocks gauge: four levers on their own variables, no gate.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_fuel_cocks.h"

namespace {

using artgen::boxes::torv_fuel_cocks::kLevers;
// Short alias so that each chain row fits on one line; every element after the static image is an
// icon.
constexpr auto icon = ELEMENT_KIND_ICON;
// Every click area of this gauge takes this same left single-click flag.
constexpr uint32_t single = MOUSE_LEFT_SINGLE;

// Registration runs while this file's statics are initialised, and the bool only gives the call a
// place to run. The four icons follow the four click areas in order, on variables 895 to 898. The
// one probe moves lever 1, with lever 2's span as its quiet box.
const bool registered = register_gauge_table(
    {.name = "torv_fuel_cocks",
     .refreshed = {},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2200, 0x4083, 0, Rule::none},
               {icon, 0x2500, 0x83, 895, Rule::pass_through},
               {icon, 0x2400, 0x83, 896, Rule::pass_through},
               {icon, 0x2700, 0x83, 897, Rule::pass_through},
               {icon, 0x2800, 0x83, 898, Rule::pass_through}},
     .tooltip = "Fuel_ Cocks",
     .areas = {{1, 47, 21, 59, 5, single, 0x103BE},
               {35, 48, 21, 58, 5, single, 0x103BF},
               {68, 48, 19, 57, 5, single, 0x103C0},
               {95, 48, 23, 57, 5, single, 0x103C1}},
     .probes = {
         {.what = "lever 1 moved",
          .off = {"895=0"},
          .on = {"895=1"},
          .box = spanning(kLevers[0].down, kLevers[0].up),
          .changes = true,
          .quiet = spanning(kLevers[1].down, kLevers[1].up)},
     }});

}  // namespace
