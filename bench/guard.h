// Every call into module code goes through one guard: the crash report and
// time limit of os::ModuleCall while it runs, and a check on return that
// the routine kept the host's calling convention (the callee pops its
// arguments and keeps ebx, esi, edi, ebp, the FPU control word and MXCSR).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace bench {

struct Returned {
  uint32_t eax;  // an integer result
  double st0;    // a floating-point result, for routines that return one
};

// Calls `routine` with 32-bit stdcall `args` (at most three) as the module
// `file`'s `what` (such as "value rule of element 2"); throws ModuleFault
// naming it if it broke the convention (the registers are put back first).
Returned call_module(const void* routine, std::initializer_list<uint32_t> args,
                     bool returns_double, const std::string& file,
                     const std::string& what);

}  // namespace bench
