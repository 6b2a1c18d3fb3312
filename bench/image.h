// Pictures as the bench composes them: RGBA, where alpha 0 marks a pixel an
// element leaves undrawn (its pure black) and 255 one it draws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bench {

struct Rgba {
  uint8_t r, g, b, a;
};

// A run of drawn pixels within one row.
struct Span {
  int x, length;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  // For a decoded bitmap, each row's drawn pixels as spans (row y's are
  // spans[span_rows[y]] up to spans[span_rows[y + 1]]), so drawing skips
  // the black between them; empty for pictures being drawn on.
  std::vector<Span> spans;
  std::vector<uint32_t> span_rows;

  Image() = default;
  Image(int w, int h, Rgba fill = {0, 0, 0, 0})
      : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  std::span<const Span> row_spans(int y) const {
    return {spans.data() + span_rows[y], spans.data() + span_rows[y + 1]};
  }
  // Lists the drawn spans of every row, after the pixels are final.
  void index_spans();
};

// Decodes a bitmap resource: a DIB with a 40-byte header, 8 bits with a
// palette or 24 bits, uncompressed, bottom-up. Throws naming `what`. The
// result carries its spans.
Image decode_dib(std::span<const uint8_t> dib, const std::string& what);

// How an element's pixels reach the picture: darkened at night unless the
// element is bright.
struct Shade {
  bool dark = false;
  // Night only: the panel's flood light, from 0 (off: nearly black) to 1
  // (bright: a warm light); below 0, a fixed dim for pictures without one.
  float light = -1;
  Rgba apply(Rgba p) const;
};

// The part of a picture a drawing may change: [left, right) x [top, bottom).
struct Box {
  int left, top, right, bottom;
};
inline constexpr Box ANYWHERE = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Draws `source`'s drawn pixels with their top left corner at (x, y).
// Sources with spans are copied span by span.
void draw(Image& target, const Image& source, int x, int y, Shade shade,
          Box clip = ANYWHERE);

// Draws `source` turned by `radians` (clockwise on screen) so that its point
// `pivot` lands on `at`, both in whole pixels. Each target pixel takes the
// source pixel its centre turns back onto; only pixels within the turned
// box of the source's drawn pixels are visited.
void draw_turned(Image& target, const Image& source, double pivot_x,
                 double pivot_y, double at_x, double at_y, double radians,
                 Shade shade, Box clip = ANYWHERE);

// Draws `source` scaled to w x h at (x, y), blending partly covered pixels.
void draw_scaled(Image& target, const Image& source, int x, int y, int w,
                 int h);

// Copies the box from `source`, a picture of the target's size; with
// `cover`, only where its drawn pixels placed at (x, y) leave gaps, as they
// will be drawn over anyway.
void restore(Image& target, const Image& source, Box box);
void restore_around(Image& target, const Image& source, Box box,
                    const Image& cover, int x, int y);

void outline(Image& target, int x, int y, int w, int h, Rgba colour,
             Box clip = ANYWHERE);
void fill(Image& target, int x, int y, int w, int h, Rgba colour,
          Box clip = ANYWHERE);
// Small text whose top left corner is at (x, y).
void label(Image& target, int x, int y, const std::string& text, Rgba colour,
           Box clip = ANYWHERE);

// How write_png filters rows before compressing: `fast` leaves every row
// as it is, `adaptive` tries each filter on each row and keeps the one
// that looks best. On the gauges' flat artwork `fast` takes little more
// than half the time and its files are about a tenth smaller.
enum class PngEffort { fast, adaptive };

// Writes a PNG through a temporary file, so `path` is whole or untouched.
void write_png(const Image& image, const std::string& path,
               PngEffort effort = PngEffort::fast);

}  // namespace bench
