/*
 * Turns a picture into the bytes of an uncompressed BMP file. The file holds a 14-byte file
 * header, a 40-byte info header, a palette of four-byte entries for 8-bit images, then pixel rows
 * from the bottom up, each padded with zeros to row_stride. headers() builds the two headers for
 * both encoders. encode_bmp8 writes an indexed image as it stands, while encode_bmp24 first turns
 * the canvas into 8-bit colours through visible_colours.
 */
#include "tools/artgen/dib.h"

#include <bit>
#include <cstring>

namespace artgen {
namespace {

// The headers are appended byte for byte from memory, and BMP fields are little-endian, so a
// big-endian build would write them reversed.
static_assert(std::endian::native == std::endian::little,
              "headers are copied as they lie in memory");

#pragma pack(push, 1)
struct FileHeader {
  uint16_t type = 0x4D42;  // "BM"
  uint32_t file_size;
  uint16_t reserved1 = 0, reserved2 = 0;
  uint32_t bits_offset;
};
struct InfoHeader {
  uint32_t size = 40;
  int32_t width, height;  // height > 0: rows stored bottom-up
  uint16_t planes = 1;
  uint16_t bit_count;
  uint32_t compression = 0;  // BI_RGB
  uint32_t image_size;
  int32_t x_pels_per_meter = 2835, y_pels_per_meter = 2835;  // 72 dpi
  uint32_t colours_used, colours_important = 0;
};
#pragma pack(pop)
// Packing to 1 keeps the compiler from padding between fields, and these asserts hold the sizes
// the format fixes.
static_assert(sizeof(FileHeader) == 14);
static_assert(sizeof(InfoHeader) == 40);

template <typename T>
void append(std::vector<uint8_t>& out, const T& value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

// Headers for an image whose palette has `colours` entries.
std::vector<uint8_t> headers(int width, int height, int bits, int colours) {
  const uint32_t image_size = uint32_t(row_stride(width, bits)) * height;
  // The pixels start after both headers and the palette; for example, 256 colours give 14 + 40 +
  // 1024 = 1078.
  const uint32_t offset = sizeof(FileHeader) + sizeof(InfoHeader) + 4 * colours;
  FileHeader file{.file_size = offset + image_size, .bits_offset = offset};
  InfoHeader info{.width = width,
                  .height = height,
                  .bit_count = uint16_t(bits),
                  .image_size = image_size,
                  .colours_used = uint32_t(colours)};
  std::vector<uint8_t> out;
  out.reserve(offset + image_size);
  append(out, file);
  append(out, info);
  return out;
}

}  // namespace

std::vector<uint8_t> encode_bmp8(const IndexedImage& image) {
  const int colours = static_cast<int>(image.palette.size());
  std::vector<uint8_t> out = headers(image.width, image.height, 8, colours);
  // Palette entries are stored blue, green, red, then a zero byte.
  for (Rgb8 c : image.palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  const int stride = row_stride(image.width, 8);
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.pixels.data() + size_t(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    // These zeros fill each row out to the stride that image_size in the header was computed from.
    out.insert(out.end(), stride - image.width, 0);
  }
  return out;
}

std::vector<uint8_t> encode_bmp24(const Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height();
  const std::vector<Rgb8> colours = visible_colours(canvas);
  std::vector<uint8_t> out = headers(w, h, 24, 0);
  const int stride = row_stride(w, 24);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      // Colours are read row-major, y * w + x, matching the canvas's own layout.
      const Rgb8 c = colours[size_t(y) * w + x];
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    out.insert(out.end(), stride - 3 * w, 0);
  }
  return out;
}

}  // namespace artgen
