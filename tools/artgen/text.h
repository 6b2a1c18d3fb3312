// Panel lettering from the DejaVu TrueType fonts, rasterised by stb_truetype.
//
// Text is sized by its cap height in whole pixels and set on a whole-pixel
// baseline, so the tops and feet of capitals land on pixel rows and stay
// crisp at 1:1.
#pragma once

#include <string_view>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

enum class Face { kCondensedBold, kCondensed, kBold, kRegular };

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  Face face = Face::kCondensedBold;
  Rgb colour = rgb8(236, 236, 228);
  Align align = Align::kCentre;
  float tracking = 0;    // extra pixels between letters
  float max_cap = 1e9f;  // largest cap height the fit may choose
  float shadow = 0;      // opacity of a dark copy one pixel down-right
  // For lettering of a few pixels, where a letter's edge split across two
  // columns reads as a stray mark: each letter starts on a whole pixel, and
  // the lone faint pixels beside round sides are left out.
  bool pixel_fit = false;
};

// Ink extent of a line set with cap height `cap` from x = 0 on baseline 0.
struct Ink {
  float left = 0, right = 0;  // x of the leftmost and rightmost ink
  int top = 0, bottom = 0;    // rows relative to the baseline (top < 0)
};
Ink measure_text(std::string_view text, int cap, const TextStyle& style);

// Draws one line with its baseline on row `baseline` and its ink starting at
// x (or centred on x, or ending at x, as the style aligns it).
void draw_text(Canvas& canvas, std::string_view text, float x, int baseline,
               int cap, const TextStyle& style);

// Sets lines one under another in `box` (inclusive pixel bounds) at the
// largest cap height at which every line's ink fits the box, with `gap`
// times the cap height between lines; the block is centred vertically and
// each line aligned in the box as the style says. Returns the cap height
// used; throws if even 4 pixels do not fit.
int fit_text(Canvas& canvas, const std::vector<std::string_view>& lines,
             Box box, const TextStyle& style, float gap = 0.45f);

// fit_text with nothing drawn outside the box: the faint overshoot of round
// letters beyond the cap height is cut off at its edge.
int fit_text_inside(Canvas& canvas, const std::vector<std::string_view>& lines,
                    Box box, const TextStyle& style, float gap = 0.45f);

// draw_text for lettering too small for the bold face (capitals of 4 or 5
// pixels): the thin condensed face, laid down twice over itself so that its
// hairline strokes come out full white at 1:1 instead of grey, each letter
// on a whole pixel. Labels in a
// row share their baseline, which fit_text does not promise.
void draw_fine_text(Canvas& canvas, std::string_view text, float x,
                    int baseline, int cap, TextStyle style);

}  // namespace artgen
