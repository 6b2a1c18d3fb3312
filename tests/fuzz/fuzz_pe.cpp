// The PE reader on any bytes: a message or a checked file, never a fault.
#include <cstddef>
#include <cstdint>

#include "bench/error.h"
#include "bench/pe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    bench::PeFile file = bench::read_pe({data, size}, "fuzz.gau");
    // What the bench then reads through these must lie in the copy.
    for (const auto& [id, bitmap] : file.bitmaps)
      if (uint64_t(bitmap.rva) + bitmap.size > file.image.size())
        __builtin_trap();
    for (const bench::PeExport& entry : file.exports)
      if (entry.rva >= file.image.size()) __builtin_trap();
  } catch (const bench::BenchError&) {
  }
  return 0;
}
