// What every module holds besides its chain and mouse list: the exported
// records, the gauge record's fixed values, and the service routine that
// keeps the sound library bound and refreshes the module-level variables.
#pragma once

#include "host.h"
#include "library_loading.h"

// The host writes its service table here before calling anything.
GAUGE_EXPORT MODULE_IMPORTS ImportTable;

namespace frame {

// The sound library's entry points the module binds, each named once (a
// name is stored once in a module, however many routines use it) with the
// type of its routine, in the order SoundBinding keeps them.
enum SoundEntry : uint32_t {
  PLAY_SOUND,
  STOP_SOUND,
  TERMINATE_SOUNDS,
  SOUND_ENTRIES
};
// Each name an inline array, stored once in a module however many source
// files bind the library (a string literal would be stored by each).
inline constexpr char PLAY_SOUND_NAME[] = "GaugePlaySound";
inline constexpr char STOP_SOUND_NAME[] = "GaugeStopSound";
inline constexpr char TERMINATE_SOUNDS_NAME[] = "TerminateSounds";
inline constexpr const char* SOUND_ENTRY_NAMES[SOUND_ENTRIES] = {
    PLAY_SOUND_NAME, STOP_SOUND_NAME, TERMINATE_SOUNDS_NAME};
template <SoundEntry>
struct SoundRoutine;
template <>
struct SoundRoutine<PLAY_SOUND> {
  using type = int HOST_CALL(const char*, int, int);
};
template <>
struct SoundRoutine<STOP_SOUND> {
  using type = int HOST_CALL(const char*);
};
template <>
struct SoundRoutine<TERMINATE_SOUNDS> {
  using type = void HOST_CALL();
};

inline constexpr char SOUND_LIBRARY[] = "GaugeSound";

// The external sound library, bound by name for the gauge's lifetime.
// Module-wide: shared by every instance of the module's gauge.
struct SoundBinding {
  void* library;                           // null until bound
  EntryPoint entry_points[SOUND_ENTRIES];  // by SoundEntry; null if absent
  // Loads of the library this module took with LoadLibraryA and has not
  // released. Pre-kill releases these and no others: a library found
  // already loaded holds a reference of whoever loaded it (the host,
  // another module), which is not this module's to drop.
  uint32_t references;
};
extern SoundBinding sound;

// The bound entry point, typed; null if the library lacks it or is unbound.
template <SoundEntry entry>
auto* sound_routine() {
  return reinterpret_cast<typename SoundRoutine<entry>::type*>(
      sound.entry_points[entry]);
}

// Loads the library, counting the load this module then holds.
inline void* load_sound_library() {
  void* library = LoadLibraryA(SOUND_LIBRARY);
  if (library != nullptr) ++sound.references;
  return library;
}

// Binds the library `found` loaded, else loads it, and resolves its entry
// points afresh. With no library there is nothing to resolve: the loader,
// asked with a null handle, would search the host's own program instead.
// Inlined into the pre-update path, which runs on every update; the handle
// is read back from `sound` for each lookup rather than kept in a register
// that the service routine would save and restore on every call.
[[gnu::always_inline]] inline void bind_sound(void* found) {
  sound.library = found != nullptr ? found : load_sound_library();
  if (sound.library == nullptr) {
    for (EntryPoint& entry_point : sound.entry_points) entry_point = nullptr;
    return;
  }
  for (uint32_t entry = 0; entry < SOUND_ENTRIES; ++entry)
    sound.entry_points[entry] =
        GetProcAddress(sound.library, SOUND_ENTRY_NAMES[entry]);
}

// The sound library's part of the two rarer service codes, out of line.
// Pre-initialise keeps a handle already stored; pre-kill binds as pre-update
// does, stops the sounds and releases the loads this module took.
void bind_sound_on_pre_initialize();
void release_sound_on_pre_kill();

void HOST_CALL module_init();
void HOST_CALL module_deinit();

// The service routine of a gauge whose rules read the module-level records
// `refreshed`, in that (refresh) order. Other service codes, pre-draw
// included, change nothing.
template <MODULE_VAR&... refreshed>
void HOST_CALL service_routine(GAUGEHDR*, int32_t code, uint32_t) {
  if (code == PANEL_SERVICE_PRE_UPDATE) {
    // The library found loaded, so that one that appears later is bound at
    // the next update; else loaded.
    bind_sound(GetModuleHandleA(SOUND_LIBRARY));
    // The host writes its table before its first call and never moves it:
    // read once for every refresh.
    [[maybe_unused]] HostServices* host = ImportTable.services;
    (host->lookup_var(&refreshed), ...);
  } else if (code == PANEL_SERVICE_PRE_INITIALIZE) {
    bind_sound_on_pre_initialize();
  } else if (code == PANEL_SERVICE_PRE_KILL) {
    release_sound_on_pre_kill();
  }
}

constexpr GAUGEHDR gauge_record(const char* name, ELEMENT_HEADER** root_list,
                                MOUSERECT* mouse_list, ServiceRoutine service) {
  return {.version = 800,
          .name = name,
          .element_list = root_list,
          .host_12 = {},
          .size_x_mm = 100,
          .host_48 = {},
          .mouse_list = mouse_list,
          .service = service};
}

constexpr MODULE_LINKAGE linkage(GAUGEHDR& gauge) {
  return {.module_id = 0x13,
          .init = &module_init,
          .deinit = &module_deinit,
          .flags = 0,
          .priority = 0,
          .version = 0x800,
          .gauges = {&gauge, nullptr}};
}

}  // namespace frame

// Defines the gauge's exported `Linkage` record, leading to `gauge`.
#define GAUGE_LINKAGE(gauge)           \
  GAUGE_EXPORT MODULE_LINKAGE Linkage; \
  constinit MODULE_LINKAGE Linkage = frame::linkage(gauge)
