// Windows .bmp files as the gauge modules' resource compiler takes them: a
// 14-byte BITMAPFILEHEADER, a 40-byte BITMAPINFOHEADER (1 plane, BI_RGB,
// positive height, so rows bottom-up), the palette with its size written in
// biClrUsed, rows padded to 4 bytes. Same input, same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/quantise.h"

namespace artgen {

// Bytes of one stored row of `width` pixels at `bits` per pixel.
constexpr int row_stride(int width, int bits) {
  return (width * bits + 31) / 32 * 4;
}

std::vector<uint8_t> encode_bmp8(const IndexedImage& image);
// 24 bits per pixel, with the same black rule as quantise().
std::vector<uint8_t> encode_bmp24(const Canvas& canvas);

}  // namespace artgen
