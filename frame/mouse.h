// The mouse list: the gauge's tooltip and its click areas, each with a click
// action that sends one key event to the host.
#pragma once

#include <array>

#include "host.h"
#include "module.h"

namespace frame {

// A click action: sends its key event with the value 0, ignores the click
// point and mouse flags, and returns 0. One instance per key event.
template <uint32_t key_event>
int32_t HOST_CALL send_key_event(PIXPOINT*, uint32_t) {
  ImportTable.services->trigger_key_event(key_event, 0);
  return 0;
}

struct Box {
  int32_t x, y, width, height;
};

struct ClickArea {
  Box box;
  ClickAction action;
  int32_t cursor = 5;
  uint32_t mouse_flags = MOUSE_LEFT_SINGLE;
};

// The tooltip's argument list: empty.
struct TooltipArguments {
  uint32_t empty[3];
};

constexpr MOUSERECT mouse_entry(MouseKind kind) {
  return {.kind = kind,
          .x = 0,
          .y = 0,
          .width = 0,
          .height = 0,
          .cursor = CURSOR_NONE,
          .help_id = 0,
          .mouse_flags = 0,
          .event = 0,
          .routine = {.none = nullptr},
          .argument = nullptr};
}

// parent, tooltip, the click areas in order, end-parent, end of list.
template <class... Areas>
constexpr std::array<MOUSERECT, sizeof...(Areas) + 4> mouse_list(
    const char* tooltip, const TooltipArguments& arguments, Areas... areas) {
  MOUSERECT tip = mouse_entry(MOUSE_TOOLTIP);
  tip.routine.tooltip = tooltip;
  tip.argument = &arguments;
  [[maybe_unused]] auto click = [](ClickArea area) {
    MOUSERECT entry = mouse_entry(MOUSE_CLICK_AREA);
    entry.x = area.box.x;
    entry.y = area.box.y;
    entry.width = area.box.width;
    entry.height = area.box.height;
    entry.cursor = area.cursor;
    entry.mouse_flags = area.mouse_flags;
    entry.routine.action = area.action;
    return entry;
  };
  return {mouse_entry(MOUSE_PARENT), tip, click(areas)...,
          mouse_entry(MOUSE_END_PARENT), mouse_entry(MOUSE_END_OF_LIST)};
}

}  // namespace frame
