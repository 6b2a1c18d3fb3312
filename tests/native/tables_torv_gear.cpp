// The gear gauge: lever, three green and three red lamps, two click areas.
#include "gauge_tables.h"
#include "tools/artgen/gauges/torv_gear.h"

namespace {

namespace boxes = artgen::boxes::torv_gear;
// Alias for the icon kind shared by all seven chain elements after the static image.
constexpr auto icon = ELEMENT_KIND_ICON;

// Variables 332 to 334 each drive two icons, a gear_down_lamp and a gear_transit_lamp, and the
// lever on 331 is a plain pass-through. The lifecycle test expects one lookup of 364 per update,
// since 364 is listed as refreshed. The probes trace the lamp rules. With 364 at 1, setting 332 to
// 20000 (above 16352) lights NG green, while LG green, on 333 left at 0, stays quiet. Setting 333
// to 100 lights LG red. With 364 at 0, the same 20000 leaves the NG green box unchanged.
const bool registered = register_gauge_table(
    {.name = "torv_gear",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x2000, 0x4083, 0, Rule::none},
               {icon, 0x1300, 0x83, 331, Rule::pass_through},
               {icon, 0x2100, 0x83, 332, Rule::gear_down_lamp},
               {icon, 0x2200, 0x83, 333, Rule::gear_down_lamp},
               {icon, 0x2300, 0x83, 334, Rule::gear_down_lamp},
               {icon, 0x2400, 0x83, 332, Rule::gear_transit_lamp},
               {icon, 0x2500, 0x83, 333, Rule::gear_transit_lamp},
               {icon, 0x2600, 0x83, 334, Rule::gear_transit_lamp}},
     .tooltip = "Gear Lever",
     .areas = {{87, 99, 41, 167, 5, 0x20000000, 0x10022},
               {155, 133, 42, 40, 5, 0x20000000, 0x1013C}},
     .probes = {
         {.what = "NG green lamp lit above 16352",
          .off = {"364=1", "332=0"},
          .on = {"364=1", "332=20000"},
          .box = boxes::kNgGreen,
          .changes = true,
          .colour = PixelProbe::GREEN,
          .night = PixelProbe::STAYS_BRIGHT,
          .quiet = boxes::kLgGreen},
         {.what = "LG red lamp lit in transit",
          .off = {"364=1", "333=0"},
          .on = {"364=1", "333=100"},
          .box = boxes::kLgRed,
          .changes = true,
          .colour = PixelProbe::RED,
          .night = PixelProbe::STAYS_BRIGHT,
          .quiet = boxes::kNgRed},
         {.what = "lamps dark with the gate closed",
          .off = {"364=0", "332=0"},
          .on = {"364=0", "332=20000"},
          .box = boxes::kNgGreen,
          .changes = false},
         {.what = "lever down reaches below the slot",
          .off = {"331=0"},
          .on = {"331=1"},
          // The knob's lower rows, past the slot's end at row 222.
          .box = {boxes::kKnobDown.x0, 226, boxes::kKnobDown.x1,
                  boxes::kKnobDown.y1},
          .changes = true,
          .quiet = PixelBox{17, 152, 56, 256}},
     }});

}  // namespace
