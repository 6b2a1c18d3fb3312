/*
 * Finds the nth element by following each element's first child, then sets or clears image flag
 * bits on it. A chain that ends early leaves the flags unchanged.
 */
#include "chain.h"

namespace frame {

ELEMENT_HEADER* get_nth_element(ELEMENT_HEADER* start, uint32_t n) {
  ELEMENT_HEADER* element = start;
  // An n of 0 gives start itself.
  for (uint32_t step = 0; element != nullptr && step < n; ++step)
    element = element->children != nullptr ? element->children[0] : nullptr;
  return element;
}

void set_image_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits) {
  if (ELEMENT_HEADER* element = get_nth_element(start, n))
    element->image_flags |= bits;
}

void clear_image_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits) {
  if (ELEMENT_HEADER* element = get_nth_element(start, n))
    element->image_flags &= ~bits;
}

}  // namespace frame
