/*
 * Draws a gauge's click areas onto its rendered picture, using a built-in 3 x 5 pixel font.
 * draw_area_labels first collects each area's box, then calls its action at the centre to get its
 * key events and name. It outlines every box and tries to place every name with place_label,
 * checking each place against the labels already placed and the other areas' outlines. If any name
 * finds no place, the pass is repeated with numbers, which always get a box, and a legend of
 * number, name and event ids is added on a wider image to the right. small_text and
 * small_text_width share one advance of four pixels per character, so plate sizes match the text
 * drawn.
 */
#include "bench/area_labels.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "bench/error.h"

namespace bench {
namespace {

constexpr Rgba kOutline = {255, 220, 0, 255};
constexpr Rgba kText = {255, 220, 0, 255};
constexpr Rgba kPlate = {16, 16, 16, 255};
// Glyphs are 3 x 5 with one column of gap between characters; kPad is the plate margin round the
// text on every side.
constexpr int kGlyphW = 3, kGlyphH = 5, kPad = 1;

// Each glyph: five rows of three bits, the left pixel the highest bit.
struct Glyph {
  char c;
  uint8_t rows[kGlyphH];
};
constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 3, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}},
    {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}},
    {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}},
    {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}},
    {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}},
    {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {' ', {0, 0, 0, 0, 0}}, {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}},
    {':', {0, 2, 0, 2, 0}}, {'_', {0, 0, 0, 0, 7}}, {'/', {1, 1, 2, 4, 4}},
    {'?', {7, 1, 3, 0, 2}},
};

// Looks a character up without regard to case, by linear search; any character not in kFont falls
// back to the last entry, '?'. The unsigned char cast keeps toupper defined for bytes above 127.
const Glyph& glyph(char c) {
  c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kFont)
    if (g.c == c) return g;
  return kFont[std::size(kFont) - 1];
}

struct Rect {
  int x, y, w, h;
  // Boxes are half-open, so rectangles that only touch along an edge do not overlap and a label
  // may sit right against an outline.
  bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  // True when the whole box lies within a width x height picture.
  bool inside(int width, int height) const {
    return x >= 0 && y >= 0 && x + w <= width && y + h <= height;
  }
};

// A label on its dark plate, with a pixel of plate round the text.
Rect plate_for(const std::string& text, int x, int y) {
  // Example: "12" is 7 pixels wide, so its plate is 9 x 7.
  return {x, y, small_text_width(text) + 2 * kPad, kGlyphH + 2 * kPad};
}

void draw_label(Image& picture, const std::string& text, const Rect& at) {
  fill(picture, at.x, at.y, at.w, at.h, kPlate);
  small_text(picture, at.x + kPad, at.y + kPad, text, kText);
}

// Where a label of that size may go for an area: inside its top left corner
// when it fits there, else just below, above, right or left of it; the
// first place on the picture that covers no label placed before and no
// other area's outline.
std::optional<Rect> place_label(const Rect& label, const Rect& area,
                                std::span<const Rect> areas,
                                std::span<const Rect> placed, int width,
                                int height) {
  // Candidate 0 sits one pixel in from the corner so the label does not cover the area's own
  // outline; the other four touch the area's edges from outside.
  const Rect candidates[] = {
      {area.x + 1, area.y + 1, label.w, label.h},
      {area.x, area.y + area.h, label.w, label.h},
      {area.x, area.y - label.h, label.w, label.h},
      {area.x + area.w, area.y, label.w, label.h},
      {area.x - label.w, area.y, label.w, label.h},
  };
  for (size_t i = 0; i < std::size(candidates); ++i) {
    const Rect& c = candidates[i];
    // The inside-corner place is taken only when the label clears the outline on both sides: an
    // area of 20 x 10 takes a 9 x 7 plate (9 <= 18, 7 <= 8), while one of 10 x 8 does not.
    if (i == 0 && (c.w > area.w - 2 || c.h > area.h - 2)) continue;
    if (!c.inside(width, height)) continue;
    if (std::any_of(placed.begin(), placed.end(),
                    [&](const Rect& p) { return p.overlaps(c); }))
      continue;
    // The area's own outline is skipped by address, so `area` must be an element of `areas`
    // itself, not a copy.
    if (std::any_of(areas.begin(), areas.end(), [&](const Rect& a) {
          return &a != &area && a.overlaps(c);
        }))
      continue;
    return c;
  }
  return std::nullopt;
}

}  // namespace

