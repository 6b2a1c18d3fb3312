// The parts of a 32-bit Windows image's headers the bench checks: before
// loading (is this file a 32-bit module at all?) and after (which addresses
// belong to the module, which hold code, what it exports).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bench {

struct PeSection {
  uint32_t rva;
  uint32_t size;
  bool executable;
};

struct PeExport {
  std::string name;
  uint32_t ordinal;
};

struct PeHeaders {
  uint32_t size_of_image;
  uint32_t export_rva;
  uint32_t export_size;
  std::vector<PeSection> sections;
};

// Checks that `bytes` start a 32-bit x86 DLL; throws naming `file` if not.
PeHeaders read_pe_headers(std::span<const uint8_t> bytes,
                          const std::string& file);

// The named exports of a loaded image (its export directory by address).
std::vector<PeExport> read_exports(const uint8_t* base,
                                   const PeHeaders& headers);

}  // namespace bench
