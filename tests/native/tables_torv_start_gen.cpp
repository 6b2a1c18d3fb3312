// The engine start and generator gauge: four start buttons and four
// generator switches, all power-gated; the buttons repeat while held.
#include <doctest/doctest.h>

#include <cmath>

#include "fake_host.h"
#include "gauge_tables.h"
#include "shown_values.h"

namespace {

constexpr auto icon = ELEMENT_KIND_ICON;
constexpr uint32_t single = MOUSE_LEFT_SINGLE;
constexpr uint32_t repeat = MOUSE_LEFT_REPEAT;

const bool registered = register_gauge_table(
    {.name = "torv_start_gen",
     .refreshed = {364},
     .chain = {{ELEMENT_KIND_STATIC_IMAGE, 0x100, 0x4083, 0, Rule::none},
               {icon, 0x1100, 0x83, 563, Rule::power_gated},
               {icon, 0x1200, 0x83, 573, Rule::power_gated},
               {icon, 0x1300, 0x83, 583, Rule::power_gated},
               {icon, 0x1400, 0x83, 593, Rule::power_gated},
               {icon, 0x1500, 0x83, 565, Rule::power_gated},
               {icon, 0x1600, 0x83, 575, Rule::power_gated},
               {icon, 0x1700, 0x83, 585, Rule::power_gated},
               {icon, 0x1800, 0x83, 595, Rule::power_gated}},
     .tooltip = "Engine Start and Gen Switches",
     .areas = {{7, 16, 25, 28, 5, repeat, 0x102FC},
               {46, 17, 23, 29, 5, repeat, 0x102FD},
               {85, 17, 24, 25, 5, repeat, 0x102FE},
               {121, 16, 24, 27, 5, repeat, 0x102FF},
               {10, 46, 22, 31, 5, single, 0x1033B},
               {48, 46, 20, 32, 5, single, 0x1033C},
               {121, 48, 23, 28, 5, single, 0x1033E},
               {89, 44, 19, 33, 5, single, 0x1033D}}});

}  // namespace

TEST_CASE("start and generator panel: the gate darkens all eight at once") {
  // Buttons 1 to 4, then switches 1 to 4, each with its own value.
  const std::map<uint32_t, double> own = {{563, 1}, {573, 2}, {583, 3},
                                          {593, 4}, {565, 5}, {575, 6},
                                          {585, 7}, {595, 8}};
  const std::vector<double> followed = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Row {
    double gate;
    std::vector<double> shown;
  };
  const Row rows[] = {{0.0, std::vector<double>(8, 0.0)},
                      {-0.0, std::vector<double>(8, 0.0)},
                      {1.0, followed},
                      {-1.0, followed},
                      {std::nan(""), followed}};
  for (const Row& row : rows) {
    CAPTURE(row.gate);
    auto variables = own;
    variables[364] = row.gate;
    CHECK(shown_values("torv_start_gen", variables) == row.shown);
  }
}

TEST_CASE(
    "start and generator panel: switch 4's area comes before switch 3's") {
  // Clicking every area in stored order, as no hit test decides it: the
  // switch events come out 1, 2, 4, 3.
  MOUSERECT* area = linkage_of("torv_start_gen").gauges[0]->mouse_list + 2;
  fake::reset();
  for (; area->kind == MOUSE_CLICK_AREA; ++area)
    area->routine.action(nullptr, 0);
  CHECK(fake::take_calls() ==
        std::vector<std::string>{"key_event 66300 0", "key_event 66301 0",
                                 "key_event 66302 0", "key_event 66303 0",
                                 "key_event 66363 0", "key_event 66364 0",
                                 "key_event 66366 0", "key_event 66365 0"});
}
