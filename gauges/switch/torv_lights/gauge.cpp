// Exterior lights panel: NAV, BEACON, LAND, TAXI and FORMATN switches, left
// to right, each following its own variable; no gate.
#include "frame/gauge.h"

namespace torv_lights {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> nav, beacon, land, taxi, formation;

// The drawing chain runs nav, beacon, land, taxi, formation, which matches the left-to-right order
// of the click areas.
constinit Root background = static_image(background, gauge, 0x1400, nav.list);
// The switch variables are not consecutive: 619, 368, 14, 369 and 622. Each switch uses
// pass_through on its own variable only, so no switch depends on another or on a gate.
constinit Link<ELEMENT_ICON> nav =
    icon(nav, gauge, {0x1600, 619, &pass_through<nav>}, beacon.list);
constinit Link<ELEMENT_ICON> beacon =
    icon(beacon, gauge, {0x1500, 368, &pass_through<beacon>}, land.list);
constinit Link<ELEMENT_ICON> land =
    icon(land, gauge, {0x1800, 14, &pass_through<land>}, taxi.list);
constinit Link<ELEMENT_ICON> taxi =
    icon(taxi, gauge, {0x1900, 369, &pass_through<taxi>}, formation.list);
constinit Link<ELEMENT_ICON> formation = icon(
    formation, gauge, {0x2000, 622, &pass_through<formation>}, end_of_chain);

// The NAV area alone shows cursor 1.
constinit const char tooltip[] = "Exterior Lights";
constinit const TooltipArguments tooltip_arguments = {};
// There are five areas, left to right in the same order as the icons. Only NAV passes a cursor, as
// its third argument. The others leave out both the cursor and the mouse flags.
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{2, 20, 17, 52}, &send_key_event<0x1034B>, 1},
               ClickArea{{32, 20, 20, 48}, &send_key_event<0x102BF>},
               ClickArea{{65, 22, 19, 47}, &send_key_event<0x100D7>},
               ClickArea{{96, 17, 18, 55}, &send_key_event<0x102C0>},
               ClickArea{{121, 18, 22, 51}, &send_key_event<0x10349>});

constinit const char name[] = "torv_lights";
// The service routine takes no gate, because none of the five switches is gated.
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_lights
