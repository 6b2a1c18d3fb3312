// Compositing: the few drawing operations the host needs for gauges and
// panels, plus the PNG writer.
#include "bench/image.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "bench/error.h"
#include "bench/os.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace bench {

Rgba Shade::apply(Rgba p) const {
  if (!dark) return p;
  // Night: a dim blue-grey cast over everything not lit.
  if (light < 0)
    return {uint8_t(p.r * 3 / 10), uint8_t(p.g * 3 / 10), uint8_t(p.b * 4 / 10),
            p.a};
  // From a faint blue-grey with the flood off to warm yellow at bright.
  float k = std::min(light, 1.0f);
  return {uint8_t(p.r * (0.06f + 0.80f * k)),
          uint8_t(p.g * (0.06f + 0.64f * k)),
          uint8_t(p.b * (0.09f + 0.36f * k)), p.a};
}

namespace {

Box meet(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top),
          std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Box whole(const Image& image) { return {0, 0, image.width, image.height}; }

// The PNG row filter `PngEffort::fast` uses for every row: none.
constexpr int FAST_FILTER = 0;

// Dividing a sum of up to 16 samples of 0..255 by their count, as a
// multiply and a shift: the same quotient without a division per channel.
constexpr int SHARE_SHIFT = 18;
constexpr uint32_t one_in(int count) {
  return (uint32_t(1) << SHARE_SHIFT) / uint32_t(count) + 1;
}
constexpr bool shares_exact() {
  for (uint32_t count = 1; count <= 16; ++count)
    for (uint32_t sum = 0; sum <= 255 * count; ++sum)
      if ((sum * one_in(int(count)) >> SHARE_SHIFT) != sum / count)
        return false;
  return true;
}
static_assert(shares_exact());

// Floor of a double well inside int's range, without a library call.
int floor_int(double value) {
  int whole = int(value);
  return whole - (value < whole);
}

// The bounding box of the drawn pixels; empty when there are none.
Box drawn_box(const Image& image) {
  Box box = {image.width, image.height, 0, 0};
  bool indexed = !image.span_rows.empty();
  for (int y = 0; y < image.height; ++y) {
    auto widen = [&](int left, int right) {
      box = {std::min(box.left, left), std::min(box.top, y),
             std::max(box.right, right), y + 1};
    };
    if (indexed) {
      for (Span span : image.row_spans(y)) widen(span.x, span.x + span.length);
      continue;
    }
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y).a != 0) widen(x, x + 1);
  }
  return box;
}

void put(Rgba* to, const Rgba* from, int count, Shade shade) {
  if (!shade.dark) {
    std::memcpy(to, from, size_t(count) * sizeof(Rgba));
    return;
  }
  for (int i = 0; i < count; ++i) to[i] = shade.apply(from[i]);
}

}  // namespace

void draw(Image& target, const Image& source, int x, int y, Shade shade,
          Box clip) {
  Box box = meet(meet(clip, whole(target)),
                 {x, y, x + source.width, y + source.height});
  bool indexed = !source.span_rows.empty();
  for (int ty = box.top; ty < box.bottom; ++ty) {
    int sy = ty - y;
    Rgba* row = &target.at(0, ty);
    const Rgba* from = &source.at(0, sy);
    if (!indexed) {
      for (int tx = box.left; tx < box.right; ++tx)
        if (from[tx - x].a != 0) row[tx] = shade.apply(from[tx - x]);
      continue;
    }
    for (Span span : source.row_spans(sy)) {
      int left = std::max(box.left, x + span.x);
      int right = std::min(box.right, x + span.x + span.length);
      if (left < right) put(row + left, from + (left - x), right - left, shade);
    }
  }
}

