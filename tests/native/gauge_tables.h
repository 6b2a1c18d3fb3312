// Every gauge's facts, written once: one table per gauge in
// tests/native/tables_<gauge>.cpp, read by every layer's tests. The records
// check (natively and on the real modules under Wine) reads the chain, the
// refreshed records and the click areas; the bench tests read the refreshed
// records, the areas' key events and the pixel probes; the art check reads
// which bitmaps are drawn in true colour. A probe's boxes on a lamp, knob or
// lever are the art's own, from the gauge's art header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/host.h"
#include "rule_cases.h"
#include "tools/artgen/box.h"

struct ElementRow {
  ElementKind kind;
  uint32_t bitmap;
  uint32_t image_flags;
  uint32_t var;  // 0 for the background
  Rule rule;
};

struct AreaRow {
  int32_t x, y, width, height;
  int32_t cursor;
  uint32_t mouse_flags;
  uint32_t key_event;
};

// An inclusive box of pixels in the gauge's own size: the art's own boxes,
// so that a probe on a lamp or lever is the place its art header
// (tools/artgen/gauges/<gauge>.h) gives.
using PixelBox = artgen::Box;

// Where the gauge's art must change, and how, between a render with the
// host variables `off` and one with `on` ("ID=VALUE" each).
struct PixelProbe {
  enum Colour { ANY, GREEN, RED };  // what the changed pixels look like
  enum Night { UNCHECKED, STAYS_BRIGHT, DIMS };  // the change at night
  const char* what;
  std::vector<std::string> off, on;
  PixelBox box;
  bool changes;  // a visible part of `box` changes; else none of it does
  Colour colour = ANY;
  Night night = UNCHECKED;
  std::optional<PixelBox> quiet = {};  // a box that must not change
};

struct GaugeTable {
  std::string name;
  std::vector<uint32_t> refreshed;  // module-level records, in refresh order
  std::vector<ElementRow> chain;    // root first
  std::string tooltip;
  std::vector<AreaRow> areas;  // in mouse-list order
  // Bitmaps drawn in 24 bits per pixel; all others have 8 and a palette.
  std::vector<uint32_t> true_colour = {};
  std::vector<PixelProbe> probes = {};
};

// Adds a table; returns true so that a file can register at start-up:
//   const bool registered = register_gauge_table({...});
bool register_gauge_table(GaugeTable table);

// Every registered table, by gauge name.
const std::vector<GaugeTable>& all_gauge_tables();

// The named gauge's table, or nullptr.
const GaugeTable* gauge_table(const std::string& name);
