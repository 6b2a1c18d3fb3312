// Counts the machine instructions a routine runs inside one module image, by
// single-stepping: the trap flag raises a single-step exception after every
// instruction, and a vectored handler counts those whose next instruction
// lies in the image. Calls the module makes out of its image (the host's
// services, KERNEL32) run unstepped, so only the module's own code counts.
#pragma once

#include <windows.h>

#include <cstdint>

namespace step_counter {

// Installs the handler once. Afterwards a fault while counting ends the
// process with a message naming `what` (see count_in).
void install();

// Makes the module's calls to KERNEL32 go through wrappers that stop the
// stepping while KERNEL32 runs: Wine's loader is not stepped.
void unstep_imports(HMODULE module);

// Runs `call` with the trap flag set and returns how many instructions ran
// inside `module`'s image. `what` names the routine for a crash report.
template <typename Call>
uint32_t count_in(HMODULE module, const char* what, Call call);

// Pauses the stepping for the life of the object: for host code that a
// module calls.
class Unstepped {
 public:
  Unstepped();
  ~Unstepped();
  Unstepped(const Unstepped&) = delete;
  Unstepped& operator=(const Unstepped&) = delete;

 private:
  bool was_stepping_;
};

// The parts of count_in that do not depend on the call.
void begin(HMODULE module, const char* what);
uint32_t end();

template <typename Call>
uint32_t count_in(HMODULE module, const char* what, Call call) {
  begin(module, what);
  call();
  return end();
}

}  // namespace step_counter
