// Pixels of every built gauge where its lamps, levers, switches and needle
// must or must not change: the pixel probes of the gauge's table. Two
// renders that differ in one variable are compared, so no golden pictures.
#include "bench_run.h"
#include "doctest/doctest.h"
#include "tests/native/gauge_tables.h"

using namespace bench_test;

namespace {

// Mean colour of the box's pixels that differ between the two pictures.
Rgb changed_colour(const Picture& on, const Picture& off, const PixelBox& r) {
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
    const GaugeTable* table = gauge_table(gauge);
    REQUIRE(table != nullptr);
    CHECK(!table->probes.empty());
  }
}

TEST_CASE("render: lamps, levers and needle where the art puts them") {
  for (const std::string& gauge : built_gauges()) {
    const GaugeTable* table = gauge_table(gauge);
    REQUIRE(table != nullptr);
    for (const PixelProbe& probe : table->probes) {
      CAPTURE(gauge);
      std::string what = probe.what;
      CAPTURE(what);
      std::string module = module_path(gauge);
      const PixelBox& box = probe.box;
      Picture off = render(module, probe.off), on = render(module, probe.on);
      int changed = on.differing(off, box.x0, box.y0, box.x1, box.y1);
      CAPTURE(changed);
      int area = (box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1);
      if (probe.changes)
        CHECK(changed * 10 >= area);  // a visible part of the box
      else
        CHECK(changed == 0);
      if (const auto& q = probe.quiet)
        CHECK(on.differing(off, q->x0, q->y0, q->x1, q->y1) == 0);
      Rgb c = changed_colour(on, off, box);
      CAPTURE(c.r);
      CAPTURE(c.g);
      CAPTURE(c.b);
      if (probe.colour == PixelProbe::GREEN)
        CHECK((c.g > c.r + 30 && c.g > c.b));
      if (probe.colour == PixelProbe::RED) CHECK((c.r > c.g + 30 && c.r > c.b));
      if (probe.night != PixelProbe::UNCHECKED) {
        Picture dark_on = render(module, probe.on, {"--night"});
        Picture dark_off = render(module, probe.off, {"--night"});
        Rgb n = changed_colour(dark_on, dark_off, box);
        CAPTURE(n.r);
        CAPTURE(n.g);
        CAPTURE(n.b);
        if (probe.night == PixelProbe::STAYS_BRIGHT)
          CHECK(brightness(n) * 10 >= brightness(c) * 9);
        else
          CHECK(brightness(n) * 2 < brightness(c));
      }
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
