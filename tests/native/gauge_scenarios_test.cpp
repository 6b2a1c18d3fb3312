// Scenario tests of single gauges: several elements of one gauge looked at
// together after host updates. Each gauge's records are in its table.
#include <doctest/doctest.h>

#include <cmath>

#include "fake_host.h"
#include "gauge_checker.h"
#include "shown_values.h"

// torv_beta_warn

TEST_CASE("beta warning: each lamp tests its watched record, shows its own") {
  // Lamps 1 to 4 on 703, 711, 719, 727.
  struct Row {
    const char* situation;
    // watched gives the host's values at the pre-update the rules read, the gate 364 included. own
    // gives the values each lamp's record holds when its rule runs.
    std::map<uint32_t, double> own, watched;
    std::vector<double> shown;
  };
  // The threshold lies between 1.4396 and 1.44. In the first row, lamp 4 watched at 1.4396 still
  // shows its own 1. In the third row, 1.44 lights all four lamps to 1 although their own values
  // are 0.
  const Row rows[] = {
      {"all below the threshold: each shows its own value",
       {{364, 1}, {703, 0.25}, {711, 0.5}, {719, 0.75}, {727, 1}},
       {{364, 1}, {703, 0.1}, {711, 0.2}, {719, 1.0}, {727, 1.4396}},
       {0.25, 0.5, 0.75, 1}},
      {"own above the threshold but watched at it: the own value shows",
       {{364, 1}, {703, 2}, {711, 2}, {719, 2}, {727, 2}},
       {{364, 1}, {703, 1.4396}, {711, 1.4396}, {719, 1.4396}, {727, 1.4396}},
       {2, 2, 2, 2}},
      {"own at 0 but watched above the threshold: lit",
       {{364, 1}},
       {{364, 1}, {703, 1.44}, {711, 1.44}, {719, 1.44}, {727, 1.44}},
       {1, 1, 1, 1}},
      {"watched above the threshold with the gate closed: still lit",
       {{364, 1}},
       {{364, 0}, {703, 1.44}, {711, 1.44}, {719, 1.44}, {727, 1.44}},
       {1, 1, 1, 1}},
      {"only lamp 4's watched value is up",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 1}, {703, 1}, {711, 1}, {719, 1}, {727, 1.5}},
       {0.5, 0.5, 0.5, 1}},
      {"only lamp 1's own value is set",
       {{364, 1}, {703, 0.5}},
       {{364, 1}},
       {0.5, 0, 0, 0}},
      {"gate closed at the pre-update the rules read",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 0}, {703, 1}, {711, 1}, {719, 1}, {727, 1}},
       {0, 0, 0, 0}},
      {"NaN watched values count as below the threshold",
       {{364, 1}, {703, 0.5}, {711, 0.5}, {719, 0.5}, {727, 0.5}},
       {{364, 1}, {703, NAN}, {711, NAN}, {719, NAN}, {727, NAN}},
       {0.5, 0.5, 0.5, 0.5}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    // shown holds one value and one flags word per lamp, in chain order after the root.
    const Shown shown = shown_after("torv_beta_warn", row.own, row.watched);
    CHECK(shown.values == row.shown);
    // Lit or dark, no lamp of this gauge ever turns bright.
    CHECK(shown.flags == std::vector<uint32_t>(4, 0x4083));
  }
}

// torv_flap_ind

TEST_CASE("flap needle: turning point, pivot and the dial's tick marks") {
  // The needle is the root's first child.
  auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(
      root_of(linkage_of("torv_flap_ind"))->children[0]);
  REQUIRE(needle->header.kind == ELEMENT_KIND_NEEDLE);
  CHECK(needle->header.position.x == 70);
  CHECK(needle->header.position.y == 194);
  CHECK(needle->header.pivot.x == 22);
  CHECK(needle->header.pivot.y == 3);

  struct Tick {
    int32_t x, y;
    double value;
  };
  const Tick ticks[] = {{74, 149, 0},
                        {100, 161, 15},
                        {114, 187, 25},
                        {112, 215, 35},
                        {93, 236, 45}};
  // One entry per tick mark. The value rises from 0 to 45 as the point moves round the dial.
  REQUIRE(needle->nonlinearity_count == std::size(ticks));
  REQUIRE(needle->nonlinearity != nullptr);
  for (size_t i = 0; i < std::size(ticks); ++i) {
    NONLINEARITY& entry = needle->nonlinearity[i];
    CAPTURE(i);
    CHECK(entry.point.x == ticks[i].x);
    CHECK(entry.point.y == ticks[i].y);
    CHECK(entry.value == ticks[i].value);
    CHECK(entry.host_16[0] == 0);
    CHECK(entry.host_16[1] == 0);
    // The host fills these bytes: the table must be writable data.
    entry.host_16[0] = entry.host_16[1] = 0xFFFFFFFF;
    CHECK(entry.host_16[1] == 0xFFFFFFFF);
    // Put back to zero, so later tests reading this shared table see it as stored.
    entry.host_16[0] = entry.host_16[1] = 0;
  }
}

// torv_gear

