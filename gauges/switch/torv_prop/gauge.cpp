// Propeller pitch panel: four toggle switches, 1 to 4 from left to right,
// each following its own variable; no gate. Each switch has a lower (LO)
// and an upper (HI) area.
#include "frame/gauge.h"

namespace torv_prop {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> switch_1, switch_2, switch_3, switch_4;

constinit Root background =
    static_image(background, gauge, 0x100, switch_1.list);
constinit Link<ELEMENT_ICON> switch_1 = icon(
    switch_1, gauge, {0x1700, 559, &pass_through<switch_1>}, switch_2.list);
constinit Link<ELEMENT_ICON> switch_2 = icon(
    switch_2, gauge, {0x1600, 569, &pass_through<switch_2>}, switch_3.list);
constinit Link<ELEMENT_ICON> switch_3 = icon(
    switch_3, gauge, {0x1900, 579, &pass_through<switch_3>}, switch_4.list);
constinit Link<ELEMENT_ICON> switch_4 =
    icon(switch_4, gauge, {0x1800, 589, &pass_through<switch_4>}, end_of_chain);

// Per switch the lower area, then the upper one. Switch 3's lower area
// reaches past the background's last row.
constinit const char tooltip[] = "Prop Pitch";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{5, 26, 20, 22}, &send_key_event<0x101D3>},
               ClickArea{{5, 0, 22, 20}, &send_key_event<0x101D7>},
               ClickArea{{33, 25, 19, 23}, &send_key_event<0x101D8>},
               ClickArea{{32, 0, 20, 21}, &send_key_event<0x101DC>},
               ClickArea{{80, 23, 21, 27}, &send_key_event<0x101DD>},
               ClickArea{{80, 0, 22, 19}, &send_key_event<0x101E1>},
               ClickArea{{109, 23, 20, 26}, &send_key_event<0x101E2>},
               ClickArea{{107, 0, 24, 22}, &send_key_event<0x101E6>});

constinit const char name[] = "torv_prop";
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_prop
