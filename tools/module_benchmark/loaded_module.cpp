/*
 * Loads a gauge module through the system loader and records its two exports and image bounds.
 * start and size are set before at runs, because at checks records against them.
 */
#include "loaded_module.h"

#include <cstdio>
#include <cstdlib>

// Writes the message to stderr and exits with status 1.
void fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(1);
}

const IMAGE_NT_HEADERS32& LoadedModule::headers() const {
  // The loader has checked the headers of an image it loaded.
  auto* base = reinterpret_cast<const BYTE*>(module);
  // e_lfanew gives the offset of the NT headers from the image base.
  return *reinterpret_cast<const IMAGE_NT_HEADERS32*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
}

LoadedModule load_gauge_module(const std::string& path) {
  LoadedModule loaded{};
  loaded.path = path;
  loaded.module = LoadLibraryA(path.c_str());
  if (loaded.module == nullptr) fail(path + ": cannot load");
  loaded.linkage = reinterpret_cast<MODULE_LINKAGE*>(
      reinterpret_cast<void*>(GetProcAddress(loaded.module, "Linkage")));
  loaded.imports = reinterpret_cast<MODULE_IMPORTS*>(
      reinterpret_cast<void*>(GetProcAddress(loaded.module, "ImportTable")));
  if (loaded.linkage == nullptr || loaded.imports == nullptr)
    fail(path + ": no Linkage or ImportTable export");
  loaded.start = reinterpret_cast<uintptr_t>(loaded.module);
  loaded.size = loaded.headers().OptionalHeader.SizeOfImage;
  // Both export records must lie wholly inside the image, or the load fails.
  loaded.at<MODULE_LINKAGE>(loaded.linkage, "Linkage");
  loaded.at<MODULE_IMPORTS>(loaded.imports, "ImportTable");
  return loaded;
}
