// live PANEL.CFG: the panel as a window to fly with. The window (see
// live_window.h) hands this driver the mouse, the keys and the clock; the
// driver answers from a PanelSession, as `panel-run` does headless.
#include <cstdio>

#include "bench/commands.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/live_window.h"
#include "bench/panel_session.h"

namespace bench {
namespace {

// Answers the window's calls from one PanelSession and keeps what the window cannot: the toggles
// for night, areas and pause, the last frame drawn, and the text of the last thing that happened.
class LiveDriver : public live::Driver {
 public:
  LiveDriver(const SessionFiles& files, const std::string& state,
             const std::string& shots)
      : session_(files), shots_(shots) {
    session_.reset(state);
    // With no state given, the status line names the model's first state.
    state_ = state.empty() ? session_.model().states.front().name : state;
    // Gathers each keyed event as " key name", for example " G gear", so that status() can list
    // the model's own keys after the bench's.
    for (const EventDef& event : session_.model().events)
      if (event.key)
        model_keys_ += std::string(" ") + event.key + " " + event.name;
  }

  const PanelLayout& layout() const { return session_.layout(); }

  Image frame() override {
    // Kept so that a screenshot saves exactly the frame the window last showed, not a fresh one.
    last_frame_ =
        session_.frame(RenderOptions{.night = night_, .areas = areas_});
    return last_frame_;
  }

  live::Pointer point(int x, int y) override {
    Hover hover = session_.hover(x, y);
    return {.over_gauge = !hover.gauge.empty(),
            .tooltip = hover.tooltip,
            .cursor = hover.area ? hover.cursor : -1,
            .repeats = hover.repeats};
  }

  void press(int x, int y) override {
    for (const Systems::Change& change : session_.press(x, y)) show(change);
  }

  void tick(double seconds) override {
    // While paused, the window still ticks and redraws, but the systems' clock stands still.
    if (!paused_) session_.advance(seconds);
  }

  void key(char key) override {
    // The bench's own letters are checked first, so a model event bound to N, A, P, S or R is
    // never reached.
    switch (key) {
      case 'N':
        night_ = !night_;
        return;
      case 'A':
        areas_ = !areas_;
        return;
      case 'P':
        paused_ = !paused_;
        return;
      case 'S':
        return screenshot();
      case 'R':
        return reload();
    }
    // Every event bound to the key is applied in turn, so two events sharing a key both fire.
    for (const EventDef& event : session_.model().events)
      if (event.key == key) show(session_.systems().apply(event));
  }

  std::string status() override {
    std::string line = last_.empty() ? "click a switch" : last_;
    line += format(
        "  |  %s %.1f s%s%s%s  |  N night, A areas, S shot, "
        "R reload, P pause",
        state_.c_str(), session_.systems().seconds(), night_ ? ", night" : "",
        areas_ ? ", areas" : "", paused_ ? ", PAUSED" : "");
    return line + (model_keys_.empty() ? "" : "," + model_keys_);
  }

  void note(const std::string& line) override {
    std::printf("live: %s\n", line.c_str());
    std::fflush(stdout);
  }

 private:
  void show(const Systems::Change& change) {
    last_ = change.describe();
    note("event " + last_);
  }

  void screenshot() {
    // The counter is raised before formatting, so the first shot is live-001.png, and a failed
    // write still uses up its number.
    std::string path =
        format("%s/live-%03d.png", shots_.c_str(), ++shots_taken_);
    try {
      write_png(last_frame_, path);
      last_ = "saved " + path;
    } catch (const BenchError& error) {
      // A failed write becomes the status text instead of an exception, so the window stays open.
      last_ = error.what();
    }
    note(last_);
  }

  void reload() {
    try {
      session_.reload();
      last_ = "modules reloaded from disk";
    } catch (const BenchError& error) {
      // After a failed reload the window keeps running on whatever the session still holds.
      last_ = std::string("reload failed: ") + error.what();
    }
    note(last_);
  }

  PanelSession session_;
  std::string state_, shots_, model_keys_, last_;
  Image last_frame_;
  bool night_ = false, areas_ = false, paused_ = false;
  int shots_taken_ = 0;
};

}  // namespace

int live_command(const Args& args) {
  ArgReader reader{args, "live"};
  SessionFiles files;
  files.window = reader.value("--window");
  files.modules = reader.value("--modules");
  files.systems = reader.value("--systems");
  files.copy_modules = true;
  std::string state = reader.value("--state");
  std::string shots = reader.value("--shots", ".");
  files.panel = reader.positional(1, usage_of("live"))[0];
  LiveDriver driver(files, state, shots);
  const PanelLayout& layout = driver.layout();
  return live::run_window(driver, "bench live: " + files.panel, layout.width,
                          layout.height);
}

}  // namespace bench
