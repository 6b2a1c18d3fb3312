/*
 * Deterministic noise and a painted texture built on it. hash mixes the seed and the integer
 * coordinates. lattice_noise maps that hash to [-1, 1). smooth_noise blends the four surrounding
 * lattice values with a smoothstep. textured_paint combines several such layers into a brightness
 * factor for each pixel.
 */
#include "tools/artgen/texture.h"

#include <cmath>

namespace artgen {
namespace {

// Negative coordinates wrap when cast to unsigned, so they still give stable, distinct inputs.
uint32_t hash(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h = (h ^ (h >> 13)) * 0x297A2D39u;
  return h ^ (h >> 16);
}

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so cell edges show
// no crease.
float fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float lattice_noise(uint32_t seed, int x, int y) {
  // The top 24 bits divided by 2^23 lie in [0, 2), and subtracting 1 gives [-1, 1).
  return static_cast<float>(hash(seed, x, y) >> 8) / float(1 << 23) - 1.0f;
}

float smooth_noise(uint32_t seed, float x, float y, float cell) {
  const float fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  // With x = 5 and cell 2, fx is 2.5, ix is 2 and tx is fade(0.5) = 0.5.
  const float tx = fade(fx - ix), ty = fade(fy - iy);
  const float top =
      lattice_noise(seed, ix, iy) +
      (lattice_noise(seed, ix + 1, iy) - lattice_noise(seed, ix, iy)) * tx;
  const float bottom =
      lattice_noise(seed, ix, iy + 1) +
      (lattice_noise(seed, ix + 1, iy + 1) - lattice_noise(seed, ix, iy + 1)) *
          tx;
  return top + (bottom - top) * ty;
}

void textured_paint(Canvas& canvas, const Shape& shape, Rgb base, uint32_t seed,
                    float grain) {
  fill(canvas, shape, [=](Vec2 p) {
    // Crinkle paint: ridges a couple of pixels across, lit from the upper
    // left, so neighbouring pixels differ a little and no flat area shows.
    const float ridge = smooth_noise(seed, p.x, p.y, 1.7f);
    const float ridge_lit = smooth_noise(seed, p.x - 0.7f, p.y - 0.7f, 1.7f);
    const float speck = lattice_noise(seed + 1, int(p.x), int(p.y));
    const float blotch = smooth_noise(seed + 2, p.x, p.y, 23.0f) * 0.5f +
                         smooth_noise(seed + 3, p.x, p.y, 9.0f) * 0.25f;
    // The difference between the ridge and a copy shifted up-left acts as a slope, which lights
    // the ridges. The factor stays near 1, and grain scales how far it strays.
    const float k = 1.0f + grain * (0.16f * (ridge_lit - ridge) +
                                    0.05f * speck + 0.06f * blotch);
    return base * k;
  });
}

}  // namespace artgen
