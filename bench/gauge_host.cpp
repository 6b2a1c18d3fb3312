/*
 * Runs one gauge module's routines in the host's order and answers the services they call back.
 * Every call into the module goes through a Services::Calling, which points Services::current and
 * the sound trace at this host for just the length of that call. That is how the static lookup_var
 * and trigger_key_event callbacks reach the right GaugeHost's variables, trace and sent events.
 * start comes before update, clicks and stop, and the destructor stops a gauge left started. Sound
 * library loads, unloads and calls are summed in one process-wide SoundLog.
 */
#include "bench/gauge_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "bench/error.h"
#include "bench/guard.h"
#include "bench/os.h"
#include "frame/module.h"

// For the bench's Windows side, which cannot include the module's headers.
const char* const os::SOUND_LIBRARY = frame::SOUND_LIBRARY;

namespace bench {

void Trace::say(int depth, const std::string& line) const {
  // Indents two spaces per depth level by padding an empty string to that width.
  if (on) std::printf("%*s%s\n", 2 * depth, "", line.c_str());
}

const char* service_name(int32_t code) {
  switch (code) {
    case PANEL_SERVICE_PRE_INITIALIZE:
      return "pre-initialise";
    case PANEL_SERVICE_PRE_UPDATE:
      return "pre-update";
    case PANEL_SERVICE_PRE_DRAW:
      return "pre-draw";
    case PANEL_SERVICE_PRE_KILL:
      return "pre-kill";
    default:
      return "other";
  }
}

namespace {

// Counts cover every gauge of the process. sound_trace is set only while a module routine runs, so
// sound calls outside one are counted but not traced.
SoundLog sounds;
const Trace* sound_trace = nullptr;

// A pointer as the 32-bit argument a module routine takes.
uint32_t address(const void* pointer) {
  return uint32_t(reinterpret_cast<uintptr_t>(pointer));
}

// The sound stand-in reports each call while a module's routine runs.
void on_sound_call(const char* entry_point) {
  int count = 0;
  if (!std::strcmp(entry_point, frame::PLAY_SOUND_NAME)) count = ++sounds.play;
  if (!std::strcmp(entry_point, frame::STOP_SOUND_NAME)) count = ++sounds.stop;
  if (!std::strcmp(entry_point, frame::TERMINATE_SOUNDS_NAME))
    count = ++sounds.terminate;
  if (sound_trace != nullptr)
    sound_trace->say(1, format("sound: %s (call %d)", entry_point, count));
}

}  // namespace

const SoundLog& sound_log() { return sounds; }

// The host service table every module gets, and the gauge whose routine is
// running now: the host calls one routine at a time.
struct Services {
  // Null between module calls, so a service called at any other time does nothing.
  static inline GaugeHost* current = nullptr;
  static inline HostServices table;

  static void HOST_CALL lookup_var(MODULE_VAR* var) {
    GaugeHost* host = current;
    if (host == nullptr) return;
    // A record that module_.holds rejects is noted in faults, then neither refreshed nor added to
    // looked_up.
    if (!host->module_.holds(var, sizeof(MODULE_VAR), true)) {
      host->faults.push_back(
          "lookup_var with a record outside the module's writable data");
      return;
    }
    host->variables_.refresh(*var);
    host->looked_up.push_back(var->id);
    host->trace_.say(1, format("lookup_var %u -> %g", var->id, var->value));
  }

  static void HOST_CALL trigger_key_event(uint32_t id, uint32_t value) {
    GaugeHost* host = current;
    if (host == nullptr) return;
    // Collected for call_action, which clears it before each call.
    host->sent_.push_back({id, value});
    host->trace_.say(
        1, format("trigger_key_event %s (%u), %u", hex(id).c_str(), id, value));
  }

