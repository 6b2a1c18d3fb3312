#include "fake_host.h"

namespace fake {

std::vector<std::string> calls;
std::map<uint32_t, double> variables;

namespace {

HostServices services;
MODULE_IMPORTS* module_imports = nullptr;

void HOST_CALL lookup_var(MODULE_VAR* var) {
  calls.push_back("lookup_var " + std::to_string(var->id));
  auto found = variables.find(var->id);
  var->value = found != variables.end() ? found->second : 0.0;
}

void HOST_CALL trigger_key_event(uint32_t event, uint32_t value) {
  calls.push_back("key_event " + std::to_string(event) + " " +
                  std::to_string(value));
}

}  // namespace

void install(MODULE_IMPORTS& imports) { module_imports = &imports; }

void reset() {
  calls.clear();
  variables.clear();
  reset_sound_binding();
  services = {};
  services.lookup_var = &lookup_var;
  services.trigger_key_event = &trigger_key_event;
  module_imports->services = &services;
}

std::vector<std::string> take_calls() {
  std::vector<std::string> taken;
  taken.swap(calls);
  return taken;
}

void update(GAUGEHDR& gauge) {
  gauge.service(&gauge, PANEL_SERVICE_PRE_UPDATE, 0);
  for (ELEMENT_HEADER* element = gauge.element_list[0]; element != nullptr;
       element = element->children ? element->children[0] : nullptr) {
    if (element->kind == ELEMENT_KIND_STATIC_IMAGE) continue;
    MODULE_VAR& var = element_var(element);
    auto found = variables.find(var.id);
    var.value = found != variables.end() ? found->second : 0.0;
  }
}

}  // namespace fake
