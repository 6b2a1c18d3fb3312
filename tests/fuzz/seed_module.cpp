// The smallest module worth fuzzing the PE reader with: both exports, one
// import from KERNEL32, relocations and one bitmap resource. Built once by
// make_seeds.sh; the result is committed as seeds/pe/module.gau.
#include <windows.h>

extern "C" {
__declspec(dllexport) void* Linkage[4] = {nullptr, nullptr, nullptr,
                                          reinterpret_cast<void*>(&Linkage)};
__declspec(dllexport) void* ImportTable[4] = {};
BOOL WINAPI Entry(HINSTANCE, DWORD, LPVOID) {
  return LoadLibraryA("GaugeSound") != nullptr || true;
}
}
