// What every module holds besides its chain and mouse list: the exported
// records, the gauge record's fixed values, and the service routine that
// keeps the sound library bound and refreshes the module-level variables.
#pragma once

#include "host.h"

// The host writes its service table here before calling anything.
GAUGE_EXPORT MODULE_IMPORTS ImportTable;

namespace frame {

// The external sound library, bound by name for the gauge's lifetime.
// Module-wide: shared by every instance of the module's gauge.
struct SoundBinding {
  void* library;  // null until bound
  void* play_sound;
  void* stop_sound;
  void* terminate_sounds;
  // Loads of the library this module took with LoadLibraryA and has not
  // released. Pre-kill releases these and no others: a library found
  // already loaded holds a reference of whoever loaded it (the host,
  // another module), which is not this module's to drop.
  uint32_t references;
};
extern SoundBinding sound;

inline constexpr char SOUND_LIBRARY[] = "GaugeSound";

// The sound library's part of each service code.
void bind_sound_on_pre_initialize();
void bind_sound_on_pre_update();
void release_sound_on_pre_kill();

void HOST_CALL module_init();
void HOST_CALL module_deinit();

// The service routine of a gauge whose rules read the module-level records
// `refreshed`, in that (refresh) order. Other service codes, pre-draw
// included, change nothing.
template <MODULE_VAR&... refreshed>
void HOST_CALL service_routine(GAUGEHDR*, int32_t code, uint32_t) {
  switch (code) {
    case PANEL_SERVICE_PRE_INITIALIZE:
      bind_sound_on_pre_initialize();
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      bind_sound_on_pre_update();
      (ImportTable.services->lookup_var(&refreshed), ...);
      break;
    case PANEL_SERVICE_PRE_KILL:
      release_sound_on_pre_kill();
      break;
    default:
      break;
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
