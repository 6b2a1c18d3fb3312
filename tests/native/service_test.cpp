// The service routine: the sound library binding over a gauge's life, and
// the refresh of the module-level variable records.
#include <doctest/doctest.h>

#include <climits>

#include "fake_host.h"
#include "frame/module.h"
#include "library_double.h"

namespace {

using Calls = std::vector<std::string>;

MODULE_VAR gate{.id = 364}, oil_1{.id = 562}, oil_2{.id = 572};

// A gauge with three module-level records and one with none.
constexpr ServiceRoutine three_vars =
    &frame::service_routine<gate, oil_1, oil_2>;
constexpr ServiceRoutine no_vars = &frame::service_routine<>;

// Two instances of one gauge: the host hands each its own gauge record; the
// sound binding is the module's and shared by both.
GAUGEHDR gauge{}, second_gauge{};

void restart() {
  fake::install(ImportTable);
  fake::reset();
}

Calls serve(ServiceRoutine service, int32_t code, uint32_t extra = 0,
            GAUGEHDR& instance = gauge) {
  fake::take_calls();
  service(&instance, code, extra);
  return fake::take_calls();
}

const Calls resolve = {"GetProcAddress GaugePlaySound",
                       "GetProcAddress GaugeStopSound",
                       "GetProcAddress TerminateSounds"};

Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Calls lookups = {"lookup_var 364", "lookup_var 562", "lookup_var 572"};

}  // namespace

TEST_CASE("life cycle with the sound library installed") {
  restart();
  fake::variables.values = {{364, 1.0}, {562, 35.0}, {572, 50.0}};

  CHECK(serve(three_vars, PANEL_SERVICE_PRE_INITIALIZE) ==
        Calls{"LoadLibraryA GaugeSound"} + resolve);
  CHECK(fake::sound_library.loads == 1);

  // A second pre-initialise with the library bound loads nothing.
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_INITIALIZE) == resolve);
  CHECK(fake::sound_library.loads == 1);

  // Every pre-update fetches the binding afresh, then refreshes the records
  // in declared order.
  for (int update = 0; update < 2; ++update) {
    CHECK(serve(three_vars, PANEL_SERVICE_PRE_UPDATE) ==
          Calls{"GetModuleHandleA GaugeSound"} + resolve + lookups);
  }
  CHECK(gate.value == 1.0);
  CHECK(oil_1.value == 35.0);
  CHECK(oil_2.value == 50.0);
  CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] != nullptr);

  CHECK(serve(three_vars, PANEL_SERVICE_PRE_DRAW).empty());

  // Pre-kill stops the sounds once, then releases the library once.
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_KILL) ==
        Calls{"GetModuleHandleA GaugeSound"} + resolve +
            Calls{"TerminateSounds", "FreeLibrary"});
  CHECK(fake::sound_library.terminate_calls == 1);
  CHECK(fake::sound_library.loads == 0);
  // No handle or entry point is kept into a library that may be gone.
  CHECK(frame::sound.library == nullptr);
  CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] == nullptr);
}

TEST_CASE("pre-update without pre-initialise binds and refreshes") {
  restart();
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_UPDATE) ==
        Calls{"GetModuleHandleA GaugeSound", "LoadLibraryA GaugeSound"} +
            resolve + lookups);
  CHECK(fake::sound_library.loads == 1);
  CHECK(frame::sound.entry_points[frame::PLAY_SOUND] != nullptr);
  CHECK(frame::sound.entry_points[frame::STOP_SOUND] != nullptr);
}

TEST_CASE("without the sound library nothing is called through it") {
  restart();
  fake::sound_library.installed = false;
  // With no library there is nothing to resolve: asking the loader with a
  // null handle would search the host's own program instead.
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_INITIALIZE) ==
        Calls{"LoadLibraryA GaugeSound"});
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_UPDATE) ==
        Calls{"GetModuleHandleA GaugeSound", "LoadLibraryA GaugeSound"} +
            lookups);
  CHECK(serve(three_vars, PANEL_SERVICE_PRE_KILL) ==
        Calls{"GetModuleHandleA GaugeSound", "LoadLibraryA GaugeSound"});
  CHECK(frame::sound.library == nullptr);
  CHECK(frame::sound.entry_points[frame::PLAY_SOUND] == nullptr);
  CHECK(frame::sound.entry_points[frame::STOP_SOUND] == nullptr);
  CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] == nullptr);
}

