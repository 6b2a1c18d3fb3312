// The value rules. The host calls an element's rule with the element and
// shows the float64 result: for an icon 0 is the first image and 1 the
// second; for a needle it is the value its calibration table places.
//
// Each element names its own instance, bound by template arguments to the
// element (so every element gets a routine of its own), to its module's gate
// record and, for the two watched-value rules, to the module-level record of
// its own variable. Comparisons are strict, so NaN is above nothing.
#pragma once

#include "host.h"

namespace frame {

// The gate variable: the rules that read it yield 0 while it equals zero.
inline constexpr uint32_t GATE_VARIABLE = 364;

namespace detail {

inline double own_value(ELEMENT_HEADER* element) {
  return element_var(element).value;
}

// Closed only when the gate compares equal to zero: -0 closes it, NaN opens.
// A float64 equals zero exactly when every bit but the sign is clear, so the
// test is on the integer words, with the same answer on every value (NaN,
// infinities and subnormals included) and no float compare.
inline bool gate_closed(const MODULE_VAR& gate) {
  struct Words {
    uint32_t low, high;
  };
  auto words = __builtin_bit_cast(Words, gate.value);
  return ((words.high << 1) | words.low) == 0;
}

inline void make_bright(ELEMENT_HEADER* element) {
  element->image_flags |= IMAGE_BRIGHT;
}

// The gear lamps' bands of the gear variable.
inline constexpr double GEAR_DOWN_AND_LOCKED_ABOVE = 16352.0;
inline constexpr double GEAR_IN_TRANSIT_ABOVE = 32.0;
// The oil caution lamp's safe band of the watched pressure.
inline constexpr double OIL_PRESSURE_SAFE_ABOVE = 40.0;
// The beta warning lamp's band of the watched propeller value.
inline constexpr double PROP_IN_BETA_ABOVE = 1.4396;

}  // namespace detail

template <auto& element>
double HOST_CALL pass_through(ELEMENT_HEADER* self) {
  return detail::own_value(self);
}

template <auto& element, MODULE_VAR& gate>
double HOST_CALL power_gated(ELEMENT_HEADER* self) {
  if (detail::gate_closed(gate)) return 0.0;
  return detail::own_value(self);
}

template <auto& element, MODULE_VAR& gate>
double HOST_CALL power_gated_lit(ELEMENT_HEADER* self) {
  detail::make_bright(self);
  if (detail::gate_closed(gate)) return 0.0;
  return detail::own_value(self);
}

// Green lamp: lit above 16352, dark from above 32 up to 16352; lower values
// (and NaN, above nothing) pass through. A closed gate yields 0.
template <auto& element, MODULE_VAR& gate>
double HOST_CALL gear_down_lamp(ELEMENT_HEADER* self) {
  detail::make_bright(self);
  if (detail::gate_closed(gate)) return 0.0;
  // Asked in this order, a value at or below 32, the usual case, takes one
  // compare; the answers are those of asking about 16352 first.
  double c = detail::own_value(self);
  if (!(c > detail::GEAR_IN_TRANSIT_ABOVE)) return c;
  return c > detail::GEAR_DOWN_AND_LOCKED_ABOVE ? 1.0 : 0.0;
}

// Red lamp: lit from above 32 up to 16352, dark above 16352; lower values
// (and NaN) pass through. A closed gate yields 0.
template <auto& element, MODULE_VAR& gate>
double HOST_CALL gear_transit_lamp(ELEMENT_HEADER* self) {
  detail::make_bright(self);
  if (detail::gate_closed(gate)) return 0.0;
  double c = detail::own_value(self);
  if (!(c > detail::GEAR_IN_TRANSIT_ABOVE)) return c;
  return c > detail::GEAR_DOWN_AND_LOCKED_ABOVE ? 0.0 : 1.0;
}

// Oil pressure caution: dark while the watched pressure is above 40, else
// the gated own value.
template <auto& element, MODULE_VAR& gate, MODULE_VAR& watched>
double HOST_CALL oil_caution_lamp(ELEMENT_HEADER* self) {
  detail::make_bright(self);
  if (watched.value > detail::OIL_PRESSURE_SAFE_ABOVE ||
      detail::gate_closed(gate))
    return 0.0;
  return detail::own_value(self);
}

// Propeller beta warning: lit while the watched value is above 1.4396,
// whatever the gate, else the gated own value. Leaves the image flags alone.
template <auto& element, MODULE_VAR& gate, MODULE_VAR& watched>
double HOST_CALL beta_warning_lamp(ELEMENT_HEADER* self) {
  if (watched.value > detail::PROP_IN_BETA_ABOVE) return 1.0;
  if (detail::gate_closed(gate)) return 0.0;
  return detail::own_value(self);
}

}  // namespace frame
