#include "fake_host.h"

#include "frame/chain.h"
#include "frame/module.h"

namespace fake {

std::vector<std::string> calls;
std::map<uint32_t, double> variables;
SoundLibrary sound_library;

namespace {

HostServices services;

// The double's library handle: any stable non-null address.
LibraryHandle const sound_handle = &sound_library;

void HOST_CALL lookup_var(MODULE_VAR* var) {
  calls.push_back("lookup_var " + std::to_string(var->id));
  auto found = variables.find(var->id);
  var->value = found != variables.end() ? found->second : 0.0;
}

void HOST_CALL trigger_key_event(uint32_t event, uint32_t value) {
  calls.push_back("key_event " + std::to_string(event) + " " +
                  std::to_string(value));
}

void HOST_CALL terminate_sounds() {
  calls.push_back("TerminateSounds");
  ++sound_library.terminate_calls;
}
void HOST_CALL play_sound() { calls.push_back("GaugePlaySound"); }
void HOST_CALL stop_sound() { calls.push_back("GaugeStopSound"); }

bool is_sound_library(const char* name) {
  return std::string(name) == "GaugeSound";
}

}  // namespace

void reset() {
  calls.clear();
  variables.clear();
  sound_library = {};
  frame::sound = {};
  services = {};
  services.lookup_var = &lookup_var;
  services.trigger_key_event = &trigger_key_event;
  ImportTable.services = &services;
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
    auto* var = &reinterpret_cast<ELEMENT_ICON*>(element)->var;
    auto found = variables.find(var->id);
    var->value = found != variables.end() ? found->second : 0.0;
  }
}

}  // namespace fake

// Library loading as the module sees it (KERNEL32 in a real module).
extern "C" {

LibraryHandle HOST_CALL GetModuleHandleA(const char* name) {
  fake::calls.push_back(std::string("GetModuleHandleA ") + name);
  return fake::is_sound_library(name) && fake::sound_library.loads > 0
             ? fake::sound_handle
             : nullptr;
}

LibraryHandle HOST_CALL LoadLibraryA(const char* name) {
  fake::calls.push_back(std::string("LoadLibraryA ") + name);
  if (!fake::is_sound_library(name) || !fake::sound_library.installed)
    return nullptr;
  ++fake::sound_library.loads;
  return fake::sound_handle;
}

EntryPoint HOST_CALL GetProcAddress(LibraryHandle library, const char* name) {
  fake::calls.push_back(std::string("GetProcAddress ") + name);
  if (library != fake::sound_handle || fake::sound_library.loads <= 0 ||
      fake::sound_library.missing_entry_points.count(name))
    return nullptr;
  std::string entry(name);
  if (entry == "TerminateSounds")
    return reinterpret_cast<EntryPoint>(&fake::terminate_sounds);
  if (entry == "GaugePlaySound")
    return reinterpret_cast<EntryPoint>(&fake::play_sound);
  if (entry == "GaugeStopSound")
    return reinterpret_cast<EntryPoint>(&fake::stop_sound);
  return nullptr;
}

int HOST_CALL FreeLibrary(LibraryHandle library) {
  fake::calls.push_back("FreeLibrary");
  if (library != fake::sound_handle || fake::sound_library.loads <= 0) return 0;
  --fake::sound_library.loads;
  return 1;
}
}
