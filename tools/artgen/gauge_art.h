// What a gauge's drawing routine hands back: its bitmaps, encoded, by id.
//
// A gauge file tools/artgen/gauges/<gauge>.cpp defines
//   void artgen::gauges::<gauge>(GaugeArt& art)
// and is registered by its gauge's line in the GAUGES list of CMakeLists.txt
// (through the generated gauges.def). The routine draws each picture on
// a Canvas and passes it here; the files land in <out>/<gauge>/<id>.bmp.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

enum class Role {
  kBackground,  // the gauge's static image
  kOverlay,     // an icon image: mostly black, black undrawn
  kNeedle,      // a needle's image, turned by the host: black undrawn
};

struct Bitmap {
  uint16_t id;
  Role role;
  int width, height, bits;
  std::vector<uint8_t> file;  // the whole .bmp
};

class GaugeArt {
 public:
  // 8-bit background, drawn opaque (never pure black); pass 24 for the one
  // gauge whose background has no palette.
  void background(uint16_t id, const Canvas& canvas, int bits = 8);
  // 8-bit overlay: pixels not drawn on the canvas are pure black. An icon's
  // two images (id and id + 1) share one palette, so what they draw alike
  // is stored alike.
  void overlay(uint16_t id, const Canvas& canvas);
  // 8-bit needle drawn pointing along +x: pixels not drawn are pure black.
  // Being small and mostly needle, it is exempt from the overlays' black
  // share.
  void needle(uint16_t id, const Canvas& canvas);

  const std::vector<Bitmap>& bitmaps() const { return bitmaps_; }

 private:
  void add(uint16_t id, Role role, const Canvas& canvas, int bits);
  Bitmap* find(uint16_t id);
  std::vector<Bitmap> bitmaps_;
  std::map<uint16_t, Canvas> overlay_canvases_;  // to pair an icon's images
};

// "0100" for 0x100: the file name of a bitmap, without ".bmp".
std::string bitmap_name(uint16_t id);

struct RegisteredGauge {
  const char* name;
  void (*draw)(GaugeArt&);
};
const std::vector<RegisteredGauge>& registered_gauges();

}  // namespace artgen
