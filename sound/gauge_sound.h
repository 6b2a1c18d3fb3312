// The stand-in sound library "GaugeSound", for the bench and the tests.
// Gauges bind it by name and call TerminateSounds at pre-kill; the two
// extra exports below let a test program or the bench see those calls.
#pragma once

#include <cstdint>

struct GaugeSoundCalls {
  uint32_t play_sound;
  uint32_t stop_sound;
  uint32_t terminate_sounds;
};

// Called with the entry point's name at every call into the library.
using GaugeSoundObserver = void (*)(const char* entry_point);

extern "C" {
// The counts since the library was loaded.
using GaugeSoundCallsFn = GaugeSoundCalls* (*)();
// Sets (or, with null, clears) the observer.
using GaugeSoundObserveFn = void (*)(GaugeSoundObserver observer);
}
