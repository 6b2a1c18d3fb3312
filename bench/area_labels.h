// Click areas drawn over a rendered gauge (render --areas): each area
// outlined in a thin colour and labelled with a name in a small font, the
// labels placed where they neither cover each other nor run off the
// picture. When they cannot all fit, each area shows its number and a
// legend beside the picture gives the names.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "bench/gauge_host.h"
#include "bench/image.h"

namespace bench {

// What an area is called. `number` counts the click areas from 1 in mouse
// list order; `events` are the key events its action sent when clicked at
// its centre. A systems model's event names can stand in here later.
using AreaNamer = std::function<std::string(
    const GaugeModule& module, int number, std::span<const KeyEvent> events)>;

// The gauge's tooltip and the area's number, such as "GEAR LEVER 1".
std::string tooltip_and_number(const GaugeModule& module, int number,
                               std::span<const KeyEvent> events);

// Outlines and labels every click area of the host's gauge on `picture` (the
// gauge as rendered); returns it, widened by a legend when one is needed.
Image draw_area_labels(Image picture, GaugeHost& host,
                       const AreaNamer& name = tooltip_and_number);

// Lettering 5 pixels high in a 3 x 5 pixel font (capitals, digits, a few
// signs; small letters drawn as capitals), with its top left at (x, y).
void small_text(Image& target, int x, int y, const std::string& text,
                Rgba colour);
int small_text_width(const std::string& text);

}  // namespace bench
