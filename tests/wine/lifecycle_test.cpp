// Every real module through its life as the host drives it, with the
// stand-in sound library or without it (GAUGE_SOUND_DIR set or not).
#include <doctest/doctest.h>

#include <cstdlib>

#include "../../sound/gauge_sound.h"
#include "../native/fake_host.h"
#include "../native/gauge_checker.h"
#include "../native/gauge_tables.h"
#include "wine_modules.h"

namespace {

std::vector<std::string> sound_calls;

void record_sound_call(const char* entry_point) {
  sound_calls.push_back(entry_point);
}

// Watches the sound library while it is loaded, without loading it.
void observe_sound_library() {
  if (HMODULE sound = GetModuleHandleA("GaugeSound")) {
    auto observe = reinterpret_cast<GaugeSoundObserveFn>(
        reinterpret_cast<void*>(GetProcAddress(sound, "GaugeSoundObserve")));
    REQUIRE((observe != nullptr));
    observe(&record_sound_call);
  }
}

}  // namespace

TEST_CASE("every module's life cycle binds and releases the sound library") {
  const bool with_sound = std::getenv("GAUGE_SOUND_DIR") != nullptr;
  for (const GaugeTable& table : all_gauge_tables()) {
    INFO(table.name, std::string(with_sound ? " with" : " without"),
         " the sound library");
    MODULE_LINKAGE& linkage = linkage_of(table.name);
    GAUGEHDR& gauge = *linkage.gauges[0];
    fake::reset();
    sound_calls.clear();
    CHECK(GetModuleHandleA("GaugeSound") == nullptr);

    linkage.init();
    gauge.service(&gauge, PANEL_SERVICE_PRE_INITIALIZE, 0);
    CHECK((GetModuleHandleA("GaugeSound") != nullptr) == with_sound);
    observe_sound_library();
    for (int update = 0; update < 3; ++update) {
      fake::update(gauge);
      gauge.service(&gauge, PANEL_SERVICE_PRE_DRAW, 0);
    }
    std::vector<std::string> expected;
    for (int update = 0; update < 3; ++update)
      for (uint32_t id : table.refreshed)
        expected.push_back("lookup_var " + std::to_string(id));
    CHECK(fake::take_calls() == expected);

    gauge.service(&gauge, PANEL_SERVICE_PRE_KILL, 0);
    linkage.deinit();
    // TerminateSounds once, then the library is released and unloaded.
    CHECK(sound_calls == (with_sound
                              ? std::vector<std::string>{"TerminateSounds"}
                              : std::vector<std::string>{}));
    CHECK(GetModuleHandleA("GaugeSound") == nullptr);
    CHECK(fake::take_calls().empty());
  }
}
