// Landing gear panel: the gear lever and, per gear, a green down-and-locked
// lamp and a red in-transit lamp on the same gear variable.
#include "frame/gauge.h"

namespace torv_gear {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> lever, ng_green, lg_green, rg_green, ng_red, lg_red,
    rg_red;

// This one gate record is shared by all six lamp rules and by the service routine below, so they
// all read the same record.
constinit MODULE_VAR gate = {.id = GATE_VARIABLE};

constinit Root background = static_image(background, gauge, 0x2000, lever.list);
// The lever follows variable 331 directly, with no gate.
constinit Link<ELEMENT_ICON> lever =
    icon(lever, gauge, {0x1300, 331, &pass_through<lever>}, ng_green.list);
// The three green lamps are on variables 332, 333 and 334, for nose, left and right.
constinit Link<ELEMENT_ICON> ng_green =
    icon(ng_green, gauge, {0x2100, 332, &gear_down_lamp<ng_green, gate>},
         lg_green.list);
constinit Link<ELEMENT_ICON> lg_green =
    icon(lg_green, gauge, {0x2200, 333, &gear_down_lamp<lg_green, gate>},
         rg_green.list);
constinit Link<ELEMENT_ICON> rg_green =
    icon(rg_green, gauge, {0x2300, 334, &gear_down_lamp<rg_green, gate>},
         ng_red.list);
// Each red lamp reads the same variable as its green partner. For example, ng_red and ng_green
// both read 332. The two differ only in image and rule: gear_transit_lamp here, gear_down_lamp for
// the greens.
constinit Link<ELEMENT_ICON> ng_red =
    icon(ng_red, gauge, {0x2400, 332, &gear_transit_lamp<ng_red, gate>},
         lg_red.list);
constinit Link<ELEMENT_ICON> lg_red =
    icon(lg_red, gauge, {0x2500, 333, &gear_transit_lamp<lg_red, gate>},
         rg_red.list);
constinit Link<ELEMENT_ICON> rg_red =
    icon(rg_red, gauge, {0x2600, 334, &gear_transit_lamp<rg_red, gate>},
         end_of_chain);

constinit const char tooltip[] = "Gear Lever";
constinit const TooltipArguments tooltip_arguments = {};
// There are two areas, each sending its own key event, and neither gives a cursor. The first is
// much taller than the second.
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{87, 99, 41, 167}, &send_key_event<0x10022>},
               ClickArea{{155, 133, 42, 40}, &send_key_event<0x1013C>});

constinit const char name[] = "torv_gear";
// The gate is also given to the service routine, which the host calls at pre-update before any
// value rule runs.
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<gate>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_gear
