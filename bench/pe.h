// A 32-bit Windows module file read as the loader will map it, with every
// header, section and directory the loader or the bench follows checked to
// lie within the file and the image first. Pure parsing: no Windows call,
// so it builds natively for the fuzz targets.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace bench {

// Larger files and images are refused before anything else is read.
inline constexpr size_t MAX_MODULE_BYTES = 16u << 20;

struct PeSection {
  std::string name;
  uint32_t rva;
  uint32_t size;  // in memory, up to the next section or the image's end
  uint32_t file_offset, file_size;  // its data in the file
  bool executable, writable;
};

struct PeExport {
  std::string name;
  uint32_t ordinal;
  uint32_t rva;  // 0 when forwarded to another library
};

// A resource's data, by address in the image.
struct PeResource {
  uint32_t rva, size;
};

struct PeHeaders {
  uint32_t size_of_image = 0;
  uint32_t size_of_headers = 0;
  std::vector<PeSection> sections;

  // Whether [rva, rva + size) lies in the headers or in one section (one the
  // module may write, for `write`).
  bool holds(uint32_t rva, uint32_t size, bool write = false) const;
  // Whether `rva` lies in a section of code.
  bool runs(uint32_t rva) const;
  // Bytes from `rva` to the end of the headers or section holding it.
  uint32_t room(uint32_t rva) const;
};

struct PeFile {
  PeHeaders headers;
  std::vector<PeExport> exports;
  std::vector<std::string> imports;        // library names
  std::map<uint32_t, PeResource> bitmaps;  // bitmap resources by integer id
  std::vector<uint8_t> image;              // the file as mapped, headers on
};

// Checks that `bytes` are a 32-bit x86 DLL the loader can map without
// following any address outside it; throws BenchError naming `file` and the
// header, section or directory at fault.
PeFile read_pe(std::span<const uint8_t> bytes, const std::string& file);

}  // namespace bench
