// What a gauge's overlays show after a host update, for scenario tests that
// look at several elements of one gauge together.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"
#include "gauge_checker.h"

struct Shown {
  std::vector<double> values;   // each overlay's display value, in chain order
  std::vector<uint32_t> flags;  // each overlay's image flags after its rule
};

// One host update of `gauge` with the host's `variables` (unset ones read 0):
// pre-update, then each element's own record. With `watched`, the variables
// then move there and the next pre-update refreshes the module-level records
// (gate, and the records some lamps watch their own variable through) before
// the host refreshes the elements again: a lamp's own record and its watched
// record hold the same host variable, refreshed at different moments, so a
// test can set them apart. Then each overlay's rule runs in chain order; the
// flags and own records are put back afterwards.
inline Shown shown_after(
    const std::string& gauge, std::map<uint32_t, double> variables,
    std::optional<std::map<uint32_t, double>> watched = std::nullopt) {
  GAUGEHDR& record = *linkage_of(gauge).gauges[0];
  fake::reset();
  fake::variables.values = std::move(variables);
  fake::update(record);
  if (watched) {
    fake::variables.values = std::move(*watched);
    record.service(&record, PANEL_SERVICE_PRE_UPDATE, 0);
  }
  Shown shown;
  for (ELEMENT_HEADER* e = record.element_list[0]->children[0]; e != nullptr;
       e = e->children ? e->children[0] : nullptr) {
    const uint32_t flags_before = e->image_flags;
    const double own_before = element_var(e).value;
    shown.values.push_back(rule_of(e)(e));
    shown.flags.push_back(e->image_flags);
    e->image_flags = flags_before;
    element_var(e).value = own_before;
  }
  return shown;
}

// The display values alone, after one host update with `variables`.
inline std::vector<double> shown_values(const std::string& gauge,
                                        std::map<uint32_t, double> variables) {
  return shown_after(gauge, std::move(variables)).values;
}
