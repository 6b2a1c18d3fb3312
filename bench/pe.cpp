#include "bench/pe.h"

#include <cstring>

#include "bench/error.h"

namespace bench {
namespace {

constexpr uint16_t MACHINE_I386 = 0x14C;
constexpr uint16_t MAGIC_PE32 = 0x10B;
constexpr uint16_t CHARACTERISTIC_DLL = 0x2000;
constexpr uint32_t SECTION_EXECUTE = 0x20000000;

template <typename T>
T read(std::span<const uint8_t> bytes, size_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size())
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

}  // namespace

PeHeaders read_pe_headers(std::span<const uint8_t> bytes,
                          const std::string& file) {
  if (bytes.size() < 64 || bytes[0] != 'M' || bytes[1] != 'Z')
    throw BenchError(file + ": not a module (no MZ header)");
  uint32_t nt = read<uint32_t>(bytes, 0x3C);
  if (nt > bytes.size() - 24 || read<uint32_t>(bytes, nt) != 0x4550)
    throw BenchError(file + ": not a module (no PE header)");
  uint16_t machine = read<uint16_t>(bytes, nt + 4);
  uint16_t section_count = read<uint16_t>(bytes, nt + 6);
  uint16_t optional_size = read<uint16_t>(bytes, nt + 20);
  uint16_t characteristics = read<uint16_t>(bytes, nt + 22);
  size_t optional = nt + 24;
  uint16_t magic = read<uint16_t>(bytes, optional);
  if (machine != MACHINE_I386 || magic != MAGIC_PE32)
    throw BenchError(file + format(": not a 32-bit module (machine 0x%X, "
                                   "optional header 0x%X)",
                                   machine, magic));
  if (!(characteristics & CHARACTERISTIC_DLL))
    throw BenchError(file + ": not a module (a program, not a library)");
  if (optional_size < 104 || optional + optional_size > bytes.size())
    throw BenchError(file + ": not a module (truncated PE header)");

  PeHeaders headers{};
  headers.size_of_image = read<uint32_t>(bytes, optional + 56);
  if (read<uint32_t>(bytes, optional + 92) > 0) {  // data directory count
    headers.export_rva = read<uint32_t>(bytes, optional + 96);
    headers.export_size = read<uint32_t>(bytes, optional + 100);
  }
  size_t table = optional + optional_size;
  if (table + section_count * 40u > bytes.size())
    throw BenchError(file + ": not a module (truncated section table)");
  for (uint16_t i = 0; i < section_count; ++i) {
    size_t at = table + i * 40u;
    headers.sections.push_back({.rva = read<uint32_t>(bytes, at + 12),
                                .size = read<uint32_t>(bytes, at + 8),
                                .executable = (read<uint32_t>(bytes, at + 36) &
                                               SECTION_EXECUTE) != 0});
  }
  return headers;
}

std::vector<PeExport> read_exports(const uint8_t* base,
                                   const PeHeaders& headers) {
  std::vector<PeExport> exports;
  if (headers.export_rva == 0 || headers.export_size < 40) return exports;
  std::span<const uint8_t> image(base, headers.size_of_image);
  uint32_t dir = headers.export_rva;
  uint32_t ordinal_base = read<uint32_t>(image, dir + 16);
  uint32_t name_count = read<uint32_t>(image, dir + 24);
  uint32_t names = read<uint32_t>(image, dir + 32);
  uint32_t ordinals = read<uint32_t>(image, dir + 36);
  for (uint32_t i = 0; i < name_count && i < 4096; ++i) {
    uint32_t name = read<uint32_t>(image, names + 4 * i);
    if (name >= image.size()) break;
    const char* text = reinterpret_cast<const char*>(base + name);
    exports.push_back(
        {.name = std::string(text, strnlen(text, image.size() - name)),
         .ordinal = ordinal_base + read<uint16_t>(image, ordinals + 2 * i)});
  }
  return exports;
}

}  // namespace bench
