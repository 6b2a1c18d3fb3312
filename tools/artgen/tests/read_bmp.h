// A reader for the .bmp files artgen writes, independent of the writer, so
// tests check the bytes against what the host expects.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/artgen/quantise.h"

namespace artgen::test {

// Parses a BMP file's bytes into header fields, palette and pixels, reading each field by its
// fixed offset. read_bmp fills one ReadBmp in a single pass: the header, then colours_used palette
// entries, then the rows, turned from the file's bottom-up order to top-down.
struct ReadBmp {
  uint32_t file_size, bits_offset, header_size, compression, image_size,
      colours_used;
  int32_t width, height;
  uint16_t planes, bits;
  std::vector<Rgb8> palette;
  std::vector<Rgb8> pixels;  // rows top down
};

template <typename T>
T field(const std::vector<uint8_t>& f, size_t at) {
  T v{};
  // A field that would run past the end stays zero, so a short file gives zeros instead of an
  // out-of-range read. The bytes are copied in host order.
  if (at + sizeof v <= f.size()) std::memcpy(&v, f.data() + at, sizeof v);
  return v;
}

inline ReadBmp read_bmp(const std::vector<uint8_t>& f) {
  ReadBmp b{};
  b.file_size = field<uint32_t>(f, 2);
  b.bits_offset = field<uint32_t>(f, 10);
  b.header_size = field<uint32_t>(f, 14);
  b.width = field<int32_t>(f, 18);
  b.height = field<int32_t>(f, 22);
  b.planes = field<uint16_t>(f, 26);
  b.bits = field<uint16_t>(f, 28);
  b.compression = field<uint32_t>(f, 30);
  b.image_size = field<uint32_t>(f, 34);
  b.colours_used = field<uint32_t>(f, 46);
  for (uint32_t i = 0; i < b.colours_used && 58 + 4 * i <= f.size(); ++i)
    b.palette.push_back({f[56 + 4 * i], f[55 + 4 * i], f[54 + 4 * i]});
  // Row bytes rounded up to a multiple of 4: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16.
  const size_t stride = (size_t(b.width) * b.bits + 31) / 32 * 4;
  if (b.height <= 0 || b.width <= 0 ||
      b.bits_offset + stride * b.height > f.size())
    return b;
  for (int y = 0; y < b.height; ++y) {
    const uint8_t* row = f.data() + b.bits_offset + stride * (b.height - 1 - y);
    for (int x = 0; x < b.width; ++x) {
      // Any depth but 24 is read as one palette index per byte.
      if (b.bits == 24)
        b.pixels.push_back({row[3 * x + 2], row[3 * x + 1], row[3 * x]});
      else if (row[x] < b.palette.size())
        b.pixels.push_back(b.palette[row[x]]);
      else
        b.pixels.push_back({1, 2, 3});  // index beyond the palette: noticed
    }
  }
  return b;
}

}  // namespace artgen::test
