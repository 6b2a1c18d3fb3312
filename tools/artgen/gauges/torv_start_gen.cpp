// Engine start and generator panel on black: four round start buttons under
// ENGINE START, PUSH TO START and PULL TO RESET, grey when unlit and white
// when lit, and four generator toggle switches under GENERATORS.
#include "tools/artgen/gauges/torv_start_gen.h"

#include <utility>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/parts.h"
#include "tools/artgen/text.h"

namespace artgen::gauges {
namespace {

constexpr int kWidth = 156, kHeight = 75;

namespace boxes = artgen::boxes::torv_start_gen;

struct Column {
  uint16_t button;  // unlit image; the lit one is id + 1
  Box button_box;
  uint16_t toggle;  // lever down; lever up is id + 1
  LeverPlaces toggle_places;
};

constexpr Column kColumns[] = {
    {0x1100, boxes::kButtons[0], 0x1500, boxes::kToggles[0]},
    {0x1200, boxes::kButtons[1], 0x1600, boxes::kToggles[1]},
    {0x1300, boxes::kButtons[2], 0x1700, boxes::kToggles[2]},
    {0x1400, boxes::kButtons[3], 0x1800, boxes::kToggles[3]},
};

constexpr float kLeverScale = 6.5f;

constexpr Rgb kUnlitCap = rgb8(128, 129, 131);
constexpr Rgb kLitCap = rgb8(246, 246, 240);

Canvas background() {
  Canvas c(kWidth, kHeight);
  fill(c, rect(c.bounds()), rgb8(0, 0, 0));
  // Letter-spaced so the small capitals stay apart at 1:1.
  TextStyle label;
  label.tracking = 0.5f;
  for (auto [text, box] : {std::pair{"ENGINE START", Box{50, 2, 107, 7}},
                           {"PUSH TO START", {13, 9, 74, 14}},
                           {"PULL TO RESET", {81, 9, 142, 14}},
                           {"GENERATORS", {49, 43, 104, 48}}})
    fit_text(c, {text}, box, label);
  return c;
}

Canvas button(const Canvas& bg, const Column& col, bool lit) {
  Canvas c = bg.underlay();
  c.clip_to(col.button_box);
  const Box& b = col.button_box;
  const Vec2 centre = b.centre();
  const float r = std::min(b.width(), b.height()) * 0.5f - 0.3f;
  push_button(c, centre, r, lit ? kLitCap : kUnlitCap, lit ? 1.0f : 0.0f);
  return c;
}

// Each switch image draws only in its place: the lever thrown down or up,
// the nut on the rows both share.
Canvas toggle(const Canvas& bg, const Column& col, bool up) {
  Canvas c = bg.underlay();
  const Box& down = col.toggle_places.down;
  const Box& place = up ? col.toggle_places.up : down;
  c.clip_to(place);
  // The nut one pixel narrower each side than the column, so it fits the
  // rows shared by both throws and stays put when the lever moves. A slim
  // bat and ball: thrown up, they lie over the GENERATORS lettering and
  // hide as little of it as they can.
  const float nut_r = (down.x1 - down.x0 - 1) / 2.0f;
  const Vec2 pivot{(down.x0 + down.x1 + 1) / 2.0f, down.y0 + nut_r};
  toggle_switch(c, pivot, nut_r, float(up ? place.y0 : down.y1 - 1),
                colours::kChrome, kLeverScale);
  return c;
}

}  // namespace

void torv_start_gen(GaugeArt& art) {
  const Canvas bg = background();
  art.background(0x100, bg);
  for (const Column& col : kColumns) {
    art.overlay(col.button, button(bg, col, false));
    art.overlay(col.button + 1, button(bg, col, true));
  }
  for (const Column& col : kColumns) {
    art.overlay(col.toggle, toggle(bg, col, false));
    art.overlay(col.toggle + 1, toggle(bg, col, true));
  }
}

}  // namespace artgen::gauges