  // Marks the module code about to run, for services, and calls it through
  // the guard. Routines that may bind or release the sound library (`watch`)
  // are watched for its loading and unloading, as the loader reports them;
  // a library loaded is told whom to report its calls to.
  struct Calling {
    Calling(GaugeHost* host, std::string what, bool watch = false)
        : watch(watch), what(std::move(what)) {
      current = host;
      sound_trace = &host->trace_;
      // loaded records whether the library was present before the routine runs; a library already
      // loaded is hooked now, so its calls during the routine are counted.
      if (watch && (loaded = os::sound_loaded()))
        os::watch_sound(&on_sound_call);
    }
    // Also runs when run throws a ModuleFault, so current and sound_trace are cleared either way.
    // A library the routine loaded is hooked afterwards. Each change counts once: not loaded
    // before and loaded after adds one to sounds.loaded.
    ~Calling() {
      if (watch) {
        bool now = os::sound_loaded();
        if (now) os::watch_sound(&on_sound_call);
        if (now != loaded) {
          ++(now ? sounds.loaded : sounds.unloaded);
          current->trace_.say(1, format("sound: %s %s", frame::SOUND_LIBRARY,
                                        now ? "loaded" : "unloaded"));
        }
      }
      current = nullptr;
      sound_trace = nullptr;
    }
    template <typename Routine>
    Returned run(Routine routine, std::initializer_list<uint32_t> args,
                 bool returns_double = false) {
      return call_module(reinterpret_cast<const void*>(routine), args,
                         returns_double, current->module_.file(), what);
    }
    bool watch;
    std::string what;
    bool loaded = false;
  };
};

// One value per element, read through element.number - 1, so element numbers run from 1 to the
// element count.
GaugeHost::GaugeHost(GaugeModule& module, Variables& variables,
                     const Trace& trace)
    : module_(module),
      variables_(variables),
      trace_(trace),
      values_(module.elements().size(), 0.0) {}

GaugeHost::~GaugeHost() {
  if (!started_) return;
  try {
    stop();
  } catch (const BenchError& error) {
    // Unwinding after an earlier fault: that one is reported. Otherwise
    // this is the first, and a destructor cannot throw it.
    if (std::uncaught_exceptions() > 0) return;
    std::fflush(stdout);
    std::fprintf(stderr, "bench: %s\n", error.what());
    std::fflush(stderr);
    std::_Exit(os::CRASH_STATUS);
  }
}

void GaugeHost::start() {
  MODULE_LINKAGE& linkage = module_.linkage();
  trace_.say(0, format("Linkage: module id %s, version %s, gauge %s",
                       hex(linkage.module_id).c_str(),
                       hex(linkage.version).c_str(), module_.name()));
  // The table is written into the module's imports before init, so init and every later routine
  // can call the services.
  stand_in::write_service_table(module_.imports(), Services::table,
                                &Services::lookup_var,
                                &Services::trigger_key_event);
  trace_.say(0, "ImportTable: host service table written");
  if (linkage.init != nullptr) {
    trace_.say(0, "module init");
    Services::Calling calling(this, "module init routine", true);
    calling.run(linkage.init, {});
  }
  // Set before pre-initialise, so a gauge whose pre-initialise throws is still stopped by the
  // destructor; a failing init leaves the gauge unstarted.
  started_ = true;
  service(PANEL_SERVICE_PRE_INITIALIZE);
}

void GaugeHost::service(int32_t code) {
  trace_.say(0, format("service %d %s", code, service_name(code)));
  if (module_.gauge().service == nullptr) return;
  Services::Calling calling(
      this,
      format("service routine with code %d (%s)", code, service_name(code)),
      true);
  // The routine gets the gauge record's address, the code and a zero.
  calling.run(module_.gauge().service,
              {address(&module_.gauge()), uint32_t(code), 0});
}

void GaugeHost::update() {
  // Icons and needles have a variable and a value rule; static images
  // neither.
  stand_in::update(
      module_.elements(), variables_,
      [&] { service(PANEL_SERVICE_PRE_UPDATE); },
      [](Element& element) { return element.var; },
      [&](Element& element) {
        if (trace_.on)
          trace_.say(0, format("element %d: variable %u = %g", element.number,
                               element.var->id, element.var->value));
        Services::Calling calling(
            this, format("value rule of element %d", element.number));
        // Value rules return a double, read from st0; it is kept for value().
        double value =
            calling.run(element.rule, {address(element.record)}, true).st0;
        values_[element.number - 1] = value;
        if (trace_.on)
          trace_.say(0, format("element %d: value rule -> %g, image flags %s",
                               element.number, value,
                               hex(element.record->image_flags).c_str()));
      });
  service(PANEL_SERVICE_PRE_DRAW);
}

void GaugeHost::stop() {
  // Cleared first, so a stop whose pre-kill or deinit throws is not repeated by the destructor.
  started_ = false;
  service(PANEL_SERVICE_PRE_KILL);
  MODULE_LINKAGE& linkage = module_.linkage();
  if (linkage.deinit != nullptr) {
    trace_.say(0, "module deinit");
    Services::Calling calling(this, "module deinit routine", true);
    calling.run(linkage.deinit, {});
  }
}

const Area* GaugeHost::hit(int x, int y) const {
  if (x < 0 || y < 0 || x >= module_.width() || y >= module_.height())
    return nullptr;
  for (const Area& area : module_.areas()) {
    const MOUSERECT& r = *area.rect;
    // The first area in module order wins if its flags hold the left single click and its
    // rectangle holds the point. Rectangles are half-open: x = 10 with width 5 covers x 10 to 14.
    if ((r.mouse_flags & MOUSE_LEFT_SINGLE) == MOUSE_LEFT_SINGLE && x >= r.x &&
        y >= r.y && x - r.x < r.width && y - r.y < r.height)
      return &area;
  }
  return nullptr;
}

std::vector<KeyEvent> GaugeHost::call_action(const Area& area, int x, int y) {
  sent_.clear();
  Services::Calling calling(
      this, format("click action of mouse entry %d", area.number));
  // The point lives on this frame for the call; the action gets its address and the area's mouse
  // flags.
  PIXPOINT point = {x, y};
  calling.run(area.rect->routine.action,
              {address(&point), area.rect->mouse_flags});
  return sent_;
}

std::vector<KeyEvent> GaugeHost::click(int x, int y, int hold) {
  const Area* area = hit(x, y);
  trace_.say(0, area ? format("click %d,%d: mouse entry %d", x, y, area->number)
                     : format("click %d,%d: no click area", x, y));
  std::vector<KeyEvent> events;
  if (area == nullptr) return events;
  bool repeats =
      (area->rect->mouse_flags & MOUSE_LEFT_REPEAT) == MOUSE_LEFT_REPEAT;
  // With the repeat flag and hold 3, the action runs three times and the events are joined in
  // order; without the flag it runs once. A hold of 0 or less calls a repeating area not at all.
  for (int i = 0; i < (repeats ? hold : 1); ++i)
    for (KeyEvent event : call_action(*area, x, y)) events.push_back(event);
  return events;
}

}  // namespace bench
