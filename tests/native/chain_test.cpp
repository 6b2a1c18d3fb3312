// The element access helpers, on the gear chain and on small chains made
// here for the ends the gauges don't have.
#include "frame/chain.h"

#include <doctest/doctest.h>

#include "gauge_checker.h"

TEST_CASE("get_nth_element walks the gear chain and stops at its end") {
  ELEMENT_HEADER* root = root_of(linkage_of("torv_gear"));
  // Image ids of elements 0 to 7 in walk order. Index 0 is the root itself, which the check after
  // the loop confirms by pointer.
  const uint32_t bitmaps[] = {0x2000, 0x1300, 0x2100, 0x2200,
                              0x2300, 0x2400, 0x2500, 0x2600};
  for (uint32_t n = 0; n < 8; ++n) {
    INFO("n = ", n);
    ELEMENT_HEADER* element = frame::get_nth_element(root, n);
    REQUIRE(element != nullptr);
    CHECK(element->image_id == bitmaps[n]);
  }
  CHECK(frame::get_nth_element(root, 0) == root);
  // Index 8 is the first one past the eight-element chain. Larger counts, up to the uint32_t
  // maximum, must also give null and not land on an element.
  for (uint32_t n : {8u, 9u, 1000u, 0xFFFFFFFFu})
    CHECK(frame::get_nth_element(root, n) == nullptr);
  // A null start gives null for every count, 0 included.
  for (uint32_t n : {0u, 1u, 0xFFFFFFFFu})
    CHECK(frame::get_nth_element(nullptr, n) == nullptr);
}

TEST_CASE("the walk takes the first entry of a child list only") {
  ELEMENT_ICON first{}, second{}, parent{};
  // A child list of two. The walk from parent follows only two[0], so second is never reached.
  // Step 2 goes through first, whose zero-initialised children is null, and so gives null.
  ELEMENT_HEADER* two[] = {&first.header, &second.header, nullptr};
  ELEMENT_HEADER* empty[] = {nullptr};
  parent.header.children = two;
  CHECK(frame::get_nth_element(&parent.header, 1) == &first.header);
  CHECK(frame::get_nth_element(&parent.header, 2) == nullptr);
  // A list whose first entry is null ends the walk just as a null children pointer does.
  parent.header.children = empty;
  CHECK(frame::get_nth_element(&parent.header, 1) == nullptr);
}

TEST_CASE("set_image_flags and clear_image_flags change one element only") {
  ELEMENT_HEADER* root = root_of(linkage_of("torv_gear"));
  ELEMENT_HEADER* lever = frame::get_nth_element(root, 1);
  ELEMENT_HEADER* lamp = frame::get_nth_element(root, 2);
  // The lever starts at 0x83, so ORing in IMAGE_BRIGHT takes it to 0x87. Its neighbours are
  // checked below to show only the lever changed.
  frame::set_image_flags(root, 1, IMAGE_BRIGHT);
  CHECK(lever->image_flags == 0x87);
  frame::set_image_flags(root, 1, IMAGE_BRIGHT);  // already set: no change
  CHECK(lever->image_flags == 0x87);
  CHECK(lamp->image_flags == 0x83);
  CHECK(root->image_flags == 0x4083);
  frame::clear_image_flags(root, 1, IMAGE_BRIGHT);
  CHECK(lever->image_flags == 0x83);
  frame::clear_image_flags(root, 1, IMAGE_BRIGHT);
  CHECK(lever->image_flags == 0x83);

  // Past the end of the chain, or from no element, nothing changes.
  for (uint32_t n : {8u, 100u}) {
    // With an all-ones mask, any write that reached an element would show up in the final loop.
    frame::set_image_flags(root, n, 0xFFFFFFFF);
    frame::clear_image_flags(root, n, 0xFFFFFFFF);
  }
  frame::set_image_flags(nullptr, 0, 0xFFFFFFFF);
  frame::clear_image_flags(nullptr, 0, 0xFFFFFFFF);
  // Every element is back at its starting flags, 0x4083 for the root and 0x83 for the rest, so the
  // set and clear calls left no trace.
  for (uint32_t n = 0; n < 8; ++n) {
    INFO("n = ", n);
    CHECK(frame::get_nth_element(root, n)->image_flags ==
          (n == 0 ? 0x4083u : 0x83u));
  }
}

TEST_CASE("get_nth_element stops at the start panel's last icon") {
  ELEMENT_HEADER* root = root_of(linkage_of("torv_start_gen"));
  // The start panel chain has nine elements, so index 8 is its last. Its null child list makes
  // index 9 null.
  ELEMENT_HEADER* last = frame::get_nth_element(root, 8);
  REQUIRE(last != nullptr);
  CHECK(last->image_id == 0x1800);
  CHECK(last->children == nullptr);
  CHECK(frame::get_nth_element(root, 9) == nullptr);
}

TEST_CASE("get_nth_element on the flap chain: the needle, then nothing") {
  ELEMENT_HEADER* root = root_of(linkage_of("torv_flap_ind"));
  // The flap chain is the root and one needle at index 1. The needle has no child list, so the
  // chain ends there.
  ELEMENT_HEADER* needle = frame::get_nth_element(root, 1);
  REQUIRE(needle != nullptr);
  CHECK(needle->kind == ELEMENT_KIND_NEEDLE);
  CHECK(needle->image_id == 0x1100);
  CHECK(needle->children == nullptr);
  CHECK(frame::get_nth_element(root, 2) == nullptr);
}

TEST_CASE("image flag helpers on the pitot lamp before its rule has run") {
  // The same helpers on another gauge's lamp, starting from its stored 0x83, before any value rule
  // has touched it.
  ELEMENT_HEADER* root = root_of(linkage_of("torv_pitot_ind"));
  ELEMENT_HEADER* lamp = frame::get_nth_element(root, 1);
  REQUIRE(lamp != nullptr);
  REQUIRE(lamp->image_flags == 0x83);
  frame::set_image_flags(root, 1, IMAGE_BRIGHT);
  CHECK(lamp->image_flags == 0x87);
  frame::set_image_flags(root, 1, IMAGE_BRIGHT);  // already set: no change
  CHECK(lamp->image_flags == 0x87);
  frame::clear_image_flags(root, 1, IMAGE_BRIGHT);
  CHECK(lamp->image_flags == 0x83);
  CHECK(root->image_flags == 0x4083);
}
