// Each value rule against its table of cases, on a stand-alone element with
// its own gate and watched records.
#include "frame/rules.h"

#include <doctest/doctest.h>

#include "rule_cases.h"

namespace {

// These three objects are template arguments of the rules, so they need static storage; every rule
// under test shares them.
MODULE_VAR gate{.id = frame::GATE_VARIABLE};
// The test writes its value directly from each case.
MODULE_VAR watched{.id = 562};
ELEMENT_ICON element{};

// Instantiates each frame rule on the records above. Rule::none gives nullptr, which the test
// never calls because its loop leaves none out.
ValueRule rule_under_test(Rule rule) {
  using namespace frame;
  switch (rule) {
    case Rule::pass_through:
      return &pass_through<element>;
    case Rule::power_gated:
      return &power_gated<element, gate>;
    case Rule::power_gated_lit:
      return &power_gated_lit<element, gate>;
    case Rule::gear_down_lamp:
      return &gear_down_lamp<element, gate>;
    case Rule::gear_transit_lamp:
      return &gear_transit_lamp<element, gate>;
    case Rule::oil_caution_lamp:
      return &oil_caution_lamp<element, gate, watched>;
    case Rule::beta_warning_lamp:
      return &beta_warning_lamp<element, gate, watched>;
    case Rule::none:
      break;
  }
  return nullptr;
}

}  // namespace

TEST_CASE("each value rule yields its table and sets the bright flag or not") {
  for (Rule rule :
       {Rule::pass_through, Rule::power_gated, Rule::power_gated_lit,
        Rule::gear_down_lamp, Rule::gear_transit_lamp, Rule::oil_caution_lamp,
        Rule::beta_warning_lamp}) {
    const RuleTable& table = rule_table(rule);
    // Each case runs from two starting flag values, so a lit rule must add IMAGE_BRIGHT while
    // keeping the other bits.
    for (uint32_t initial_flags : {IMAGE_FLAGS_ICON, IMAGE_FLAGS_STATIC}) {
      for (const RuleCase& c : table.cases) {
        INFO(table.name, ": ", describe(c), ", flags ", initial_flags);
        gate.value = c.gate;
        watched.value = c.watched;
        element.var.value = c.own;
        element.header.image_flags = initial_flags;
        // Each case sets all three values and the flags beforehand, so no earlier case's state
        // carries over.
        double result = rule_under_test(rule)(&element.header);
        CHECK_MESSAGE(same_value(result, c.result), "got ", result);
        // Lit rules set bright even when the gate is closed; the other rules leave the flags as
        // they were.
        uint32_t expected_flags =
            table.sets_bright ? initial_flags | IMAGE_BRIGHT : initial_flags;
        CHECK(element.header.image_flags == expected_flags);
        // A rule reads; it never writes a variable record.
        CHECK(same_value(element.var.value, c.own));
        CHECK(same_value(gate.value, c.gate));
        CHECK(same_value(watched.value, c.watched));
      }
    }
  }
}

TEST_CASE("a lit rule keeps other flag bits and sets bright once") {
  // Bright is already set, with other bits beside it; setting it again must keep 0x83's bits and
  // must not clear bright.
  element.header.image_flags = 0x83 | IMAGE_BRIGHT;
  // A closed gate, to show that bright is set whatever the gate.
  gate.value = 0.0;
  frame::power_gated_lit<element, gate>(&element.header);
  CHECK(element.header.image_flags == 0x87);
}
