// The bench on every built gauge module: validate, the life cycle traced
// with and without the sound library, clicks on and around every area, and
// pixels where the gauges' lamps, levers and needle must or must not be; the
// refreshed records and key events expected are the gauges' tables'.
#include <cstdio>
#include <sstream>

#include "bench_run.h"
#include "doctest/doctest.h"
#include "tests/native/gauge_tables.h"

using namespace bench_test;

namespace {

// A box in gauge pixels with its key event. holds is half-open: a box at 10,20 sized 5x5 holds
// 14,24 but not 15,24.
struct ClickArea {
  int x, y, w, h;
  unsigned event;
  bool holds(int px, int py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
};

// Each info line that fills all eight fields becomes one area, in info's order; entry, cursor and
// flags are read and dropped. Other lines are skipped.
std::vector<ClickArea> areas_from_info(const std::string& info) {
  std::vector<ClickArea> areas;
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    ClickArea a{};
    int entry = 0, cursor = 0;
    unsigned flags = 0;
    if (std::sscanf(line.c_str(),
                    "  entry %d: click area, box %d,%d %dx%d, cursor %d, "
                    "flags %x, key event %x",
                    &entry, &a.x, &a.y, &a.w, &a.h, &cursor, &flags,
                    &a.event) == 8)
      areas.push_back(a);
  }
  return areas;
}

// Finds "pixels", then the last 'x' before it, then the space before that, and reads WxH from
// there: "225x302 pixels" gives 225, 302. If no space precedes, npos + 1 wraps to 0; if nothing
// parses, both stay 0.
std::pair<int, int> gauge_size(const std::string& info) {
  int w = 0, h = 0;
  size_t at = info.find("pixels");
  size_t start = info.rfind(' ', info.rfind('x', at)) + 1;
  std::sscanf(info.c_str() + start, "%dx%d", &w, &h);
  return {w, h};
}

// The key events a trace shows after the line `click X,Y: ...`.
std::vector<unsigned> events_after(const std::string& trace, int x, int y) {
  std::string mark = "click " + std::to_string(x) + "," + std::to_string(y);
  // The colon keeps "click 1,2" from matching "click 1,23:".
  size_t at = trace.find(mark + ":");
  std::vector<unsigned> events;
  // A click line the trace lacks gives a list that differs from the empty one, so even a probe
  // expecting nothing fails.
  if (at == std::string::npos) return {0xFFFFFFFF};
  // Collects trigger_key_event lines from just after the click line until the first line of any
  // other form.
  std::istringstream lines(trace.substr(trace.find('\n', at) + 1));
  for (std::string line; std::getline(lines, line);) {
    unsigned event = 0;
    if (std::sscanf(line.c_str(), "  trigger_key_event %x", &event) != 1) break;
    events.push_back(event);
  }
  return events;
}

}  // namespace

// One validate run over every module; each must be reported clean and the run must exit 0.
TEST_CASE("validate: every built module is clean") {
  std::vector<std::string> args = {"validate"};
  for (const std::string& gauge : built_gauges())
    args.push_back(module_path(gauge));
  Result result = run_bench(args);
  INFO(result.output);
  for (const std::string& gauge : built_gauges()) {
    CAPTURE(gauge);
    CHECK(result.output.find(module_path(gauge) + ": clean: ") !=
          std::string::npos);
    CHECK(result.output.find("life cycle with and without the sound library") !=
          std::string::npos);
  }
  CHECK(result.status == 0);
}

TEST_CASE("life cycle: traced in the host's order, with and without sound") {
  for (const std::string& gauge : built_gauges()) {
    for (bool sound : {true, false}) {
      CAPTURE(gauge);
      CAPTURE(sound);
      std::string script = work_dir() + "/life_" + gauge + ".txt";
      // Loads, sets variable 364 to 1, updates twice and kills, so services 6 and 10 each appear
      // twice.
      write_text(script, "load " + module_path(gauge) +
                             "\nset 364 1\nupdate\nupdate\nkill\n");
      std::vector<std::string> args = {"run", script};
      // --no-sound goes before the command.
      if (!sound) args.insert(args.begin(), "--no-sound");
      Result result = run_bench(args);
      const std::string& trace = result.output;
      INFO(trace);
      REQUIRE(result.status == 0);

      // These lines must appear in this order, though other lines may lie between them.
      std::vector<std::string> order = {"Linkage: module id 0x13",
                                        "ImportTable: host service table",
                                        "module init", "service 4 "};
      if (sound) order.push_back("  sound: GaugeSound loaded");
      order.insert(order.end(), {"service 6 ", "service 10 ", "service 6 ",
                                 "service 10 ", "service 12 pre-kill"});
      if (sound)
        order.insert(order.end(), {"  sound: TerminateSounds (call 1)",
                                   "  sound: GaugeSound unloaded"});
      order.insert(order.end(), {"module deinit", "unload"});
      size_t at = 0;
      for (const std::string& line : order) {
        CAPTURE(line);
        size_t found = trace.find(line, at);
        REQUIRE(found != std::string::npos);
        // Searching on from one past each match makes a repeated line such as "service 6 " need a
        // later occurrence of its own.
        at = found + 1;
      }
      // Sound lines appear exactly when sound is on; no play or stop call ever appears.
      CHECK((trace.find("sound:") != std::string::npos) == sound);
      CHECK(trace.find("GaugePlaySound") == std::string::npos);
      CHECK(trace.find("GaugeStopSound") == std::string::npos);

      // Each pre-update refreshes the gauge's module-level records in order.
      const GaugeTable* table = gauge_table(gauge);
      REQUIRE(table != nullptr);
      std::string expected;
      // Concatenates "  lookup_var ID -> " for each id, in the table's order.
      for (unsigned id : table->refreshed)
        expected += "  lookup_var " + std::to_string(id) + " -> ";
      std::string seen;
      // Each block runs from a "service 6 " to the next "element". Each lookup line is cut after
      // "-> ", so "  lookup_var 364 -> 1" compares as "  lookup_var 364 -> " whatever the value.
      for (size_t update = trace.find("service 6 ");
           update != std::string::npos;
           update = trace.find("service 6 ", update + 1)) {
        std::string block =
            trace.substr(update, trace.find("element", update) - update);
        std::istringstream lines(block);
        std::string got;
        for (std::string line; std::getline(lines, line);)
          if (line.rfind("  lookup_var ", 0) == 0)
            got += line.substr(0, line.find("->") + 3);
        CHECK(got == expected);
      }
    }
  }
}

