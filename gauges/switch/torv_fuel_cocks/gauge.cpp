// Fuel cocks: four fuel cutoff levers, 1 to 4 from left to right, each
// following its own variable; no gate.
#include "frame/gauge.h"

namespace torv_fuel_cocks {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> lever_1, lever_2, lever_3, lever_4;

// The static background heads the drawing chain, and its list leads to lever_1. The levers then
// link one to the next in panel order.
constinit Root background =
    static_image(background, gauge, 0x2200, lever_1.list);
// The levers follow variables 895 to 898 in order. Each uses pass_through as its value rule, so
// each lever's picture depends only on its own variable.
constinit Link<ELEMENT_ICON> lever_1 =
    icon(lever_1, gauge, {0x2500, 895, &pass_through<lever_1>}, lever_2.list);
constinit Link<ELEMENT_ICON> lever_2 =
    icon(lever_2, gauge, {0x2400, 896, &pass_through<lever_2>}, lever_3.list);
constinit Link<ELEMENT_ICON> lever_3 =
    icon(lever_3, gauge, {0x2700, 897, &pass_through<lever_3>}, lever_4.list);
// The last lever ends the chain with end_of_chain, so nothing is drawn after it.
constinit Link<ELEMENT_ICON> lever_4 =
    icon(lever_4, gauge, {0x2800, 898, &pass_through<lever_4>}, end_of_chain);

constinit const char tooltip[] = "Fuel_ Cocks";
constinit const TooltipArguments tooltip_arguments = {};
// There is one area per lever, left to right, and each sends its own key event. None gives a
// cursor or mouse flags.
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{1, 47, 21, 59}, &send_key_event<0x103BE>},
               ClickArea{{35, 48, 21, 58}, &send_key_event<0x103BF>},
               ClickArea{{68, 48, 19, 57}, &send_key_event<0x103C0>},
               ClickArea{{95, 48, 23, 57}, &send_key_event<0x103C1>});

constinit const char name[] = "torv_fuel_cocks";
// The service routine takes no gate, unlike the gated panels that pass one.
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_fuel_cocks
