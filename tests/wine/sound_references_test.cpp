// The real modules and the stand-in sound library under Wine's loader: a
// module releases the loads of the library it took and no others, whoever
// else holds the library (the host, a second instance, another module).
#include <doctest/doctest.h>

#include <cstdlib>
#include <string>

#include "../../sound/gauge_sound.h"
#include "../native/fake_host.h"
#include "../native/gauge_checker.h"
#include "wine_modules.h"

namespace {

const char SOUND[] = "GaugeSound";

bool sound_loaded() { return GetModuleHandleA(SOUND) != nullptr; }

// The library's load count, measured by releasing it until the loader
// unloads it: ends the library's life in this process.
int unload_sound_library() {
  int loads = 0;
  while (HMODULE library = GetModuleHandleA(SOUND)) {
    if (!FreeLibrary(library) || ++loads > 100) break;
  }
  return loads;
}

int terminate_calls = 0;

void count_terminate(const char* entry_point) {
  if (std::string(entry_point) == "TerminateSounds") ++terminate_calls;
}

// The host's own load of the library, watched for TerminateSounds calls.
HMODULE host_loads_sound_library() {
  HMODULE library = LoadLibraryA(SOUND);
  REQUIRE((library != nullptr));
  auto observe = reinterpret_cast<GaugeSoundObserveFn>(
      reinterpret_cast<void*>(GetProcAddress(library, "GaugeSoundObserve")));
  REQUIRE((observe != nullptr));
  observe(&count_terminate);
  terminate_calls = 0;
  return library;
}

// A gauge of a real module, its service table filled by the fake host.
GAUGEHDR& gauge_of(const char* module) {
  GAUGEHDR& gauge = *linkage_of(module).gauges[0];
  fake::reset();
  return gauge;
}

void serve(GAUGEHDR& gauge, int32_t code) { gauge.service(&gauge, code, 0); }

}  // namespace

TEST_CASE("sound library references: the host's load survives the gauge") {
  const char* sound_dir = std::getenv("GAUGE_SOUND_DIR");
  REQUIRE(sound_dir != nullptr);
  GAUGEHDR& gauge = gauge_of("torv_gear");
  REQUIRE(!sound_loaded());
  host_loads_sound_library();

  SUBCASE("the gauge's first call is an update") {
    fake::update(gauge);
    serve(gauge, PANEL_SERVICE_PRE_KILL);
  }
  SUBCASE("pre-initialise takes a load of its own, pre-kill drops it") {
    serve(gauge, PANEL_SERVICE_PRE_INITIALIZE);
    fake::update(gauge);
    serve(gauge, PANEL_SERVICE_PRE_KILL);
  }
  SUBCASE("two instances of one gauge") {
    GAUGEHDR second = gauge;
    serve(gauge, PANEL_SERVICE_PRE_INITIALIZE);
    serve(second, PANEL_SERVICE_PRE_INITIALIZE);
    fake::update(gauge);
    fake::update(second);
    serve(gauge, PANEL_SERVICE_PRE_KILL);
    fake::update(second);
    serve(second, PANEL_SERVICE_PRE_KILL);
    CHECK(terminate_calls == 2);
  }
  CHECK(terminate_calls >= 1);
  CHECK(unload_sound_library() == 1);
}

TEST_CASE("sound library references: two instances, nobody else holding") {
  REQUIRE(std::getenv("GAUGE_SOUND_DIR") != nullptr);
  GAUGEHDR& gauge = gauge_of("torv_oil_press");
  GAUGEHDR second = gauge;
  REQUIRE(!sound_loaded());
  serve(gauge, PANEL_SERVICE_PRE_INITIALIZE);
  serve(second, PANEL_SERVICE_PRE_INITIALIZE);
  fake::update(gauge);
  fake::update(second);
  // The module's one load goes with the first kill, as with one instance;
  // the second instance loads the library again at its next update.
  serve(gauge, PANEL_SERVICE_PRE_KILL);
  CHECK(!sound_loaded());
  fake::update(second);
  CHECK(sound_loaded());
  serve(second, PANEL_SERVICE_PRE_KILL);
  CHECK(unload_sound_library() == 0);
}

TEST_CASE("sound library references: a late library, two modules") {
  const char* sound_dir = std::getenv("GAUGE_SOUND_DIR");
  REQUIRE(sound_dir != nullptr);
  GAUGEHDR& loader = gauge_of("torv_gear");
  GAUGEHDR& finder = gauge_of("torv_yaw_ind");
  REQUIRE(!sound_loaded());
  // Not installed when the gauges start.
  REQUIRE(SetDllDirectoryA(nullptr));
  serve(loader, PANEL_SERVICE_PRE_INITIALIZE);
  serve(finder, PANEL_SERVICE_PRE_INITIALIZE);
  REQUIRE(!sound_loaded());
  // Installed later: the first module to update loads it, the other finds
  // it loaded.
  REQUIRE(SetDllDirectoryA(sound_dir));
  fake::update(loader);
  fake::update(finder);
  REQUIRE(sound_loaded());

  SUBCASE("the module that found it is killed first") {
    serve(finder, PANEL_SERVICE_PRE_KILL);
    CHECK(sound_loaded());
    fake::update(loader);
    serve(loader, PANEL_SERVICE_PRE_KILL);
  }
  SUBCASE("the module that loaded it is killed first") {
    serve(loader, PANEL_SERVICE_PRE_KILL);
    CHECK(!sound_loaded());
    fake::update(finder);
    serve(finder, PANEL_SERVICE_PRE_KILL);
  }
  CHECK(unload_sound_library() == 0);
}
