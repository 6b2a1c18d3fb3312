// Compositing: the few drawing operations the host needs for gauges and
// panels, plus the PNG writer.
#include "bench/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

void draw(Image& target, const Image& source, int x, int y, Shade shade) {
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(source.width, target.width - x);
  int y1 = std::min(source.height, target.height - y);
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) {
      Rgba p = source.at(sx, sy);
      if (p.a != 0) target.at(x + sx, y + sy) = shade.apply(p);
    }
}

void draw_turned(Image& target, const Image& source, double pivot_x,
                 double pivot_y, double at_x, double at_y, double radians,
                 Shade shade) {
  double c = std::cos(radians), s = std::sin(radians);
  // The turned source's corners bound the pixels to visit.
  double reach = std::hypot(std::max(pivot_x, source.width - pivot_x),
                            std::max(pivot_y, source.height - pivot_y));
  int x0 = std::max(0, int(std::floor(at_x - reach)));
  int y0 = std::max(0, int(std::floor(at_y - reach)));
  int x1 = std::min(target.width, int(std::ceil(at_x + reach)) + 1);
  int y1 = std::min(target.height, int(std::ceil(at_y + reach)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Pixel centres: turn back by the angle into the source.
      double dx = x - at_x, dy = y - at_y;
      double sx = std::floor(pivot_x + 0.5 + c * dx + s * dy);
      double sy = std::floor(pivot_y + 0.5 - s * dx + c * dy);
      if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height)
        continue;
      Rgba p = source.at(int(sx), int(sy));
      if (p.a != 0) target.at(x, y) = shade.apply(p);
    }
}

void draw_scaled(Image& target, const Image& source, int x, int y, int w,
                 int h) {
  if (w <= 0 || h <= 0) return;
  double fx = double(source.width) / w, fy = double(source.height) / h;
  // Enough samples per target pixel to see every source pixel it covers.
  int nx = std::clamp(int(std::ceil(fx)), 1, 4);
  int ny = std::clamp(int(std::ceil(fy)), 1, 4);
  for (int ty = std::max(0, -y); ty < h && y + ty < target.height; ++ty)
    for (int tx = std::max(0, -x); tx < w && x + tx < target.width; ++tx) {
      int r = 0, g = 0, b = 0, covered = 0;
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          int sx = std::min(source.width - 1, int((tx + (i + 0.5) / nx) * fx));
          int sy = std::min(source.height - 1, int((ty + (j + 0.5) / ny) * fy));
          Rgba p = source.at(sx, sy);
          if (p.a == 0) continue;
          r += p.r, g += p.g, b += p.b, ++covered;
        }
      if (covered == 0) continue;
      Rgba& d = target.at(x + tx, y + ty);
      int all = nx * ny, rest = all - covered;
      d = {uint8_t((r + d.r * rest) / all), uint8_t((g + d.g * rest) / all),
           uint8_t((b + d.b * rest) / all), 255};
    }
}

void fill(Image& target, int x, int y, int w, int h, Rgba colour) {
  for (int py = std::max(0, y); py < std::min(target.height, y + h); ++py)
    for (int px = std::max(0, x); px < std::min(target.width, x + w); ++px)
      target.at(px, py) = colour;
}

void outline(Image& target, int x, int y, int w, int h, Rgba colour) {
  fill(target, x, y, w, 1, colour);
  fill(target, x, y + h - 1, w, 1, colour);
  fill(target, x, y, 1, h, colour);
  fill(target, x + w - 1, y, 1, h, colour);
}

void label(Image& target, int x, int y, const std::string& text, Rgba colour) {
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
         int(v[2].y - v[0].y), colour);
  }
}

void write_png(const Image& image, const std::string& path) {
  std::vector<uint8_t> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (Rgba p : image.pixels) {
    bool drawn = p.a != 0;
    rgb.insert(rgb.end(), {uint8_t(drawn ? p.r : 0), uint8_t(drawn ? p.g : 0),
                           uint8_t(drawn ? p.b : 0)});
  }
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
