// A tiny gauge module for the bench's own tests: a 24-bit background, an icon
// with two 8-bit images, a needle over a three-point table and one click
// area. Built once sound and once per fault that the bench must catch; the
// FAULT_* definition names the one thing broken.
#include <windows.h>

#include <cstdlib>

#include "frame/host.h"

namespace {

// Variables: the icon shows 1, the needle 2.
constexpr uint32_t ICON_VARIABLE = 1, NEEDLE_VARIABLE = 2;
constexpr uint32_t CLICK_EVENT = 0x11000;

#if defined(FAULT_MISSING_BITMAP)
constexpr uint32_t ICON_BITMAP = 0x500;  // no such resource
#elif defined(FAULT_BAD_BITMAP)
constexpr uint32_t ICON_BITMAP = 0x400;  // 32 bits per pixel
#else
constexpr uint32_t ICON_BITMAP = 0x200;
#endif

extern GAUGEHDR gauge;
extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON lamp;
extern ELEMENT_NEEDLE needle;
FAILURE_LIST no_failures;

// The gate, looked up at pre-update by the variant that crashes when lit.
[[maybe_unused]] MODULE_VAR gate = {.id = 364};

#if defined(FAULT_RULE_RET)
// Returns with a plain `ret`, leaving its argument for the host to pop.
[[maybe_unused]] double __attribute__((cdecl))
lamp_rule(ELEMENT_HEADER* element) {
#else
[[maybe_unused]] double HOST_CALL lamp_rule(ELEMENT_HEADER* element) {
#endif
#if defined(FAULT_CRASHING_RULE)
  return *reinterpret_cast<volatile double*>(element->host_16[0]);
#endif
#if defined(FAULT_ABORTING_RULE)
  abort();  // the C runtime's, which the bench shares
#endif
  auto icon = reinterpret_cast<ELEMENT_ICON*>(element);
#if defined(FAULT_CRASH_WHEN_LIT)
  // Only with the gate open and the lamp lit: every variable at 0 passes.
  if (gate.value != 0 && icon->var.value >= 1)
    return *reinterpret_cast<volatile double*>(element->host_16[0]);
#endif
  if (icon->var.value >= 1) element->image_flags |= IMAGE_BRIGHT;
  return icon->var.value;
}

double HOST_CALL needle_rule(ELEMENT_HEADER* element) {
  return reinterpret_cast<ELEMENT_NEEDLE*>(element)->var.value;
}

}  // namespace

extern "C" MODULE_IMPORTS ImportTable;
MODULE_IMPORTS ImportTable = {0x0F, nullptr, 0, nullptr};

namespace {

[[maybe_unused]] int32_t HOST_CALL click(PIXPOINT*, uint32_t) {
  ImportTable.services->trigger_key_event(CLICK_EVENT, 0);
  return 0;
}

// Binds the sound library for the gauge's life, as the host expects.
#if defined(FAULT_SERVICE_RET)
void __attribute__((cdecl)) service(GAUGEHDR*, int32_t code, uint32_t) {
#else
void HOST_CALL service(GAUGEHDR*, int32_t code, uint32_t) {
#endif
  static HMODULE sound = nullptr;
#if defined(FAULT_EXITING_SERVICE)
  // Ends the host's process, status 0, before it can say anything.
  if (code == PANEL_SERVICE_PRE_UPDATE) ExitProcess(0);
#endif
#if defined(FAULT_LOOPING_SERVICE)
  for (volatile int spin = 0; code == PANEL_SERVICE_PRE_UPDATE;)
    spin = spin + 1;
#endif
#if defined(FAULT_CRASH_WHEN_LIT)
  if (code == PANEL_SERVICE_PRE_UPDATE) ImportTable.services->lookup_var(&gate);
#endif
  if (code == PANEL_SERVICE_PRE_INITIALIZE && sound == nullptr)
    sound = LoadLibraryA("GaugeSound");
  if (code == PANEL_SERVICE_PRE_KILL && sound != nullptr) {
    if (FARPROC terminate = GetProcAddress(sound, "TerminateSounds"))
      reinterpret_cast<void(HOST_CALL*)()>(
          reinterpret_cast<void*>(terminate))();
    FreeLibrary(sound);
    sound = nullptr;
  }
}

[[maybe_unused]] ELEMENT_HEADER* root_list[1] = {&background.header};
#if defined(FAULT_UNTERMINATED_CHILDREN)
ELEMENT_HEADER* background_children[40] = {
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header,
    &lamp.header, &lamp.header, &lamp.header, &lamp.header, &lamp.header};
#else
ELEMENT_HEADER* background_children[2] = {&lamp.header, nullptr};
#endif
#if defined(FAULT_LOOPING_CHAIN)
ELEMENT_HEADER* lamp_children[2] = {&background.header, nullptr};
#else
ELEMENT_HEADER* lamp_children[2] = {&needle.header, nullptr};
#endif

ELEMENT_HEADER header(uint32_t kind, uint32_t image, PIXPOINT at,
                      PIXPOINT pivot, ELEMENT_HEADER** children,
                      uint32_t flags) {
  return {.kind = ElementKind(kind),
          .image_id = image,
          .position = at,
          .pivot = pivot,
          .gauge = &gauge,
          .children = children,
          .failures = &no_failures,
          .image_flags = flags,
          .special_flags = 0};
}

ELEMENT_STATIC_IMAGE background = {header(ELEMENT_KIND_STATIC_IMAGE, 0x100,
                                          {0, 0}, {0, 0}, background_children,
                                          IMAGE_FLAGS_STATIC)};

#if defined(FAULT_RULE_OUTSIDE)
// A value rule pointing into the module's data, not its code.
const ValueRule lamp_routine = reinterpret_cast<ValueRule>(&root_list);
#else
const ValueRule lamp_routine = reinterpret_cast<ValueRule>(&lamp_rule);
#endif

ELEMENT_ICON lamp = {.header = header(ELEMENT_KIND_ICON, ICON_BITMAP, {0, 0},
                                      {0, 0}, lamp_children, IMAGE_FLAGS_ICON),
                     .var = {.id = ICON_VARIABLE},
                     .mode = 3,
                     .image_count = 2,
                     .rule = lamp_routine};

// Up at 0, right at 10, down at 20, about the turning point (20, 15).
NONLINEARITY table[3] = {{{20, 5}, 0.0}, {{30, 15}, 10.0}, {{20, 25}, 20.0}};

ELEMENT_NEEDLE needle = {.header = header(ELEMENT_KIND_NEEDLE, 0x300, {20, 15},
                                          {2, 1}, nullptr, IMAGE_FLAGS_STATIC),
                         .var = {.id = NEEDLE_VARIABLE},
                         .nonlinearity = table,
                         .nonlinearity_count = 3,
                         .rule = &needle_rule};

#if defined(FAULT_ACTION_OUTSIDE)
const ClickAction click_routine = reinterpret_cast<ClickAction>(0x1000);
#else
const ClickAction click_routine = &click;
#endif

const char tooltip[] = "Tiny";
const uint32_t tooltip_arguments[3] = {};
MOUSERECT mouse[5] = {
    {MOUSE_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, {nullptr}, nullptr},
    {MOUSE_TOOLTIP,
     0,
     0,
     0,
     0,
     CURSOR_NONE,
     0,
     0,
     0,
     {.tooltip = tooltip},
     tooltip_arguments},
    {MOUSE_CLICK_AREA,
     0,
     0,
     20,
     10,
     5,
     0,
     MOUSE_LEFT_SINGLE,
     0,
     {.action = click_routine},
     nullptr},
    {MOUSE_END_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, {nullptr}, nullptr},
    {MOUSE_END_OF_LIST, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, {nullptr}, nullptr}};

#if defined(FAULT_NULL_CHAIN)
ELEMENT_HEADER* no_root[1] = {nullptr};
#define ROOT_LIST no_root
#else
#define ROOT_LIST root_list
#endif

const char name[] = GAUGE_NAME;  // the module file's name
GAUGEHDR gauge = {.version = 800,
                  .name = name,
                  .element_list = ROOT_LIST,
                  .size_x_mm = 100,
                  .mouse_list = mouse,
                  .service = reinterpret_cast<ServiceRoutine>(&service)};

}  // namespace

extern "C" MODULE_LINKAGE Linkage;
MODULE_LINKAGE Linkage = {
#if defined(FAULT_WRONG_ID)
    .module_id = 0x14,
#else
    .module_id = 0x13,
#endif
    .init = nullptr,
    .deinit = nullptr,
    .flags = 0,
    .priority = 0,
#if defined(FAULT_WRONG_VERSION)
    .version = 0x700,
#else
    .version = 0x800,
#endif
    .gauges = {&gauge, nullptr}};
