// Pixels of every built gauge where its lamps, levers, switches and needle
// must or must not change, from the places the gauges' artwork keeps. Two
// renders that differ in one variable are compared, so no golden pictures.
#include "bench_run.h"
#include "doctest/doctest.h"

using namespace bench_test;

namespace {

enum Colour { ANY, GREEN, RED };
enum Night { UNCHECKED, STAYS_BRIGHT, DIMS };

struct Row {
  const char* gauge;
  const char* what;
  std::vector<std::string> off, on;
  int x0, y0, x1, y1;  // inclusive box
  bool changes;        // whether the box changes from off to on
  Colour colour = ANY;
  Night night = UNCHECKED;
  std::vector<int> quiet = {};  // a box that must not change
};

const Row ROWS[] = {
    {"torv_gear",
     "NG green lamp lit above 16352",
     {"364=1", "332=0"},
     {"364=1", "332=20000"},
     97,
     6,
     115,
     25,
     true,
     GREEN,
     STAYS_BRIGHT,
     {63, 15, 79, 34}},
    {"torv_gear",
     "LG red lamp lit in transit",
     {"364=1", "333=0"},
     {"364=1", "333=100"},
     68,
     72,
     84,
     88,
     true,
     RED,
     STAYS_BRIGHT,
     {97, 78, 113, 95}},
    {"torv_gear",
     "lamps dark with the gate closed",
     {"364=0", "332=0"},
     {"364=0", "332=20000"},
     97,
     6,
     115,
     25,
     false},
    {"torv_gear",
     "lever down reaches below the slot",
     {"331=0"},
     {"331=1"},
     99,
     226,
     116,
     245,
     true,
     ANY,
     UNCHECKED,
     {17, 152, 56, 256}},
    {"torv_start_gen",
     "button 1 lit",
     {"364=1", "563=0"},
     {"364=1", "563=1"},
     12,
     21,
     31,
     39,
     true,
     ANY,
     DIMS,
     {48, 21, 67, 39}},
    {"torv_start_gen",
     "switch 1 up",
     {"364=1", "565=0"},
     {"364=1", "565=1"},
     16,
     41,
     26,
     73,
     true},
    {"torv_start_gen",
     "button 1 unlit with the gate closed",
     {"364=0", "563=0"},
     {"364=0", "563=1"},
     12,
     21,
     31,
     39,
     false},
    {"torv_lights",
     "NAV switch up",
     {"619=0"},
     {"619=1"},
     3,
     22,
     18,
     66,
     true,
     ANY,
     UNCHECKED,
     {33, 22, 48, 66}},
    {"torv_int_lgt",
     "panel knob turned",
     {"10=0"},
     {"10=1"},
     53,
     32,
     88,
     65,
     true},
    {"torv_fuel_cocks",
     "lever 1 moved",
     {"895=0"},
     {"895=1"},
     3,
     50,
     23,
     105,
     true,
     ANY,
     UNCHECKED,
     {34, 50, 54, 105}},
    {"torv_prop",
     "switch 1 down",
     {"559=0"},
     {"559=1"},
     6,
     2,
     21,
     48,
     true,
     ANY,
     UNCHECKED,
     {35, 2, 50, 48}},
    {"torv_yaw_ind",
     "switch up, lamp dark with the gate closed",
     {"364=0", "114=0"},
     {"364=0", "114=1"},
     41,
     0,
     62,
     60,
     true,
     ANY,
     UNCHECKED,
     {116, 6, 144, 33}},
    {"torv_yaw_ind",
     "yaw damper lamp lit",
     {"364=1", "114=0"},
     {"364=1", "114=1"},
     116,
     6,
     144,
     33,
     true,
     RED,
     STAYS_BRIGHT,
     {116, 76, 144, 104}},
    {"torv_oil_press",
     "lamp 1 lit",
     {"364=1", "562=0"},
     {"364=1", "562=1"},
     1,
     20,
     26,
     44,
     true,
     RED,
     STAYS_BRIGHT,
     {3, 57, 26, 80}},
    {"torv_oil_press",
     "lamp 1 dark above 40",
     {"364=1", "562=0"},
     {"364=1", "562=50"},
     1,
     20,
     26,
     44,
     false},
    {"torv_beta_warn",
     "lamp 1 lit above 1.4396, gate closed",
     {"364=0", "703=0"},
     {"364=0", "703=2"},
     6,
     4,
     30,
     28,
     true,
     RED,
     DIMS,
     {38, 4, 62, 27}},
    {"torv_pitot_ind",
     "pitot heat lamp lit",
     {"364=1", "13=0"},
     {"364=1", "13=1"},
     64,
     94,
     87,
     117,
     true,
     RED,
     STAYS_BRIGHT},
    {"torv_flap_ind",
     "needle at 25 towards its tick",
     {"907=0"},
     {"907=25"},
     97,
     187,
     102,
     192,
     true},
    {"torv_flap_ind",
     "needle at 15 towards its tick",
     {"907=0"},
     {"907=15"},
     88,
     170,
     92,
     174,
     true},
    {"torv_flap_ind",
     "needle at 25 or 45 not towards 0",
     {"907=25"},
     {"907=45"},
     71,
     162,
     75,
     166,
     false},
};

// Mean colour of the box's pixels that differ between the two pictures.
Rgb changed_colour(const Picture& on, const Picture& off, const Row& r) {
  long sum[3] = {}, n = 0;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x)
      if (on.differing(off, x, y, x, y)) {
        Rgb p = on.at(x, y);
        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, ++n;
      }
  if (n == 0) return {0, 0, 0};
  return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
}

