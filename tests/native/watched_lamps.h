// Scenario helper for the gauges whose lamps watch their own variable
// through a module-level record (oil pressure, beta warning): the lamp's own
// record and the watched record hold the same host variable, refreshed at
// different moments, so a test can set them apart.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fake_host.h"
#include "gauge_checker.h"

struct LampsShown {
  std::vector<double> values;   // each lamp's display value, in chain order
  std::vector<uint32_t> flags;  // each lamp's image flags after its rule
};

// One host update with the variables at `own` (pre-update, then each
// element's own record), then the variables move to `watched` and the next
// pre-update refreshes the module-level records (gate and watched) before
// the host refreshes the elements again; then each lamp's rule runs. The
// lamps' flags and own records are put back afterwards.
inline LampsShown lamps_after(const std::string& gauge,
                              std::map<uint32_t, double> own,
                              std::map<uint32_t, double> watched) {
  GAUGEHDR& record = *linkage_of(gauge).gauges[0];
  fake::reset();
  fake::variables = std::move(own);
  fake::update(record);
  fake::variables = std::move(watched);
  record.service(&record, PANEL_SERVICE_PRE_UPDATE, 0);
  LampsShown shown;
  for (ELEMENT_HEADER* e = record.element_list[0]->children[0]; e != nullptr;
       e = e->children ? e->children[0] : nullptr) {
    auto* lamp = reinterpret_cast<ELEMENT_ICON*>(e);
    const uint32_t flags_before = e->image_flags;
    shown.values.push_back(lamp->rule(e));
    shown.flags.push_back(e->image_flags);
    e->image_flags = flags_before;
    lamp->var.value = 0.0;
  }
  return shown;
}
