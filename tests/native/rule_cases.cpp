/*
 * Holds the expected results of each value rule as a table of {gate, own, watched, result} cases,
 * and rule_table looks up the table for a Rule. gate_cases builds the gate behaviour shared by the
 * gated rules, and join appends the cases particular to each rule. The edge values are built from
 * their bits or with nextafter, so that thresholds and zero signs are checked exactly. Results are
 * compared with same_value, so NaN matches NaN and -0 differs from +0.
 */
#include "rule_cases.h"

#include <bit>
#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// gear_down_lamp expects 16352 itself to be dark (0) and this next double to be lit (1), and
// gear_transit_lamp expects the reverse, so the threshold is a strict greater-than.
const double just_above_16352 = std::nextafter(16352.0, inf);
// At 32 both gear lamps leave own unchanged (32 gives 32). Just above it the down lamp goes dark
// and the transit lamp lights.
const double just_above_32 = std::nextafter(32.0, inf);
// oil_caution_lamp keeps own when watched is 40 and goes dark at this value.
const double just_above_40 = std::nextafter(40.0, inf);
// beta_warning_lamp keeps own when watched is 1.4396 and yields 1 at this value, even with the
// gate at 0.
const double just_above_1_4396 = std::nextafter(1.4396, inf);

// Values by their bits: each sets bits in only one 32-bit half of a float64,
// or only the sign, where a test of the gate on the halves could slip.
const double smallest_subnormal = std::bit_cast<double>(0x1ull);
// Only bit 32 is set: the low half is zero and the high half is not, which makes a positive
// subnormal.
const double high_word_subnormal = std::bit_cast<double>(0x100000000ull);
// The sign bit plus the lowest mantissa bit: the smallest negative subnormal.
const double negative_subnormal = std::bit_cast<double>(0x8000000000000001ull);
// The sign bit, all exponent bits and the top mantissa bit: a negative quiet NaN.
const double negative_nan = std::bit_cast<double>(0xFFF8000000000000ull);
// Its high half equals that of +infinity, and only the low half's lowest bit makes it a NaN.
const double low_payload_nan = std::bit_cast<double>(0x7FF0000000000001ull);

// How the gate opens and closes, for any rule that reads it: closed only at
// +0 and -0; negative values, infinities, subnormals and NaN open it.
std::vector<RuleCase> gate_cases(double own) {
  // Watched is 0 in every case. A closed gate yields +0.0 whatever own is, and every other gate
  // yields own. With own = -0.0 the two outcomes still differ, because same_value tells -0 from
  // +0.
  return {{0.0, own, 0.0, 0.0},
          {-0.0, own, 0.0, 0.0},
          {1.0, own, 0.0, own},
          {-1.0, own, 0.0, own},
          {nan, own, 0.0, own},
          {negative_nan, own, 0.0, own},
          {low_payload_nan, own, 0.0, own},
          {inf, own, 0.0, own},
          {-inf, own, 0.0, own},
          {smallest_subnormal, own, 0.0, own},
          {high_word_subnormal, own, 0.0, own},
          {negative_subnormal, own, 0.0, own},
          {2.0, own, 0.0, own}};
}

