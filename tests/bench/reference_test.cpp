// The bench's renderer against the straightforward reference renderer, on
// every built gauge, in process: gauges alone and laid out on a panel
// (placed partly off it, overlapping, scaled down and up), by day and by
// night, at a spread of values.
#include <cmath>
#include <memory>
#include <set>

#include "bench/error.h"
#include "bench/panel.h"
#include "bench_run.h"
#include "doctest/doctest.h"
#include "reference_render.h"

using namespace bench;
using namespace bench_test;

namespace {

// "" when the pictures match, else where and how they first differ.
std::string difference(const Image& got, const Image& expected) {
  if (got.width != expected.width || got.height != expected.height)
    return format("size %dx%d, expected %dx%d", got.width, got.height,
                  expected.width, expected.height);
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      Rgba a = got.at(x, y), b = expected.at(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a)
        return format("pixel %d,%d is %u %u %u %u, expected %u %u %u %u", x, y,
                      a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
    }
  return "";
}

// Gate closed and open, switches at both ends and between, lamps on both
// sides of their thresholds, the flap needle inside and beyond its scale.
const double SPREAD[] = {0,  1, 0.49,  0.5,   2,   7.3, 25, 33.3,  45,   60,
                         -5, 3, 16352, 20000, NAN, 1.5, 12, 16351, 40.5, -0.0};

// The panel: each gauge once, some partly off the panel, two overlapping,
// six scaled (down to a quarter and a third, a little down, up, a width
// alone, a width and a height): every count of samples per pixel. A gauge
// added since is placed after these, at its own size (see `layout`).
const char* LAYOUT =
    "[Window00]\nsize_mm=700,520\nbackground_color=30,90,140\n"
    "gauge00=torv_beta_warn!torv_beta_warn, -20, -15\n"
    "gauge01=torv_oil_press!torv_oil_press, 150, 10, 131\n"
    "gauge02=torv_pitot_ind!torv_pitot_ind, 300, 0, 97, 211\n"
    "gauge03=torv_yaw_ind!torv_yaw_ind, 410, 20, 260\n"
    "gauge04=torv_int_lgt!torv_int_lgt, 600, 5, 50\n"
    "gauge05=torv_gear!torv_gear, 5, 240\n"
    "gauge06=torv_flap_ind!torv_flap_ind, 180, 230\n"
    "gauge07=torv_start_gen!torv_start_gen, 330, 260\n"
    "gauge08=torv_prop!torv_prop, 360, 300, 60\n"
    "gauge09=torv_lights!torv_lights, 560, 470\n"
    "gauge10=torv_fuel_cocks!torv_fuel_cocks, 470, 360, 300, 90\n";

// LAYOUT, with every built gauge it does not place added at the top left.
std::string layout() {
  std::string text = LAYOUT;
  int added = 0;
  for (const std::string& gauge : built_gauges()) {
    if (text.find("=" + gauge + "!") != std::string::npos) continue;
    text += format("gauge%d=%s!%s, %d, %d\n", 11 + added, gauge.c_str(),
                   gauge.c_str(), 10 * added, 10 * added);
    ++added;
  }
  return text;
}

struct Gauges {
  std::vector<std::unique_ptr<GaugeModule>> modules;
  std::vector<std::unique_ptr<GaugeHost>> hosts;
  std::vector<GaugeHost*> started;
  std::vector<uint32_t> variables;  // every variable an element or module reads
};

}  // namespace

TEST_CASE("render: the bench draws what the reference renderer draws") {
  std::string path = work_dir() + "/reference_panel.cfg";
  write_text(path, layout());
  PanelLayout layout = read_panel(path, "Window00");
  REQUIRE(layout.places.size() == built_gauges().size());
  Variables variables;
  Trace quiet;
  Panel panel(layout, modules_dir(), variables, true);
  // The reference's own hosts, on the same loaded modules.
  Gauges gauges;
  std::set<uint32_t> ids;
  for (const PanelPlace& place : layout.places) {
    auto& module = gauges.modules.emplace_back(
        std::make_unique<GaugeModule>(module_path(place.module)));
    auto& host = gauges.hosts.emplace_back(
        std::make_unique<GaugeHost>(*module, variables, quiet));
    host->start();
    host->update();
    gauges.started.push_back(host.get());
    ids.insert(host->looked_up.begin(), host->looked_up.end());
    for (const Element& element : module->elements())
      if (element.var != nullptr) ids.insert(element.var->id);
  }
  gauges.variables.assign(ids.begin(), ids.end());

  const int spread = int(std::size(SPREAD));
  for (int round = 0; round < spread; ++round)
    for (bool night : {false, true}) {
      CAPTURE(round);
      CAPTURE(night);
      // Each variable takes a different value of the spread in each round;
      // the gate is open in most.
      for (size_t i = 0; i < gauges.variables.size(); ++i)
        variables.values[gauges.variables[i]] =
            SPREAD[(size_t(round) * 7 + i * 3) % std::size(SPREAD)];
      variables.values[364] = round % 4 != 3;
      RenderOptions options{.night = night};
      const Image& drawn = panel.frame(options);
      Image expected = reference::panel_frame(layout, gauges.started, options);
      CHECK_MESSAGE(difference(drawn, expected) == "", "panel");
      // Each gauge alone, from the same update, click areas in some rounds.
      options.areas = round % 3 == 0;
      for (size_t g = 0; g < gauges.hosts.size(); ++g) {
        GaugeHost& host = *gauges.hosts[g];
        CHECK_MESSAGE(difference(render_gauge(host, options),
                                 reference::render_gauge(host, options)) == "",
                      layout.places[g].module);
      }
    }

  // The flap needle through every angle of its scale and past its ends.
  GaugeHost& flap = *gauges.hosts[6];
  REQUIRE(std::string(flap.module().name()) == "torv_flap_ind");
  for (double value = -6; value < 52; value += 0.37)
    for (bool night : {false, true}) {
      CAPTURE(value);
      variables.values[907] = value;
      flap.update();
      RenderOptions options{.night = night};
      CHECK(difference(render_gauge(flap, options),
                       reference::render_gauge(flap, options)) == "");
    }
}
