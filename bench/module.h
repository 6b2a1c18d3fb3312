// A gauge module as the host loads it: the file checked, the library loaded,
// and every record the host will follow checked to lie inside the module
// before anything is called. Unloads when destroyed.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/image.h"
#include "bench/pe.h"
#include "frame/host.h"

namespace bench {

// One element of the chain, in drawing order.
struct Element {
  int number;  // 1 for the root, then in drawing order
  int parent;  // the element whose child list holds it; 0 for the root
  ELEMENT_HEADER* record;
  uint32_t module_flags;      // image flags as the module set them
  MODULE_VAR* var = nullptr;  // icons and needles
  ValueRule rule = nullptr;   // icons and needles
  uint32_t image_count = 1;   // an icon shows image_id + 0 .. count - 1
  std::span<NONLINEARITY> table = {};  // needles
};

// A click area of the mouse list; `number` is its place in the list.
struct Area {
  int number;
  MOUSERECT* rect;
};

class GaugeModule {
 public:
  // Throws BenchError naming the file and the record at fault.
  explicit GaugeModule(const std::string& path);
  ~GaugeModule();
  GaugeModule(const GaugeModule&) = delete;
  GaugeModule& operator=(const GaugeModule&) = delete;

  const std::string& file() const { return file_; }  // for messages
  MODULE_LINKAGE& linkage() const { return *linkage_; }
  MODULE_IMPORTS& imports() const { return *imports_; }
  GAUGEHDR& gauge() const { return *gauge_; }
  const char* name() const { return gauge_->name; }
  const char* tooltip() const { return tooltip_; }
  std::vector<Element>& elements() { return elements_; }
  const std::vector<Area>& areas() const { return areas_; }
  // Every entry of the mouse list, its end-of-list entry included.
  const std::vector<MOUSERECT*>& mouse_list() const { return mouse_list_; }
  std::vector<PeExport> exports() const;

  // An element's image `index`, decoded once; throws if absent or undrawable.
  const Image& image(const Element& element, uint32_t index);
  const Image& bitmap(uint32_t id);
  // The gauge's size: its root element's first image.
  int width() { return bitmap(elements_[0].record->image_id).width; }
  int height() { return bitmap(elements_[0].record->image_id).height; }

  // Whether [address, address + size) lies inside the loaded module, in its
  // headers or one section (one the module may write, for `write`).
  bool holds(const void* address, size_t size, bool write = false) const;
  // Where the module is loaded and how far its image reaches.
  uintptr_t base() const { return reinterpret_cast<uintptr_t>(base_); }
  uint32_t size() const { return pe_.headers.size_of_image; }

 private:
  bool runs(const void* routine) const;
  template <typename T>
  T* record(T* pointer, const std::string& what, bool write = false);
  template <typename F>
  void routine(F function, const std::string& what, bool optional);
  const char* text(const char* pointer, const std::string& what);
  void read_exports();
  void read_chain();
  void read_element(ELEMENT_HEADER* element, int parent,
                    std::map<ELEMENT_HEADER*, int>& seen);
  void read_mouse_list();

  std::string file_;
  void* library_ = nullptr;
  PeFile pe_;  // the file as checked, before it was loaded
  const uint8_t* base_ = nullptr;
  MODULE_LINKAGE* linkage_ = nullptr;
  MODULE_IMPORTS* imports_ = nullptr;
  GAUGEHDR* gauge_ = nullptr;
  const char* tooltip_ = nullptr;
  std::vector<Element> elements_;
  std::vector<Area> areas_;
  std::vector<MOUSERECT*> mouse_list_;
  std::map<uint32_t, Image> bitmaps_;
};

// Bounds past which a list is taken to have lost its terminator.
inline constexpr int MAX_ELEMENTS = 256;
inline constexpr int MAX_CHILDREN = 32;
inline constexpr int MAX_MOUSE_ENTRIES = 256;
inline constexpr uint32_t MAX_IMAGES = 16;
inline constexpr uint32_t MAX_TABLE_ENTRIES = 64;

const char* kind_name(uint32_t kind);

}  // namespace bench
