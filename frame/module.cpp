// The parts of a module that are the same in every gauge: its imports
// record, the library entry routine, the module routines and the sound
// library binding.
#include "module.h"

#include "library_loading.h"

constinit MODULE_IMPORTS ImportTable = {
    .entry_id = 0x0F, .services = nullptr, .end_id = 0, .end_pointer = nullptr};

// The DLL's entry point. There is no C runtime: nothing runs at load.
extern "C" int HOST_CALL gauge_entry(void*, uint32_t, void*) { return 1; }

namespace frame {

constinit SoundBinding sound = {};

void HOST_CALL module_init() {}
void HOST_CALL module_deinit() {}

namespace {

// With no library there is nothing to resolve: the loader, asked with a null
// handle, would search the host's own program instead.
void resolve_entry_points() {
  if (sound.library == nullptr) {
    sound.play_sound = sound.stop_sound = sound.terminate_sounds = nullptr;
    return;
  }
  sound.play_sound = GetProcAddress(sound.library, "GaugePlaySound");
  sound.stop_sound = GetProcAddress(sound.library, "GaugeStopSound");
  sound.terminate_sounds = GetProcAddress(sound.library, "TerminateSounds");
}

// Loads the library, counting the reference this module then holds.
void* load_library() {
  void* library = LoadLibraryA(SOUND_LIBRARY);
  if (library != nullptr) ++sound.references;
  return library;
}

// Takes the library if something already loaded it, else loads it; so a
// library that appears later is bound at the next update.
void fetch_library() {
  sound.library = GetModuleHandleA(SOUND_LIBRARY);
  if (sound.library == nullptr) sound.library = load_library();
}

}  // namespace

void bind_sound_on_pre_initialize() {
  if (sound.library == nullptr) sound.library = load_library();
  resolve_entry_points();
}

void bind_sound_on_pre_update() {
  fetch_library();
  resolve_entry_points();
}

void release_sound_on_pre_kill() {
  fetch_library();
  resolve_entry_points();
  if (sound.terminate_sounds != nullptr)
    reinterpret_cast<void(HOST_CALL*)()>(sound.terminate_sounds)();
  for (; sound.references != 0; --sound.references) FreeLibrary(sound.library);
  // The library may be unloaded now: keep no handle or entry point into it.
  sound = {};
}

}  // namespace frame