TEST_CASE("a sound library that appears later is bound at the next update") {
  restart();
  fake::sound_library.installed = false;
  serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
  serve(no_vars, PANEL_SERVICE_PRE_UPDATE);
  CHECK(frame::sound.library == nullptr);

  fake::sound_library.installed = true;
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_UPDATE) ==
        Calls{"GetModuleHandleA GaugeSound", "LoadLibraryA GaugeSound"} +
            resolve);
  CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] != nullptr);
  // Found loaded from then on: no further loads.
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_UPDATE) ==
        Calls{"GetModuleHandleA GaugeSound"} + resolve);
  serve(no_vars, PANEL_SERVICE_PRE_KILL);
  CHECK(fake::sound_library.loads == 0);
  CHECK(fake::sound_library.terminate_calls == 1);
}

TEST_CASE("a missing entry point is not called; the others are used") {
  restart();
  fake::sound_library.missing_entry_points = {"TerminateSounds"};
  serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
  CHECK(frame::sound.entry_points[frame::PLAY_SOUND] != nullptr);
  CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] == nullptr);
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) ==
        Calls{"GetModuleHandleA GaugeSound"} + resolve + Calls{"FreeLibrary"});
  CHECK(fake::sound_library.loads == 0);
}

TEST_CASE("pre-kill loads the library to stop its sounds, then releases it") {
  restart();
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) ==
        Calls{"GetModuleHandleA GaugeSound", "LoadLibraryA GaugeSound"} +
            resolve + Calls{"TerminateSounds", "FreeLibrary"});
  CHECK(fake::sound_library.loads == 0);
}

TEST_CASE("a gauge started again after pre-kill binds the library again") {
  restart();
  serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
  serve(no_vars, PANEL_SERVICE_PRE_KILL);
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE) ==
        Calls{"LoadLibraryA GaugeSound"} + resolve);
  serve(no_vars, PANEL_SERVICE_PRE_KILL);
  CHECK(fake::sound_library.loads == 0);
  CHECK(fake::sound_library.terminate_calls == 2);
}

TEST_CASE("other service codes and the extra data change nothing") {
  restart();
  fake::variables.values = {{364, 1.0}};
  serve(three_vars, PANEL_SERVICE_PRE_INITIALIZE);
  serve(three_vars, PANEL_SERVICE_PRE_UPDATE);
  const frame::SoundBinding bound = frame::sound;
  fake::variables.values = {{364, 0.0}};
  for (int32_t code :
       {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 13, 100, -1, -4, INT_MIN, INT_MAX}) {
    for (uint32_t extra : {0u, 1u, 0xFFFFFFFFu}) {
      INFO("code ", code, ", extra ", extra);
      CHECK(serve(three_vars, code, extra).empty());
      CHECK(frame::sound.library == bound.library);
      CHECK(frame::sound.entry_points[frame::TERMINATE_SOUNDS] ==
            bound.entry_points[frame::TERMINATE_SOUNDS]);
      CHECK(gate.value == 1.0);
    }
  }
  for (uint32_t extra : {1u, 0x80000000u, 0xFFFFFFFFu}) {
    INFO("extra ", extra);
    CHECK(serve(three_vars, PANEL_SERVICE_PRE_UPDATE, extra) ==
          Calls{"GetModuleHandleA GaugeSound"} + resolve + lookups);
  }
}

TEST_CASE("the sound library's play and stop entry points are never called") {
  restart();
  Calls all;
  for (int32_t code : {4, 6, 10, 6, 12}) all = all + serve(three_vars, code);
  CHECK(all.size() > 10);
  for (const std::string& call : all) {
    CHECK(call != "GaugePlaySound");
    CHECK(call != "GaugeStopSound");
  }
}

