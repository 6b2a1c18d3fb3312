// Compositing: the few drawing operations the host needs for gauges and
// panels, plus the PNG writer.
#include "bench/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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
  return {uint8_t(p.r * 3 / 10), uint8_t(p.g * 3 / 10), uint8_t(p.b * 4 / 10),
          p.a};
}

namespace {

Box meet(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top),
          std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Box whole(const Image& image) { return {0, 0, image.width, image.height}; }

// The PNG row filter `PngEffort::fast` uses for every row.
constexpr int FAST_FILTER = 1;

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

void Image::index_spans() {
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
  std::vector<int> rows(static_cast<size_t>(ny));
  int all = nx * ny;
  for (int ty = box.top - y; ty < box.bottom - y; ++ty) {
    for (int j = 0; j < ny; ++j)
      rows[size_t(j)] =
          std::min(source.height - 1, int((ty + (j + 0.5) / ny) * fy));
    Rgba* row = &target.at(0, y + ty);
    for (int tx = box.left - x; tx < box.right - x; ++tx) {
      const int* samples = &columns[size_t(tx - (box.left - x)) * nx];
      int r = 0, g = 0, b = 0, covered = 0;
      for (int j = 0; j < ny; ++j) {
        const Rgba* from = &source.at(0, rows[size_t(j)]);
        for (int i = 0; i < nx; ++i) {
          Rgba p = from[samples[i]];
          if (p.a == 0) continue;
          r += p.r, g += p.g, b += p.b, ++covered;
        }
      }
      if (covered == 0) continue;
      Rgba& d = row[x + tx];
      int rest = all - covered;
      d = {uint8_t((r + d.r * rest) / all), uint8_t((g + d.g * rest) / all),
           uint8_t((b + d.b * rest) / all), 255};
    }
  }
}

void restore(Image& target, const Image& source, Box box) {
  box = meet(box, whole(target));
  for (int y = box.top; y < box.bottom; ++y)
    std::memcpy(&target.at(box.left, y), &source.at(box.left, y),
                size_t(std::max(0, box.right - box.left)) * sizeof(Rgba));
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
  // -1 lets the writer try every filter on every row and keep the best.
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
