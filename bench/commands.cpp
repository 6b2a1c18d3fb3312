// info, render and click: one gauge, loaded, started and updated as the host
// does, then shown, drawn or clicked.
#include "bench/commands.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

#include "bench/area_labels.h"
#include "bench/error.h"
#include "bench/help.h"
#include "bench/render.h"
#include "bench/systems.h"

namespace bench {

namespace {

// A bitmap that fails to load is reported in the line instead of ending the info command; only
// BenchError is caught.
std::string describe_bitmap(GaugeModule& module, uint32_t id) {
  try {
    const Image& image = module.bitmap(id);
    return format("%s %dx%d", hex(id).c_str(), image.width, image.height);
  } catch (const BenchError& error) {
    return hex(id) + " (" + error.what() + ")";
  }
}

void print_element(GaugeModule& module, const Element& element) {
  const ELEMENT_HEADER& r = *element.record;
  std::string line =
      format("element %d: %s", element.number, kind_name(r.kind));
  if (element.parent > 0) line += format(" over element %d", element.parent);
  line += ", bitmap";
  // An element's bitmaps are image_count consecutive ids starting at image_id.
  for (uint32_t i = 0; i < element.image_count; ++i)
    line += (i ? ", " : " ") + describe_bitmap(module, r.image_id + i);
  line += format(", position %d,%d", r.position.x, r.position.y);
  if (r.kind == ELEMENT_KIND_NEEDLE)
    line += format(", pivot %d,%d", r.pivot.x, r.pivot.y);
  line += ", flags " + hex(element.module_flags);
  // The record's flags are also shown, but only when they differ from the flags the module gave.
  if (r.image_flags != element.module_flags)
    line += " (" + hex(r.image_flags) + " after its rule)";
  if (element.var != nullptr)
    line += format(", variable %u, value rule", element.var->id);
  // The first table entry is prefixed with ", table" and each later one with a space; the first is
  // recognised by comparing addresses.
  for (const NONLINEARITY& entry : element.table)
    line += format("%s%d,%d=%g", &entry == &element.table[0] ? ", table " : " ",
                   entry.point.x, entry.point.y, entry.value);
  std::puts(line.c_str());
}

const char* mouse_kind(int32_t kind) {
  switch (kind) {
    case MOUSE_PARENT:
      return "parent area";
    case MOUSE_TOOLTIP:
      return "tooltip";
    case MOUSE_CLICK_AREA:
      return "click area";
    case MOUSE_END_PARENT:
      return "end-parent";
    default:
      // Any kind not listed above, including the list terminator, reads as end of list.
      return "end of list";
  }
}

std::string describe_events(const std::vector<KeyEvent>& events) {
  if (events.empty()) return "no key event";
  std::string text;
  for (const KeyEvent& event : events)
    text += format("%skey event %s (%u), value %u", text.empty() ? "" : "; ",
                   hex(event.id).c_str(), event.id, event.value);
  return text;
}

}  // namespace

int info_command(const Args& args) {
  ArgReader reader{args, "info"};
  std::string path = reader.positional(1, usage_of("info"))[0];
  GaugeModule module(path);
  Variables variables;
  Trace quiet;
  GaugeHost host(module, variables, quiet);
  host.start();
  // Clearing after start leaves only the variables looked up during the one update, which the
  // output lists as refreshed at pre-update.
  host.looked_up.clear();
  host.update();

  std::printf("module %s\ngauge %s, %dx%d pixels, %u mm wide\n", path.c_str(),
              module.name(), module.width(), module.height(),
              module.gauge().size_x_mm);
  std::printf("tooltip \"%s\"\n", module.tooltip() ? module.tooltip() : "");
  std::printf("chain of %zu elements, drawn in this order:\n",
              module.elements().size());
  for (const Element& element : module.elements())
    print_element(module, element);
  std::string refreshed;
  for (uint32_t id : host.looked_up) refreshed += " " + std::to_string(id);
  std::printf("module variables refreshed at pre-update:%s\n",
              refreshed.empty() ? " none" : refreshed.c_str());
  std::printf("mouse list of %zu entries:\n", module.mouse_list().size());
  for (size_t i = 0; i < module.mouse_list().size(); ++i) {
    const MOUSERECT& r = *module.mouse_list()[i];
    std::string line = format(
        "  entry %zu: %s, box %d,%d %dx%d, cursor %d, "
        "flags %s",
        i + 1, mouse_kind(r.kind), r.x, r.y, r.width, r.height, r.cursor,
        hex(r.mouse_flags).c_str());
    if (r.kind == MOUSE_TOOLTIP && r.routine.tooltip)
      line += format(", text \"%s\"", r.routine.tooltip);
    // Mouse entries are matched to click areas by the address of their record, so entries of other
    // kinds get no action called. The action is called at the box centre, and the key events it
    // sends are described on the entry's line.
    for (const Area& area : module.areas())
      if (area.rect == &r)
        line += ", " + describe_events(host.call_action(area, r.x + r.width / 2,
                                                        r.y + r.height / 2));
    std::puts(line.c_str());
  }
  host.stop();
  return 0;
}

int render_command(const Args& args) {
  ArgReader reader{args, "render"};
  std::string usage = usage_of("render");
  // Flags and option values are taken out before positional, which rejects any option still left.
  RenderOptions options{.night = reader.flag("--night"),
                        .areas = reader.flag("--areas")};
  std::vector<std::string> sets = reader.values("--set");
  std::string out = reader.value("-o");
  std::string systems = reader.value("--systems");
  std::string path = reader.positional(1, usage)[0];
  if (out.empty()) throw BenchError("render: -o OUT.png is required");
  // A systems model only names area labels, so it is refused unless --areas is also given.
  if (!systems.empty() && !options.areas)
    throw BenchError("render: --systems names click areas: give --areas");
  Variables variables;
  for (const std::string& set : sets) set_variable(variables, set, "--set");
  // Areas named by the model's events where it names them.
  std::optional<SystemsModel> model;
  if (!systems.empty()) model = read_systems(systems);
  // The namer reads through `model`, and it is passed on only when a model was read. Event ids the
  // model knows are named and joined with spaces; when none is known, the tooltip-and-number name
  // is used instead.
  AreaNamer name = [&](const GaugeModule& module, int number,
                       std::span<const KeyEvent> events) {
    std::string names;
    for (const KeyEvent& event : events)
      if (const EventDef* known = model->find_event(event.id))
        names += (names.empty() ? "" : " ") + known->name;
    return names.empty() ? tooltip_and_number(module, number, events) : names;
  };

  GaugeModule module(path);
  Trace quiet;
  Image picture;
  {
    GaugeHost host(module, variables, quiet);
    host.start();
    host.update();
    if (model) {
      // With a model the areas are drawn here with the custom namer, so the render itself gets
      // only the night setting. Otherwise render_gauge gets all the options, --areas included.
      picture = render_gauge(host, {.night = options.night});
      picture = draw_area_labels(std::move(picture), host, name);
    } else {
      picture = render_gauge(host, options);
    }
    host.stop();
  }
  write_png(picture, out);
  std::printf("wrote %s (%dx%d)\n", out.c_str(), picture.width, picture.height);
  return 0;
}

int click_command(const Args& args) {
  ArgReader reader{args, "click"};
  std::string usage = usage_of("click");
  // --hold defaults to 1 and must lie from 1 to MAX_REPEATS.
  int hold = parse_count(reader.value("--hold", "1"), "--hold");
  std::vector<std::string> sets = reader.values("--set");
  Args words = reader.positional(3, usage);
  // Coordinates may be negative, since positional keeps words such as "-5".
  int x = parse_number(words[1], "X"), y = parse_number(words[2], "Y");
  Variables variables;
  for (const std::string& set : sets) set_variable(variables, set, "--set");

  GaugeModule module(words[0]);
  Trace quiet;
  GaugeHost host(module, variables, quiet);
  host.start();
  host.update();
  std::printf("tooltip \"%s\"\n", module.tooltip() ? module.tooltip() : "");
  // With no click area under the point the command still exits with status 0.
  const Area* area = host.hit(x, y);
  if (area == nullptr) {
    std::printf("no click area at %d,%d\n", x, y);
    host.stop();
    return 0;
  }
  const MOUSERECT& r = *area->rect;
  std::printf("mouse entry %d: click area %d,%d %dx%d, cursor %d, flags %s\n",
              area->number, r.x, r.y, r.width, r.height, r.cursor,
              hex(r.mouse_flags).c_str());
  // The click is made with the hold count, and every key event it returns is printed in order.
  for (const KeyEvent& event : host.click(x, y, hold))
    std::printf("key event %s (%u), value %u\n", hex(event.id).c_str(),
                event.id, event.value);
  host.stop();
  return 0;
}

}  // namespace bench
