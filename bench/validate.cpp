// validate: the host's contract checked on each module, each in a process of
// its own so that a module that crashes is a finding, not the end.
#include <cmath>
#include <cstdio>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/os.h"
#include "bench/render.h"
#include "frame/module.h"
#include "frame/rules.h"

namespace bench {
namespace {

struct Findings {
  std::string file;
  int count = 0;
  // Messages from the module reader name the file; the line does already.
  void add(std::string problem) {
    for (size_t at; (at = problem.find(file + ": ")) != std::string::npos;)
      problem.erase(at, file.size() + 2);
    std::printf("%s: %s\n", file.c_str(), problem.c_str());
    ++count;
  }
};

std::string stem(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void check_exports(const GaugeModule& module, Findings& findings) {
  for (const PeExport& entry : module.exports()) {
    uint32_t ordinal = entry.name == "Linkage"       ? 1
                       : entry.name == "ImportTable" ? 2
                                                     : 0;
    if (ordinal == 0)
      findings.add("exports " + quote(entry.name) +
                   "; a module exports only Linkage and ImportTable");
    else if (entry.ordinal != ordinal)
      findings.add(format("exports %s at ordinal %u; expected %u",
                          entry.name.c_str(), entry.ordinal, ordinal));
  }
}

void check_bitmaps(GaugeModule& module, Findings& findings, int* bitmaps) {
  for (const Element& element : module.elements())
    for (uint32_t i = 0; i < element.image_count; ++i) try {
        module.image(element, i);
        ++*bitmaps;
      } catch (const BenchError& error) {
        findings.add(format("element %d: ", element.number) + error.what());
      }
}

// The values a rule's variables take at and just above the bands the
// panel's rules switch at (the gear's 32 and 16352, oil pressure's 40, beta
// warning's 1.4396), at each needle calibration point, and the extremes a
// simulator may send.
std::vector<double> value_spread(GaugeModule& module) {
  std::vector<double> values = {0.0,   1.0,   -1.0,     0.5,      2.0,
                                20000, 65535, 1e9,      -1e9,     1e300,
                                -0.0,  NAN,   INFINITY, -INFINITY};
  for (double band : {1.4396, 32.0, 40.0, 16352.0})
    values.insert(values.end(), {band, std::nextafter(band, INFINITY)});
  for (const Element& element : module.elements())
    for (const NONLINEARITY& point : element.table)
      values.insert(values.end(),
                    {point.value, std::nextafter(point.value, INFINITY)});
  return values;
}

// Every rule at every value of the spread, the gate open and closed, each
// update drawn by day and by night as render draws it.
void check_value_spread(GaugeHost& host, Variables& variables) {
  for (double gate : {1.0, 0.0})
    for (double value : value_spread(host.module())) {
      os::set_stage(
          format("value rules with every variable at %g, the gate "
                 "%s",
                 value, gate ? "open" : "closed"));
      variables.unset = value;
      variables.values[frame::GATE_VARIABLE] = gate;
      host.update();
      render_gauge(host, {.night = false});
      render_gauge(host, {.night = true});
    }
  os::set_stage("");
  variables = {};
}

// One life cycle from start to stop, the sound library present or not.
void check_life_cycle(GaugeModule& module, bool with_sound, bool spread,
                      Findings& findings) {
  os::set_stage(with_sound ? "the life cycle with the sound library"
                           : "the life cycle without the sound library");
  std::string when =
      with_sound ? " (sound library present)" : " (sound library absent)";
  SoundLog before = sound_log();
  Variables variables;
  Trace quiet;
  {
    GaugeHost host(module, variables, quiet);
    host.start();
    bool bound = os::library_loaded(frame::SOUND_LIBRARY);
    if (with_sound && !bound)
      findings.add("pre-initialise did not load the sound library " +
                   std::string(frame::SOUND_LIBRARY));
    host.looked_up.clear();
    host.update();
    std::vector<uint32_t> first = host.looked_up;
    host.looked_up.clear();
    host.update();
    if (host.looked_up != first)
      findings.add(
          "pre-update refreshed different variables the second "
          "time" +
          when);
    for (int32_t code : {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 13, 100, -1})
      host.service(code);
    for (const Area& area : module.areas()) {
      const MOUSERECT& r = *area.rect;
      // At its corner and at its centre, where info and render call it.
      host.call_action(area, r.x + r.width / 2, r.y + r.height / 2);
      if (host.call_action(area, r.x, r.y).empty())
        findings.add(format("click action of mouse entry %d sent no key "
                            "event",
                            area.number) +
                     when);
    }
    if (spread) check_value_spread(host, variables);
    os::set_stage(with_sound ? "the life cycle with the sound library"
                             : "the life cycle without the sound library");
    for (const std::string& fault : host.faults) findings.add(fault + when);
    host.stop();  // pre-kill, module deinit
  }
  const SoundLog& after = sound_log();
  if (with_sound) {
    int terminated = after.terminate - before.terminate;
    if (terminated != 1)
      findings.add(
          format("pre-kill called TerminateSounds %d times; the "
                 "life cycle calls it once",
                 terminated));
    if (os::library_loaded(frame::SOUND_LIBRARY))
      findings.add("pre-kill left the sound library loaded");
  } else if (after.loaded != before.loaded) {
    findings.add("the sound library was loaded although it is absent");
  }
}

}  // namespace

int validate_one(const std::string& path) {
  os::set_stage("reading the module");
  Findings findings{path};
  int bitmaps = 0;
  size_t elements = 0, areas = 0;
  // Without the stand-in only the life cycle without the library is checked.
  bool stand_in = !os::sound_directory().empty();
  bool records_checked = false;
  try {
    for (bool with_sound : {true, false}) {
      if (!with_sound) os::set_sound_directory("");
      if (with_sound && !stand_in) continue;
      GaugeModule module(path);
      if (!records_checked) {
        records_checked = true;
        elements = module.elements().size();
        areas = module.areas().size();
        check_exports(module, findings);
        if (stem(path) != module.name())
          findings.add("gauge record names the gauge " + quote(module.name()) +
                       "; the module file is named " + quote(stem(path)));
        check_bitmaps(module, findings, &bitmaps);
        if (findings.count > 0) break;  // the host would not draw it
      }
      if (with_sound && os::library_loaded(frame::SOUND_LIBRARY))
        findings.add("the sound library is loaded before the gauge starts");
      // The spread once, in the first life cycle run.
      check_life_cycle(module, with_sound, with_sound || !stand_in, findings);
    }
  } catch (const BenchError& error) {
    findings.add(error.what());
  }
  if (findings.count == 0)
    std::printf(
        "%s: clean: %zu elements, %d bitmaps, %zu click areas; "
        "life cycle %s\n",
        path.c_str(), elements, bitmaps, areas,
        stand_in ? "with and without the sound library"
                 : "without the sound library (stand-in not found)");
  else
    std::printf("%s: %d finding%s\n", path.c_str(), findings.count,
                findings.count == 1 ? "" : "s");
  std::fflush(stdout);
  int status = findings.count == 0 ? 0 : 1;
  os::report_verdict(status);
  return status;
}

int validate_command(const Args& args, const Args& forwarded) {
  if (args.empty())
    throw BenchError("validate: name at least one module\nusage: " +
                     usage_of("validate"));
  // Each module routine has the time limit; this bounds the bench's own.
  double limit = 60 + 20 * os::time_limit();
  int clean = 0;
  for (const std::string& path : args) {
    Args child = forwarded;
    child.push_back("validate-one");
    os::CheckResult check = os::run_check(child, path, limit);
    if (check.verdict && check.status == 0)
      ++clean;
    else if (!check.finished)
      std::printf(
          "%s: the check did not finish within %g s; it was busy "
          "with %s\n",
          path.c_str(), limit, check.doing.c_str());
    else if (!check.verdict)
      std::printf(
          "%s: the check ended with status 0x%X and no verdict, "
          "while in %s\n",
          path.c_str(), unsigned(check.status), check.doing.c_str());
    std::fflush(stdout);
  }
  std::printf("validate: %d of %zu module%s clean\n", clean, args.size(),
              args.size() == 1 ? "" : "s");
  return clean == int(args.size()) ? 0 : 1;
}

}  // namespace bench
