/*
 * Holds every command's help in one table and builds three texts from it: a command's usage line,
 * its full help, and the overview listing all commands followed by the global options. A command
 * shows up in help and the overview once it has an entry in COMMANDS. The global options text
 * names the sound library through frame::SOUND_LIBRARY, so the help follows the framework's
 * library name.
 */
#include "bench/help.h"

#include "frame/module.h"

namespace bench {
namespace {

// One command's entry. usage must begin with the command's own name, because usage_of and overview
// print it as it stands after "bench " or two spaces.
struct CommandHelp {
  const char* name;
  const char* usage;  // after "bench "
  const char* text;   // what it does, its options
};

// The order here is the order of the overview's list. find returns the first entry with a matching
// name, so a repeated name would hide the later entry.
constexpr CommandHelp COMMANDS[] = {
    {"info", "info MODULE",
     "Loads the module as the host does and prints what the host sees: the\n"
     "gauge's name and size, its chain in drawing order, the variables its\n"
     "service routine refreshes and its mouse list with each area's key\n"
     "event.\n"},
    {"validate", "validate MODULE...",
     "Checks each module in a process of its own against the host's\n"
     "contract: file, exports, records, chain, rules, actions, bitmaps and a\n"
     "full life cycle with and without the sound library. One line per\n"
     "finding and a summary; exit status 0 only when every module is clean.\n"},
    {"render",
     "render MODULE [--set ID=VALUE]... [--night] [--areas [--systems FILE]] "
     "-o OUT.png",
     "Starts the gauge, sets the variables (unset ones read 0), updates it\n"
     "once and draws it to a PNG file.\n"
     "  --set ID=VALUE  a simulation variable, by number (repeatable)\n"
     "  --night         night view: only lit lamps glow\n"
     "  --areas         outline and name each click area\n"
     "  --systems FILE  name the areas by their events in a systems model\n"},
    {"click", "click MODULE X Y [--hold N] [--set ID=VALUE]...",
     "Clicks the gauge at X,Y (pixels of its background) as the host does\n"
     "and prints the tooltip, the area hit and each key event sent.\n"
     "  --hold N        hold the button for N repeats (repeating areas)\n"},
    {"run", "run SCRIPT",
     "Runs a line script (load, set, update, click, render, kill) and\n"
     "prints a trace of every call into the module, every host service and\n"
     "every sound library call.\n"},
    {"panel",
     "panel PANEL.CFG -o OUT.png [--modules DIR] [--window WindowNN] "
     "[--set ID=VALUE]... [--night] [--strict]",
     "Lays the gauges of a panel window out as the host does and draws them\n"
     "to a PNG file.\n"
     "  --modules DIR   where the modules are (default: the panel file's "
     "folder)\n"
     "  --window NAME   the window to draw (default: the file's first)\n"
     "  --strict        a missing module is an error, not a warning\n"},
    {"panel-run",
     "panel-run SCRIPT [--panel FILE] [--systems FILE] [--modules DIR] "
     "[--window NAME]",
     "Flies a panel headless from a line script, through the systems model:\n"
     "click, hold, hover, wait (simulated seconds), set, event, view, render\n"
     "and expect a variable, a pixel, a tooltip, a cursor or an area. A "
     "failed\n"
     "expect names its line; the exit status is then 1.\n"
     "  --panel FILE    the panel file (else the script's `panel` line)\n"
     "  --systems FILE  the systems model (default: systems.cfg beside the "
     "panel)\n"
     "  --modules DIR   where the modules are (default: the panel's folder)\n"
     "  --window NAME   the window to fly (default: the file's first)\n"},
    {"live",
     "live PANEL.CFG [--systems FILE] [--state NAME] [--modules DIR] "
     "[--window NAME] [--shots DIR]",
     "Opens the panel window in a window of its own and flies it: the\n"
     "gauges update about 18 times a second, the pointer shows tooltips and\n"
     "cursors, clicks go to the gauges' areas and each key event through the\n"
     "systems model. Keys: N night, A click areas, S screenshot, R reload\n"
     "the modules, P pause, Esc close.\n"
     "  --systems FILE  the systems model (default: systems.cfg beside the "
     "panel)\n"
     "  --state NAME    the starting state, such as running or cold_dark\n"
     "  --modules DIR   where the modules are (default: the panel's folder)\n"
     "  --window NAME   the window to fly (default: the file's first)\n"
     "  --shots DIR     where S saves screenshots (default: here)\n"},
    {"help", "help [COMMAND]", "Prints the commands, or one command's help.\n"},
};

// The options before the command, naming the sound library as modules load
// it.
std::string global_options() {
  // The --sound line appends ".dll" to frame::SOUND_LIBRARY, so it names the library file by the
  // framework's own name.
  return std::string(
             "Options before the command:\n"
             "  --sound DIR     load the sound library ") +
         frame::SOUND_LIBRARY +
         ".dll from DIR\n"
         "  --no-sound      run without the sound library\n"
         "  --timeout SECONDS\n"
         "                  time limit of each call into a module (default 5)\n"
         "  --version       print the bench's version\n";
}

// Exact, case-sensitive comparison with each name in table order; null for a name not in the
// table.
const CommandHelp* find(const std::string& command) {
  for (const CommandHelp& entry : COMMANDS)
    if (command == entry.name) return &entry;
  return nullptr;
}

}  // namespace

std::string usage_of(const std::string& command) {
  const CommandHelp* entry = find(command);
  // An unknown command still gets "bench " and its name, so an error's usage line can name what
  // was typed.
  return entry ? std::string("bench ") + entry->usage : "bench " + command;
}

std::string help_of(const std::string& command) {
  const CommandHelp* entry = find(command);
  if (!entry) return "";
  // The usage line, a blank line, then the command's text, which ends in its own newline.
  return "usage: " + usage_of(command) + "\n\n" + entry->text;
}

std::string overview() {
  // The first line shows the global options before COMMAND. Each command's usage then follows on
  // its own line, indented two spaces, before the options block.
  std::string text =
      "usage: bench [--sound DIR | --no-sound] [--timeout SECONDS] COMMAND "
      "...\n\nCommands:\n";
  for (const CommandHelp& entry : COMMANDS)
    text += std::string("  ") + entry.usage + "\n";
  text += std::string("\n") + global_options() +
          "\n`bench COMMAND --help` describes one command.\n";
  return text;
}

}  // namespace bench
