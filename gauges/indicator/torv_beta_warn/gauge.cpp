// Propeller beta warning display: four lamps above the PROP BETA WARNING
// plate, each on its own propeller's variable, which it also watches through
// a module-level record of the same variable. Every element, the lamps
// included, carries the static image flags, and no rule here brightens them.
#include "frame/gauge.h"

namespace torv_beta_warn {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> lamp_1, lamp_2, lamp_3, lamp_4;

// Refreshed at pre-update in this order: the gate, then each lamp's
// watched variable.
constinit MODULE_VAR gate = {.id = GATE_VARIABLE};
constinit MODULE_VAR watched_1 = {.id = 703};
constinit MODULE_VAR watched_2 = {.id = 711};
constinit MODULE_VAR watched_3 = {.id = 719};
constinit MODULE_VAR watched_4 = {.id = 727};

constinit Root background = static_image(background, gauge, 0x100, lamp_1.list);
constinit Link<ELEMENT_ICON> lamp_1 =
    icon(lamp_1, gauge,
         {0x1100, 703, &beta_warning_lamp<lamp_1, gate, watched_1>,
          IMAGE_FLAGS_STATIC},
         lamp_2.list);
constinit Link<ELEMENT_ICON> lamp_2 =
    icon(lamp_2, gauge,
         {0x1200, 711, &beta_warning_lamp<lamp_2, gate, watched_2>,
          IMAGE_FLAGS_STATIC},
         lamp_3.list);
constinit Link<ELEMENT_ICON> lamp_3 =
    icon(lamp_3, gauge,
         {0x1300, 719, &beta_warning_lamp<lamp_3, gate, watched_3>,
          IMAGE_FLAGS_STATIC},
         lamp_4.list);
constinit Link<ELEMENT_ICON> lamp_4 =
    icon(lamp_4, gauge,
         {0x1400, 727, &beta_warning_lamp<lamp_4, gate, watched_4>,
          IMAGE_FLAGS_STATIC},
         end_of_chain);

constinit const char tooltip[] = "Prop Beta Warning";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse = mouse_list(tooltip, tooltip_arguments);

constinit const char name[] = "torv_beta_warn";
constinit GAUGEHDR gauge = gauge_record(
    name, background.list, mouse.data(),
    &service_routine<gate, watched_1, watched_2, watched_3, watched_4>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_beta_warn
