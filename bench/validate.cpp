// validate: the host's contract checked on each module, each in a process of
// its own so that a module that crashes is a finding, not the end.
#include <cstdio>
#include <memory>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/os.h"

namespace bench {
namespace {

constexpr const char* SOUND_LIBRARY = "GaugeSound";

struct Findings {
  std::string file;
  int count = 0;
  void add(const std::string& problem) {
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
      findings.add("exports " + entry.name +
                   "; a module exports only "
                   "Linkage and ImportTable");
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

// One life cycle from start to stop, the sound library present or not.
void check_life_cycle(GaugeModule& module, bool with_sound,
                      Findings& findings) {
  std::string when =
      with_sound ? " (sound library present)" : " (sound library absent)";
  SoundLog before = sound_log();
  Variables variables;
  Trace quiet;
  {
    GaugeHost host(module, variables, quiet);
    host.start();
    bool bound = os::library_loaded(SOUND_LIBRARY);
    if (with_sound && !bound)
      findings.add("pre-initialise did not load the sound library " +
                   std::string(SOUND_LIBRARY));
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
      if (host.call_action(area, r.x, r.y).empty())
        findings.add(format("click action of mouse entry %d sent no key "
                            "event",
                            area.number) +
                     when);
    }
    for (const std::string& fault : host.faults) findings.add(fault + when);
  }  // pre-kill, module deinit
  const SoundLog& after = sound_log();
  if (with_sound) {
    int terminated = after.terminate - before.terminate;
    if (terminated != 1)
      findings.add(
          format("pre-kill called TerminateSounds %d times; the "
                 "life cycle calls it once",
                 terminated));
    if (os::library_loaded(SOUND_LIBRARY))
      findings.add("pre-kill left the sound library loaded");
  } else if (after.loaded != before.loaded) {
    findings.add("the sound library was loaded although it is absent");
  }
}

}  // namespace

int validate_one(const std::string& path) {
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
          findings.add(std::string("gauge record names the gauge '") +
                       module.name() + "'; the module file is named '" +
                       stem(path) + "'");
        check_bitmaps(module, findings, &bitmaps);
        if (findings.count > 0) break;  // the host would not draw it
      }
      if (with_sound && os::library_loaded(SOUND_LIBRARY))
        findings.add("the sound library is loaded before the gauge starts");
      check_life_cycle(module, with_sound, findings);
    }
  } catch (const BenchError& error) {
    std::string message = error.what();
    findings.add(message.rfind(path + ": ", 0) == 0
                     ? message.substr(path.size() + 2)
                     : message);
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
  return findings.count == 0 ? 0 : 1;
}

int validate_command(const Args& args, const Args& forwarded) {
  if (args.empty())
    throw BenchError("validate: name at least one module\nusage: " +
                     usage_of("validate"));
  int clean = 0;
  for (const std::string& path : args) {
    Args child = forwarded;
    child.insert(child.end(), {"validate-one", path});
    int status = os::run_self(child);
    if (status == 0) {
      ++clean;
    } else if (status != 1 && status != os::CRASH_STATUS) {
      std::printf("%s: the check ended with status 0x%X\n", path.c_str(),
                  unsigned(status));
    }
    std::fflush(stdout);
  }
  std::printf("validate: %d of %zu module%s clean\n", clean, args.size(),
              args.size() == 1 ? "" : "s");
  return clean == int(args.size()) ? 0 : 1;
}

}  // namespace bench
