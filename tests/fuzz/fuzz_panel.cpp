// The panel file reader on any text.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "bench/error.h"
#include "bench/panel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  // Only BenchError is caught, so any other exception thrown by read_panel escapes and ends the
  // run as a crash the fuzzer reports.
  try {
    bench::read_panel(in, "fuzz.cfg", "Window00");
  } catch (const bench::BenchError&) {
  }
  return 0;
}
