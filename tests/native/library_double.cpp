/*
 * Fakes Windows library loading for the sound library: GetModuleHandleA, LoadLibraryA,
 * GetProcAddress and FreeLibrary log into fake::calls and read or update the shared sound_library
 * state. LoadLibraryA succeeds only for frame::SOUND_LIBRARY while it is installed, and each
 * success adds one load. GetModuleHandleA finds the library only while the load count is above
 * zero, and FreeLibrary takes one load away. GetProcAddress hands out the three logging entry
 * points.
 */
#include "library_double.h"

#include "fake_host.h"
#include "frame/library_loading.h"
#include "frame/module.h"

namespace fake {

// The state that tests set up and then check: whether the library is installed, which entry points
// are missing, the load count and the terminate count.
SoundLibrary sound_library;

namespace {

// The double's library handle: any stable non-null address.
LibraryHandle const sound_handle = &sound_library;

// Counts its calls so that tests can check that a kill stops the sounds exactly once.
void HOST_CALL terminate_sounds() {
  calls.push_back("TerminateSounds");
  ++sound_library.terminate_calls;
}
void HOST_CALL play_sound() { calls.push_back("GaugePlaySound"); }
void HOST_CALL stop_sound() { calls.push_back("GaugeStopSound"); }

// An exact, case-sensitive match of the whole name; name must not be null.
bool is_sound_library(const char* name) {
  return std::string(name) == frame::SOUND_LIBRARY;
}

// The double's entry points, by frame::SoundEntry.
const EntryPoint entry_points[frame::SOUND_ENTRIES] = {
    reinterpret_cast<EntryPoint>(&play_sound),
    reinterpret_cast<EntryPoint>(&stop_sound),
    reinterpret_cast<EntryPoint>(&terminate_sounds)};

}  // namespace

// Brings back the default library (installed, nothing missing, no loads) and clears frame::sound,
// so the next test starts unbound.
void reset_sound_binding() {
  sound_library = {};
  frame::sound = {};
}

}  // namespace fake

// Library loading as the module sees it (KERNEL32 in a real module).
extern "C" {

// Adds no load, as a lookup of an already loaded library does; it finds the library only while
// some load is held.
LibraryHandle HOST_CALL GetModuleHandleA(const char* name) {
  fake::calls.push_back(std::string("GetModuleHandleA ") + name);
  return fake::is_sound_library(name) && fake::sound_library.loads > 0
             ? fake::sound_handle
             : nullptr;
}

// Fails for any other name or while the library is not installed; each success adds one load,
// which FreeLibrary must undo.
LibraryHandle HOST_CALL LoadLibraryA(const char* name) {
  fake::calls.push_back(std::string("LoadLibraryA ") + name);
  if (!fake::is_sound_library(name) || !fake::sound_library.installed)
    return nullptr;
  ++fake::sound_library.loads;
  return fake::sound_handle;
}

// Fails for a foreign handle, an unloaded library or a name listed as missing.
EntryPoint HOST_CALL GetProcAddress(LibraryHandle library, const char* name) {
  fake::calls.push_back(std::string("GetProcAddress ") + name);
  if (library != fake::sound_handle || fake::sound_library.loads <= 0 ||
      fake::sound_library.missing_entry_points.count(name))
    return nullptr;
  // The index that matches SOUND_ENTRY_NAMES selects from entry_points, so both must keep the
  // frame::SoundEntry order; an unknown name falls through to null.
  for (uint32_t entry = 0; entry < frame::SOUND_ENTRIES; ++entry)
    if (std::string(name) == frame::SOUND_ENTRY_NAMES[entry])
      return fake::entry_points[entry];
  return nullptr;
}

int HOST_CALL FreeLibrary(LibraryHandle library) {
  fake::calls.push_back("FreeLibrary");
  // Returns 0 for a foreign handle or when nothing is loaded, so the count never goes below zero.
  if (library != fake::sound_handle || fake::sound_library.loads <= 0) return 0;
  --fake::sound_library.loads;
  return 1;
}
}
