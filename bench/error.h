// Errors the bench reports: every bad input ends in one BenchError whose
// message names the file, line or record at fault.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

namespace bench {

struct BenchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A module routine that returned but broke the host's calling convention:
// reported as the module's fault (exit status 3), not as bad input.
struct ModuleFault : BenchError {
  using BenchError::BenchError;
};

// A word from a file or command line quoted in a message, cut short so that
// a huge or binary word cannot flood the message.
std::string quote(const std::string& word);

// Lines of panel files and scripts are far shorter; a longer one is refused.
inline constexpr size_t MAX_LINE = 4096;
std::string line_too_long(const std::string& where);
// Reads one line, but never more than MAX_LINE + 1 characters of it: a file
// with no line ends (a device, a binary) cannot fill the memory.
bool get_line(std::istream& in, std::string& line);

// printf-style formatting into a std::string.
// (gnu_printf: mingw's checks would otherwise follow the Windows runtime's
// printf; clang, building the fuzz targets, knows only printf.)
#if defined(__clang__)
#define BENCH_PRINTF printf
#else
#define BENCH_PRINTF gnu_printf
#endif
std::string format(const char* pattern, ...)
    __attribute__((format(BENCH_PRINTF, 1, 2)));

// "0x1300": ids and events as the gauge authors write them.
std::string hex(uint32_t value);

// Parses a whole string as a number; false on anything left over.
bool parse_double(const std::string& text, double* value);
bool parse_int(const std::string& text, long long* value);

}  // namespace bench