void draw_turned(Image& target, const Image& source, double pivot_x,
                 double pivot_y, double at_x, double at_y, double radians,
                 Shade shade, Box clip) {
  double c = std::cos(radians), s = std::sin(radians);
  // Every pixel within `reach` of `at` is a candidate, as the host sees it.
  double reach = std::hypot(std::max(pivot_x, source.width - pivot_x),
                            std::max(pivot_y, source.height - pivot_y));
  Box box = meet(
      meet(clip, whole(target)),
      {std::max(0, int(std::floor(at_x - reach))),
       std::max(0, int(std::floor(at_y - reach))),
       int(std::ceil(at_x + reach)) + 1, int(std::ceil(at_y + reach)) + 1});
  // Of those, only pixels that can turn back onto a drawn source pixel: the
  // drawn pixels' bounding box turned onto the target, one pixel wider for
  // rounding.
  Box drawn = drawn_box(source);
  int left = drawn.left, top = drawn.top, right = drawn.right,
      bottom = drawn.bottom;
  if (left >= right) return;
  double low_x = 1e9, high_x = -1e9, low_y = 1e9, high_y = -1e9;
  for (int corner = 0; corner < 4; ++corner) {
    // Source point relative to the pivot's pixel centre, turned forward.
    double u = (corner & 1 ? right : left) - pivot_x - 0.5;
    double v = (corner & 2 ? bottom : top) - pivot_y - 0.5;
    double dx = c * u - s * v, dy = s * u + c * v;
    low_x = std::min(low_x, dx), high_x = std::max(high_x, dx);
    low_y = std::min(low_y, dy), high_y = std::max(high_y, dy);
  }
  box = meet(
      box,
      {int(std::floor(at_x + low_x)) - 1, int(std::floor(at_y + low_y)) - 1,
       int(std::ceil(at_x + high_x)) + 2, int(std::ceil(at_y + high_y)) + 2});
  if (box.left >= box.right || box.top >= box.bottom) return;

  // The turn back, split so each pixel adds one column and one row term in
  // the same order as the whole expression: the sample rounds identically.
  std::vector<double> column_x(size_t(box.right - box.left));
  std::vector<double> column_y(column_x.size());
  for (int x = box.left; x < box.right; ++x) {
    double dx = x - at_x;
    column_x[size_t(x - box.left)] = pivot_x + 0.5 + c * dx;
    column_y[size_t(x - box.left)] = pivot_y + 0.5 - s * dx;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    double dy = y - at_y, row_x = s * dy, row_y = c * dy;
    Rgba* row = &target.at(0, y);
    for (int x = box.left; x < box.right; ++x) {
      int sx = floor_int(column_x[size_t(x - box.left)] + row_x);
      int sy = floor_int(column_y[size_t(x - box.left)] + row_y);
      if (unsigned(sx) >= unsigned(source.width) ||
          unsigned(sy) >= unsigned(source.height))
        continue;
      Rgba p = source.at(sx, sy);
      if (p.a != 0) row[x] = shade.apply(p);
    }
  }
}

namespace {

constexpr int BITS_SET[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// One target row of draw_scaled, for NX x NY samples per pixel: `from`
// holds the NY sampled source rows, `columns` NX sample columns per pixel.
// Four samples at a time in SSE2 lanes: undrawn ones masked to zero and
// counted, the colours summed in 16-bit lanes.
template <int NX, int NY>
void scale_row(Rgba* row, int count, const Rgba* const* from,
               const int* columns) {
  constexpr int ALL = NX * NY, CHUNKS = (ALL + 3) / 4,
                PADDING = CHUNKS * 4 - ALL;
  constexpr uint32_t SHARE = one_in(ALL);
  static_assert(sizeof(Rgba) == 4);
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u)),
                zero = _mm_setzero_si128();
  for (int tx = 0; tx < count; ++tx, columns += NX) {
    // Sample k of the pixel, or nothing past the last.
    auto sample = [&](int k) {
      int value = 0;
      if (k < ALL) std::memcpy(&value, &from[k / NX][columns[k % NX]], 4);
      return value;
    };
    __m128i sum = zero;
    int undrawn = -PADDING;
    for (int chunk = 0; chunk < CHUNKS; ++chunk) {
      int k = 4 * chunk;
      __m128i four = _mm_setr_epi32(sample(k), sample(k + 1), sample(k + 2),
                                    sample(k + 3));
      __m128i blank = _mm_cmpeq_epi32(_mm_and_si128(four, alpha), zero);
      undrawn += BITS_SET[_mm_movemask_ps(_mm_castsi128_ps(blank))];
      four = _mm_andnot_si128(blank, four);
      sum = _mm_add_epi16(sum, _mm_add_epi16(_mm_unpacklo_epi8(four, zero),
                                             _mm_unpackhi_epi8(four, zero)));
    }
    int covered = ALL - undrawn;
    if (covered == 0) continue;
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    int r = _mm_extract_epi16(sum, 0), g = _mm_extract_epi16(sum, 1),
        b = _mm_extract_epi16(sum, 2);
    Rgba d = row[tx];
    int rest = ALL - covered;
    row[tx] = {uint8_t((r + d.r * rest) * SHARE >> SHARE_SHIFT),
               uint8_t((g + d.g * rest) * SHARE >> SHARE_SHIFT),
               uint8_t((b + d.b * rest) * SHARE >> SHARE_SHIFT), 255};
  }
}

using ScaleRow = void (*)(Rgba*, int, const Rgba* const*, const int*);
template <int... N>
constexpr std::array<ScaleRow, 16> scale_rows(
    std::integer_sequence<int, N...>) {
  return {&scale_row<N / 4 + 1, N % 4 + 1>...};
}
constexpr std::array<ScaleRow, 16> SCALE_ROWS =
    scale_rows(std::make_integer_sequence<int, 16>());

}  // namespace

