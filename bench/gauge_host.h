// The host's side of one gauge: the service table the module calls, the
// simulation variables it reads, and the life cycle in the host's order:
// start (ImportTable slot, module init, pre-initialise), update (pre-update,
// element variables and value rules, pre-draw) with clicks in between, stop
// (pre-kill, module deinit). The module itself unloads with GaugeModule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/module.h"
#include "stand_in/host_core.h"

namespace bench {

// The simulation's variables as the bench plays them; unset ones read
// `unset` (0 unless a check sets every variable at once).
using Variables = stand_in::Variables;

// The trace `run` prints: every call into the module, every host service and
// sound library call, one line each.
struct Trace {
  bool on = false;
  void say(int depth, const std::string& line) const;
};

struct KeyEvent {
  uint32_t id;
  uint32_t value;
};

// What module routines did with the sound library, summed over the process:
// loads and unloads seen around them, and calls the stand-in reported.
struct SoundLog {
  int loaded = 0, unloaded = 0, play = 0, stop = 0, terminate = 0;
};
const SoundLog& sound_log();

class GaugeHost {
 public:
  GaugeHost(GaugeModule& module, Variables& variables, const Trace& trace);
  // Stops a started gauge; call stop() first to have its faults thrown.
  ~GaugeHost();
  GaugeHost(const GaugeHost&) = delete;
  GaugeHost& operator=(const GaugeHost&) = delete;

  void start();
  void update();
  void stop();
  // The service routine with any code, as the host may send others.
  void service(int32_t code);

  // The area a left click at (x, y) selects, or null; points outside the
  // gauge select nothing.
  const Area* hit(int x, int y) const;
  // Presses at (x, y), holding for `hold` repeats: an area with the repeat
  // flag is called `hold` times, others once. The key events sent.
  std::vector<KeyEvent> click(int x, int y, int hold);
  // One call of the area's click action with the point (x, y).
  std::vector<KeyEvent> call_action(const Area& area, int x, int y);

  GaugeModule& module() { return module_; }
  double value(const Element& element) const {
    return values_[element.number - 1];
  }
  // Variable ids the module asked for through lookup_var, in call order,
  // since the last clear; and records passed that lie outside the module.
  std::vector<uint32_t> looked_up;
  std::vector<std::string> faults;

 private:
  friend struct Services;
  GaugeModule& module_;
  Variables& variables_;
  const Trace& trace_;
  std::vector<double> values_;
  std::vector<KeyEvent> sent_;
  bool started_ = false;
};

const char* service_name(int32_t code);

}  // namespace bench
