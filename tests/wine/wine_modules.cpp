// Under Wine the tests drive the real modules: each <gauge>.gau is loaded
// from the modules folder as the host loads it, and its exported records
// are found by name.
#include "wine_modules.h"

#include <windows.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "../native/fake_host.h"
#include "../native/gauge_checker.h"

namespace {

std::string folder_from(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0')
    throw std::runtime_error(std::string(variable) + " is not set");
  return value;
}

// Takes the address range a module asks to be loaded at, so that the loader
// must place it elsewhere and apply its base relocations. Returns it.
void* take_preferred_address(const std::string& path) {
  HMODULE as_data =
      LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (as_data == nullptr) throw std::runtime_error("cannot map " + path);
  auto* base = reinterpret_cast<const BYTE*>(
      reinterpret_cast<uintptr_t>(as_data) & ~uintptr_t{3});
  auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  void* preferred =
      reinterpret_cast<void*>(uintptr_t{headers->OptionalHeader.ImageBase});
  SIZE_T size = headers->OptionalHeader.SizeOfImage;
  FreeLibrary(as_data);
  if (VirtualAlloc(preferred, size, MEM_RESERVE, PAGE_NOACCESS) == nullptr)
    throw std::runtime_error("cannot reserve the address of " + path);
  return preferred;
}

}  // namespace

HMODULE load_module(const std::string& gauge) {
  static std::map<std::string, HMODULE> loaded;
  static bool sound_folder_set = false;
  if (!sound_folder_set) {
    // Where the stand-in sound library lies, if this run wants one.
    if (const char* sound = std::getenv("GAUGE_SOUND_DIR"))
      SetDllDirectoryA(sound);
    sound_folder_set = true;
  }
  HMODULE& module = loaded[gauge];
  if (module == nullptr) {
    std::string path = folder_from("GAUGE_MODULES_DIR") + "\\" + gauge + ".gau";
    void* taken = std::getenv("GAUGE_MODULES_AWAY") != nullptr
                      ? take_preferred_address(path)
                      : nullptr;
    module = LoadLibraryA(path.c_str());
    if (module == nullptr) throw std::runtime_error("cannot load " + path);
    if (module == taken) throw std::runtime_error(path + " was not relocated");
  }
  return module;
}

MODULE_LINKAGE& linkage_of(const std::string& gauge) {
  HMODULE module = load_module(gauge);
  auto* linkage = reinterpret_cast<MODULE_LINKAGE*>(
      reinterpret_cast<void*>(GetProcAddress(module, "Linkage")));
  auto* imports = reinterpret_cast<MODULE_IMPORTS*>(
      reinterpret_cast<void*>(GetProcAddress(module, "ImportTable")));
  if (linkage == nullptr || imports == nullptr)
    throw std::runtime_error(gauge + ".gau lacks Linkage or ImportTable");
  fake::install(*imports);
  return *linkage;
}

// The real module's sound binding is its own; nothing to reset here.
void fake::reset_sound_binding() {}
