// The stand-in sound library "GaugeSound", for the bench and the tests.
// Gauges bind it by name and call TerminateSounds at pre-kill; the extra
// export below lets a test program or the bench hear each call.
#pragma once

// Called with the entry point's name at every call into the library.
using GaugeSoundObserver = void (*)(const char* entry_point);

extern "C" {
// Sets (or, with null, clears) the observer.
using GaugeSoundObserveFn = void (*)(GaugeSoundObserver observer);
}
