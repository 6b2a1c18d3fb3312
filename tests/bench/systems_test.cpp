// The systems model on its own: events, rules over simulated time, the
// order in which jumping rules settle, and the check against a panel.
#include "bench/systems.h"

#include <stdexcept>

#include "bench/error.h"
#include "bench_run.h"
#include "doctest/doctest.h"

using namespace bench;

namespace {

// `follower` is declared, and its rule written, before the variable it
// follows, which itself follows the lever: one step must settle both.
constexpr const char* MODEL =
    "var amount 1\n"
    "var pressure 2\n"
    "var follower\n"
    "var linked\n"
    "var lever 3\n"
    "event FLIP 0x10\n"
    "event MORE 0x11\n"
    "on FLIP toggle lever\n"
    "on MORE step amount 5 0 12\n"
    "rule follower to linked\n"
    "rule linked to lever\n"
    "rule pressure to 100 rate 10 when follower = 1\n"
    "rule pressure to 0 rate 20\n"
    "state parked\n"
    "  pressure = 50\n";

SystemsModel model_from(const std::string& text, const std::string& name) {
  std::string path = bench_test::work_dir() + "/" + name + ".cfg";
  bench_test::write_text(path, text);
  return read_systems(path);
}

}  // namespace

TEST_CASE("unit: systems model events and rules over simulated time") {
  SystemsModel model = model_from(MODEL, "unit_systems");
  Variables variables;
  Systems systems(model, variables);
  systems.reset(model.states.front());
  CHECK(variables.get(2) == 50);

  for (double want : {5.0, 10.0, 12.0, 12.0}) {  // held to the high limit
    systems.apply(0x11);
    CHECK(variables.get(1) == want);
  }

  Systems::Change change = systems.apply(0x10);
  CHECK(change.describe() == "FLIP: lever 0 -> 1");
  uint32_t follower = *model.storage_of("follower");
  CHECK(variables.get(follower) == 1);  // settled in the same step

  systems.advance(1.0);
  CHECK(variables.get(2) == doctest::Approx(60));
  systems.advance(10);
  CHECK(variables.get(2) == 100);  // reaches the target, never past it

  systems.apply(0x10);
  systems.advance(1.0);
  CHECK(variables.get(2) == doctest::Approx(80));  // the second rule's rate
  systems.advance(10);
  CHECK(variables.get(2) == 0);

  variables.values[3] = 0.5;  // toggle: anything but 0 becomes 0
  systems.apply(0x10);
  CHECK(variables.get(3) == 0);

  CHECK(systems.apply(0x99).describe().find("not in the systems model") !=
        std::string::npos);
  CHECK(model.storage_of("lever") == 3u);
  CHECK(model.storage_of("331") == 331u);
  CHECK(model.storage_of("0x14B") == 331u);
  CHECK(model.storage_of("nothing") == std::nullopt);
  CHECK(follower != 0);
}

TEST_CASE("unit: systems model checked against what the panel uses") {
  SystemsModel model = model_from(MODEL, "unit_systems_check");
  PanelUse use{.variables_read = {1, 2, 3}, .events_sent = {0x10, 0x12}};
  std::vector<std::string> warnings = check_systems(model, use);
  REQUIRE(warnings.size() == 2);
  CHECK(warnings[0].find("line 7: no click area sends event 'MORE'") !=
        std::string::npos);
  CHECK(warnings[1].find("a click area sends 0x12") != std::string::npos);

  use.variables_read.erase(1);  // nothing reads `amount`, which MORE steps
  CHECK_THROWS_WITH_AS(check_systems(model, use),
                       doctest::Contains("line 9: 'amount' is changed here"),
                       BenchError);
  use.complete = false;  // a panel still missing gauges: not decided
  CHECK_NOTHROW(check_systems(model, use));
}
