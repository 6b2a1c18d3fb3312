/*
 * Rasterises lines of text in the DejaVu faces. font loads each face's file once into a static
 * cache. lay_out places letters by advance, kerning and tracking, and measure_text and draw_text
 * both walk that same layout, so the measured ink matches the drawn ink. fit_text tries cap
 * heights from the box height downward, measuring every line before drawing any. fit_text_inside
 * wraps it in a narrowed clip.
 */
#include "tools/artgen/text.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

const char* file_name(Face face) {
  switch (face) {
    case Face::kCondensedBold:
      return "DejaVuSansCondensed-Bold.ttf";
    case Face::kCondensed:
      return "DejaVuSansCondensed.ttf";
    case Face::kBold:
      return "DejaVuSans-Bold.ttf";
    case Face::kRegular:
      return "DejaVuSans.ttf";
  }
  return "";
}

// stbtt_fontinfo keeps pointers into data, so data must stay alive and unmoved for as long as info
// is used.
struct Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int cap_units = 0;  // height of a capital H in font units

  // Scale from font units to pixels for a cap height of `cap` pixels.
  float scale(int cap) const { return float(cap) / cap_units; }
};

const Font& font(Face face) {
  // std::map never moves its nodes, so the references handed out stay valid for the whole run.
  static std::map<Face, Font> loaded;
  auto [it, fresh] = loaded.try_emplace(face);
  Font& f = it->second;
  if (!fresh) return f;
  const std::string path = std::string(kFontDir) + file_name(face);
  std::ifstream in(path, std::ios::binary);
  f.data.assign(std::istreambuf_iterator<char>(in), {});
  // A file that fails to open leaves failbit set without eofbit, so it throws here. An empty read
  // falls through to the check below.
  if (!in.good() && !in.eof())
    throw std::runtime_error("cannot read font " + path);
  if (f.data.empty() || !stbtt_InitFont(&f.info, f.data.data(), 0))
    throw std::runtime_error(
        "cannot load font " + path +
        " (install fonts-dejavu-core and fonts-dejavu-extra)");
  int x0, y0, x1, y1;
  stbtt_GetCodepointBox(&f.info, 'H', &x0, &y0, &x1, &y1);
  // The top of the H box, measured in font units up from the baseline, is taken as the cap height.
  f.cap_units = y1;
  return f;
}

// Calls f(codepoint, pen x) for each letter of a line set from x = 0; with
// `whole_pixels` each letter starts on a whole pixel.
template <typename F>
void lay_out(const Font& f, std::string_view text, int cap, float tracking,
             bool whole_pixels, F each) {
  // The pen stays fractional throughout. whole_pixels rounds only the position passed to each, so
  // rounding never accumulates. Each byte of text is treated as one codepoint.
  const float scale = f.scale(cap);
  float pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int ch = static_cast<unsigned char>(text[i]);
    each(ch, whole_pixels ? std::round(pen) : pen);
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&f.info, ch, &advance, &bearing);
    // With advance 1000, scale 0.008 and tracking 0.5, the pen moves 8.5 pixels. Kerning is added
    // only between a letter and the next one.
    pen += advance * scale + tracking;
    if (i + 1 < text.size())
      pen += scale * stbtt_GetCodepointKernAdvance(
                         &f.info, ch, static_cast<unsigned char>(text[i + 1]));
  }
}

// Moves the lone faint pixels that a round side (D, O, C) leaves beside its
// upright stroke at a few pixels' size into the stroke: one pixel high,
// with ink on one side only, they read as a dash or a dot beside the
// letter. The ends of level strokes (T, E) are not beside an upright one
// and stay; the faintest specks go.
void drop_spurs(unsigned char* bits, int w, int h) {
  auto at = [&](int i, int j) -> int {
    // Pixels outside the bitmap count as empty, so edge pixels need no special case.
    return i < 0 || j < 0 || i >= w || j >= h ? 0 : bits[j * w + i];
  };
  // Coverage runs from 0 to 255. Below kNone counts as no ink, and from kFaint up a pixel counts
  // as solid.
  constexpr int kNone = 26, kFaint = 160;
  // Specks this faint only blur lettering this small.
  for (int k = 0; k < w * h; ++k)
    if (bits[k] < kNone) bits[k] = 0;
  // The scan runs left to right and top down. A stroke pixel that has gained ink can then count as
  // inked for a later pixel.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int v = at(i, j);
      // Only a faint pixel with nothing directly above or below it, that is one pixel high, can be
      // moved.
      if (v < kNone || v >= kFaint || at(i, j - 1) >= kNone ||
          at(i, j + 1) >= kNone)
        continue;
      // The pixel must have empty on one side and ink on the other, and that inked pixel must have
      // ink above and below it, which marks an upright stroke.
      for (int side : {-1, 1})
        if (at(i + side, j) < kNone && at(i - side, j) >= kNone &&
            at(i - side, j - 1) >= kNone && at(i - side, j + 1) >= kNone) {
          unsigned char& inner = bits[j * w + i - side];
          // Coverage is added and capped: a speck of 100 beside a stroke pixel of 200 gives 255.
          inner = static_cast<unsigned char>(std::min(255, inner + v));
          bits[j * w + i] = 0;
          break;
        }
    }
}

}  // namespace

