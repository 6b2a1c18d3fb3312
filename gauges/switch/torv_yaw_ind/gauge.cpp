// Yaw damper panel: the switch and its lamp show the same variable, the
// switch always, the lamp only while the gate is open, drawn bright.
#include "frame/gauge.h"

namespace torv_yaw_ind {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> yaw_switch, lamp;

constinit MODULE_VAR gate = {.id = GATE_VARIABLE};

constinit Root background =
    static_image(background, gauge, 0x2800, yaw_switch.list);
constinit Link<ELEMENT_ICON> yaw_switch = icon(
    yaw_switch, gauge, {0x2900, 114, &pass_through<yaw_switch>}, lamp.list);
constinit Link<ELEMENT_ICON> lamp = icon(
    lamp, gauge, {0x3000, 114, &power_gated_lit<lamp, gate>}, end_of_chain);

constinit const char tooltip[] = "Yaw Damper";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{35, 9, 33, 53}, &send_key_event<0x10101>});

constinit const char name[] = "torv_yaw_ind";
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<gate>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_yaw_ind
