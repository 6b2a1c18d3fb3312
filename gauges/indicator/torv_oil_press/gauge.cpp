// Oil pressure caution display: four lamps on the OIL PRESS plate, each on
// its own engine's variable, which it also watches through a module-level
// record of the same variable.
#include "frame/gauge.h"

namespace torv_oil_press {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> lamp_1, lamp_2, lamp_3, lamp_4;

// Refreshed at pre-update in this order: the gate, then each lamp's
// watched variable.
constinit MODULE_VAR gate = {.id = GATE_VARIABLE};
constinit MODULE_VAR watched_1 = {.id = 562};
constinit MODULE_VAR watched_2 = {.id = 572};
constinit MODULE_VAR watched_3 = {.id = 582};
constinit MODULE_VAR watched_4 = {.id = 592};

constinit Root background =
    static_image(background, gauge, 0x2700, lamp_1.list);
constinit Link<ELEMENT_ICON> lamp_1 = icon(
    lamp_1, gauge, {0x1800, 562, &oil_caution_lamp<lamp_1, gate, watched_1>},
    lamp_2.list);
constinit Link<ELEMENT_ICON> lamp_2 = icon(
    lamp_2, gauge, {0x2800, 572, &oil_caution_lamp<lamp_2, gate, watched_2>},
    lamp_3.list);
constinit Link<ELEMENT_ICON> lamp_3 = icon(
    lamp_3, gauge, {0x2900, 582, &oil_caution_lamp<lamp_3, gate, watched_3>},
    lamp_4.list);
constinit Link<ELEMENT_ICON> lamp_4 = icon(
    lamp_4, gauge, {0x3000, 592, &oil_caution_lamp<lamp_4, gate, watched_4>},
    end_of_chain);

constinit const char tooltip[] = "Caution Light Display";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse = mouse_list(tooltip, tooltip_arguments);

constinit const char name[] = "torv_oil_press";
constinit GAUGEHDR gauge = gauge_record(
    name, background.list, mouse.data(),
    &service_routine<gate, watched_1, watched_2, watched_3, watched_4>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_oil_press
