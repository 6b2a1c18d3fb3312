// The four Windows library-loading calls the sound binding makes, declared
// here so that the frame needs no Windows headers. In a module they are
// KERNEL32's; in the native test build a recording double supplies them.
#pragma once

#include "platform.h"

extern "C" {
using LibraryHandle = void*;
using EntryPoint = void*;
LibraryHandle HOST_CALL GetModuleHandleA(const char* name);
LibraryHandle HOST_CALL LoadLibraryA(const char* name);
EntryPoint HOST_CALL GetProcAddress(LibraryHandle library, const char* name);
int HOST_CALL FreeLibrary(LibraryHandle library);
}
