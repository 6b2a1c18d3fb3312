// Panel lights: the PANEL knob of the cockpit lights panel, pointing at OFF
// or BRIGHT; the panel's four other places are lettering only.
#include "frame/gauge.h"

namespace torv_int_lgt {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> knob;

constinit Root background = static_image(background, gauge, 0x1300, knob.list);
constinit Link<ELEMENT_ICON> knob =
    icon(knob, gauge, {0x1500, 10, &pass_through<knob>}, end_of_chain);

// A tall strip left of the knob that takes in only the knob's left part.
constinit const char tooltip[] = "Panel Lights";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse =
    mouse_list(tooltip, tooltip_arguments,
               ClickArea{{23, 0, 46, 136}, &send_key_event<0x100D6>});

constinit const char name[] = "torv_int_lgt";
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_int_lgt