// The host (or another module) holding its own load of the library: the
// double counts it like any other load.
TEST_CASE("the module releases only the library loads it took") {
  restart();
  const Calls kill_without_release =
      Calls{"GetModuleHandleA GaugeSound"} + resolve + Calls{"TerminateSounds"};

  SUBCASE("found loaded by the host at the first update") {
    fake::sound_library.loads = 1;
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_UPDATE) ==
          Calls{"GetModuleHandleA GaugeSound"} + resolve);
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) == kill_without_release);
    CHECK(fake::sound_library.loads == 1);
  }
  SUBCASE("loaded by the host after pre-initialise found it missing") {
    fake::sound_library.installed = false;
    serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
    fake::sound_library.installed = true;
    fake::sound_library.loads = 1;
    serve(no_vars, PANEL_SERVICE_PRE_UPDATE);
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) == kill_without_release);
    CHECK(fake::sound_library.loads == 1);
  }
  SUBCASE("loaded by the host and by pre-initialise: the module drops one") {
    fake::sound_library.loads = 1;
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE) ==
          Calls{"LoadLibraryA GaugeSound"} + resolve);
    serve(no_vars, PANEL_SERVICE_PRE_UPDATE);
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) ==
          kill_without_release + Calls{"FreeLibrary"});
    CHECK(fake::sound_library.loads == 1);
  }
  SUBCASE("a second kill releases nothing more") {
    fake::sound_library.loads = 1;
    serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
    serve(no_vars, PANEL_SERVICE_PRE_KILL);
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) == kill_without_release);
    CHECK(fake::sound_library.loads == 1);
  }
  CHECK(frame::sound.library == nullptr);
  CHECK(frame::sound.references == 0);
}

TEST_CASE("two instances of one gauge share the module's one load") {
  for (int host_loads : {0, 1}) {
    INFO("loads held by the host: ", host_loads);
    restart();
    fake::sound_library.loads = host_loads;
    serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE, 0, gauge);
    // The second instance finds the binding made: it loads nothing.
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE, 0, second_gauge) ==
          resolve);
    serve(no_vars, PANEL_SERVICE_PRE_UPDATE, 0, gauge);
    serve(no_vars, PANEL_SERVICE_PRE_UPDATE, 0, second_gauge);
    // The first kill releases the module's load, as with one instance.
    CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL, 0, gauge) ==
          Calls{"GetModuleHandleA GaugeSound"} + resolve +
              Calls{"TerminateSounds", "FreeLibrary"});
    CHECK(fake::sound_library.loads == host_loads);
    // The second instance binds afresh at its next update: it loads the
    // library itself only when nobody else holds it, and its kill releases
    // only that.
    serve(no_vars, PANEL_SERVICE_PRE_UPDATE, 0, second_gauge);
    CHECK(fake::sound_library.loads == 1);
    CHECK(frame::sound.references == 1 - host_loads);
    serve(no_vars, PANEL_SERVICE_PRE_KILL, 0, second_gauge);
    CHECK(fake::sound_library.loads == host_loads);
    CHECK(fake::sound_library.terminate_calls == 2);
  }
}

TEST_CASE("a late library loaded by someone else is not released") {
  restart();
  fake::sound_library.installed = false;
  serve(no_vars, PANEL_SERVICE_PRE_INITIALIZE);
  serve(no_vars, PANEL_SERVICE_PRE_UPDATE);
  // Another module's update loads the library, now installed.
  fake::sound_library.installed = true;
  fake::sound_library.loads = 1;
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_UPDATE) ==
        Calls{"GetModuleHandleA GaugeSound"} + resolve);
  CHECK(serve(no_vars, PANEL_SERVICE_PRE_KILL) ==
        Calls{"GetModuleHandleA GaugeSound"} + resolve +
            Calls{"TerminateSounds"});
  CHECK(fake::sound_library.loads == 1);
  CHECK(fake::sound_library.terminate_calls == 1);
}
