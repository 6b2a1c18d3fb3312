// Building a gauge's element chain as constant data.
//
// Every element is stored directly followed by the list that points to it
// (its parent's child list, or the gauge's root list) and by its own empty
// failure list. A gauge declares each link, then defines it with one of the
// constructors below, naming the link itself, its gauge and the next link.
#pragma once

#include "host.h"

namespace frame {

// An overlay or needle, followed by its parent's child list: this element,
// then the null that ends the list.
template <class Element>
struct Link {
  Element element;
  ELEMENT_HEADER* list[2];
  FAILURE_LIST failures;
};

// The background, followed by the gauge's root list, which has no null.
struct Root {
  ELEMENT_STATIC_IMAGE element;
  ELEMENT_HEADER* list[1];
  FAILURE_LIST failures;
};

// The child list of the last element of a chain.
inline constexpr ELEMENT_HEADER** end_of_chain = nullptr;

template <class Self>
constexpr ELEMENT_HEADER header(Self& self, ElementKind kind, GAUGEHDR& gauge,
                                uint32_t bitmap, uint32_t flags,
                                ELEMENT_HEADER** next) {
  return {.kind = kind,
          .image_id = bitmap,
          .position = {},
          .host_16 = {},
          .pivot = {},
          .gauge = &gauge,
          .host_36 = 0,
          .children = next,
          .failures = &self.failures,
          .image_flags = flags,
          .special_flags = 0,
          .host_56 = 0};
}

constexpr Root static_image(Root& self, GAUGEHDR& gauge, uint32_t bitmap,
                            ELEMENT_HEADER** next) {
  return {.element = {header(self, ELEMENT_KIND_STATIC_IMAGE, gauge, bitmap,
                             IMAGE_FLAGS_STATIC, next)},
          .list = {&self.element.header},
          .failures = {}};
}

struct IconData {
  uint32_t bitmap;  // first image; the second is bitmap + 1
  uint32_t var;
  ValueRule rule;
  uint32_t image_flags = IMAGE_FLAGS_ICON;
};

constexpr Link<ELEMENT_ICON> icon(Link<ELEMENT_ICON>& self, GAUGEHDR& gauge,
                                  IconData data, ELEMENT_HEADER** next) {
  return {.element = {.header = header(self, ELEMENT_KIND_ICON, gauge,
                                       data.bitmap, data.image_flags, next),
                      .var = {.id = data.var},
                      .mode = 3,
                      .image_count = 2,
                      .rule = data.rule},
          .list = {&self.element.header, nullptr},
          .failures = {}};
}

struct NeedleData {
  uint32_t bitmap;    // drawn pointing along +x
  PIXPOINT position;  // turning point on the background
  PIXPOINT pivot;     // turning point in the needle bitmap
  uint32_t var;
  ValueRule rule;
  NONLINEARITY* table;
  uint32_t table_count;
};

constexpr Link<ELEMENT_NEEDLE> needle(Link<ELEMENT_NEEDLE>& self,
                                      GAUGEHDR& gauge, NeedleData data,
                                      ELEMENT_HEADER** next) {
  ELEMENT_HEADER head = header(self, ELEMENT_KIND_NEEDLE, gauge, data.bitmap,
                               IMAGE_FLAGS_STATIC, next);
  head.position = data.position;
  head.pivot = data.pivot;
  return {.element = {.header = head,
                      .var = {.id = data.var},
                      .nonlinearity = data.table,
                      .nonlinearity_count = data.table_count,
                      .rule = data.rule},
          .list = {&self.element.header, nullptr},
          .failures = {}};
}

// Access helpers over a chain. Each walks down the first entry of each child
// list from `start`; n = 0 is `start` itself. Past the end there is no
// element and the flag helpers change nothing.
ELEMENT_HEADER* get_nth_element(ELEMENT_HEADER* start, uint32_t n);
void set_image_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits);
void clear_image_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits);

}  // namespace frame