int small_text_width(const std::string& text) {
  // Four pixels per character, less the gap after the last one: three characters give 11, and
  // empty text gives 0.
  return text.empty() ? 0 : int(text.size()) * (kGlyphW + 1) - 1;
}

void small_text(Image& target, int x, int y, const std::string& text,
                Rgba colour) {
  // Each lit bit is filled as a 1 x 1 rectangle; character i starts at x + 4i, and column 0 reads
  // the highest of the three bits.
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = glyph(text[i]);
    for (int row = 0; row < kGlyphH; ++row)
      for (int col = 0; col < kGlyphW; ++col)
        if (g.rows[row] >> (kGlyphW - 1 - col) & 1)
          fill(target, x + int(i) * (kGlyphW + 1) + col, y + row, 1, 1, colour);
  }
}

std::string tooltip_and_number(const GaugeModule& module, int number,
                               std::span<const KeyEvent>) {
  // A module without a tooltip is called AREA, giving "AREA 3" for the third area.
  const std::string tooltip = module.tooltip() ? module.tooltip() : "AREA";
  return tooltip + " " + std::to_string(number);
}

Image draw_area_labels(Image picture, GaugeHost& host, const AreaNamer& name) {
  GaugeModule& module = host.module();
  std::vector<Rect> areas;
  std::vector<std::string> names, events;
  int number = 0;
  // Areas are numbered from 1 in the order module.areas() yields them, and one index ties together
  // the boxes, names and events.
  for (const Area& area : module.areas()) {
    const MOUSERECT& r = *area.rect;
    areas.push_back({r.x, r.y, r.width, r.height});
    // The action is called at the box centre with integer division, so a 5 x 4 box at 0,0 is
    // clicked at 2,2. The events it sends go both to the namer and into the legend.
    const std::vector<KeyEvent> sent =
        host.call_action(area, r.x + r.width / 2, r.y + r.height / 2);
    names.push_back(name(module, ++number, sent));
    std::string ids;
    for (const KeyEvent& event : sent) ids += " " + hex(event.id);
    events.push_back(ids);
  }
  // All outlines are drawn before any label, so plates cover outlines and not the reverse.
  for (const Rect& a : areas) outline(picture, a.x, a.y, a.w, a.h, kOutline);

  // Names where they all fit; else numbers, and the names in a legend.
  auto place_all = [&](bool numbers) {
    std::vector<Rect> placed;
    for (size_t i = 0; i < areas.size(); ++i) {
      const std::string text = numbers ? std::to_string(i + 1) : names[i];
      std::optional<Rect> at =
          place_label(plate_for(text, 0, 0), areas[i], areas, placed,
                      picture.width, picture.height);
      // In the names pass one failure abandons the whole pass; the empty result marks it, since a
      // finished pass has one box per area.
      if (!at && !numbers) return std::vector<Rect>{};
      // A number that finds no free place goes on its area's corner.
      placed.push_back(at ? *at : plate_for(text, areas[i].x, areas[i].y));
    }
    return placed;
  };
  std::vector<Rect> placed = place_all(false);
  // With no areas both sizes are zero, so no legend is added and the picture comes back unchanged.
  const bool legend = placed.size() != areas.size();
  if (legend) placed = place_all(true);
  for (size_t i = 0; i < placed.size(); ++i)
    draw_label(picture, legend ? std::to_string(i + 1) : names[i], placed[i]);
  if (!legend) return picture;

  std::vector<std::string> lines;
  int legend_w = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    lines.push_back(std::to_string(i + 1) + " " + names[i] + events[i]);
    legend_w = std::max(legend_w, small_text_width(lines.back()));
  }
  // Each legend line is eight pixels: five of glyph and three of space.
  const int line_h = kGlyphH + 3;
  // Four pixels of margin sit on each side of the legend column. The height fits the taller of the
  // picture and the lines plus margin: three lines need 3 x 8 + 6 = 30 rows. Space the picture
  // does not cover keeps the plate colour.
  Image wide(picture.width + legend_w + 8,
             std::max(picture.height, int(lines.size()) * line_h + 6), kPlate);
  draw(wide, picture, 0, 0, Shade{});
  for (size_t i = 0; i < lines.size(); ++i)
    small_text(wide, picture.width + 4, 4 + int(i) * line_h, lines[i], kText);
  return wide;
}

}  // namespace bench