// Takes a by value and appends to that copy, so the caller's vector is left as it was.
std::vector<RuleCase> join(std::vector<RuleCase> a,
                           const std::vector<RuleCase>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The result is own in every case, whatever the gate and the watched value, even with a gate of 0
// (first case: 1 gives 1) or a watched value of 99.
const RuleTable pass_through{"pass_through",
                             false,
                             false,
                             {{0.0, 1.0, 0.0, 1.0},
                              {0.0, 0.0, 0.0, 0.0},
                              {0.0, -0.0, 0.0, -0.0},
                              {1.0, 25.5, 0.0, 25.5},
                              {0.0, -7.0, 0.0, -7.0},
                              {0.0, nan, 0.0, nan},
                              {0.0, inf, 0.0, inf},
                              {0.0, 16353.0, 99.0, 16353.0}}};

// Gate cases for own 1 and own -0, plus three open-gate cases: NaN and -2.5 pass through, and a
// gate of 5 with own 0 gives 0.
const RuleTable power_gated{
    "power_gated", false, false,
    join(join(gate_cases(1.0), gate_cases(-0.0)),
         {{1.0, nan, 0.0, nan}, {1.0, -2.5, 0.0, -2.5}, {5.0, 0.0, 0.0, 0.0}})};

// The same cases as power_gated; only sets_bright differs.
const RuleTable power_gated_lit{"power_gated_lit", true, false,
                                power_gated.cases};

// Green: lit (1) above 16352, dark (0) above 32 up to 16352, else unchanged.
const RuleTable gear_down_lamp{
    "gear_down_lamp", true, false,
    join(gate_cases(1.0), {{1.0, 16352.0, 0.0, 0.0},
                           {1.0, just_above_16352, 0.0, 1.0},
                           {1.0, 16353.0, 0.0, 1.0},
                           {1.0, inf, 0.0, 1.0},
                           {1.0, 33.0, 0.0, 0.0},
                           {1.0, just_above_32, 0.0, 0.0},
                           {1.0, 32.0, 0.0, 32.0},
                           {1.0, 1.0, 0.0, 1.0},
                           {1.0, 0.0, 0.0, 0.0},
                           {1.0, -5.0, 0.0, -5.0},
                           {1.0, -inf, 0.0, -inf},
                           {1.0, nan, 0.0, nan},
                           {1.0, negative_nan, 0.0, negative_nan},
                           {1.0, -0.0, 0.0, -0.0},
                           {-0.0, -0.0, 0.0, 0.0},
                           {0.0, 20000.0, 0.0, 0.0},
                           {nan, 20000.0, 0.0, 1.0}})};

// Red: lit (1) above 32 up to 16352, dark (0) above 16352, else unchanged.
const RuleTable gear_transit_lamp{
    "gear_transit_lamp", true, false,
    join(gate_cases(1.0), {{1.0, 16352.0, 0.0, 1.0},
                           {1.0, just_above_16352, 0.0, 0.0},
                           {1.0, inf, 0.0, 0.0},
                           {1.0, 100.0, 0.0, 1.0},
                           {1.0, 33.0, 0.0, 1.0},
                           {1.0, just_above_32, 0.0, 1.0},
                           {1.0, 32.0, 0.0, 32.0},
                           {1.0, 0.0, 0.0, 0.0},
                           {1.0, -5.0, 0.0, -5.0},
                           {1.0, nan, 0.0, nan},
                           {1.0, -0.0, 0.0, -0.0},
                           {1.0, -inf, 0.0, -inf},
                           {0.0, 100.0, 0.0, 0.0},
                           {0.0, 20000.0, 0.0, 0.0},
                           {nan, 100.0, 0.0, 1.0}})};

// Dark while the watched value is above 40; the own value is what it shows.
const RuleTable oil_caution_lamp{
    "oil_caution_lamp", true, true,
    join(gate_cases(1.0), {{1.0, 3.0, 40.0, 3.0},
                           {0.0, 3.0, 40.0, 0.0},
                           {1.0, 1.0, just_above_40, 0.0},
                           {1.0, 1.0, 40.5, 0.0},
                           {0.0, 1.0, 40.5, 0.0},
                           {1.0, 1.0, inf, 0.0},
                           {1.0, 2.0, nan, 2.0},
                           {1.0, 2.0, negative_nan, 2.0},
                           {0.0, 2.0, nan, 0.0},
                           {1.0, -0.0, 40.0, -0.0},
                           {1.0, -0.0, -0.0, -0.0},
                           {-0.0, -0.0, -0.0, 0.0},
                           {1.0, 2.0, -inf, 2.0},
                           {1.0, 7.0, 10.0, 7.0},
                           {nan, 7.0, 10.0, 7.0}})};

// Lit (1) while the watched value is above 1.4396, gate or no gate.
const RuleTable beta_warning_lamp{
    "beta_warning_lamp", false, true,
    join(gate_cases(1.0), {{1.0, 0.5, 1.4396, 0.5},
                           {0.0, 0.5, 1.4396, 0.0},
                           {0.0, 0.0, 1.44, 1.0},
                           {1.0, 0.0, 1.44, 1.0},
                           {0.0, 0.0, just_above_1_4396, 1.0},
                           {-0.0, 0.0, inf, 1.0},
                           {1.0, 0.25, nan, 0.25},
                           {0.0, 0.25, nan, 0.0},
                           {1.0, 0.25, negative_nan, 0.25},
                           {1.0, -0.0, 1.0, -0.0},
                           {-0.0, -0.0, -inf, 0.0},
                           {nan, 2.0, 0.0, 2.0},
                           {1.0, 3.0, 1.0, 3.0}})};

// No cases, so loops over this table do nothing for the background element.
const RuleTable no_rule{"none", false, false, {}};

}  // namespace

// Returns a reference to a table with static storage, valid for the whole program.
const RuleTable& rule_table(Rule rule) {
  switch (rule) {
    case Rule::pass_through:
      return pass_through;
    case Rule::power_gated:
      return power_gated;
    case Rule::power_gated_lit:
      return power_gated_lit;
    case Rule::gear_down_lamp:
      return gear_down_lamp;
    case Rule::gear_transit_lamp:
      return gear_transit_lamp;
    case Rule::oil_caution_lamp:
      return oil_caution_lamp;
    case Rule::beta_warning_lamp:
      return beta_warning_lamp;
    case Rule::none:
      break;
  }
  // Reached for Rule::none and for any value outside the enumerators.
  return no_rule;
}
