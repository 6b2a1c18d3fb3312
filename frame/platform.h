// Platform words, spelled once: the host's calling convention and the
// export of a module's records.
#pragma once

// Every routine the host calls, and every host service, uses the 32-bit
// Windows stdcall convention. The native test build (32-bit Linux) uses the
// same convention so that the same code is tested.
#define HOST_CALL __attribute__((stdcall))

// Declares an exported record; its definition follows without the macro.
#ifdef _WIN32
// Exports carry C names so that the module's .def file can name them.
#define GAUGE_EXPORT extern "C"
#else
// Natively, several gauges link into one test program: each keeps its
// exported records in its own namespace.
#define GAUGE_EXPORT extern
#endif