int brightness(Rgb c) { return c.r + c.g + c.b; }

}  // namespace

TEST_CASE("render: every built gauge has pixel checks") {
  for (const std::string& gauge : built_gauges()) {
    CAPTURE(gauge);
    bool found = false;
    for (const Row& row : ROWS) found = found || gauge == row.gauge;
    CHECK(found);
  }
}

TEST_CASE("render: lamps, levers and needle where the art puts them") {
  for (const std::string& gauge : built_gauges())
    for (const Row& row : ROWS) {
      if (gauge != row.gauge) continue;
      CAPTURE(gauge);
      std::string what = row.what;
      CAPTURE(what);
      std::string module = module_path(gauge);
      Picture off = render(module, row.off), on = render(module, row.on);
      int changed = on.differing(off, row.x0, row.y0, row.x1, row.y1);
      CAPTURE(changed);
      int area = (row.x1 - row.x0 + 1) * (row.y1 - row.y0 + 1);
      if (row.changes)
        CHECK(changed * 10 >= area);  // a visible part of the box
      else
        CHECK(changed == 0);
      if (!row.quiet.empty())
        CHECK(on.differing(off, row.quiet[0], row.quiet[1], row.quiet[2],
                           row.quiet[3]) == 0);
      Rgb c = changed_colour(on, off, row);
      CAPTURE(c.r);
      CAPTURE(c.g);
      CAPTURE(c.b);
      if (row.colour == GREEN) CHECK((c.g > c.r + 30 && c.g > c.b));
      if (row.colour == RED) CHECK((c.r > c.g + 30 && c.r > c.b));
      if (row.night != UNCHECKED) {
        Picture dark_on = render(module, row.on, {"--night"});
        Picture dark_off = render(module, row.off, {"--night"});
        Rgb n = changed_colour(dark_on, dark_off, row);
        CAPTURE(n.r);
        CAPTURE(n.g);
        CAPTURE(n.b);
        if (row.night == STAYS_BRIGHT)
          CHECK(brightness(n) * 10 >= brightness(c) * 9);
        else
          CHECK(brightness(n) * 2 < brightness(c));
      }
    }
}

TEST_CASE("render: areas outlined on every gauge with click areas") {
  for (const std::string& gauge : built_gauges()) {
    CAPTURE(gauge);
    Result info = run_bench({"info", module_path(gauge)});
    int x = 0, y = 0, w = 0, h = 0;
    size_t at = info.output.find("click area, box ");
    if (at == std::string::npos) continue;
    std::sscanf(info.output.c_str() + at, "click area, box %d,%d %dx%d", &x, &y,
                &w, &h);
    Picture p = render(module_path(gauge), {}, {"--areas"});
    Rgb corner = p.at(x, y);
    CHECK((corner.r == 255 && corner.g == 220 && corner.b == 0));
  }
}

// Yellow label ink in the inclusive box.
int label_ink(const Picture& p, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Rgb c = p.at(x, y);
      n += c.r == 255 && c.g == 220 && c.b == 0;
    }
  return n;
}

TEST_CASE("render: area names on the picture, or numbers and a legend") {
  // The gear's two areas have room for their names: the picture keeps its
  // size, the lever's name just below its area (87, 99, 41 x 167).
  Picture gear = render(module_path("torv_gear"), {}, {"--areas"});
  CHECK(gear.width == 225);
  CHECK(gear.height == 302);
  CHECK(label_ink(gear, 88, 267, 127, 271) > 20);
  // The start panel's eight areas are too small: numbers on them, names in
  // a legend beside the picture, one line per area.
  Picture start = render(module_path("torv_start_gen"), {}, {"--areas"});
  CHECK(start.width > 156 + 100);
  CHECK(start.height >= 8 * 8);
  for (int line = 0; line < 8; ++line) {
    CAPTURE(line);
    const int top = 4 + line * 8;
    CHECK(label_ink(start, 160, top, start.width - 1, top + 4) > 40);
  }
  CHECK(label_ink(start, 8, 17, 14, 23) > 3);  // "1" on button 1
}

// The shipped panel window is drawn on its own bitmap: painted, with seams,
// where the flat background colour would show between the gauges.
TEST_CASE("render: the shipped panel on its window's bitmap") {
  const std::string out = work_dir() + "/shipped_panel.png";
  Result result = run_bench({"panel", shipped_panel(), "--modules",
                             modules_dir(), "--strict", "-o", out});
  INFO(result.output);
  REQUIRE(result.status == 0);
  Picture p = read_png(out);
  CHECK(p.width == 830);
  CHECK(p.height == 515);
  // Free panel below the propeller switches: painted grey, not the
  // window's background colour 38, 40, 42, and textured.
  const Rgb paint = p.mean(490, 360, 630, 500);
  CHECK(paint.r > 45);
  int differing = 0;
  for (int x = 490; x < 630; ++x) differing += p.at(x, 400).r != paint.r;
  CHECK(differing > 20);
  // The seam between the rows of sub-panels runs across the picture.
  CHECK(p.mean(480, 190, 640, 192).r < paint.r - 10);
}
