/*
 * Provides a host for tests that logs each service call as text in calls; lookup_var also
 * refreshes the record it is given from variables. install stores the ImportTable, and reset
 * writes these two callbacks into it, so install must come before any reset. update collects the
 * gauge's first-child chain and hands it to the shared stand_in update, with the gauge's own
 * pre-update as its first step.
 */
#include "fake_host.h"

namespace fake {

std::vector<std::string> calls;
stand_in::Variables variables;

namespace {

HostServices services;
MODULE_IMPORTS* module_imports = nullptr;

void HOST_CALL lookup_var(MODULE_VAR* var) {
  calls.push_back("lookup_var " + std::to_string(var->id));
  variables.refresh(*var);
}

void HOST_CALL trigger_key_event(uint32_t event, uint32_t value) {
  calls.push_back("key_event " + std::to_string(event) + " " +
                  std::to_string(value));
}

}  // namespace

void install(MODULE_IMPORTS& imports) { module_imports = &imports; }

void reset() {
  calls.clear();
  variables = {};
  reset_sound_binding();
  stand_in::write_service_table(*module_imports, services, &lookup_var,
                                &trigger_key_event);
}

std::vector<std::string> take_calls() {
  std::vector<std::string> taken;
  // Swapping hands the whole log back and leaves calls empty in a single step.
  taken.swap(calls);
  return taken;
}

void update(GAUGEHDR& gauge) {
  // The chain as the gauges build it: each element's first child is the next.
  std::vector<ELEMENT_HEADER*> chain;
  // Each element's first child is the next one. A null child list, or a null first entry, ends the
  // chain.
  for (ELEMENT_HEADER* element = gauge.element_list[0]; element != nullptr;
       element = element->children ? element->children[0] : nullptr)
    chain.push_back(element);
  stand_in::update(
      chain, variables,
      [&] { gauge.service(&gauge, PANEL_SERVICE_PRE_UPDATE, 0); },
      &stand_in::own_variable, [](ELEMENT_HEADER*) {});
}

}  // namespace fake
