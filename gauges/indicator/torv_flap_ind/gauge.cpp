// Flap position indicator: a needle over the FLAP dial, following variable
// 907 as it is; the dial's uneven scale is the needle's calibration table.
#include "frame/gauge.h"

#include <iterator>

namespace torv_flap_ind {
using namespace frame;

extern GAUGEHDR gauge;
extern Root background;
extern Link<ELEMENT_NEEDLE> flap_needle;

// Where the needle points for each scale value: the dial's tick marks, in
// increasing value. Writable: the host fills each entry's last 8 bytes.
constinit NONLINEARITY flap_scale[] = {{{74, 149}, 0.0},
                                       {{100, 161}, 15.0},
                                       {{114, 187}, 25.0},
                                       {{112, 215}, 35.0},
                                       {{93, 236}, 45.0}};

constinit Root background =
    static_image(background, gauge, 0x100, flap_needle.list);
constinit Link<ELEMENT_NEEDLE> flap_needle =
    needle(flap_needle, gauge,
           {.bitmap = 0x1100,
            .position = {70, 194},
            .pivot = {22, 3},
            .var = 907,
            .rule = &pass_through<flap_needle>,
            .table = flap_scale,
            .table_count = std::size(flap_scale)},
           end_of_chain);

constinit const char tooltip[] = "Flap Position";
constinit const TooltipArguments tooltip_arguments = {};
constinit auto mouse = mouse_list(tooltip, tooltip_arguments);

// No rule reads a module-level variable: the service routine refreshes none.
constinit const char name[] = "torv_flap_ind";
constinit GAUGEHDR gauge =
    gauge_record(name, background.list, mouse.data(), &service_routine<>);
GAUGE_LINKAGE(gauge);

}  // namespace torv_flap_ind
