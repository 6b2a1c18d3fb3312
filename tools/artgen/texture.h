// Deterministic noise and the textured dark paint of cockpit panels. Every
// value comes from an integer hash of (seed, x, y): no clock, no rand().
#pragma once

#include <cstdint>

#include "tools/artgen/shapes.h"

namespace artgen {

// Uniform in [-1, 1) for each integer lattice point.
float lattice_noise(uint32_t seed, int x, int y);
// Smoothly interpolated lattice noise with features `cell` pixels apart.
float smooth_noise(uint32_t seed, float x, float y, float cell);

// Fills the shape with a crinkle-finish paint: a fine grain of bright and dark
// specks over a faint blotchy variation, around the base colour.
void textured_paint(Canvas& canvas, const Shape& shape, Rgb base, uint32_t seed,
                    float grain = 1.0f);

}  // namespace artgen
