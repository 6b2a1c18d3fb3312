// A gauge module loaded as the host loads it, with its exported records and
// the bounds of its image, for the benchmarks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "frame/host.h"

// Reports a fault in the benchmark's input and exits with status 1.
[[noreturn]] void fail(const std::string& message);

struct LoadedModule {
  std::string path;
  HMODULE module;
  MODULE_LINKAGE* linkage;
  MODULE_IMPORTS* imports;
  uintptr_t start, size;  // the loaded image

  // The record at `address`, which must lie inside the image.
  template <typename T>
  T* at(const void* address, const std::string& what) const {
    auto where = reinterpret_cast<uintptr_t>(address);
    if (where - start >= size || size - (where - start) < sizeof(T))
      fail(path + ": " + what + " lies outside the module");
    return reinterpret_cast<T*>(where);
  }
  const IMAGE_NT_HEADERS32& headers() const;
  GAUGEHDR& gauge() const {
    return *at<GAUGEHDR>(linkage->gauges[0], "the gauge");
  }
};

// Loads the module at `path` and finds its two exports; fails naming the
// path if it cannot.
LoadedModule load_gauge_module(const std::string& path);