void draw_scaled(Image& target, const Image& source, int x, int y, int w,
                 int h) {
  if (w <= 0 || h <= 0) return;
  double fx = double(source.width) / w, fy = double(source.height) / h;
  // Enough samples per target pixel to see every source pixel it covers.
  int nx = std::clamp(int(std::ceil(fx)), 1, 4);
  int ny = std::clamp(int(std::ceil(fy)), 1, 4);
  Box box = meet(whole(target), {x, y, x + w, y + h});
  if (box.left >= box.right || box.top >= box.bottom) return;
  // Where each target column and row samples the source, worked out once.
  std::vector<int> columns(size_t(box.right - box.left) * nx);
  for (int tx = box.left - x; tx < box.right - x; ++tx)
    for (int i = 0; i < nx; ++i)
      columns[size_t(tx - (box.left - x)) * nx + i] =
          std::min(source.width - 1, int((tx + (i + 0.5) / nx) * fx));
  ScaleRow scale = SCALE_ROWS[size_t((nx - 1) * 4 + ny - 1)];
  for (int ty = box.top - y; ty < box.bottom - y; ++ty) {
    const Rgba* from[4];
    for (int j = 0; j < ny; ++j)
      from[j] = &source.at(
          0, std::min(source.height - 1, int((ty + (j + 0.5) / ny) * fy)));
    scale(&target.at(box.left, y + ty), box.right - box.left, from,
          columns.data());
  }
}

void restore(Image& target, const Image& source, Box box) {
  box = meet(box, whole(target));
  for (int y = box.top; y < box.bottom; ++y)
    std::memcpy(&target.at(box.left, y), &source.at(box.left, y),
                size_t(std::max(0, box.right - box.left)) * sizeof(Rgba));
}

void restore_around(Image& target, const Image& source, Box box,
                    const Image& cover, int x, int y) {
  box = meet(box, whole(target));
  auto copy = [&](int row, int from, int to) {
    from = std::max(from, box.left), to = std::min(to, box.right);
    if (from < to)
      std::memcpy(&target.at(from, row), &source.at(from, row),
                  size_t(to - from) * sizeof(Rgba));
  };
  for (int row = box.top; row < box.bottom; ++row) {
    int cy = row - y;
    if (cy < 0 || cy >= cover.height || cover.span_rows.empty()) {
      copy(row, box.left, box.right);
      continue;
    }
    int gap = box.left;
    for (Span span : cover.row_spans(cy)) {
      copy(row, gap, x + span.x);
      gap = std::max(gap, x + span.x + span.length);
    }
    copy(row, gap, box.right);
  }
}

void fill(Image& target, int x, int y, int w, int h, Rgba colour, Box clip) {
  Box box = meet(meet(clip, whole(target)), {x, y, x + w, y + h});
  for (int py = box.top; py < box.bottom; ++py)
    for (int px = box.left; px < box.right; ++px) target.at(px, py) = colour;
}

void outline(Image& target, int x, int y, int w, int h, Rgba colour, Box clip) {
  fill(target, x, y, w, 1, colour, clip);
  fill(target, x, y + h - 1, w, 1, colour, clip);
  fill(target, x, y, 1, h, colour, clip);
  fill(target, x + w - 1, y, 1, h, colour, clip);
}

void label(Image& target, int x, int y, const std::string& text, Rgba colour,
           Box clip) {
  // stb_easy_font gives axis-aligned quads of 4 vertices, 16 bytes each.
  struct Vertex {
    float x, y, z;
    uint8_t colour[4];
  };
  static_assert(sizeof(Vertex) == 16);
  std::vector<Vertex> quads(4 * 4 * (text.size() + 1) * 8);
  int count =
      stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr,
                          quads.data(), int(quads.size() * sizeof(Vertex)));
  for (int q = 0; q < count; ++q) {
    const Vertex* v = &quads[4 * q];
    fill(target, x + int(v[0].x), y + int(v[0].y), int(v[2].x - v[0].x),
         int(v[2].y - v[0].y), colour, clip);
  }
}

void write_png(const Image& image, const std::string& path, PngEffort effort) {
  std::vector<uint8_t> rgb(image.pixels.size() * 3);
  uint8_t* to = rgb.data();
  for (Rgba p : image.pixels) {
    uint8_t drawn = p.a != 0 ? 0xFF : 0;
    *to++ = p.r & drawn, *to++ = p.g & drawn, *to++ = p.b & drawn;
  }
  // -1 lets the writer try every filter on every row.
  stbi_write_force_png_filter = effort == PngEffort::fast ? FAST_FILTER : -1;
  std::string temporary = path + ".partial";
  if (!stbi_write_png(temporary.c_str(), image.width, image.height, 3,
                      rgb.data(), image.width * 3)) {
    std::remove(temporary.c_str());
    throw BenchError(path + ": cannot write the picture");
  }
  if (!os::replace_file(temporary, path)) {
    std::remove(temporary.c_str());
    throw BenchError(path + ": cannot replace the file");
  }
}

}  // namespace bench
