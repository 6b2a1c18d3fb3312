// Errors the bench reports: every bad input ends in one BenchError whose
// message names the file, line or record at fault.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bench {

struct BenchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// printf-style formatting into a std::string.
std::string format(const char* pattern, ...)
    __attribute__((format(gnu_printf, 1, 2)));

// "0x1300": ids and events as the gauge authors write them.
std::string hex(uint32_t value);

// Parses a whole string as a number; false on anything left over.
bool parse_double(const std::string& text, double* value);
bool parse_int(const std::string& text, long long* value);

}  // namespace bench
