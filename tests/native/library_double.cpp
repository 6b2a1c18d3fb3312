#include "library_double.h"

#include "fake_host.h"
#include "frame/library_loading.h"
#include "frame/module.h"

namespace fake {

SoundLibrary sound_library;

namespace {

// The double's library handle: any stable non-null address.
LibraryHandle const sound_handle = &sound_library;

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

void reset_sound_binding() {
  sound_library = {};
  frame::sound = {};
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
