// The host's records, as the panel system reads them, with every offset and
// size it relies on pinned. The module writes every named field once, as
// constant data; fields named host_<offset> belong to the host, which may
// write them at any time, and the module leaves them zero. Fields the host
// writes besides say who writes them and when.
// Built for 32-bit x86 only: pointers are 4 bytes, fields little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.h"

static_assert(sizeof(void*) == 4, "gauge records are 32-bit host records");

struct GAUGEHDR;
struct ELEMENT_HEADER;

// Service codes the host passes to a gauge's service routine.
enum ServiceCode : int32_t {
  PANEL_SERVICE_PRE_INITIALIZE = 4,
  PANEL_SERVICE_PRE_UPDATE = 6,
  PANEL_SERVICE_PRE_DRAW = 10,
  PANEL_SERVICE_PRE_KILL = 12,
};

#pragma pack(push, 4)
// A host variable. The gauge sets the id; the host writes the value when it
// refreshes the record: a module-level record when the module's pre-update
// asks it to (lookup_var), an element's own record before each update calls
// the element's rule.
struct MODULE_VAR {
  uint32_t id;
  uint32_t host_4[2] = {};
  double value = 0.0;  // the host's, as above
  uint32_t host_20[2] = {};
};
#pragma pack(pop)
static_assert(sizeof(MODULE_VAR) == 28);
static_assert(offsetof(MODULE_VAR, id) == 0);
static_assert(offsetof(MODULE_VAR, value) == 12);

// The host's service table: the gauges use two entries, by byte offset.
using LookupVar = void HOST_CALL (*)(MODULE_VAR* var);
using TriggerKeyEvent = void HOST_CALL (*)(uint32_t event, uint32_t value);
struct HostServices {
  void* host_0[36] = {};
  TriggerKeyEvent trigger_key_event;  // 144
  void* host_148[3] = {};
  LookupVar lookup_var;  // 160
};
static_assert(offsetof(HostServices, trigger_key_event) == 144);
static_assert(offsetof(HostServices, lookup_var) == 160);

using ValueRule = double HOST_CALL (*)(ELEMENT_HEADER* element);
using ServiceRoutine = void HOST_CALL (*)(GAUGEHDR* gauge, int32_t code,
                                          uint32_t extra);

struct PIXPOINT {
  int32_t x;
  int32_t y;
};

// Element kinds the host draws.
enum ElementKind : uint32_t {
  ELEMENT_KIND_STATIC_IMAGE = 0,
  ELEMENT_KIND_NEEDLE = 1,
  ELEMENT_KIND_ICON = 4,
};

// Image flags. The host interprets them; rules may add the bright flag.
inline constexpr uint32_t IMAGE_FLAGS_ICON = 0x83;
inline constexpr uint32_t IMAGE_FLAGS_STATIC = 0x4083;
inline constexpr uint32_t IMAGE_BRIGHT = 0x4;

// The header every element starts with.
struct ELEMENT_HEADER {
  ElementKind kind;
  uint32_t image_id;  // bitmap resource; an icon's first image
  PIXPOINT position;  // on the background; the needle's turning point
  uint32_t host_16[2] = {};
  PIXPOINT pivot;   // point of the element's own bitmap on `position`
  GAUGEHDR* gauge;  // the gauge record holding the element
  uint32_t host_36 = {};
  ELEMENT_HEADER** children;  // null-terminated list; null on the last
  void* failures;             // an empty failure list of the element's own
  uint32_t image_flags;       // the module's; its rule may OR in IMAGE_BRIGHT
  uint32_t special_flags;
  uint32_t host_56 = {};
};
static_assert(sizeof(ELEMENT_HEADER) == 60);
static_assert(offsetof(ELEMENT_HEADER, image_id) == 4);
static_assert(offsetof(ELEMENT_HEADER, position) == 8);
static_assert(offsetof(ELEMENT_HEADER, pivot) == 24);
static_assert(offsetof(ELEMENT_HEADER, gauge) == 32);
static_assert(offsetof(ELEMENT_HEADER, children) == 40);
static_assert(offsetof(ELEMENT_HEADER, failures) == 44);
static_assert(offsetof(ELEMENT_HEADER, image_flags) == 48);
static_assert(offsetof(ELEMENT_HEADER, special_flags) == 52);

// An element's failure list: no entries.
struct FAILURE_LIST {
  uint32_t empty[3] = {};
};
static_assert(sizeof(FAILURE_LIST) == 12);

struct ELEMENT_STATIC_IMAGE {
  ELEMENT_HEADER header;
  uint32_t host_60[9] = {};
};
static_assert(sizeof(ELEMENT_STATIC_IMAGE) == 96);

struct ELEMENT_ICON {
  ELEMENT_HEADER header;
  MODULE_VAR var;  // the element's own variable, refreshed by the host
  uint32_t host_88 = {};
  uint32_t mode;  // 3 in every icon; its meaning is the host's
  uint32_t host_96[4] = {};
  uint32_t image_count;  // 2: image_id and image_id + 1
  uint32_t host_116[4] = {};
  ValueRule rule;
  uint32_t host_136 = {};
};
static_assert(sizeof(ELEMENT_ICON) == 140);
static_assert(offsetof(ELEMENT_ICON, var) == 60);
static_assert(offsetof(ELEMENT_ICON, var) + offsetof(MODULE_VAR, value) == 72);
static_assert(offsetof(ELEMENT_ICON, mode) == 92);
static_assert(offsetof(ELEMENT_ICON, image_count) == 112);
static_assert(offsetof(ELEMENT_ICON, rule) == 132);

