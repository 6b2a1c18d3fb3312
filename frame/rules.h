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

// Icons and needles both keep their own variable record at byte 60.
struct ElementWithVar {
  ELEMENT_HEADER header;
  MODULE_VAR var;
};

inline double own_value(ELEMENT_HEADER* element) {
  return reinterpret_cast<ElementWithVar*>(element)->var.value;
}

// Closed only when the gate compares equal to zero: -0 closes it, NaN opens.
inline double gated_value(ELEMENT_HEADER* element, const MODULE_VAR& gate) {
  return gate.value == 0.0 ? 0.0 : own_value(element);
}

inline void make_bright(ELEMENT_HEADER* element) {
  element->image_flags |= IMAGE_BRIGHT;
}

// The gear lamps' bands of the gear variable.
inline constexpr double GEAR_DOWN_AND_LOCKED_ABOVE = 16352.0;
inline constexpr double GEAR_IN_TRANSIT_ABOVE = 32.0;

}  // namespace detail

template <auto& element>
double HOST_CALL pass_through(ELEMENT_HEADER* self) {
  return detail::own_value(self);
}

template <auto& element, MODULE_VAR& gate>
double HOST_CALL power_gated(ELEMENT_HEADER* self) {
  return detail::gated_value(self, gate);
}

template <auto& element, MODULE_VAR& gate>
double HOST_CALL power_gated_lit(ELEMENT_HEADER* self) {
  double c = detail::gated_value(self, gate);
  detail::make_bright(self);
  return c;
}

// Green lamp: lit above 16352, dark from above 32 up to 16352.
template <auto& element, MODULE_VAR& gate>
double HOST_CALL gear_down_lamp(ELEMENT_HEADER* self) {
  double c = detail::gated_value(self, gate);
  if (c > detail::GEAR_DOWN_AND_LOCKED_ABOVE) c = 1.0;
  if (c > detail::GEAR_IN_TRANSIT_ABOVE) c = 0.0;
  detail::make_bright(self);
  return c;
}

// Red lamp: lit from above 32 up to 16352, dark above 16352.
template <auto& element, MODULE_VAR& gate>
double HOST_CALL gear_transit_lamp(ELEMENT_HEADER* self) {
  double c = detail::gated_value(self, gate);
  if (c > detail::GEAR_DOWN_AND_LOCKED_ABOVE) c = 0.0;
  if (c > detail::GEAR_IN_TRANSIT_ABOVE) c = 1.0;
  detail::make_bright(self);
  return c;
}

// Oil pressure caution: dark while the watched pressure is above 40.
template <auto& element, MODULE_VAR& gate, MODULE_VAR& watched>
double HOST_CALL oil_caution_lamp(ELEMENT_HEADER* self) {
  double c = detail::gated_value(self, gate);
  detail::make_bright(self);
  return watched.value > 40.0 ? 0.0 : c;
}

// Propeller beta warning: lit while the watched value is above 1.4396,
// whatever the gate. Leaves the image flags alone.
template <auto& element, MODULE_VAR& gate, MODULE_VAR& watched>
double HOST_CALL beta_warning_lamp(ELEMENT_HEADER* self) {
  double c = detail::gated_value(self, gate);
  return watched.value > 1.4396 ? 1.0 : c;
}

}  // namespace frame