TEST_CASE("gear: each gear's lamp pair follows its own variable") {
  struct Row {
    const char* situation;
    std::map<uint32_t, double> variables;
    // Lever, then NG, LG, RG green, then NG, LG, RG red.
    std::vector<double> shown;
  };
  // The green threshold lies between 16352 and 16353: NG at 16353 is green, RG at 16352 is red in
  // transit. With the gate at 0, every lamp is dark while the lever still shows 1.
  const Row rows[] = {
      {"down and locked",
       {{364, 1}, {331, 1}, {332, 16353}, {333, 20000}, {334, 16400}},
       {1, 1, 1, 1, 0, 0, 0}},
      {"in transit",
       {{364, 1}, {331, 1}, {332, 8000}, {333, 33}, {334, 16352}},
       {1, 0, 0, 0, 1, 1, 1}},
      {"only the nose gear locked",
       {{364, 1}, {332, 16353}, {333, 0}, {334, 0}},
       {0, 1, 0, 0, 0, 0, 0}},
      {"no power",
       {{364, 0}, {331, 1}, {332, 20000}, {333, 100}, {334, 20000}},
       {1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    // shown_values takes a single map of variables for the whole update, unlike shown_after's two
    // moments.
    CHECK(shown_values("torv_gear", row.variables) == row.shown);
  }
}

// torv_oil_press

TEST_CASE("oil pressure: each lamp tests its watched record, shows its own") {
  // Lamps 1 to 4 on 562, 572, 582, 592; the gate is open in both moments
  // unless a row closes it.
  struct Row {
    const char* situation;
    std::map<uint32_t, double> own, watched;
    std::vector<double> shown;
  };
  // 40 itself is not above the threshold: watched at 40 keeps the own value, and 41 darkens the
  // lamp. The last two rows show that the gate counts only at the pre-update the rules read, not
  // in own.
  const Row rows[] = {
      {"all pressures low: each shows its own value",
       {{364, 1}, {562, 0.25}, {572, 0.5}, {582, 0.75}, {592, 1}},
       {{364, 1}, {562, 10}, {572, 20}, {582, 30}, {592, 40}},
       {0.25, 0.5, 0.75, 1}},
      {"own above 40 but watched at 40: the own value shows",
       {{364, 1}, {562, 45}, {572, 45}, {582, 45}, {592, 45}},
       {{364, 1}, {562, 40}, {572, 40}, {582, 40}, {592, 40}},
       {45, 45, 45, 45}},
      {"own low but watched above 40: dark",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 41}, {572, 41}, {582, 41}, {592, 41}},
       {0, 0, 0, 0}},
      {"only lamp 3's pressure is up",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 5}, {572, 5}, {582, 50}, {592, 5}},
       {1, 1, 0, 1}},
      {"only lamp 2's own value is set",
       {{364, 1}, {572, 1}},
       {{364, 1}},
       {0, 1, 0, 0}},
      {"gate closed at the pre-update the rules read",
       {{364, 1}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 0}, {562, 5}, {572, 5}, {582, 5}, {592, 5}},
       {0, 0, 0, 0}},
      {"gate open at the pre-update the rules read",
       {{364, 0}, {562, 1}, {572, 1}, {582, 1}, {592, 1}},
       {{364, 1}, {562, 5}, {572, 5}, {582, 5}, {592, 5}},
       {1, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    INFO(row.situation);
    const Shown shown = shown_after("torv_oil_press", row.own, row.watched);
    CHECK(shown.values == row.shown);
    // Every lamp turns bright on evaluation, dark or not.
    CHECK(shown.flags == std::vector<uint32_t>(4, 0x87));
  }
}

// torv_start_gen

TEST_CASE("start and generator panel: the gate darkens all eight at once") {
  // Buttons 1 to 4, then switches 1 to 4, each with its own value.
  const std::map<uint32_t, double> own = {{563, 1}, {573, 2}, {583, 3},
                                          {593, 4}, {565, 5}, {575, 6},
                                          {585, 7}, {595, 8}};
  // What the elements show with the gate open: each one its own value, in the order of own.
  const std::vector<double> followed = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Row {
    double gate;
    std::vector<double> shown;
  };
  // Only zero closes the gate, and -0.0 compares equal to 0.0, so it closes it too. -1 and NaN
  // both count as open.
  const Row rows[] = {{0.0, std::vector<double>(8, 0.0)},
                      {-0.0, std::vector<double>(8, 0.0)},
                      {1.0, followed},
                      {-1.0, followed},
                      {std::nan(""), followed}};
  for (const Row& row : rows) {
    CAPTURE(row.gate);
    // A copy per row, so that each row's gate starts from the same own values.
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
  // Empties the log, so that it holds only the events of these clicks.
  fake::reset();
  // Stops at the first entry that is not a click area, which in the mouse list's layout is
  // end-parent.
  for (; area->kind == MOUSE_CLICK_AREA; ++area)
    area->routine.action(nullptr, 0);
  // Four button events in order, then the switch events 66363, 66364, 66366, 66365: the third
  // stored switch area sends switch 4's event.
  CHECK(fake::take_calls() ==
        std::vector<std::string>{"key_event 66300 0", "key_event 66301 0",
                                 "key_event 66302 0", "key_event 66303 0",
                                 "key_event 66363 0", "key_event 66364 0",
                                 "key_event 66366 0", "key_event 66365 0"});
}

// torv_yaw_ind

TEST_CASE(
    "yaw damper: switch and lamp show 114, only the lamp through the gate") {
  struct Row {
    double gate;
    double yaw_damper;
    std::vector<double> shown;  // switch, lamp
  };
  // The switch shows 114 whatever the gate is. The lamp shows it only with the gate open, and NaN
  // counts as open.
  const Row rows[] = {{0.0, 1.0, {1.0, 0.0}},
                      {1.0, 1.0, {1.0, 1.0}},
                      {1.0, 0.0, {0.0, 0.0}},
                      {0.0, 0.0, {0.0, 0.0}},
                      {std::nan(""), 1.0, {1.0, 1.0}}};
  for (const Row& row : rows) {
    CAPTURE(row.gate);
    CAPTURE(row.yaw_damper);
    CHECK(shown_values("torv_yaw_ind",
                       {{364, row.gate}, {114, row.yaw_damper}}) == row.shown);
  }
}
