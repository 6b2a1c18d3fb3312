// The four Windows library-loading calls the sound binding makes, declared
// here so that the frame needs no Windows headers. In a module they are
// KERNEL32's; in the native test build a recording double supplies them.
#pragma once

#include "platform.h"

// A module calls KERNEL32 through its import table directly, not through a
// jump stub of its own.
#ifdef _WIN32
#define LIBRARY_LOADING_CALL __attribute__((dllimport)) HOST_CALL
#else
#define LIBRARY_LOADING_CALL HOST_CALL
#endif

extern "C" {
using LibraryHandle = void*;
using EntryPoint = void*;
LibraryHandle LIBRARY_LOADING_CALL GetModuleHandleA(const char* name);
LibraryHandle LIBRARY_LOADING_CALL LoadLibraryA(const char* name);
EntryPoint LIBRARY_LOADING_CALL GetProcAddress(LibraryHandle library,
                                               const char* name);
int LIBRARY_LOADING_CALL FreeLibrary(LibraryHandle library);
}
