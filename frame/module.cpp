// The parts of a module that are the same in every gauge: its imports
// record, the library entry routine, the module routines and the sound
// library binding.
#include "module.h"

constinit MODULE_IMPORTS ImportTable = {
    .entry_id = 0x0F, .services = nullptr, .end_id = 0, .end_pointer = nullptr};

// The DLL's entry point. There is no C runtime: nothing runs at load.
extern "C" int HOST_CALL gauge_entry(void*, uint32_t, void*) { return 1; }

namespace frame {

constinit SoundBinding sound = {};

void HOST_CALL module_init() {}
void HOST_CALL module_deinit() {}

// Keeps a handle already stored; loads the library only when there is none.
void bind_sound_on_pre_initialize() { bind_sound(sound.library); }

void release_sound_on_pre_kill() {
  bind_sound(GetModuleHandleA(SOUND_LIBRARY));
  if (auto* terminate_sounds = sound_routine<TERMINATE_SOUNDS>())
    terminate_sounds();
  // Only the loads this module took; normally one or none.
  for (; sound.references != 0; --sound.references) FreeLibrary(sound.library);
  // The library may be unloaded now: keep no handle or entry point into it.
  sound = {};
}

}  // namespace frame
