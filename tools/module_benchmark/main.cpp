// How much each gauge module costs: the instructions its value rules and its
// pre-update run per update, counted by single-stepping under the loader
// the modules really run under, and its file's bytes besides its bitmaps.
//
//   module_benchmark MODULES_DIR [SOUND_DIR]
//
// With SOUND_DIR the sound library is found there, as in the simulator;
// without it every pre-update searches for the library in vain.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/host.h"
#include "loaded_module.h"
#include "step_counter.h"

namespace {

// The variable id that the states below call the gate.
constexpr uint32_t GATE = 364;

// A panel state: every host variable's value by id. Together they take
// every rule down each of its paths.
struct PanelState {
  const char* label;
  const char* name;
  double (*value)(uint32_t id);
};
// Each state answers every variable id through its value function. State D also singles out ids
// 332 and 907, described in its label as gear and flaps.
const PanelState STATES[] = {
    {"A", "every variable 0 (gate closed)", [](uint32_t) { return 0.0; }},
    {"B", "every variable 1 (gate open, below every threshold)",
     [](uint32_t) { return 1.0; }},
    {"C", "gate 1, every other variable 20000 (above every threshold)",
     [](uint32_t id) { return id == GATE ? 1.0 : 2e4; }},
    {"D", "gate 1, gear 20000, flaps 25, the rest 0 (the panel benchmark's)",
     [](uint32_t id) {
       return id == GATE ? 1.0 : id == 332 ? 2e4 : id == 907 ? 25.0 : 0.0;
     }},
};
constexpr int STATE_COUNT = sizeof STATES / sizeof STATES[0];

// measure sets this before each pre-update, and lookup_var and refreshed_rule read it.
const PanelState* state = &STATES[0];
int lookups = 0;

void HOST_CALL lookup_var(MODULE_VAR* var) {
  // The pause object is held for the whole lookup.
  step_counter::Unstepped pause;
  ++lookups;
  var->value = state->value(var->id);
}

void HOST_CALL trigger_key_event(uint32_t, uint32_t) {}

HostServices services;

// The rules counts are kept for each state. pre_update and records come from state A only.
struct Figures {
  uint32_t rules[STATE_COUNT] = {};
  uint32_t pre_update = 0;
  int records = 0;
  uint32_t bytes_besides_bitmaps = 0;
  uint32_t symbols = 0;
};

BOOL CALLBACK add_bitmap_bytes(HMODULE module, LPCSTR type, LPSTR name,
                               LONG_PTR total) {
  // The LONG_PTR carries a pointer to the running uint32_t total. Returning TRUE keeps the
  // enumeration going.
  if (HRSRC found = FindResourceA(module, name, type))
    *reinterpret_cast<uint32_t*>(total) += SizeofResource(module, found);
  return TRUE;
}

uint32_t file_size(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
    fail(path + ": cannot read its size");
  // Only the low 32 bits are kept, which is the whole size for files under 4 GiB.
  return data.nFileSizeLow;
}

// The rule of an icon or needle, after refreshing its own variable as the
// host does; null for the static image.
ValueRule refreshed_rule(const LoadedModule& image, ELEMENT_HEADER* element) {
  // at checks that the whole icon record, not just its header, lies inside the image before its
  // variable is written.
  if (element->kind == ELEMENT_KIND_ICON) {
    auto* icon = image.at<ELEMENT_ICON>(element, "an icon");
    icon->var.value = state->value(icon->var.id);
    return icon->rule;
  }
  if (element->kind == ELEMENT_KIND_NEEDLE) {
    auto* needle = image.at<ELEMENT_NEEDLE>(element, "a needle");
    needle->var.value = state->value(needle->var.id);
    return needle->rule;
  }
  return nullptr;
}

uint32_t count_rules(const LoadedModule& image, GAUGEHDR& gauge) {
  uint32_t total = 0;
  ELEMENT_HEADER* element =
      *image.at<ELEMENT_HEADER*>(gauge.element_list, "the element list");
  // Elements are followed as a chain through children. A chain longer than 64 fails instead of
  // looping.
  for (int depth = 0; element != nullptr; ++depth) {
    if (depth == 64) fail(image.path + ": the element chain does not end");
    image.at<ELEMENT_HEADER>(element, "an element");
    // Only icons and needles carry a rule, and the count is the value count_in returns for that
    // call.
    if (ValueRule rule = refreshed_rule(image, element)) {
      total += step_counter::count_in(image.module, "a value rule",
                                      [&] { rule(element); });
    }
    // children points to a pointer slot, which is checked to lie in the image before it is
    // dereferenced.
    element = element->children == nullptr
                  ? nullptr
                  : *image.at<ELEMENT_HEADER*>(element->children, "children");
  }
  return total;
}

Figures measure(const std::string& folder, const std::string& gauge_name) {
  std::string path = folder + "\\" + gauge_name + ".gau";
  Figures figures;
  figures.bytes_besides_bitmaps = file_size(path);
  LoadedModule image = load_gauge_module(path);
  HMODULE module = image.module;
  figures.symbols = image.headers().FileHeader.NumberOfSymbols;
  uint32_t bitmaps = 0;
  EnumResourceNamesA(module, RT_BITMAP, &add_bitmap_bytes,
                     reinterpret_cast<LONG_PTR>(&bitmaps));
  // With a 50000-byte file holding 42000 bytes of bitmaps, the result is 8000.
  figures.bytes_besides_bitmaps -= bitmaps;

  // The import patching and the services pointer are set before any module code runs.
  step_counter::unstep_imports(module);
  image.imports->services = &services;
  MODULE_LINKAGE* linkage = image.linkage;
  GAUGEHDR& gauge = image.gauge();
  // Init and pre-initialise run once, and their counts are not kept.
  step_counter::count_in(module, "module init", [&] { linkage->init(); });
  step_counter::count_in(module, "pre-initialise", [&] {
    gauge.service(&gauge, PANEL_SERVICE_PRE_INITIALIZE, 0);
  });
  for (int i = 0; i < STATE_COUNT; ++i) {
    state = &STATES[i];
    // lookups is reset for each state, so records holds state A's calls only.
    lookups = 0;
    uint32_t pre_update = step_counter::count_in(module, "pre-update", [&] {
      gauge.service(&gauge, PANEL_SERVICE_PRE_UPDATE, 0);
    });
    if (i == 0) {
      figures.pre_update = pre_update;
      figures.records = lookups;
    }
    // Each state's rules are counted after that state's pre-update has run.
    figures.rules[i] = count_rules(image, gauge);
  }
  // The module is shut down in the host's order, pre-kill then deinit, before it is unloaded.
  step_counter::count_in(module, "pre-kill", [&] {
    gauge.service(&gauge, PANEL_SERVICE_PRE_KILL, 0);
  });
  step_counter::count_in(module, "module deinit", [&] { linkage->deinit(); });
  FreeLibrary(module);
  return figures;
}

std::vector<std::string> gauges_in(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*.gau").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) fail(folder + ": no .gau files");
  do {
    std::string name = found.cFileName;
    // The four characters of ".gau" are dropped, so "gear.gau" gives "gear".
    names.push_back(name.substr(0, name.size() - 4));
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong number of arguments prints the usage and returns 2, apart from fail's status of 1.
  if (argc < 2 || argc > 3) {
    std::fputs("usage: module_benchmark MODULES_DIR [SOUND_DIR]\n", stderr);
    return 2;
  }
  // With SOUND_DIR, the loader also searches that folder for the sound library.
  if (argc == 3 && !SetDllDirectoryA(argv[2]))
    fail(std::string(argv[2]) + ": cannot search it for the sound library");
  services.lookup_var = &lookup_var;
  services.trigger_key_event = &trigger_key_event;
  // The lookup and key-event services and the step counter are set up before any gauge is
  // measured.
  step_counter::install();
  std::vector<std::string> gauges = gauges_in(argv[1]);

  std::printf("Instructions of module code per update (single-stepped), %s\n",
              argc == 3 ? "sound library present" : "sound library absent");
  std::printf("%-16s", "module");
  for (const PanelState& each : STATES) std::printf("  rules %s", each.label);
  std::printf(" %11s %8s %8s %8s\n", "pre-update", "records", "bytes",
              "symbols");
  // Every field of the total starts at zero and sums each module's figures for the "all" row.
  Figures total;
  for (const std::string& gauge : gauges) {
    Figures figures = measure(argv[1], gauge);
    std::printf("%-16s", gauge.c_str());
    for (int i = 0; i < STATE_COUNT; ++i) {
      std::printf(" %8u", figures.rules[i]);
      total.rules[i] += figures.rules[i];
    }
    std::printf(" %11u %8d %8u %8u\n", figures.pre_update, figures.records,
                figures.bytes_besides_bitmaps, figures.symbols);
    total.pre_update += figures.pre_update;
    total.records += figures.records;
    total.bytes_besides_bitmaps += figures.bytes_besides_bitmaps;
    total.symbols += figures.symbols;
  }
  std::printf("%-16s", "all");
  // The all row lines up with the per-module columns above it.
  for (uint32_t rules : total.rules) std::printf(" %8u", rules);
  std::printf(" %11u %8d %8u %8u\n", total.pre_update, total.records,
              total.bytes_besides_bitmaps, total.symbols);
  for (const PanelState& each : STATES)
    std::printf("rules %s: every element's value rule once, %s\n", each.label,
                each.name);
  std::printf(
      "pre-update: in state A, module code only (not the host's services or "
      "KERNEL32); records: lookup_var calls\n"
      "bytes: the file's bytes besides its bitmap resources; symbols: "
      "entries of its symbol table\n");
  return 0;
}
