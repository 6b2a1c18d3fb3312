/*
 * Turns float canvases into palette-indexed 8-bit images. Each canvas is first reduced to one byte
 * colour per pixel, with undrawn pixels exact black and drawn ones nudged off black. The distinct
 * drawn colours of all canvases are then counted together, and one palette is chosen for them:
 * exact if they fit, otherwise median cut followed by k-means rounds. Every drawn colour is mapped
 * to its nearest palette entry once, so the same colour gets the same index in every image.
 * Palette index 0 is reserved for black and is never picked for a drawn colour.
 */
#include "tools/artgen/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace artgen {
namespace {

// Clamps to [0, 1] before scaling and rounding, so over-bright paint saturates instead of
// wrapping; 0.5 gives 127.5, which rounds to 128.
uint8_t to_byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Lifts a drawn pixel that rounded to pure black to (1, 1, 1), so it cannot be mistaken for an
// undrawn pixel.
Rgb8 never_black(Rgb8 c) { return c == Rgb8{} ? Rgb8{1, 1, 1} : c; }

// Full-colour tie-break for the median-cut sort, so equal channel values still sort in the same
// order on every run.
bool before(Rgb8 a, Rgb8 b) {
  return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
}

// Colour distance weighted roughly by how much each channel shows.
int distance(const std::array<float, 3>& a, Rgb8 b) {
  // The weights 3, 4 and 2 count green most and blue least; the result is a squared distance, only
  // ever compared, never rooted.
  const float dr = a[0] - b.r, dg = a[1] - b.g, db = a[2] - b.b;
  return static_cast<int>(3 * dr * dr + 4 * dg * dg + 2 * db * db);
}

struct Counted {
  Rgb8 colour;
  int count;
};

uint8_t channel(Rgb8 c, int axis) {
  return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

// Splits colours into at most `k` groups by weighted median cut; returns the
// group boundaries as index ranges into `colours` (which it reorders).
std::vector<std::pair<size_t, size_t>> median_cut(std::vector<Counted>& colours,
                                                  size_t k) {
  // Each group is a half-open range [lo, hi) into `colours`; the first group holds every colour.
  std::vector<std::pair<size_t, size_t>> groups{{0, colours.size()}};
  while (groups.size() < k) {
    // Split the group with the widest channel range weighted by pixels.
    size_t best = groups.size();
    int best_axis = 0;
    double best_score = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      auto [lo, hi] = groups[g];
      // A single colour cannot be split, so it is skipped.
      if (hi - lo < 2) continue;
      long pixels = 0;
      for (size_t i = lo; i < hi; ++i) pixels += colours[i].count;
      for (int axis = 0; axis < 3; ++axis) {
        int mn = 255, mx = 0;
        for (size_t i = lo; i < hi; ++i) {
          mn = std::min<int>(mn, channel(colours[i].colour, axis));
          mx = std::max<int>(mx, channel(colours[i].colour, axis));
        }
        // Scoring by range times the square root of the pixel count favours wide groups that also
        // cover many pixels, without letting one huge flat area take every split.
        const double score = double(mx - mn) * std::sqrt(double(pixels));
        if (score > best_score) best = g, best_axis = axis, best_score = score;
      }
    }
    // No group with two or more colours is left, so fewer than k groups come back.
    if (best == groups.size()) break;
    auto [lo, hi] = groups[best];
    std::sort(colours.begin() + lo, colours.begin() + hi,
              [axis = best_axis](const Counted& a, const Counted& b) {
                const int ca = channel(a.colour, axis);
                const int cb = channel(b.colour, axis);
                return ca != cb ? ca < cb : before(a.colour, b.colour);
              });
    long total = 0, half = 0;
    for (size_t i = lo; i < hi; ++i) total += colours[i].count;
    // The loop stops at hi - 2 at the latest, so the cut lies in [lo + 1, hi - 1] and both halves
    // keep at least one colour. For counts 5, 1, 1, 1, the first colour alone already reaches half
    // of 8, so the cut falls after it.
    size_t cut = lo + 1;
    for (size_t i = lo; i < hi - 1; ++i) {
      half += colours[i].count;
      cut = i + 1;
      if (2 * half >= total) break;
    }
    groups[best] = {lo, cut};
    groups.push_back({cut, hi});
  }
  return groups;
}

size_t nearest(const std::vector<Rgb8>& palette, Rgb8 c) {
  const std::array<float, 3> p{float(c.r), float(c.g), float(c.b)};
  // Starts at 1 and replaces only on a strictly smaller distance, so black at 0 is never returned
  // and ties go to the lower index. The palette needs at least two entries.
  size_t best = 1;
  int best_d = distance(p, palette[1]);
  for (size_t i = 2; i < palette.size(); ++i) {
    const int d = distance(p, palette[i]);
    if (d < best_d) best = i, best_d = d;
  }
  return best;
}

// Palette entries 1.. for the drawn colours: exact when they are few.
std::vector<Rgb8> choose_palette(std::vector<Counted> colours) {
  // Entry 0 is the reserved black; `room` leaves 255 entries for drawn colours.
  std::vector<Rgb8> palette{Rgb8{}};
  const size_t room = kMaxPalette - 1;
  if (colours.size() <= room) {
    for (const Counted& c : colours) palette.push_back(c.colour);
    return palette;
  }
  for (auto [lo, hi] : median_cut(colours, room)) {
    double sum[3] = {0, 0, 0}, n = 0;
    for (size_t i = lo; i < hi; ++i)
      for (int axis = 0; axis < 3; ++axis)
        sum[axis] +=
            double(channel(colours[i].colour, axis)) * colours[i].count;
    for (size_t i = lo; i < hi; ++i) n += colours[i].count;
    // Each group's entry is its pixel-weighted mean colour.
    palette.push_back(never_black({uint8_t(std::lround(sum[0] / n)),
                                   uint8_t(std::lround(sum[1] / n)),
                                   uint8_t(std::lround(sum[2] / n))}));
  }
  // A few k-means rounds move each entry to the mean of what maps to it.
  for (int round = 0; round < 4; ++round) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Counted& c : colours) {
      auto& s = sums[nearest(palette, c.colour)];
      s[0] += double(c.colour.r) * c.count;
      s[1] += double(c.colour.g) * c.count;
      s[2] += double(c.colour.b) * c.count;
      s[3] += c.count;
    }
    // Entry 0 is skipped, and an entry that no colour maps to keeps its previous value rather than
    // dividing by zero.
    for (size_t i = 1; i < palette.size(); ++i)
      if (sums[i][3] > 0)
        palette[i] =
            never_black({uint8_t(std::lround(sums[i][0] / sums[i][3])),
                         uint8_t(std::lround(sums[i][1] / sums[i][3])),
                         uint8_t(std::lround(sums[i][2] / sums[i][3]))});
  }
  return palette;
}

}  // namespace

