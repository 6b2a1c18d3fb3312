/*
 * Reads a systems model from a text file, checks it against what a panel uses, and runs it over a
 * shared Variables store. Reader takes the file one statement per line into a SystemsModel and
 * keeps a pointer to the state whose VARIABLE = VALUE lines follow. It then sorts the rules so
 * that jumping rules settle in one pass. Systems applies an event's effects, starts from a named
 * state with reset and moves time on in host frames; reset and apply for a known event end with a
 * step of no time, so jumping rules follow at once.
 */
#include "bench/systems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "bench/error.h"

namespace bench {
namespace {

// Model variables without a host id live in Variables from here up.
constexpr uint32_t OWN_STORAGE = 0xFFFF0000u;
constexpr size_t MAX_LINE = 1000;
constexpr int MAX_LINES = 100000;

// A name starts with a letter or underscore and holds only letters, digits and underscores: "_a1"
// passes, while "1a" and "" fail. rule() relies on this to tell a target variable from a number.
bool is_name(const std::string& word) {
  if (word.empty() ||
      !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_'))
    return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// Reads one file once. line_ is the line that fail() names; it is set back to 0 after the last
// line, so that order_rules can point at a rule's own line.
class Reader {
 public:
  explicit Reader(const std::string& path) { model_.file = path; }

  SystemsModel read() {
    std::ifstream in(model_.file, std::ios::binary);
    if (!in) throw BenchError(model_.file + ": cannot open the systems file");
    std::string text;
    for (line_ = 1; std::getline(in, text); ++line_) {
      if (line_ > MAX_LINES) fail(format("more than %d lines", MAX_LINES));
      if (text.size() > MAX_LINE)
        fail(format("line longer than %zu characters", MAX_LINE));
      if (line_ == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
      if (size_t hash = text.find('#'); hash != std::string::npos)
        text.erase(hash);
      std::istringstream split(text);
      words_.clear();
      for (std::string word; split >> word;) words_.push_back(word);
      if (!words_.empty()) statement();
    }
    line_ = 0;
    if (model_.states.empty())
      throw BenchError(model_.file + ": no state (state NAME) to start from");
    order_rules();
    return std::move(model_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw BenchError(format("%s line %d: ", model_.file.c_str(), line_) + what);
  }

  void statement() {
    const std::string& verb = words_[0];
    // A value line is any three words NAME = NUMBER while a state is open and the first word is
    // not a keyword. It returns before state_ is cleared, so a state's block runs on until another
    // statement.
    if (verb != "state" && !is_keyword(verb) && state_ != nullptr &&
        words_.size() == 3 && words_[1] == "=") {
      state_->values.emplace_back(variable(words_[0]), number(words_[2]));
      return;
    }
    if (verb == "var")
      declare_variable();
    else if (verb == "event")
      declare_event();
    else if (verb == "on")
      effect();
    else if (verb == "rule")
      rule();
    else if (verb == "state")
      state();
    else if (verb == "light")
      light();
    else if (words_.size() >= 2 && words_[1] == "=")
      fail(state_ ? "state lines are VARIABLE = VALUE"
                  : "VARIABLE = VALUE lines follow a state line");
    else
      fail("unknown statement '" + verb +
           "' (var, event, on, rule, state, light)");
    // Every statement but state ends the open state's value lines; state() has already opened its
    // own.
    if (verb != "state") state_ = nullptr;
  }

  static bool is_keyword(const std::string& word) {
    return word == "var" || word == "event" || word == "on" || word == "rule" ||
           word == "state" || word == "light";
  }

  void expect_words(size_t low, size_t high, const char* usage) {
    if (words_.size() < low || words_.size() > high)
      fail(std::string("expected ") + usage);
  }

  std::string new_name(const std::string& word, const char* what) {
    if (!is_name(word) || is_keyword(word) || word == "when" || word == "and")
      fail(std::string("'") + word + "' is not a usable " + what +
           " name (letters, digits, _)");
    return word;
  }

  double number(const std::string& word) {
    double value = 0;
    if (!parse_double(word, &value) || !std::isfinite(value))
      fail("'" + word + "' is not a number");
    return value;
  }

  uint32_t id(const std::string& word) {
    long long value = 0;
    if (!parse_int(word, &value) || value < 0 || value > UINT32_MAX)
      fail("'" + word + "' is not an id (0 to 4294967295, or 0x hex)");
    return uint32_t(value);
  }

  int variable(const std::string& name) {
    int found = model_.find_variable(name);
    if (found < 0) fail("unknown variable '" + name + "'");
    return found;
  }

  // Storage is the value's slot in Variables. A declared id is its own storage, and a variable
  // without one takes OWN_STORAGE plus its index, so the third variable declared (index 2) without
  // an id lives at 0xFFFF0002. Ids from OWN_STORAGE up are refused, which keeps declared ids below
  // the model's own slots.
  void declare_variable() {
    expect_words(2, 3, "var NAME [ID]");
    std::string name = new_name(words_[1], "variable");
    if (model_.find_variable(name) >= 0)
      fail("variable '" + name + "' is declared twice");
    VariableDef def{.line = line_, .name = name, .storage = 0};
    if (words_.size() == 3) {
      def.id = id(words_[2]);
      if (*def.id >= OWN_STORAGE)
        fail(format("ids from %s up are kept for the model's own variables",
                    hex(OWN_STORAGE).c_str()));
      for (const VariableDef& other : model_.variables)
        if (other.id == def.id)
          fail("id " + words_[2] + " is already '" + other.name + "'");
      def.storage = *def.id;
    } else {
      def.storage = OWN_STORAGE + uint32_t(model_.variables.size());
    }
    model_.variables.push_back(def);
  }

  // An id of "-" leaves the event without one, so it must then have a key. A key is one letter or
  // digit, made upper case ("a" becomes 'A') before it is checked against the live window's keys
  // and those of the other events.
  void declare_event() {
    expect_words(3, 5, "event NAME ID|- [key K]");
    std::string name = new_name(words_[1], "event");
    if (model_.find_event(name) != nullptr)
      fail("event '" + name + "' is declared twice");
    EventDef def{.line = line_, .name = name};
    if (words_[2] != "-") {
      def.id = id(words_[2]);
      if (model_.find_event(*def.id) != nullptr)
        fail("event id " + words_[2] + " is already '" +
             model_.find_event(*def.id)->name + "'");
    }
    if (words_.size() > 3) {
      if (words_.size() != 5 || words_[3] != "key")
        fail("expected event NAME ID|- [key K]");
      const std::string& key = words_[4];
      char k = key.size() == 1 ? char(std::toupper(key[0])) : 0;
      if (!std::isalnum(static_cast<unsigned char>(k)))
        fail("key '" + key + "' is not one letter or digit");
      if (std::strchr(WINDOW_KEYS, k))
        fail(std::string("key ") + k + " belongs to the live window (" +
             WINDOW_KEYS + ")");
      for (const EventDef& other : model_.events)
        if (other.key == k)
          fail(std::string("key ") + k + " is already '" + other.name + "'");
      def.key = k;
    }
    if (!def.id && !def.key)
      fail("event '" + name + "' has neither an id nor a key");
    model_.events.push_back(def);
  }

  // The optional tail "when A OP N [and B OP N]..." from word `at`.
  std::vector<Condition> conditions(size_t at) {
    std::vector<Condition> when;
    if (at == words_.size()) return when;
    if (words_[at] != "when") fail("expected 'when' at '" + words_[at] + "'");
    for (size_t i = at + 1;; i += 4) {
      if (i + 3 > words_.size())
        fail("a condition is VARIABLE OP NUMBER (OP: = != < > <= >=)");
      static const std::map<std::string, Condition::Op> ops = {
          {"=", Condition::EQUAL},    {"!=", Condition::NOT_EQUAL},
          {"<", Condition::LESS},     {">", Condition::GREATER},
          {"<=", Condition::AT_MOST}, {">=", Condition::AT_LEAST}};
      auto op = ops.find(words_[i + 1]);
      if (op == ops.end())
        fail("'" + words_[i + 1] + "' is not a comparison (= != < > <= >=)");
      when.push_back({variable(words_[i]), op->second, number(words_[i + 2])});
      if (i + 3 == words_.size()) return when;
      if (words_[i + 3] != "and")
        fail("expected 'and' at '" + words_[i + 3] + "'");
    }
  }

  // The kind sets how many words the line takes (toggle 4, set 5, step 7) and where the optional
  // when tail begins. The variable is looked up only after the kind, so an unknown kind is
  // reported first.
  void effect() {
    if (words_.size() < 4)
      fail("expected on EVENT toggle|set|step VARIABLE ...");
    EventDef* event = nullptr;
    for (EventDef& e : model_.events)
      if (e.name == words_[1]) event = &e;
    if (event == nullptr) fail("unknown event '" + words_[1] + "'");
    Effect e{.line = line_, .kind = Effect::SET, .variable = 0};
    const std::string& kind = words_[2];
    size_t tail = 0;
    if (kind == "toggle") {
      e.kind = Effect::TOGGLE;
      tail = 4;
    } else if (kind == "set") {
      if (words_.size() < 5) fail("expected on EVENT set VARIABLE VALUE");
      e.value = number(words_[4]);
      tail = 5;
    } else if (kind == "step") {
      if (words_.size() < 7)
        fail("expected on EVENT step VARIABLE AMOUNT LOW HIGH");
      e.kind = Effect::STEP;
      e.value = number(words_[4]);
      e.low = number(words_[5]);
      e.high = number(words_[6]);
      if (e.low > e.high) fail("the low limit is above the high limit");
      tail = 7;
    } else {
      fail("unknown effect '" + kind + "' (toggle, set, step)");
    }
    e.variable = variable(words_[3]);
    e.when = conditions(tail);
    event->effects.push_back(e);
  }

  void rule() {
    // rule VARIABLE to TARGET [rate PER_SECOND] [when ...]
    if (words_.size() < 4 || words_[2] != "to")
      fail("expected rule VARIABLE to TARGET [rate PER_SECOND] [when ...]");
    // A target that reads as a name is a variable and anything else must be a number, so "rule A
    // to B" follows B while "rule A to 3" holds 3.
    Rule r{.line = line_, .variable = variable(words_[1])};
    if (is_name(words_[3]))
      r.target_variable = variable(words_[3]);
    else
      r.target = number(words_[3]);
    size_t tail = 4;
    if (tail < words_.size() && words_[tail] == "rate") {
      if (tail + 1 == words_.size()) fail("'rate' needs a number");
      r.rate = number(words_[tail + 1]);
      // A rate that is given must be above 0; in step a rate of 0 makes the rule jump straight to
      // its target.
      if (r.rate <= 0) fail("a rate is above 0 (leave it out to jump)");
      tail += 2;
    }
    r.when = conditions(tail);
    // In each step only the first rule of a variable whose conditions hold runs. Once a rule
    // without conditions exists, a later rule for that variable could never run. A conditional
    // rule placed before an unconditional one is allowed.
    for (const Rule& other : model_.rules)
      if (other.variable == r.variable && other.when.empty())
        fail(format("never used: the rule on line %d for '%s' always applies",
                    other.line, words_[1].c_str()));
    model_.rules.push_back(r);
  }

  void light() {
    expect_words(2, 2, "light VARIABLE");
    if (model_.light >= 0) fail("the panel light is named twice");
    model_.light = variable(words_[1]);
  }

  // With "like OTHER" the new state starts from a copy of OTHER's value lines and adds its own
  // after them; reset applies them in order, so a later value for the same variable wins.
  void state() {
    expect_words(2, 4, "state NAME [like OTHER]");
    std::string name = new_name(words_[1], "state");
    if (model_.find_state(name) != nullptr)
      fail("state '" + name + "' is declared twice");
    StateDef def{.line = line_, .name = name};
    if (words_.size() > 2) {
      if (words_.size() != 4 || words_[2] != "like")
        fail("expected state NAME [like OTHER]");
      const StateDef* base = model_.find_state(words_[3]);
      if (base == nullptr) fail("unknown state '" + words_[3] + "'");
      def.values = base->values;
    }
    model_.states.push_back(def);
    state_ = &model_.states.back();
  }

  // Rules that jump (rate 0) settle in one pass when each variable comes
  // after those its jumps read; a loop among them has no such order.
  void order_rules() {
    size_t count = model_.variables.size();
    std::vector<std::vector<std::pair<int, int>>> reads(count);  // var, line
    for (const Rule& r : model_.rules) {
      if (r.rate != 0) continue;
      auto add = [&](int from) {
        if (from != r.variable) reads[r.variable].emplace_back(from, r.line);
      };
      if (r.target_variable >= 0) add(r.target_variable);
      for (const Condition& c : r.when) add(c.variable);
    }
    std::vector<int> mark(count, 0), order;  // 1 visiting, 2 done
    std::vector<int> path;
    auto visit = [&](auto& self, int v) -> void {
      if (mark[v] == 2) return;
      // Reaching a variable still on the path closes a loop. With A reading B and B reading A the
      // message is "A <- B <- A", and line_ becomes the line of the rule on the path's last
      // variable that reads the one revisited.
      if (mark[v] == 1) {
        std::string loop;
        auto from = std::find(path.begin(), path.end(), v);
        for (auto it = from; it != path.end(); ++it)
          loop += model_.variables[*it].name + " <- ";
        loop += model_.variables[v].name;
        int at = 0;
        for (auto& [read, line] : reads[path.back()])
          if (read == v) at = line;
        line_ = at;
        fail("rules read each other in a loop: " + loop);
      }
      mark[v] = 1;
      path.push_back(v);
      for (auto& [read, line] : reads[v]) self(self, read);
      path.pop_back();
      mark[v] = 2;
      order.push_back(v);
    };
    for (size_t v = 0; v < count; ++v) visit(visit, int(v));
    std::vector<int> rank(count);
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = int(i);
    // The sort is stable, so each variable's rules keep their file order. Every variable has a
    // rank of its own, so its rules also end up next to each other, which step() relies on.
    std::stable_sort(model_.rules.begin(), model_.rules.end(),
                     [&](const Rule& a, const Rule& b) {
                       return rank[a.variable] < rank[b.variable];
                     });
  }

  SystemsModel model_;
  int line_ = 0;
  std::vector<std::string> words_;
  StateDef* state_ = nullptr;  // the state whose values lines follow
};

}  // namespace

// EQUAL and NOT_EQUAL compare the doubles exactly; an op outside the six holds for nothing.
bool Condition::holds(double current) const {
  switch (op) {
    case EQUAL:
      return current == value;
    case NOT_EQUAL:
      return current != value;
    case LESS:
      return current < value;
    case GREATER:
      return current > value;
    case AT_MOST:
      return current <= value;
    case AT_LEAST:
      return current >= value;
  }
  return false;
}

int SystemsModel::find_variable(const std::string& name) const {
  for (size_t i = 0; i < variables.size(); ++i)
    if (variables[i].name == name) return int(i);
  return -1;
}

const EventDef* SystemsModel::find_event(uint32_t id) const {
  for (const EventDef& event : events)
    if (event.id == id) return &event;
  return nullptr;
}

const EventDef* SystemsModel::find_event(const std::string& name) const {
  for (const EventDef& event : events)
    if (event.name == name) return &event;
  return nullptr;
}

const StateDef* SystemsModel::find_state(const std::string& name) const {
  for (const StateDef& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

// A declared name gives its storage. Otherwise a plain number below OWN_STORAGE is taken as
// storage as it stands, so the model's own slots can be reached only by name.
std::optional<uint32_t> SystemsModel::storage_of(
    const std::string& name_or_id) const {
  if (int found = find_variable(name_or_id); found >= 0)
    return variables[found].storage;
  long long id = 0;
  if (parse_int(name_or_id, &id) && id >= 0 && id < OWN_STORAGE)
    return uint32_t(id);
  return std::nullopt;
}

std::string SystemsModel::name_of(uint32_t storage) const {
  for (const VariableDef& def : variables)
    if (def.storage == storage) return def.name;
  return std::to_string(storage);
}

SystemsModel read_systems(const std::string& path) {
  return Reader(path).read();
}

// Throws when a rule or effect changes a variable that nothing reads. Reads are the light, rule
// targets and conditions, and effect conditions; a variable with an id also counts as read when a
// gauge reads it, or when the panel's use is not complete. The warnings name events with ids that
// no click area sends and sent ids the model does not name; events with only a key get no warning.
std::vector<std::string> check_systems(const SystemsModel& model,
                                       const PanelUse& use) {
  auto where = [&](int line) {
    return format("%s line %d: ", model.file.c_str(), line);
  };
  std::set<int> model_reads;
  if (model.light >= 0) model_reads.insert(model.light);
  for (const Rule& r : model.rules) {
    if (r.target_variable >= 0) model_reads.insert(r.target_variable);
    for (const Condition& c : r.when) model_reads.insert(c.variable);
  }
  for (const EventDef& e : model.events)
    for (const Effect& effect : e.effects)
      for (const Condition& c : effect.when) model_reads.insert(c.variable);
  auto check_read = [&](int variable, int line) {
    const VariableDef& def = model.variables[variable];
    if (model_reads.count(variable)) return;
    if (def.id && (!use.complete || use.variables_read.count(*def.id))) return;
    throw BenchError(where(line) + "'" + def.name + "' is changed here but " +
                     (def.id ? "no gauge on the panel and no rule reads it"
                             : "no rule reads it"));
  };
  for (const Rule& r : model.rules) check_read(r.variable, r.line);
  for (const EventDef& e : model.events)
    for (const Effect& effect : e.effects)
      check_read(effect.variable, effect.line);

  std::vector<std::string> warnings;
  for (const EventDef& e : model.events)
    if (e.id && !use.events_sent.count(*e.id))
      warnings.push_back(where(e.line) + "no click area sends event '" +
                         e.name + "' (" + hex(*e.id) + ")");
  for (uint32_t id : use.events_sent)
    if (model.find_event(id) == nullptr)
      warnings.push_back(model.file + ": a click area sends " + hex(id) +
                         ", which the model does not name");
  return warnings;
}

Systems::Systems(const SystemsModel& model, Variables& variables)
    : model_(model), variables_(variables) {}

double Systems::value(int variable) const {
  return variables_.get(model_.variables[variable].storage);
}

void Systems::store(int variable, double value) {
  variables_.values[model_.variables[variable].storage] = value;
}

bool Systems::holds(const std::vector<Condition>& when) const {
  return std::all_of(when.begin(), when.end(), [&](const Condition& c) {
    return c.holds(value(c.variable));
  });
}

// Every model variable is set to 0, then the state's values are stored in order, then a step of no
// time lets jumping rules settle. A rate rule moves nothing in that step unless it already sits on
// its target.
void Systems::reset(const StateDef& state) {
  for (size_t v = 0; v < model_.variables.size(); ++v) store(int(v), 0);
  for (auto& [variable, value] : state.values) store(variable, value);
  step(0);
}

std::string Systems::Change::describe() const {
  if (variable.empty()) return event + ": no change";
  return event + format(": %s %g -> %g", variable.c_str(), before, after);
}

// An id the model does not name changes nothing and skips the rule step.
Systems::Change Systems::apply(uint32_t id) {
  if (const EventDef* event = model_.find_event(id)) return apply(*event);
  return Change{.event = hex(id) + " (not in the systems model)"};
}

// Effects run in order, each condition read against the values earlier effects left. The change
// reported is the first that moved a value, though later effects still apply. A toggle sends any
// non-zero value to 0 and 0 to 1; a step adds and clamps, so 9 plus 2 within 0 to 10 gives 10.
Systems::Change Systems::apply(const EventDef& event) {
  Change change{.event = event.name};
  for (const Effect& e : event.effects) {
    if (!holds(e.when)) continue;
    double before = value(e.variable), after = before;
    switch (e.kind) {
      case Effect::TOGGLE:
        after = before != 0 ? 0 : 1;
        break;
      case Effect::SET:
        after = e.value;
        break;
      case Effect::STEP:
        after = std::clamp(before + e.value, e.low, e.high);
        break;
    }
    store(e.variable, after);
    if (change.variable.empty() && after != before)
      change = {event.name, model_.variables[e.variable].name, before, after};
  }
  step(0);
  return change;
}

void Systems::advance(double seconds) {
  // Whole host frames, so that a rule's condition is looked at as often as
  // the panel is drawn; a last short step takes the remainder.
  while (seconds > 1e-9) {
    // Seconds of two and a half frames run two full steps and one of half a frame; a leftover
    // under 1e-9 is dropped, so rounding makes no tiny last step.
    double dt = std::min(seconds, HOST_FRAME_SECONDS);
    step(dt);
    seconds -= dt;
  }
}

void Systems::step(double seconds) {
  time_ += seconds;
  // Each variable's rules lie together after order_rules, so remembering the last variable that
  // ran is enough to skip its remaining rules.
  int done = -1;  // the variable whose first applying rule has run
  for (const Rule& r : model_.rules) {
    if (r.variable == done || !holds(r.when)) continue;
    done = r.variable;
    double target =
        r.target_variable >= 0 ? value(r.target_variable) : r.target;
    double now = value(r.variable);
    // A jump, or a move within this step's reach, lands on the target. Otherwise the value moves
    // rate times seconds towards it: rate 2, value 0, target 10 and 0.5 seconds give 1.
    if (r.rate == 0 || std::abs(target - now) <= r.rate * seconds)
      store(r.variable, target);
    else
      store(r.variable, now + std::copysign(r.rate * seconds, target - now));
  }
}

}  // namespace bench
