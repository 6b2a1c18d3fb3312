// The bitmap decoder on any bytes, as a module's resource may hold them.
#include <cstddef>
#include <cstdint>

#include "bench/error.h"
#include "bench/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    bench::Image image = bench::decode_dib({data, size}, "fuzz");
    if (image.pixels.size() != size_t(image.width) * image.height)
      __builtin_trap();
  } catch (const bench::BenchError&) {
  }
  return 0;
}
