// What each value rule must yield, as tables of cases. The rule tests run
// them on the frame's rules directly; the gauge checker runs them on every
// element of every gauge, which proves each element uses the rule it should.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

enum class Rule {
  none,  // the background
  pass_through,
  power_gated,
  power_gated_lit,
  gear_down_lamp,
  gear_transit_lamp,
  oil_caution_lamp,
  beta_warning_lamp,
};

// One evaluation: the gate value, the element's own value and the watched
// value (the module-level record of the element's own variable).
struct RuleCase {
  double gate;
  double own;
  double watched;
  double result;
};

struct RuleTable {
  const char* name;
  bool sets_bright;
  bool reads_watched;  // has a module-level record of its own variable
  std::vector<RuleCase> cases;
};

const RuleTable& rule_table(Rule rule);

// Equal as the host sees it: NaN matches NaN, and -0 differs from +0.
inline bool same_value(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

inline std::string describe(const RuleCase& c) {
  return "gate " + std::to_string(c.gate) + ", own " + std::to_string(c.own) +
         ", watched " + std::to_string(c.watched);
}
