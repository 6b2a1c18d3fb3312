// Bitmap resources as the host reads them.
#include <cstring>

#include "bench/error.h"
#include "bench/image.h"

namespace bench {
namespace {

// Reads a value at a byte offset with memcpy, so the offset need not be aligned; the caller must
// keep offset + sizeof(T) within bytes.
template <typename T>
T field(std::span<const uint8_t> bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Largest width and height accepted, which also bounds the stride * height arithmetic below.
constexpr int MAX_SIDE = 8192;

}  // namespace

// Decoded bitmaps are drawn span by span: each row's runs of drawn pixels.
void Image::index_spans() {
  // span_rows holds height + 1 prefix offsets: the spans of row y run from spans[span_rows[y]] up
  // to spans[span_rows[y + 1]]. Example: a row with alphas 0,1,1,0,1 adds {1,2} and {4,1}.
  spans.clear();
  span_rows.assign(1, 0);
  for (int y = 0; y < height; ++y) {
    const Rgba* row = &at(0, y);
    for (int x = 0; x < width;) {
      if (row[x].a == 0) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && row[x].a != 0) ++x;
      spans.push_back({start, x - start});
    }
    span_rows.push_back(uint32_t(spans.size()));
  }
}

Image decode_dib(std::span<const uint8_t> dib, const std::string& what) {
  // Forty bytes cover every header field read below.
  if (dib.size() < 40) throw BenchError(what + ": shorter than a DIB header");
  uint32_t header = field<uint32_t>(dib, 0);
  int32_t width = field<int32_t>(dib, 4);
  int32_t height = field<int32_t>(dib, 8);
  uint16_t planes = field<uint16_t>(dib, 12);
  uint16_t bits = field<uint16_t>(dib, 14);
  uint32_t compression = field<uint32_t>(dib, 16);
  uint32_t colours = field<uint32_t>(dib, 32);
  if (header != 40)
    throw BenchError(what + format(": a %u-byte header; the host draws DIBs "
                                   "with the 40-byte header",
                                   header));
  if (bits != 8 && bits != 24)
    throw BenchError(what + format(": %u bits per pixel; the host draws 8 "
                                   "and 24",
                                   bits));
  if (compression != 0)
    throw BenchError(what + format(": compression %u; the host draws "
                                   "uncompressed bitmaps",
                                   compression));
  if (planes != 1) throw BenchError(what + format(": %u planes", planes));
  if (height <= 0)
    throw BenchError(what + ": stored top-down; the host draws bottom-up rows");
  if (width <= 0 || width > MAX_SIDE || height > MAX_SIDE)
    throw BenchError(what + format(": size %d x %d", width, height));

  // A colour count of 0 means a full 256-entry palette; 24-bit bitmaps have no palette.
  size_t palette_size = bits == 8 ? (colours ? colours : 256) : 0;
  if (palette_size > 256)
    throw BenchError(what + format(": %u palette entries", colours));
  // Rows are padded to four bytes: 5 pixels at 24 bits take 15 bytes, stored as 16, and at 8 bits
  // 5 bytes become 8.
  size_t stride = (size_t(width) * bits / 8 + 3) & ~size_t(3);
  // Offset of the pixel rows: the header, then four bytes (blue, green, red, unused) per palette
  // entry.
  size_t rows = 40 + palette_size * 4;
  if (dib.size() < rows + stride * height)
    throw BenchError(what + format(": %zu bytes, too short for %d x %d at %u "
                                   "bits",
                                   dib.size(), width, height, bits));

  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so the picture's row y is the file's row height - 1 - y.
    const uint8_t* row = dib.data() + rows + stride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const uint8_t* bgr = row + 3 * x;
      if (bits == 8) {
        uint8_t index = row[x];
        // A pixel whose index lies past the palette is refused.
        if (index >= palette_size)
          throw BenchError(what + format(": pixel %d,%d uses colour %u of a "
                                         "%zu-colour palette",
                                         x, y, index, palette_size));
        bgr = dib.data() + 40 + 4 * index;
      }
      // Pure black becomes transparent (alpha 0) and every other colour opaque; the stored byte
      // order is blue, green, red.
      bool black = bgr[0] == 0 && bgr[1] == 0 && bgr[2] == 0;
      image.at(x, y) = {bgr[2], bgr[1], bgr[0], uint8_t(black ? 0 : 255)};
    }
  }
  // Spans are indexed once here so that drawing can skip transparent runs.
  image.index_spans();
  return image;
}

}  // namespace bench
