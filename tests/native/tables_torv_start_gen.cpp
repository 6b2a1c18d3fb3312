// The engine start and generator gauge: four start buttons and four
// generator switches, all power-gated; the buttons repeat while held.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_start_gen.h"

namespace {

namespace boxes = artgen::boxes::torv_start_gen;
// Alias for the icon kind of all eight gated chain elements.
constexpr auto icon = ELEMENT_KIND_ICON;
// Left single-click flag, used by the four generator switch areas.
constexpr uint32_t single = MOUSE_LEFT_SINGLE;
// Left repeat flag, used by the four start button areas.
constexpr uint32_t repeat = MOUSE_LEFT_REPEAT;

// The start buttons use variables 563, 573, 583 and 593, and the switches use 565, 575, 585 and
// 595, all under power_gated with 364 refreshed as the gate. With 364 at 1, button 1 on 563
// changes and dims at night while button 2 stays quiet. With 364 at 1, switch 1 on 565 moves
// across its down-and-up span. With 364 at 0, setting 563 to 1 leaves button 1 unchanged.
const bool registered = register_gauge_table(
    {.name = "torv_start_gen",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {icon, 0x1100, 0x83, 563, Rule::power_gated},
               {icon, 0x1200, 0x83, 573, Rule::power_gated},
               {icon, 0x1300, 0x83, 583, Rule::power_gated},
               {icon, 0x1400, 0x83, 593, Rule::power_gated},
               {icon, 0x1500, 0x83, 565, Rule::power_gated},
               {icon, 0x1600, 0x83, 575, Rule::power_gated},
               {icon, 0x1700, 0x83, 585, Rule::power_gated},
               {icon, 0x1800, 0x83, 595, Rule::power_gated}},
     .tooltip = "Engine Start and Gen Switches",
     .areas = {{7, 16, 25, 28, 5, repeat, 0x102FC},
               {46, 17, 23, 29, 5, repeat, 0x102FD},
               {85, 17, 24, 25, 5, repeat, 0x102FE},
               {121, 16, 24, 27, 5, repeat, 0x102FF},
               {10, 46, 22, 31, 5, single, 0x1033B},
               {48, 46, 20, 32, 5, single, 0x1033C},
               {121, 48, 23, 28, 5, single, 0x1033E},
               {89, 44, 19, 33, 5, single, 0x1033D}},
     .probes = {
         {.what = "button 1 lit",
          .off = {"364=1", "563=0"},
          .on = {"364=1", "563=1"},
          .box = boxes::kButtons[0],
          .changes = true,
          .night = PixelProbe::DIMS,
          .quiet = boxes::kButtons[1]},
         {.what = "switch 1 up",
          .off = {"364=1", "565=0"},
          .on = {"364=1", "565=1"},
          .box = spanning(boxes::kToggles[0].down, boxes::kToggles[0].up),
          .changes = true},
         {.what = "button 1 unlit with the gate closed",
          .off = {"364=0", "563=0"},
          .on = {"364=0", "563=1"},
          .box = boxes::kButtons[0],
          .changes = false},
     }});

}  // namespace
