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
    module = LoadLibraryA(path.c_str());
    if (module == nullptr) throw std::runtime_error("cannot load " + path);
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
