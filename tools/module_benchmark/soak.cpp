// Soak: gauges loaded, updated and killed over and over, alone and two at
// a time sharing the sound library, as a host adds and removes them. Prints
// the process's memory as it goes and the library's load count at the end.
//
//   module_soak MODULES_DIR SOUND_DIR [CYCLES]
#define PSAPI_VERSION 2  // GetProcessMemoryInfo from KERNEL32
#include <windows.h>
// After windows.h, which it builds on.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "loaded_module.h"

namespace {

// The module routine being called, for a crash report.
const char* running = "no module routine";

LONG WINAPI report_crash(EXCEPTION_POINTERS* info) {
  std::fprintf(stderr, "module_soak: crashed in %s (exception %#lx at %p)\n",
               running,
               static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
               info->ExceptionRecord->ExceptionAddress);
  std::fflush(stderr);
  ExitProcess(3);
}

// Calls a module's routine, named for a crash report.
template <typename Call>
void call_module(const char* routine, Call call) {
  running = routine;
  call();
  running = "no module routine";
}

void HOST_CALL lookup_var(MODULE_VAR* var) { var->value = 1.0; }
void HOST_CALL trigger_key_event(uint32_t, uint32_t) {}
HostServices services;

// Private bytes and working set, in KiB.
void print_memory(const char* when) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    fail("cannot read the process's memory counters");
  std::printf("  %-22s private %7lu KiB, working set %7lu KiB\n", when,
              static_cast<unsigned long>(counters.PagefileUsage / 1024),
              static_cast<unsigned long>(counters.WorkingSetSize / 1024));
}

// Calls every icon's and needle's value rule once, as a host update does.
void run_rules(const LoadedModule& loaded) {
  ELEMENT_HEADER* element = *loaded.at<ELEMENT_HEADER*>(
      loaded.gauge().element_list, "the element list");
  for (int depth = 0; element != nullptr && depth < 64; ++depth) {
    loaded.at<ELEMENT_HEADER>(element, "an element");
    ValueRule rule = nullptr;
    if (element->kind == ELEMENT_KIND_ICON)
      rule = loaded.at<ELEMENT_ICON>(element, "an icon")->rule;
    else if (element->kind == ELEMENT_KIND_NEEDLE)
      rule = loaded.at<ELEMENT_NEEDLE>(element, "a needle")->rule;
    if (rule != nullptr) call_module("a value rule", [&] { rule(element); });
    element = element->children == nullptr
                  ? nullptr
                  : *loaded.at<ELEMENT_HEADER*>(element->children, "children");
  }
}

// Calls the gauge's service routine with `code`.
void serve(const LoadedModule& loaded, const char* routine, int32_t code) {
  call_module(routine,
              [&] { loaded.gauge().service(&loaded.gauge(), code, 0); });
}

// One cycle: every module in `paths` loaded and started, each updated in
// turn, then killed and unloaded in the order given.
void cycle(const std::vector<std::string>& paths) {
  std::vector<LoadedModule> modules;
  for (const std::string& path : paths) {
    modules.push_back(load_gauge_module(path));
    LoadedModule& loaded = modules.back();
    loaded.imports->services = &services;
    call_module("module init", [&] { loaded.linkage->init(); });
    serve(loaded, "pre-initialise", PANEL_SERVICE_PRE_INITIALIZE);
  }
  for (int update = 0; update < 2; ++update) {
    for (const LoadedModule& loaded : modules) {
      serve(loaded, "pre-update", PANEL_SERVICE_PRE_UPDATE);
      run_rules(loaded);
      serve(loaded, "pre-draw", PANEL_SERVICE_PRE_DRAW);
    }
  }
  for (const LoadedModule& loaded : modules) {
    serve(loaded, "pre-kill", PANEL_SERVICE_PRE_KILL);
    call_module("module deinit", [&] { loaded.linkage->deinit(); });
    FreeLibrary(loaded.module);
  }
}

// The sound library's load count, measured by releasing it until the
// loader unloads it: only at the end of a run.
int unload_sound_library() {
  int loads = 0;
  while (HMODULE library = GetModuleHandleA("GaugeSound")) {
    if (!FreeLibrary(library) || ++loads > 1000) break;
  }
  return loads;
}

void soak(const char* title, const std::vector<std::string>& paths,
          long cycles) {
  std::printf("%s, %ld cycles:\n", title, cycles);
  cycle(paths);
  print_memory("after the first cycle");
  for (long i = 1; i < cycles; ++i) {
    cycle(paths);
    if (i == cycles / 2) print_memory("half way");
  }
  print_memory("at the end");
  std::printf("  sound library loaded after the last kill: %s\n",
              GetModuleHandleA("GaugeSound") != nullptr ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fputs("usage: module_soak MODULES_DIR SOUND_DIR [CYCLES]\n", stderr);
    return 2;
  }
  long cycles = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 10000;
  if (cycles < 1 || cycles > 10000000) fail("CYCLES: from 1 to 10000000");
  if (!SetDllDirectoryA(argv[2]))
    fail(std::string(argv[2]) + ": cannot search it for the sound library");
  SetUnhandledExceptionFilter(&report_crash);
  services.lookup_var = &lookup_var;
  services.trigger_key_event = &trigger_key_event;
  std::string folder = argv[1];
  std::string gear = folder + "\\torv_gear.gau";
  std::string oil = folder + "\\torv_oil_press.gau";
  print_memory("at start");
  soak("torv_gear alone", {gear}, cycles);
  soak("torv_gear and torv_oil_press sharing the sound library", {gear, oil},
       cycles);
  soak("the same, killed in the other order", {oil, gear}, cycles);
  std::printf("sound library load count: %d\n", unload_sound_library());
  // The host holding a load of its own throughout: the gauges must leave
  // exactly that one.
  if (LoadLibraryA("GaugeSound") == nullptr)
    fail(std::string(argv[2]) + ": no GaugeSound.dll");
  soak("both again, the host holding a load of the library", {gear, oil},
       cycles);
  std::printf("sound library load count (the host's load included): %d\n",
              unload_sound_library());
  return 0;
}
