// Cockpit parts drawn the same way on every gauge: panels, screws, lamps,
// switches, buttons, knobs, guards, placards, dials. Light falls from the
// upper left. Angles are in degrees clockwise from straight up.
#pragma once

#include <cstdint>

#include "tools/artgen/shapes.h"
#include "tools/artgen/texture.h"

namespace artgen {

namespace colours {
constexpr Rgb kPanel = rgb8(46, 48, 50);         // crinkle-painted panel
constexpr Rgb kLettering = rgb8(238, 238, 230);  // panel white
constexpr Rgb kPlacard = rgb8(24, 24, 26);       // engraved black plate
constexpr Rgb kHousing = rgb8(34, 34, 36);       // black anodised metal
constexpr Rgb kMetal = rgb8(168, 170, 174);      // bare steel
constexpr Rgb kChrome = rgb8(214, 216, 220);     // switch levers
constexpr Rgb kRed = rgb8(196, 28, 24);          // handles, buttons
constexpr Rgb kYellow = rgb8(238, 188, 22);      // guard stripes
constexpr Rgb kStripeBlack = rgb8(22, 22, 22);
constexpr Rgb kLampGreen = rgb8(60, 255, 90);
constexpr Rgb kLampRed = rgb8(255, 40, 24);
constexpr Rgb kLampAmber = rgb8(255, 170, 20);
}  // namespace colours

// Unit vector for an angle: 0 up, 90 right.
Vec2 direction(float degrees);

// A whole gauge face of dark crinkle paint with a bevelled edge.
void panel(Canvas& canvas, Box box, uint32_t seed, Rgb paint = colours::kPanel);

// A slotted screw head of radius r, countersunk into the panel.
void screw(Canvas& canvas, Vec2 centre, float r, float slot_degrees);

// The black metal holder of a round lamp, outer radius r_outer, with a hole
// of radius r_lens for the lens.
void lamp_housing(Canvas& canvas, Vec2 centre, float r_outer, float r_lens);
// A lens that reads as dark tinted glass: the lamp off.
void lamp_unlit(Canvas& canvas, Vec2 centre, float r, Rgb hue);
// The lamp on: a glowing lens whose halo spreads over the holder but stays
// inside `glow_box` (its bitmap's allowance); nothing outside it is drawn.
void lamp_lit(Canvas& canvas, Vec2 centre, float r, Rgb hue, Box glow_box);
// A whole round lamp filling `box`: holder and lens, dark or glowing. Nothing
// outside the box is drawn, so it suits a lamp overlay given by its box.
void box_lamp(Canvas& canvas, Box box, Rgb hue, bool lit);

// A toggle switch in `bounds`: the mounting nut at one end and the bat
// lever reaching to the other, the top when `up`. `tip` colours the ball.
void toggle_switch(Canvas& canvas, Box bounds, bool up,
                   Rgb tip = colours::kChrome);
// The same switch placed by its nut: centred on `pivot` with radius nut_r,
// the bat reaching to row `far_y` above or below it. Both positions of one
// switch share the pivot, so the nut stays put when the lever flips. The
// bat and ball are sized for a nut of diameter `lever_scale` (0: this one);
// less gives a slimmer lever that hides less of the panel.
void toggle_switch(Canvas& canvas, Vec2 pivot, float nut_r, float far_y,
                   Rgb tip = colours::kChrome, float lever_scale = 0);

// A fuel cock lever in `bounds`, its column and rows: lying down, the long
// red lever fills the box; raised, only its red head stands at the top, with
// the grey gate mechanism exposed below it.
void fuel_cock_lever(Canvas& canvas, Box bounds, bool raised);

// A round push button of radius r in a black bezel; `lit` 0..1 makes the
// cap glow (a lit button is drawn in `cap` brightened towards white).
void push_button(Canvas& canvas, Vec2 centre, float r, Rgb cap, float lit = 0);

// A black pointer knob of radius r with a white bar and an arrowhead
// pointing at `degrees`.
void rotary_knob(Canvas& canvas, Vec2 centre, float r, float degrees);

// Diagonal stripes inside the shape, `width` pixels each, alternating a and
// b, running at `degrees`.
void stripes(Canvas& canvas, const Shape& shape, float width, float degrees,
             Rgb a = colours::kYellow, Rgb b = colours::kStripeBlack);

// A solid part standing out of the panel: shadow, body shaded from the
// upper left, bevelled rim.
void raised(Canvas& canvas, const Shape& shape, Rgb colour,
            float height = 1.5f);
// A round bar along the y axis shaded as a cylinder (levers, shafts).
void cylinder(Canvas& canvas, const Shape& shape, Rgb colour);

// A recess cut into the panel: a slot, a well.
void recess(Canvas& canvas, const Shape& shape, Rgb floor);

// A plate fixed to the panel, e.g. under lettering.
void placard(Canvas& canvas, Box box, Rgb face = colours::kPlacard,
             float radius = 2);

// A round instrument bezel between the radii, with the face inside.
void bezel(Canvas& canvas, Vec2 centre, float r_outer, float r_inner,
           Rgb face = rgb8(16, 16, 18));
// A dial tick from r_in to r_out at an angle.
void dial_tick(Canvas& canvas, Vec2 centre, float r_in, float r_out,
               float degrees, float width, Rgb colour = colours::kLettering);
// A needle from `tail` pixels behind the pivot to `tip` pixels ahead,
// pointing at `degrees`.
void needle(Canvas& canvas, Vec2 pivot, float tail, float tip, float degrees,
            float width, Rgb colour = rgb8(220, 220, 220));

}  // namespace artgen