std::vector<Rgb8> visible_colours(const Canvas& canvas) {
  std::vector<Rgb8> out;
  out.reserve(static_cast<size_t>(canvas.width()) * canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // Pixels below the coverage threshold come out exact black whatever colour the canvas holds
      // there.
      if (canvas.coverage(x, y) < kDrawnCoverage) {
        out.push_back(Rgb8{});
        continue;
      }
      const Rgb c = canvas.at(x, y);
      out.push_back(never_black({to_byte(c.r), to_byte(c.g), to_byte(c.b)}));
    }
  return out;
}

IndexedImage quantise(const Canvas& canvas) {
  // A single-canvas call always returns exactly one image.
  return quantise_together({&canvas}).front();
}

std::vector<IndexedImage> quantise_together(
    const std::vector<const Canvas*>& canvases) {
  std::vector<std::vector<Rgb8>> colours;
  // The map keeps colours in channel order, so `drawn` and the chosen palette come out the same on
  // every run.
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, int> counts;
  for (const Canvas* canvas : canvases) {
    colours.push_back(visible_colours(*canvas));
    for (Rgb8 c : colours.back())
      if (!(c == Rgb8{})) ++counts[{c.r, c.g, c.b}];
  }
  std::vector<Counted> drawn;
  for (auto& [c, n] : counts)
    drawn.push_back({{std::get<0>(c), std::get<1>(c), std::get<2>(c)}, n});

  std::vector<Rgb8> palette = choose_palette(drawn);
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, uint8_t> index_of;
  for (const Counted& c : drawn)
    index_of[{c.colour.r, c.colour.g, c.colour.b}] =
        static_cast<uint8_t>(nearest(palette, c.colour));
  // Pads with black entries to the minimum size; with no drawn pixels at all, the palette is black
  // only.
  palette.resize(std::max<size_t>(palette.size(), kMinPalette));

  std::vector<IndexedImage> images;
  for (size_t i = 0; i < canvases.size(); ++i) {
    IndexedImage image{
        canvases[i]->width(), canvases[i]->height(), palette, {}};
    image.pixels.reserve(colours[i].size());
    for (Rgb8 c : colours[i])
      image.pixels.push_back(c == Rgb8{} ? 0 : index_of[{c.r, c.g, c.b}]);
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace artgen