TEST_CASE("clicks: every area's centre sends its event, just outside nothing") {
  for (const std::string& gauge : built_gauges()) {
    CAPTURE(gauge);
    Result info = run_bench({"info", module_path(gauge)});
    REQUIRE(info.status == 0);
    std::vector<ClickArea> areas = areas_from_info(info.output);
    // width stays 0 when info's size did not parse; the REQUIRE stops there.
    auto [width, height] = gauge_size(info.output);
    REQUIRE(width > 0);
    const GaugeTable* table = gauge_table(gauge);
    REQUIRE(table != nullptr);
    std::vector<unsigned> events, expected_events;
    for (const ClickArea& area : areas) events.push_back(area.event);
    for (const AreaRow& row : table->areas)
      expected_events.push_back(row.key_event);
    // info's areas must carry the table's key events, in the table's order.
    CHECK(events == expected_events);

    // One script clicks every centre and the points around every box.
    struct Probe {
      int x, y;
      std::vector<unsigned> expected;
    };
    std::vector<Probe> probes;
    for (const ClickArea& a : areas) {
      // Centres on the part inside the gauge: y 280, h 40, height 302 gives y = 280 + 22 / 2 =
      // 291.
      probes.push_back(
          {a.x + a.w / 2, a.y + std::min(a.h, height - a.y) / 2, {a.event}});
      // One pixel past each edge; right and bottom use x+w and y+h because holds excludes them.
      for (auto [x, y] : {std::pair{a.x - 1, a.y + a.h / 2},
                          {a.x + a.w, a.y + a.h / 2},
                          {a.x + a.w / 2, a.y - 1},
                          {a.x + a.w / 2, a.y + a.h}}) {
        Probe probe{x, y, {}};
        // A point just outside one area may lie in a neighbour.
        if (x >= 0 && y >= 0 && x < width && y < height)
          for (const ClickArea& other : areas)
            if (other.holds(x, y)) probe.expected = {other.event};
        probes.push_back(probe);
      }
    }
    // The top-left corner expects no event.
    probes.push_back({0, 0, {}});
    probes.push_back({width / 2, height, {}});  // below the gauge
    std::string text = "load " + module_path(gauge) + "\n";
    for (const Probe& p : probes)
      text += "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    std::string script = work_dir() + "/clicks_" + gauge + ".txt";
    write_text(script, text);
    Result run = run_bench({"run", script});
    INFO(run.output);
    REQUIRE(run.status == 0);
    for (const Probe& p : probes) {
      CAPTURE(p.x);
      CAPTURE(p.y);
      CHECK(events_after(run.output, p.x, p.y) == p.expected);
    }
  }
}

TEST_CASE("clicks: an area with the repeat flag fires while held") {
  for (const std::string& gauge : built_gauges()) {
    // Only these two gauges are tried; the rest are skipped.
    if (gauge != "torv_start_gen" && gauge != "torv_gear") continue;
    CAPTURE(gauge);
    // torv_start_gen's button 1 repeats; torv_gear's lever does not.
    bool repeats = gauge == "torv_start_gen";
    // Holds the click for 4; every "key event" in the output counts, so 4 are expected for the
    // repeating button and 1 for the lever.
    Result result =
        run_bench({"click", module_path(gauge), repeats ? "19" : "107",
                   repeats ? "30" : "180", "--hold", "4"});
    INFO(result.output);
    size_t count = 0;
    for (size_t at = result.output.find("key event"); at != std::string::npos;
         at = result.output.find("key event", at + 1))
      ++count;
    CHECK(count == (repeats ? 4u : 1u));
  }
}
