// The smallest module worth fuzzing the PE reader with: both exports, one
// import from KERNEL32, relocations and one bitmap resource. Built once by
// make_seeds.sh; the result is committed as seeds/pe/module.gau.
#include "frame/module.h"

extern "C" {
__declspec(dllexport) void* Linkage[4] = {nullptr, nullptr, nullptr,
                                          reinterpret_cast<void*>(&Linkage)};
__declspec(dllexport) MODULE_IMPORTS ImportTable = {};
int HOST_CALL Entry(void*, uint32_t, void*) {
  return LoadLibraryA(frame::SOUND_LIBRARY) != nullptr || true;
}
}
