/*
 * Loads a gauge module for the bench and checks it before anything uses it. The constructor first
 * parses the file's bytes with read_pe, then loads the library inside a ModuleCall. It then walks
 * the exported Linkage and ImportTable records, the gauge's element chain and its mouse list. Each
 * pointer is checked against the parsed headers through holds, runs, record, routine and text
 * before it is followed. Checked elements, click areas and mouse entries are kept for the host,
 * and bitmaps are decoded on request from the file copy and cached by id. Any failure throws
 * BenchError naming the file and the record at fault.
 */
#include "bench/module.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "bench/error.h"
#include "bench/os.h"

namespace bench {
namespace {

// The module's Linkage and ImportTable records must carry exactly these values; read_exports
// refuses any other.
constexpr uint32_t MODULE_ID = 0x13;
constexpr uint32_t MODULE_VERSION = 0x800;
constexpr uint32_t IMPORT_ENTRY_ID = 0x0F;
// Bound on the bytes text searches for a terminator, so accepted text has at most 255 characters.
constexpr size_t MAX_TEXT = 256;

// At most one byte past the largest module, so that a device or a huge
// file is refused by its size rather than read whole.
std::vector<uint8_t> read_file(const std::string& path) {
  if (os::is_directory(path))
    throw BenchError(path + ": a folder, not a module file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BenchError(path + ": cannot open the file");
  std::vector<uint8_t> bytes(MAX_MODULE_BYTES + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  // gcount is what was actually read. A file of exactly MAX_MODULE_BYTES keeps that size and
  // passes, while any longer file fills all MAX_MODULE_BYTES + 1 bytes and is refused below.
  bytes.resize(size_t(in.gcount()));
  if (bytes.size() > MAX_MODULE_BYTES)
    throw BenchError(path + format(": larger than %zu MiB; a gauge module is "
                                   "far smaller",
                                   MAX_MODULE_BYTES >> 20));
  return bytes;
}

std::string address(const void* pointer) {
  // Used for messages only: the pointer printed as eight hex digits.
  return format("0x%08X", uint32_t(reinterpret_cast<uintptr_t>(pointer)));
}

}  // namespace

const char* kind_name(uint32_t kind) {
  switch (kind) {
    case ELEMENT_KIND_STATIC_IMAGE:
      return "static image";
    case ELEMENT_KIND_ICON:
      return "icon";
    case ELEMENT_KIND_NEEDLE:
      return "needle";
    default:
      return "unknown";
  }
}

GaugeModule::GaugeModule(const std::string& path) : file_(path) {
  // The file is parsed and checked before load_library, so a malformed image is refused without
  // any of its code running. pe_ stays the reference for every later bounds check.
  pe_ = read_pe(read_file(path), path);
  std::string error;
  {
    // The loader runs the module's entry routine inside load_library; this scope charges a crash
    // or hang there to this file rather than to the bench.
    os::ModuleCall call(file_.c_str(), "library entry routine");
    library_ = os::load_library(path, &error);
  }
  if (library_ == nullptr) throw BenchError(path + ": cannot load: " + error);
  // Where the loader mapped the image; every pointer the module hands back is measured from here
  // as an offset into pe_'s headers.
  base_ = static_cast<const uint8_t*>(library_);
  try {
    read_exports();
    read_chain();
    read_mouse_list();
  } catch (...) {
    os::free_library(library_);
    throw;
  }
}

GaugeModule::~GaugeModule() {
  // Unloading runs the entry routine again, so it is watched like any other module call.
  os::ModuleCall call(file_.c_str(), "library entry routine (unload)");
  os::free_library(library_);
}

std::vector<PeExport> GaugeModule::exports() const { return pe_.exports; }

bool GaugeModule::holds(const void* address, size_t size, bool write) const {
  uintptr_t at = reinterpret_cast<uintptr_t>(address);
  uintptr_t base = reinterpret_cast<uintptr_t>(base_);
  // An address below base_ fails at once instead of wrapping, and the offset must fit 32 bits.
  // Example: base 0x10000000, pointer 0x10002000, size 8 asks pe_.headers.holds(0x2000, 8, write).
  return at >= base && at - base <= UINT32_MAX && size <= UINT32_MAX &&
         pe_.headers.holds(uint32_t(at - base), uint32_t(size), write);
}

bool GaugeModule::runs(const void* routine) const {
  uintptr_t at = reinterpret_cast<uintptr_t>(routine);
  uintptr_t base = reinterpret_cast<uintptr_t>(base_);
  // Same offset test as holds; pe_'s headers then decide whether that offset lies in code.
  return at >= base && at - base <= UINT32_MAX &&
         pe_.headers.runs(uint32_t(at - base));
}

template <typename T>
T* GaugeModule::record(T* pointer, const std::string& what, bool write) {
  // Checks run in the order null, inside the module, writable, so the message names the first rule
  // broken. The pointer is returned so callers can check and assign in one step.
  if (pointer == nullptr) throw BenchError(file_ + ": " + what + " is null");
  if (!holds(pointer, sizeof(T)))
    throw BenchError(file_ + ": " + what + " at " + address(pointer) +
                     " lies outside the module");
  if (write && !holds(pointer, sizeof(T), true))
    throw BenchError(file_ + ": " + what + " at " + address(pointer) +
                     " lies in a section the host cannot write");
  return pointer;
}

template <typename F>
void GaugeModule::routine(F function, const std::string& what, bool optional) {
  // The function pointer is compared as an address. Optional routines may be null and required
  // ones may not; a non-null one must lie where the headers mark code.
  auto pointer = reinterpret_cast<const void*>(function);
  if (pointer == nullptr && optional) return;
  if (pointer == nullptr) throw BenchError(file_ + ": " + what + " is null");
  if (!runs(pointer))
    throw BenchError(file_ + ": " + what + " at " + address(pointer) +
                     " lies outside the module's code");
}

const char* GaugeModule::text(const char* pointer, const std::string& what) {
  // Checks only the first byte (sizeof(char)); the rest is bounded by room below.
  record(pointer, what);
  // Up to the end of the headers or section it starts in: past that, the
  // pages may not be there.
  size_t room = pe_.headers.room(
      uint32_t(reinterpret_cast<const uint8_t*>(pointer) - base_));
  // When strnlen returns the full bound, no terminator was found. With room 10, ten non-zero bytes
  // are refused even though MAX_TEXT is larger.
  if (strnlen(pointer, std::min(room, MAX_TEXT)) == std::min(room, MAX_TEXT))
    throw BenchError(file_ + ": " + what + " has no end within " +
                     std::to_string(MAX_TEXT) + " characters");
  return pointer;
}

// By the export directory as read from the file: the loader's own lookup
// would follow its addresses unchecked.
void GaugeModule::read_exports() {
  auto find = [&](const char* name) -> void* {
    for (const PeExport& entry : pe_.exports)
      if (entry.name == name) {
        // An rva of 0 is treated as a forwarded export, which has no address in this module to
        // follow.
        if (entry.rva == 0)
          throw BenchError(file_ + ": " + name +
                           " is forwarded to another library");
        return const_cast<uint8_t*>(base_) + entry.rva;
      }
    // A missing name gives null, which becomes one of the errors below.
    return nullptr;
  };
  linkage_ = static_cast<MODULE_LINKAGE*>(find("Linkage"));
  imports_ = static_cast<MODULE_IMPORTS*>(find("ImportTable"));
  if (linkage_ == nullptr)
    throw BenchError(file_ + ": no exported Linkage record");
  if (imports_ == nullptr)
    throw BenchError(file_ + ": no exported ImportTable record");
  record(linkage_, "Linkage");
  // The host writes into the import table, so it must lie in a writable section.
  record(imports_, "ImportTable", true);
  if (linkage_->module_id != MODULE_ID)
    throw BenchError(file_ + ": Linkage: module id " +
                     hex(linkage_->module_id) + "; the host loads module id " +
                     hex(MODULE_ID));
  if (linkage_->version != MODULE_VERSION)
    throw BenchError(file_ + ": Linkage: version " + hex(linkage_->version) +
                     "; the host loads version " + hex(MODULE_VERSION));
  if (imports_->entry_id != IMPORT_ENTRY_ID)
    throw BenchError(file_ + ": ImportTable: entry id " +
                     hex(imports_->entry_id) + "; the host fills entry " +
                     hex(IMPORT_ENTRY_ID));
  // Init, deinit and service routines may be null; each one that is present must point into code.
  routine(linkage_->init, "Linkage: module init routine", true);
  routine(linkage_->deinit, "Linkage: module deinit routine", true);
  // Only the first gauge record is read.
  gauge_ = record(linkage_->gauges[0], "Linkage: gauge record");
  text(gauge_->name, "gauge record: name");
  routine(gauge_->service, "gauge record: service routine", true);
}

void GaugeModule::read_chain() {
  // Only the first slot is checked, since the root pointer is the only one read here.
  ELEMENT_HEADER** list =
      record(gauge_->element_list, "gauge record: element list");
  // Maps each element already read to its number, so a chain that loops or reaches one element
  // twice is caught.
  std::map<ELEMENT_HEADER*, int> seen;
  if (list[0] == nullptr)
    throw BenchError(file_ + ": gauge record: the element list's root is null");
  read_element(list[0], 0, seen);
}

void GaugeModule::read_element(ELEMENT_HEADER* element, int parent,
                               std::map<ELEMENT_HEADER*, int>& seen) {
  // Numbers follow depth-first order: an element takes the next number before its children do, and
  // a child's whole subtree is numbered before its next sibling. Example: root 1 with children A
  // and B, and A with child C, gives A 2, C 3, B 4.
  int number = int(elements_.size()) + 1;
  std::string what = "element " + std::to_string(number);
  if (auto earlier = seen.find(element); earlier != seen.end())
    throw BenchError(file_ + ": " + what +
                     ": the chain loops back to element " +
                     std::to_string(earlier->second));
  // The loop check comes first, so a repeated element is reported as a loop even past the count
  // bound.
  if (number > MAX_ELEMENTS)
    throw BenchError(file_ + ": the chain has more than " +
                     std::to_string(MAX_ELEMENTS) + " elements");
  // Checked at header size only at first, which is enough to read kind; the full size for that
  // kind is checked below.
  record(element, what, true);  // the host writes its variable's value
  seen[element] = number;
  size_t size = element_record_size(element->kind);
  if (size == 0)
    throw BenchError(file_ + ": " + what + ": unknown kind " +
                     std::to_string(element->kind));
  what += " (" + std::string(kind_name(element->kind)) + " " +
          hex(element->image_id) + ")";
  // Now the whole record for its kind must fit, in a writable section.
  if (!holds(element, size, true))
    throw BenchError(file_ + ": " + what + " reaches past its section's end");

  // Static images keep the defaults: no variable, no rule, one image, an empty table.
  Element entry{.number = number,
                .parent = parent,
                .record = element,
                .module_flags = element->image_flags};
  if (element->kind == ELEMENT_KIND_ICON) {
    auto icon = reinterpret_cast<ELEMENT_ICON*>(element);
    // An icon needs 1 to MAX_IMAGES images; image(element, i) then asks for ids image_id + 0
    // through image_id + count - 1.
    if (icon->image_count == 0 || icon->image_count > MAX_IMAGES)
      throw BenchError(file_ + ": " + what + ": " +
                       std::to_string(icon->image_count) + " images");
    routine(icon->rule, what + ": value rule", false);
    entry.var = &icon->var;
    entry.rule = icon->rule;
    entry.image_count = icon->image_count;
  } else if (element->kind == ELEMENT_KIND_NEEDLE) {
    auto needle = reinterpret_cast<ELEMENT_NEEDLE*>(element);
    uint32_t count = needle->nonlinearity_count;
    // Keeping count within 1..MAX_TABLE_ENTRIES also keeps count * sizeof(NONLINEARITY) small in
    // the check below.
    if (count == 0 || count > MAX_TABLE_ENTRIES)
      throw BenchError(file_ + ": " + what + ": " + std::to_string(count) +
                       " nonlinearity entries");
    // The table is only read, so it need not be writable.
    if (!holds(needle->nonlinearity, count * sizeof(NONLINEARITY)))
      throw BenchError(file_ + ": " + what +
                       ": nonlinearity table lies outside the module");
    routine(needle->rule, what + ": value rule", false);
    entry.var = &needle->var;
    entry.rule = needle->rule;
    entry.table = {needle->nonlinearity, count};
  }
  // The element is pushed before its children are read, which gives the parent the lower number
  // and puts elements_ in drawing order.
  elements_.push_back(entry);

  if (element->children == nullptr) return;
  // All slots are checked and collected before any child is read, so a bad child list is reported
  // against this element before recursion starts.
  std::vector<ELEMENT_HEADER*> children;
  for (int i = 0;; ++i) {
    if (i == MAX_CHILDREN)
      throw BenchError(file_ + ": " + what +
                       ": child list has no terminator within " +
                       std::to_string(MAX_CHILDREN) + " entries");
    ELEMENT_HEADER** slot =
        record(element->children + i, what + ": child list");
    if (*slot == nullptr) break;
    children.push_back(*slot);
  }
  for (ELEMENT_HEADER* child : children) read_element(child, number, seen);
}

void GaugeModule::read_mouse_list() {
  // A gauge without a mouse list is allowed; it leaves areas_ and mouse_list_ empty and tooltip_
  // null.
  if (gauge_->mouse_list == nullptr) return;
  for (int i = 0;; ++i) {
    std::string what = "mouse entry " + std::to_string(i + 1);
    if (i == MAX_MOUSE_ENTRIES)
      throw BenchError(file_ + ": mouse list has no end-of-list entry within " +
                       std::to_string(MAX_MOUSE_ENTRIES) + " entries");
    MOUSERECT* entry = record(gauge_->mouse_list + i, what);
    // Each entry is stored before its kind is checked, so the end-of-list entry is kept too.
    mouse_list_.push_back(entry);
    switch (entry->kind) {
      case MOUSE_END_OF_LIST:
        return;
      case MOUSE_PARENT:
      case MOUSE_END_PARENT:
        break;
      case MOUSE_TOOLTIP:
        // A null tooltip is allowed; with several tooltip entries, the last non-null one wins.
        if (entry->routine.tooltip != nullptr)
          tooltip_ = text(entry->routine.tooltip, what + ": tooltip text");
        break;
      case MOUSE_CLICK_AREA:
        routine(entry->routine.action, what + ": click action", false);
        // Areas keep their 1-based place in the whole list. For example, a click area after a
        // parent entry and a tooltip gets number 3.
        areas_.push_back({i + 1, entry});
        break;
      default:
        throw BenchError(file_ + ": " + what + ": unknown kind " +
                         std::to_string(entry->kind));
    }
  }
}

const Image& GaugeModule::bitmap(uint32_t id) {
  // std::map nodes do not move, so references already handed out stay valid as more bitmaps are
  // cached.
  if (auto cached = bitmaps_.find(id); cached != bitmaps_.end())
    return cached->second;
  std::string what = file_ + ": bitmap " + hex(id);
  auto resource = pe_.bitmaps.find(id);
  if (resource == pe_.bitmaps.end())
    throw BenchError(what + " has no resource");
  // From the checked copy of the file: its bounds are known.
  std::span<const uint8_t> dib(pe_.image.data() + resource->second.rva,
                               resource->second.size);
  // C++17 evaluates the right side of = first, so if decode_dib throws, no empty entry is left in
  // the cache.
  return bitmaps_[id] = decode_dib(dib, what);
}

const Image& GaugeModule::image(const Element& element, uint32_t index) {
  // Ids count up from the element's image_id: image_id 0x100 with index 2 asks for bitmap 0x102.
  return bitmap(element.record->image_id + index);
}

}  // namespace bench