Ink measure_text(std::string_view text, int cap, const TextStyle& style) {
  const Font& f = font(style.face);
  const float scale = f.scale(cap);
  // Starts at extremes that the first inked letter replaces. A line with no ink, such as only
  // spaces, keeps these values.
  Ink ink{1e9f, -1e9f, 1 << 20, -(1 << 20)};
  lay_out(f, text, cap, style.tracking, style.pixel_fit,
          [&](int ch, float pen) {
            int x0, y0, x1, y1;
            // The box is taken at the same subpixel offset that draw_text renders at, so the two
            // agree.
            const float frac = pen - std::floor(pen);
            stbtt_GetCodepointBitmapBoxSubpixel(&f.info, ch, scale, scale, frac,
                                                0, &x0, &y0, &x1, &y1);
            if (x1 <= x0) return;  // a space
            ink.left = std::min(ink.left, std::floor(pen) + x0);
            // right and bottom are the last inked column and row, inclusive, hence the - 1.
            ink.right = std::max(ink.right, std::floor(pen) + x1 - 1);
            ink.top = std::min(ink.top, y0);
            ink.bottom = std::max(ink.bottom, y1 - 1);
          });
  return ink;
}

void draw_text(Canvas& canvas, std::string_view text, float x, int baseline,
               int cap, const TextStyle& style) {
  const Font& f = font(style.face);
  const float scale = f.scale(cap);
  const Ink ink = measure_text(text, cap, style);
  float origin = x - ink.left;
  // Centring uses the inclusive ink width: ink from 1 to 10 has midpoint 5.5, so x = 20 gives
  // origin 14.5.
  if (style.align == Align::kCentre)
    origin = x - (ink.left + ink.right + 1) / 2;
  else if (style.align == Align::kRight)
    origin = x - ink.right;
  // A whole-pixel origin keeps each letter's fractional offset the same as in measure_text.
  origin = std::round(origin);

  auto paint = [&](int dx, int dy, Rgb colour, float opacity) {
    lay_out(
        f, text, cap, style.tracking, style.pixel_fit, [&](int ch, float pen) {
          const float frac = pen - std::floor(pen);
          int w, h, x0, y0;
          unsigned char* bits = stbtt_GetCodepointBitmapSubpixel(
              &f.info, scale, scale, frac, 0, ch, &w, &h, &x0, &y0);
          // Spurs are removed from the letter's bitmap in place, before it is blended.
          if (style.pixel_fit) drop_spurs(bits, w, h);
          const int left = static_cast<int>(origin + std::floor(pen)) + x0 + dx;
          for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
              canvas.blend(left + i, baseline + y0 + j + dy, colour,
                           bits[j * w + i] / 255.0f * opacity);
          stbtt_FreeBitmap(bits, nullptr);
        });
  };
  // The shadow is painted first so the main colour covers it where the two overlap.
  if (style.shadow > 0) paint(1, 1, rgb8(4, 4, 4), style.shadow);
  paint(0, 0, style.colour, 1.0f);
}

int fit_text(Canvas& canvas, const std::vector<std::string_view>& lines,
             Box box, const TextStyle& style, float gap) {
  const int n = static_cast<int>(lines.size());
  // The first cap height that fits wins, so the result is the largest one from the box height or
  // max_cap down to 4.
  for (int cap = std::min(box.height(), int(style.max_cap)); cap >= 4; --cap) {
    // With cap 10 and gap 0.45, lround(4.5) gives a 5-pixel gap.
    const int gap_px = static_cast<int>(std::lround(cap * gap));
    std::vector<Ink> inks;
    int block = 0;
    bool fits = true;
    for (std::string_view line : lines) {
      inks.push_back(measure_text(line, cap, style));
      const Ink& ink = inks.back();
      fits = fits && ink.right - ink.left + 1 <= box.width();
    }
    // Lines stand cap + gap apart; the last line's descent adds below.
    const int below = std::max(0, inks.back().bottom);
    // This is the ink above the cap height: a top of -12 at cap 10 gives 2 rows.
    const int above = -inks.front().top - cap;  // accents, tall glyphs
    // For two lines with cap 10, gap 5, above 2 and below 3, the block is 2 + 20 + 5 + 3 = 30
    // rows.
    block = std::max(0, above) + n * cap + (n - 1) * gap_px + below;
    if (!fits || block > box.height()) continue;
    // Here baseline is the bottom row of the capitals. In a box of 40 rows from y0 = 0, the 30-row
    // block gives 5 + 2 + 9 = 16.
    int baseline =
        box.y0 + (box.height() - block) / 2 + std::max(0, above) + cap - 1;
    for (int i = 0; i < n; ++i) {
      float x = float(box.x0);
      if (style.align == Align::kCentre) x = box.centre().x;
      if (style.align == Align::kRight) x = float(box.x1);
      // draw_text puts capitals on the rows just above its baseline, so passing one below makes
      // them end on the computed row.
      draw_text(canvas, lines[i], x, baseline + 1, cap, style);
      baseline += cap + gap_px;
    }
    return cap;
  }
  throw std::runtime_error("lettering does not fit its box: " +
                           std::string(lines.front()));
}

void draw_fine_text(Canvas& canvas, std::string_view text, float x,
                    int baseline, int cap, TextStyle style) {
  style.face = Face::kCondensed;
  style.pixel_fit = true;
  // Each pixel is blended twice with the same coverage.
  for (int pass = 0; pass < 2; ++pass)
    draw_text(canvas, text, x, baseline, cap, style);
}

int fit_text_inside(Canvas& canvas, const std::vector<std::string_view>& lines,
                    Box box, const TextStyle& style, float gap) {
  const Box saved = canvas.clip();
  // The clip is the box intersected with the current clip, so it can only narrow. It is restored
  // after the fit.
  canvas.clip_to({std::max(box.x0, saved.x0), std::max(box.y0, saved.y0),
                  std::min(box.x1, saved.x1), std::min(box.y1, saved.y1)});
  const int cap = fit_text(canvas, lines, box, style, gap);
  canvas.clip_to(saved);
  return cap;
}

}  // namespace artgen
