// A minimal host for tests: a service table that records every call and
// host variable values by id, on the host core the bench shares
// (stand_in/host_core.h). The same host drives the gauges natively and,
// under Wine, the real modules.
#pragma once

#include <string>
#include <vector>

#include "frame/host.h"
#include "stand_in/host_core.h"

namespace fake {

// Every call the module makes to the host, in order ("lookup_var 364",
// "key_event 65570 0"); natively also to library loading and the sound
// library ("LoadLibraryA GaugeSound", "TerminateSounds", "FreeLibrary").
extern std::vector<std::string> calls;

// Host variables: lookup_var copies the value of the record's id into it;
// unset ones read 0.
extern stand_in::Variables variables;

// Makes `imports` the module's ImportTable that `reset` fills.
void install(MODULE_IMPORTS& imports);

// Clears the call log and the variables, and writes this host's service
// table into the installed ImportTable as the host does before its first
// call. Natively it also resets the sound binding and the library double.
void reset();

// Defined by the environment: natively by the library double, under Wine
// as nothing (the real module's binding is its own).
void reset_sound_binding();

// The calls logged since the last `take_calls`, which empties the log.
std::vector<std::string> take_calls();

// Runs one host update of a gauge: pre-update, then the refresh of every
// element variable from `variables`. Clears nothing.
void update(GAUGEHDR& gauge);

}  // namespace fake
