// A minimal host for native tests: a service table that records every call,
// host variable values by id, and a double of Windows library loading that
// can play a missing sound library, a missing entry point, and a library
// that appears later.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/host.h"

namespace fake {

// Every call the module makes to the host or to library loading, in order,
// e.g. "lookup_var 364", "key_event 65570 0", "LoadLibraryA GaugeSound",
// "GetProcAddress TerminateSounds", "TerminateSounds", "FreeLibrary".
extern std::vector<std::string> calls;

// Host variables: lookup_var copies the value of the record's id into it.
extern std::map<uint32_t, double> variables;

// The sound library as the library-loading double plays it.
struct SoundLibrary {
  bool installed = true;  // LoadLibraryA can find it
  std::set<std::string> missing_entry_points;
  int loads = 0;  // current load count; loaded while above zero
  int terminate_calls = 0;
};
extern SoundLibrary sound_library;

// Clears the call log, the variables and the library double, resets the
// module's sound binding, and writes this host's service table into
// ImportTable as the host does before its first call.
void reset();

// The calls logged since the last `take_calls`, which empties the log.
std::vector<std::string> take_calls();

// Runs one host update of a gauge: pre-update, then the refresh of every
// element variable from `variables`. Clears nothing.
void update(GAUGEHDR& gauge);

}  // namespace fake
