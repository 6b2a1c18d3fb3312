// Engine start and generator panel: four start buttons above four generator
// switches, all dark (unlit, lever down) while the gate is closed.
#include "frame/gauge.h"

namespace torv_start_gen {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_ICON> button_1, button_2, button_3, button_4, switch_1,
    switch_2, switch_3, switch_4;

// This single gate record is used by all eight power_gated rules and by the service routine.
// Because of that, buttons and switches go dark together when the gate closes.
constinit MODULE_VAR gate = {.id = GATE_VARIABLE};

// The drawing chain runs through buttons 1 to 4 and then switches 1 to 4.
constinit Root background =
    static_image(background, gauge, 0x100, button_1.list);
// The button variables step by ten: 563, 573, 583 and 593, left to right.
constinit Link<ELEMENT_ICON> button_1 =
    icon(button_1, gauge, {0x1100, 563, &power_gated<button_1, gate>},
         button_2.list);
constinit Link<ELEMENT_ICON> button_2 =
    icon(button_2, gauge, {0x1200, 573, &power_gated<button_2, gate>},
         button_3.list);
constinit Link<ELEMENT_ICON> button_3 =
    icon(button_3, gauge, {0x1300, 583, &power_gated<button_3, gate>},
         button_4.list);
constinit Link<ELEMENT_ICON> button_4 =
    icon(button_4, gauge, {0x1400, 593, &power_gated<button_4, gate>},
         switch_1.list);
// Each switch's variable is two above its button's. For example, button_3 is on 583 and switch_3
// is on 585.
constinit Link<ELEMENT_ICON> switch_1 =
    icon(switch_1, gauge, {0x1500, 565, &power_gated<switch_1, gate>},
         switch_2.list);
constinit Link<ELEMENT_ICON> switch_2 =
    icon(switch_2, gauge, {0x1600, 575, &power_gated<switch_2, gate>},
         switch_3.list);
constinit Link<ELEMENT_ICON> switch_3 =
    icon(switch_3, gauge, {0x1700, 585, &power_gated<switch_3, gate>},
         switch_4.list);
constinit Link<ELEMENT_ICON> switch_4 = icon(
    switch_4, gauge, {0x1800, 595, &power_gated<switch_4, gate>}, end_of_chain);

// The buttons repeat while held. The switch areas are stored 1, 2, 4, 3, and
// all four reach one to three rows past the background's last row.
constinit const char tooltip[] = "Engine Start and Gen Switches";
constinit const TooltipArguments tooltip_arguments = {};
// The four button areas come first. Each passes cursor 5 and MOUSE_LEFT_REPEAT. The switch areas
// pass neither, so they take the defaults. Each area sends its own key event, and the event for an
// area does not depend on where it is stored in the list.
constinit auto mouse = mouse_list(
    tooltip, tooltip_arguments,
    ClickArea{{7, 16, 25, 28}, &send_key_event<0x102FC>, 5, MOUSE_LEFT_REPEAT},
    ClickArea{{46, 17, 23, 29}, &send_key_event<0x102FD>, 5, MOUSE_LEFT_REPEAT},
    ClickArea{{85, 17, 24, 25}, &send_key_event<0x102FE>, 5, MOUSE_LEFT_REPEAT},
    ClickArea{
        {121, 16, 24, 27}, &send_key_event<0x102FF>, 5, MOUSE_LEFT_REPEAT},
    ClickArea{{10, 46, 22, 31}, &send_key_event<0x1033B>},
    ClickArea{{48, 46, 20, 32}, &send_key_event<0x1033C>},
    ClickArea{{121, 48, 23, 28}, &send_key_event<0x1033E>},
    ClickArea{{89, 44, 19, 33}, &send_key_event<0x1033D>});

constinit const char name[] = "torv_start_gen";
// Giving the gate to the service routine links it to the same record that every icon rule reads.
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<gate>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_start_gen
