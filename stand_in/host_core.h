// What every stand-in host does alike: the bench's GaugeHost and the tests'
// fake host (natively and under Wine) answer a module from one variable
// store, give it one service table and refresh its elements in one walk.
// Each keeps its own extras on its side: the bench its trace, guarded calls
// and checks that records lie inside the module; the fake host its call log.
#pragma once

#include <cstdint>
#include <map>

#include "frame/host.h"

namespace stand_in {

// The simulation's variables by id, as a stand-in plays them; unset ones
// read `unset`.
struct Variables {
  std::map<uint32_t, double> values;
  double unset = 0.0;
  double get(uint32_t id) const {
    auto found = values.find(id);
    return found == values.end() ? unset : found->second;
  }
  // What the host writes into a variable record, answering lookup_var and
  // before an element's value rule: the value of the record's id.
  void refresh(MODULE_VAR& var) const { var.value = get(var.id); }
};

// Fills `table` with the two services the gauges call, every other entry
// zero, and writes it into the module's ImportTable, as the host does before
// its first call into the module. The table must outlive the module's use.
void write_service_table(MODULE_IMPORTS& imports, HostServices& table,
                         LookupVar lookup_var,
                         TriggerKeyEvent trigger_key_event);

// An element's own variable record, which the host refreshes before calling
// its value rule; null for a static image, which has neither.
inline MODULE_VAR* own_variable(ELEMENT_HEADER* element) {
  return element->kind == ELEMENT_KIND_STATIC_IMAGE ? nullptr
                                                    : &element_var(element);
}

// One update up to the value rules, in the host's order: `pre_update()`
// (the service routine with PANEL_SERVICE_PRE_UPDATE), then for each of
// `elements` in drawing order that has a variable record (`var_of(element)`,
// null for none), that record refreshed from `variables` and `then(element)`,
// where the bench calls the element's value rule.
template <typename Elements, typename PreUpdate, typename VarOf, typename Then>
void update(Elements& elements, const Variables& variables,
            PreUpdate pre_update, VarOf var_of, Then then) {
  pre_update();
  for (auto& element : elements) {
    MODULE_VAR* var = var_of(element);
    if (var == nullptr) continue;
    variables.refresh(*var);
    then(element);
  }
}

}  // namespace stand_in
