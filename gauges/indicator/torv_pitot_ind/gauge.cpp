// Pitot heat indicator: one lamp on variable 13, dark while the gate is
// closed, brightened on every evaluation.
#include "frame/gauge.h"

namespace torv_pitot_ind {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> pitot_heat_lamp;

constinit MODULE_VAR gate = {.id = GATE_VARIABLE};

constinit Root background =
    static_image(background, gauge, 0x100, pitot_heat_lamp.list);
constinit Link<ELEMENT_ICON> pitot_heat_lamp =
    icon(pitot_heat_lamp, gauge,
         {0x1100, 13, &power_gated_lit<pitot_heat_lamp, gate>}, end_of_chain);

constinit const char tooltip[] = "Pitot Heat Indicator";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse = mouse_list(tooltip, tooltip_arguments);

constinit const char name[] = "torv_pitot_ind";
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<gate>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_pitot_ind