// One calibration point of a needle: where it points for a value.
struct NONLINEARITY {
  PIXPOINT point;
  double value;
  uint32_t host_16[2] = {};  // the host fills these: the table is writable
};
static_assert(sizeof(NONLINEARITY) == 24);
static_assert(offsetof(NONLINEARITY, value) == 8);

struct ELEMENT_NEEDLE {
  ELEMENT_HEADER header;
  MODULE_VAR var;
  uint32_t host_88[6] = {};
  NONLINEARITY* nonlinearity;
  uint32_t nonlinearity_count;
  uint32_t host_120[26] = {};
  ValueRule rule;
  uint32_t host_228[2] = {};
};
static_assert(sizeof(ELEMENT_NEEDLE) == 236);
static_assert(offsetof(ELEMENT_NEEDLE, var) == 60);
static_assert(offsetof(ELEMENT_NEEDLE, nonlinearity) == 112);
static_assert(offsetof(ELEMENT_NEEDLE, nonlinearity_count) == 116);
static_assert(offsetof(ELEMENT_NEEDLE, rule) == 224);

// An icon's or a needle's own variable record: both keep it at byte 60,
// right after the header, so one cast serves either kind.
struct ELEMENT_WITH_VAR {
  ELEMENT_HEADER header;
  MODULE_VAR var;
};
static_assert(offsetof(ELEMENT_WITH_VAR, var) == offsetof(ELEMENT_ICON, var));
static_assert(offsetof(ELEMENT_WITH_VAR, var) == offsetof(ELEMENT_NEEDLE, var));

inline MODULE_VAR& element_var(ELEMENT_HEADER* element) {
  return reinterpret_cast<ELEMENT_WITH_VAR*>(element)->var;
}

// The size of an element's record by its kind; 0 for a kind the host does
// not know.
constexpr size_t element_record_size(uint32_t kind) {
  switch (kind) {
    case ELEMENT_KIND_STATIC_IMAGE:
      return sizeof(ELEMENT_STATIC_IMAGE);
    case ELEMENT_KIND_ICON:
      return sizeof(ELEMENT_ICON);
    case ELEMENT_KIND_NEEDLE:
      return sizeof(ELEMENT_NEEDLE);
    default:
      return 0;
  }
}

// Mouse list entry kinds.
enum MouseKind : int32_t {
  MOUSE_END_OF_LIST = 0,
  MOUSE_PARENT = 1,
  MOUSE_CLICK_AREA = 2,
  MOUSE_END_PARENT = 3,
  MOUSE_TOOLTIP = 4,
};

inline constexpr int32_t CURSOR_NONE = -1;
inline constexpr uint32_t MOUSE_LEFT_SINGLE = 0x20000000;
inline constexpr uint32_t MOUSE_LEFT_REPEAT = 0x20200000;  // also while held

using ClickAction = int32_t HOST_CALL (*)(PIXPOINT* point, uint32_t flags);

// What an entry hands the host: a click area's action or the tooltip text.
union MouseRoutine {
  const void* none;
  const char* tooltip;
  ClickAction action;
};

struct MOUSERECT {
  MouseKind kind;
  int32_t x, y, width, height;
  int32_t cursor;
  int32_t help_id;
  uint32_t mouse_flags;
  int32_t event;
  MouseRoutine routine;
  const void* argument;  // tooltip: its (empty) argument list
};
static_assert(sizeof(MOUSERECT) == 44);
static_assert(offsetof(MOUSERECT, cursor) == 20);
static_assert(offsetof(MOUSERECT, mouse_flags) == 28);
static_assert(offsetof(MOUSERECT, routine) == 36);
static_assert(offsetof(MOUSERECT, argument) == 40);

// The gauge record. The module sets the named fields; the rest are the host's.
struct GAUGEHDR {
  uint32_t version;               // 800
  const char* name;               // the module's file name without ".gau"
  ELEMENT_HEADER** element_list;  // exactly one entry: the root element
  uint32_t host_12[8] = {};
  uint32_t size_x_mm;  // 100
  uint32_t host_48[8] = {};
  MOUSERECT* mouse_list;
  ServiceRoutine service;
};
static_assert(offsetof(GAUGEHDR, name) == 4);
static_assert(offsetof(GAUGEHDR, element_list) == 8);
static_assert(offsetof(GAUGEHDR, size_x_mm) == 44);
static_assert(offsetof(GAUGEHDR, mouse_list) == 80);
static_assert(offsetof(GAUGEHDR, service) == 84);
static_assert(sizeof(GAUGEHDR) == 88);

// The module's two exports.
using ModuleRoutine = void HOST_CALL (*)();
struct MODULE_LINKAGE {
  uint32_t module_id;  // 0x13
  ModuleRoutine init;
  ModuleRoutine deinit;
  uint32_t flags;
  uint32_t priority;
  uint32_t version;     // 0x800
  GAUGEHDR* gauges[2];  // one gauge record, then null
};
static_assert(sizeof(MODULE_LINKAGE) == 32);
static_assert(offsetof(MODULE_LINKAGE, version) == 20);
static_assert(offsetof(MODULE_LINKAGE, gauges) == 24);

struct MODULE_IMPORTS {
  uint32_t entry_id;       // 0x0F
  HostServices* services;  // the host's: written after loading, before it
                           // calls any routine, and never moved
  uint32_t end_id;
  void* end_pointer;
};
static_assert(sizeof(MODULE_IMPORTS) == 16);
static_assert(offsetof(MODULE_IMPORTS, services) == 4);
