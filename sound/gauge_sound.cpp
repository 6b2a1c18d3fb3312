#include "gauge_sound.h"

namespace {
GaugeSoundObserver observer = nullptr;

void seen(const char* entry_point) {
  if (observer != nullptr) observer(entry_point);
}
}  // namespace

// The library's own entry points. A real sound library would play and stop
// sounds; nothing in the gauges calls these two.
extern "C" __attribute__((stdcall)) int GaugePlaySound(const char*, int, int) {
  seen("GaugePlaySound");
  return 0;
}

extern "C" __attribute__((stdcall)) int GaugeStopSound(const char*) {
  seen("GaugeStopSound");
  return 0;
}

extern "C" __attribute__((stdcall)) void TerminateSounds() {
  seen("TerminateSounds");
}

extern "C" void GaugeSoundObserve(GaugeSoundObserver new_observer) {
  observer = new_observer;
}
