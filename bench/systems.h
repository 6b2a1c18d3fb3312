// The aircraft systems behind the panel, as the bench plays them: which host
// variables the gauges show, which key events the click areas send, what
// each event does to the variables and how variables move over simulated
// time. Read from a line-based file (panel/systems.cfg documents the
// format); the gauge modules know nothing of it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/gauge_host.h"

namespace bench {

// Keys the live window keeps for itself; model events may bind any other
// letter or digit.
inline constexpr const char* WINDOW_KEYS = "NASRP";

struct Condition {
  enum Op { EQUAL, NOT_EQUAL, LESS, GREATER, AT_MOST, AT_LEAST };
  int variable;  // index into SystemsModel::variables
  Op op;
  double value;
  bool holds(double current) const;
};

struct Effect {
  enum Kind { TOGGLE, SET, STEP };
  int line;
  Kind kind;
  int variable;
  double value = 0;               // SET: the value; STEP: the amount
  double low = 0, high = 0;       // STEP: the limits
  std::vector<Condition> when{};  // all must hold
};

struct EventDef {
  int line;
  std::string name;
  std::optional<uint32_t> id{};  // none: sent only from the keyboard
  char key = 0;                  // 0: no key
  std::vector<Effect> effects{};
};

// Each simulated step, a variable with rules takes its first rule whose
// conditions hold: it moves towards the target at `rate` units a second, or
// jumps there when the rate is 0.
struct Rule {
  int line;
  int variable;
  double target = 0;
  int target_variable = -1;  // the target is this variable's value
  double rate = 0;
  std::vector<Condition> when{};
};

struct VariableDef {
  int line;
  std::string name;
  std::optional<uint32_t> id{};  // none: the model's own
  uint32_t storage;              // where it lives in Variables
};

struct StateDef {
  int line;
  std::string name;
  std::vector<std::pair<int, double>> values{};  // variable, value
};

struct SystemsModel {
  std::string file;
  std::vector<VariableDef> variables;
  std::vector<EventDef> events;
  std::vector<Rule> rules;       // grouped by variable, in evaluation order
  std::vector<StateDef> states;  // the first is the default
  int light = -1;  // the variable whose 0 to 1 sets the night flood light

  int find_variable(const std::string& name) const;  // -1 if none
  const EventDef* find_event(uint32_t id) const;
  const EventDef* find_event(const std::string& name) const;
  const StateDef* find_state(const std::string& name) const;
  // A variable by name or host id (decimal or 0x hex), as scripts give it.
  std::optional<uint32_t> storage_of(const std::string& name_or_id) const;
  // The variable's name for a storage id, or the id itself.
  std::string name_of(uint32_t storage) const;
};

// Reads and checks a systems file; throws BenchError naming file and line.
SystemsModel read_systems(const std::string& path);

// What the loaded panel reads and sends, to check a model against.
struct PanelUse {
  std::set<uint32_t> variables_read{};
  std::set<uint32_t> events_sent{};
  bool complete = true;  // every gauge of the panel file was loaded
};
// Throws on effects or rules on host variables that neither the panel nor
// the model reads; returns warnings for events no area sends and area
// events the model does not name.
std::vector<std::string> check_systems(const SystemsModel& model,
                                       const PanelUse& use);

// The model running on a set of variables.
class Systems {
 public:
  Systems(const SystemsModel& model, Variables& variables);
  // Every model variable to 0, then the state's values; rules settle.
  void reset(const StateDef& state);

  struct Change {
    std::string event{};     // the event's name, or its id when unknown
    std::string variable{};  // the first variable it changed, or ""
    double before = 0, after = 0;
    std::string describe() const;
  };
  // Applies a key event by id as a click area sends it.
  Change apply(uint32_t id);
  Change apply(const EventDef& event);
  // Runs simulated time forward in steps of at most one host frame.
  void advance(double seconds);
  double seconds() const { return time_; }

 private:
  void step(double seconds);
  bool holds(const std::vector<Condition>& when) const;
  double value(int variable) const;
  void store(int variable, double value);

  const SystemsModel& model_;
  Variables& variables_;
  double time_ = 0;
};

inline constexpr double HOST_FRAME_SECONDS = 1.0 / 18;

}  // namespace bench
