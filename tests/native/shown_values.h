// What a gauge's overlays show after one host update, for scenario tests
// that look at several elements of one gauge together.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"
#include "gauge_checker.h"

// Runs one host update of `gauge` with the host's `variables` (unset ones
// read 0), then each overlay's value rule in chain order.
inline std::vector<double> shown_values(const std::string& gauge,
                                        std::map<uint32_t, double> variables) {
  GAUGEHDR& record = *linkage_of(gauge).gauges[0];
  fake::reset();
  fake::variables = std::move(variables);
  fake::update(record);
  std::vector<double> shown;
  for (ELEMENT_HEADER* e = record.element_list[0]->children[0]; e != nullptr;
       e = e->children ? e->children[0] : nullptr)
    shown.push_back(reinterpret_cast<ELEMENT_ICON*>(e)->rule(e));
  return shown;
}
