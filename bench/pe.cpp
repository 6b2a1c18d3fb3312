#include "bench/pe.h"

#include <cstring>

#include "bench/error.h"

namespace bench {
namespace {

constexpr uint16_t MACHINE_I386 = 0x14C;
constexpr uint16_t MAGIC_PE32 = 0x10B;
constexpr uint16_t CHARACTERISTIC_DLL = 0x2000;
constexpr uint32_t SECTION_EXECUTE = 0x20000000;
constexpr uint32_t SECTION_READ = 0x40000000;
constexpr uint32_t SECTION_WRITE = 0x80000000;
constexpr uint32_t MAX_SECTIONS = 96;
constexpr uint32_t MAX_LIST = 4096;  // exports, imported names, resources
constexpr uint32_t MAX_LIBRARIES = 64;
constexpr uint32_t MAX_NAME = 256;
constexpr uint32_t RESOURCE_BITMAP = 2;
constexpr uint32_t HIGH_BIT = 0x80000000;

enum Directory : uint32_t {
  EXPORTS = 0,
  IMPORTS = 1,
  RESOURCES = 2,
  CERTIFICATES = 4,  // a file offset, not an address in the image
  RELOCATIONS = 5,
  THREAD_STORAGE = 9,
  DIRECTORY_SLOTS = 16,
};

template <typename T>
T field(std::span<const uint8_t> bytes, uint64_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size())
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

bool power_of_two(uint32_t value) {
  return value != 0 && (value & (value - 1)) == 0;
}

uint64_t round_up(uint64_t value, uint32_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// Reads one file into the checked, mapped form; each check throws naming
// the file and the part at fault.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, const std::string& file)
      : bytes_(bytes), file_(file) {}

  PeFile read() {
    read_headers();
    read_sections();
    check_directories();
    read_exports();
    read_imports();
    read_relocations();
    read_thread_storage();
    read_resources();
    return std::move(pe_);
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw BenchError(file_ + ": " + problem);
  }

  uint32_t u32(uint64_t rva) const { return field<uint32_t>(pe_.image, rva); }
  uint16_t u16(uint64_t rva) const { return field<uint16_t>(pe_.image, rva); }

  void need(uint64_t rva, uint64_t size, const std::string& what) const {
    if (rva > UINT32_MAX || size > UINT32_MAX ||
        !pe_.headers.holds(uint32_t(rva), uint32_t(size)))
      fail(what + format(" at 0x%llX (%llu bytes) lies outside the image",
                         (unsigned long long)rva, (unsigned long long)size));
  }

  std::string text(uint32_t rva, const std::string& what) const {
    need(rva, 1, what);
    size_t room = std::min<size_t>(pe_.headers.room(rva), MAX_NAME);
    const char* at = reinterpret_cast<const char*>(pe_.image.data() + rva);
    size_t length = strnlen(at, room);
    if (length == room)
      fail(what + format(" has no end within %u characters", MAX_NAME));
    return std::string(at, length);
  }

  void read_headers() {
    if (bytes_.size() < 64 || bytes_[0] != 'M' || bytes_[1] != 'Z')
      fail("not a module (no MZ header)");
    uint32_t nt = field<uint32_t>(bytes_, 0x3C);
    if (nt > bytes_.size() - 24 || field<uint32_t>(bytes_, nt) != 0x4550)
      fail("not a module (no PE header)");
    uint16_t machine = field<uint16_t>(bytes_, nt + 4);
    section_count_ = field<uint16_t>(bytes_, nt + 6);
    uint16_t optional_size = field<uint16_t>(bytes_, nt + 20);
    uint16_t characteristics = field<uint16_t>(bytes_, nt + 22);
    optional_ = nt + 24;
    uint16_t magic = field<uint16_t>(bytes_, optional_);
    if (machine != MACHINE_I386 || magic != MAGIC_PE32)
      fail(format("not a 32-bit module (machine 0x%X, optional header 0x%X)",
                  machine, magic));
    if (!(characteristics & CHARACTERISTIC_DLL))
      fail("not a module (a program, not a library)");
    if (optional_size < 96 || optional_ + optional_size > bytes_.size())
      fail("not a module (truncated PE header)");
    directory_count_ = field<uint32_t>(bytes_, optional_ + 92);
    if (directory_count_ > DIRECTORY_SLOTS ||
        96 + 8 * directory_count_ > optional_size)
      fail(format("PE header: %u data directories in a %u-byte header",
                  directory_count_, optional_size));
    section_table_ = optional_ + optional_size;
    if (section_count_ == 0 || section_count_ > MAX_SECTIONS)
      fail(format("PE header: %u sections", section_count_));
    if (section_table_ + section_count_ * 40ull > bytes_.size())
      fail("not a module (truncated section table)");

    entry_ = field<uint32_t>(bytes_, optional_ + 16);
    image_base_ = field<uint32_t>(bytes_, optional_ + 28);
    section_alignment_ = field<uint32_t>(bytes_, optional_ + 32);
    file_alignment_ = field<uint32_t>(bytes_, optional_ + 36);
    PeHeaders& headers = pe_.headers;
    headers.size_of_image = field<uint32_t>(bytes_, optional_ + 56);
    headers.size_of_headers = field<uint32_t>(bytes_, optional_ + 60);
    if (!power_of_two(section_alignment_) || !power_of_two(file_alignment_) ||
        file_alignment_ > section_alignment_ || section_alignment_ > 0x10000)
      fail(format("PE header: section alignment 0x%X, file alignment 0x%X",
                  section_alignment_, file_alignment_));
    if (headers.size_of_image == 0 || headers.size_of_image > MAX_MODULE_BYTES)
      fail(format("PE header: image size 0x%X; a module maps 1 to %zu bytes",
                  headers.size_of_image, MAX_MODULE_BYTES));
    if (headers.size_of_headers < section_table_ + section_count_ * 40ull ||
        headers.size_of_headers > bytes_.size() ||
        headers.size_of_headers > headers.size_of_image)
      fail(format("PE header: header size 0x%X", headers.size_of_headers));
    pe_.image.assign(headers.size_of_image, 0);
    std::memcpy(pe_.image.data(), bytes_.data(), headers.size_of_headers);
  }

  void read_sections() {
    PeHeaders& headers = pe_.headers;
    uint64_t end = round_up(headers.size_of_headers, section_alignment_);
    for (uint32_t i = 0; i < section_count_; ++i) {
      size_t at = section_table_ + 40 * i;
      char name[9] = {};
      std::memcpy(name, bytes_.data() + at, 8);
      std::string what =
          format("section %u (%s)", i + 1, printable(name).c_str());
      uint32_t virtual_size = field<uint32_t>(bytes_, at + 8);
      uint32_t rva = field<uint32_t>(bytes_, at + 12);
      uint32_t raw_size = field<uint32_t>(bytes_, at + 16);
      uint32_t raw_at = field<uint32_t>(bytes_, at + 20);
      uint32_t flags = field<uint32_t>(bytes_, at + 36);
      uint64_t size = virtual_size ? virtual_size : raw_size;
      if (rva % section_alignment_ != 0 || rva < end ||
          rva + size > headers.size_of_image)
        fail(what + format(" at 0x%X (0x%llX bytes) does not follow the one "
                           "before within the image of 0x%X bytes",
                           rva, (unsigned long long)size,
                           headers.size_of_image));
      if (raw_size > 0 && uint64_t(raw_at) + raw_size > bytes_.size())
        fail(what + format(": its data at 0x%X (0x%X bytes) runs past the "
                           "file's end",
                           raw_at, raw_size));
      if (!(flags & SECTION_READ))
        fail(what + " is marked unreadable; the host reads every section");
      end = std::min<uint64_t>(round_up(rva + size, section_alignment_),
                               headers.size_of_image);
      if (raw_size > 0)
        std::memcpy(pe_.image.data() + rva, bytes_.data() + raw_at,
                    std::min<uint64_t>(raw_size, end - rva));
      headers.sections.push_back({.name = printable(name),
                                  .rva = rva,
                                  .size = uint32_t(end - rva),
                                  .file_offset = raw_at,
                                  .file_size = raw_size,
                                  .executable = (flags & SECTION_EXECUTE) != 0,
                                  .writable = (flags & SECTION_WRITE) != 0});
    }
    if (entry_ != 0 && !headers.runs(entry_))
      fail(format("PE header: entry point 0x%X lies outside the code", entry_));
  }

  static std::string printable(const std::string& name) {
    std::string text;
    for (char c : name) text += c >= ' ' && c <= '~' ? c : '?';
    return text;
  }

  // A directory the loader may follow must lie inside the image.
  void check_directories() {
    static const char* const names[DIRECTORY_SLOTS] = {"export",
                                                       "import",
                                                       "resource",
                                                       "exception",
                                                       "certificate",
                                                       "relocation",
                                                       "debug",
                                                       "architecture",
                                                       "global pointer",
                                                       "thread storage",
                                                       "load configuration",
                                                       "bound import",
                                                       "import address",
                                                       "delayed import",
                                                       "runtime",
                                                       "reserved"};
    for (uint32_t i = 0; i < directory_count_; ++i) {
      uint32_t rva = field<uint32_t>(bytes_, optional_ + 96 + 8 * i);
      uint32_t size = field<uint32_t>(bytes_, optional_ + 100 + 8 * i);
      if (i == CERTIFICATES || rva == 0) continue;
      need(rva, size, format("%s directory", names[i]));
      directories_[i] = {rva, size};
    }
  }

  void read_exports() {
    auto [dir, dir_size] = directories_[EXPORTS];
    if (dir == 0) return;
    if (dir_size < 40) fail("export directory shorter than its header");
    uint32_t base = u32(dir + 16), functions = u32(dir + 20),
             names = u32(dir + 24), function_table = u32(dir + 28),
             name_table = u32(dir + 32), ordinal_table = u32(dir + 36);
    if (functions > MAX_LIST || names > MAX_LIST)
      fail(format("export directory: %u entries, %u names", functions, names));
    need(function_table, 4ull * functions, "export address table");
    need(name_table, 4ull * names, "export name table");
    need(ordinal_table, 2ull * names, "export ordinal table");
    for (uint32_t i = 0; i < names; ++i) {
      std::string what = format("export name %u", i + 1);
      std::string name = text(u32(name_table + 4 * i), what);
      uint16_t index = u16(ordinal_table + 2 * i);
      if (index >= functions)
        fail(what + " (" + quote(name) +
             format(") has entry %u of %u", index, functions));
      uint32_t rva = u32(function_table + 4 * index);
      bool forwarded = rva >= dir && rva - dir < dir_size;
      if (!forwarded) need(rva, 1, "export " + name);
      pe_.exports.push_back(
          {.name = name, .ordinal = base + index, .rva = forwarded ? 0 : rva});
    }
  }

  // Walked as the loader walks it: up to the first entry without a name
  // or address table.
  void read_imports() {
    auto [dir, dir_size] = directories_[IMPORTS];
    if (dir == 0) return;
    for (uint32_t i = 0;; ++i) {
      std::string what = format("import entry %u", i + 1);
      if (i == MAX_LIBRARIES)
        fail(format("import directory: no end within %u libraries",
                    MAX_LIBRARIES));
      uint64_t at = dir + 20ull * i;
      need(at, 20, what);
      uint32_t names = u32(at), library = u32(at + 12),
               addresses = u32(at + 16);
      if (library == 0 || addresses == 0) return;
      std::string name = text(library, what + ": library name");
      what += " (" + quote(name) + ")";
      uint32_t list = names ? names : addresses;
      for (uint32_t k = 0;; ++k) {
        if (k == MAX_LIST)
          fail(what + format(": no end within %u names", MAX_LIST));
        need(list + 4ull * k, 4, what + ": name list");
        need(addresses + 4ull * k, 4, what + ": address table");
        uint32_t entry = u32(list + 4 * k);
        if (entry == 0) break;
        if (!(entry & HIGH_BIT)) {
          need(entry, 2, what + ": imported name");
          text(entry + 2, what + ": imported name");
        }
      }
      pe_.imports.push_back(name);
    }
  }

  void read_relocations() {
    auto [dir, dir_size] = directories_[RELOCATIONS];
    uint64_t end = uint64_t(dir) + dir_size;
    for (uint64_t at = dir; dir != 0 && at + 8 <= end;) {
      uint32_t page = u32(at), block = u32(at + 4);
      std::string what =
          format("relocation block at 0x%llX", (unsigned long long)at);
      if (block < 8 || block % 2 != 0 || at + block > end)
        fail(what + format(": size %u", block));
      for (uint64_t entry = at + 8; entry < at + block; entry += 2) {
        uint16_t value = u16(entry);
        uint32_t type = value >> 12;
        if (type == 0) continue;  // padding
        if (type != 3)
          fail(what + format(": type %u; a 32-bit module uses type 3", type));
        need(uint64_t(page) + (value & 0xFFF), 4, what + ": address");
      }
      at += block;
    }
  }

  // The loader copies the thread storage template and runs its callbacks:
  // module code, run before the entry routine.
  void read_thread_storage() {
    auto [dir, dir_size] = directories_[THREAD_STORAGE];
    if (dir == 0) return;
    if (dir_size < 24) fail("thread storage directory shorter than 24 bytes");
    auto rva = [&](uint32_t address) {
      return uint64_t(address) - image_base_;
    };
    uint32_t start = u32(dir), stop = u32(dir + 4), index = u32(dir + 8),
             callbacks = u32(dir + 12);
    if (start != 0 || stop != 0) {
      if (start < image_base_ || stop < start)
        fail(format("thread storage data 0x%X to 0x%X", start, stop));
      need(rva(start), stop - start, "thread storage data");
    }
    if (index < image_base_) fail("thread storage index outside the image");
    need(rva(index), 4, "thread storage index");
    if (callbacks == 0) return;
    if (callbacks < image_base_) fail("thread storage callbacks outside");
    for (uint32_t i = 0;; ++i) {
      if (i == 64) fail("thread storage callbacks: no end within 64");
      need(rva(callbacks) + 4 * i, 4, "thread storage callback list");
      uint32_t callback = u32(rva(callbacks) + 4 * i);
      if (callback == 0) break;
      if (callback < image_base_ || !pe_.headers.runs(uint32_t(rva(callback))))
        fail(
            format("thread storage callback %u at 0x%X lies outside the "
                   "code",
                   i + 1, callback));
    }
  }

  // The whole tree (the loader looks for some resources by itself), and the
  // bitmaps by integer id: type, then name, then the first language.
  void read_resources() {
    auto [dir, dir_size] = directories_[RESOURCES];
    if (dir == 0) return;
    resources_ = dir;
    resources_size_ = dir_size;
    read_resource_directory(0, 0, 0, 0);
  }

  void read_resource_directory(uint32_t offset, int level, uint32_t type,
                               uint32_t id) {
    std::string what = format("resource directory at +0x%X", offset);
    resource_need(offset, 16, what);
    uint32_t count =
        uint32_t(u16(resources_ + offset + 12)) + u16(resources_ + offset + 14);
    resource_entries_ += count;
    if (resource_entries_ > MAX_LIST)
      fail(format("resource tree: more than %u entries", MAX_LIST));
    resource_need(offset + 16, 8ull * count, what + ": entries");
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t at = resources_ + offset + 16 + 8 * i;
      uint32_t name = u32(at), target = u32(at + 4);
      if (name & HIGH_BIT) {
        uint32_t text = name & ~HIGH_BIT;
        resource_need(text, 2, what + ": entry name");
        resource_need(text + 2, 2ull * u16(resources_ + text),
                      what + ": entry name");
      }
      bool by_id = !(name & HIGH_BIT);
      bool subdirectory = (target & HIGH_BIT) != 0;
      target &= ~HIGH_BIT;
      if (subdirectory != (level < 2))
        fail(what + format(": entry %u is %s at level %d", i + 1,
                           subdirectory ? "a directory" : "data", level + 1));
      if (subdirectory) {
        if (target <= offset)  // the tree only goes down
          fail(what + format(": entry %u points back to +0x%X", i + 1, target));
        read_resource_directory(target, level + 1, level == 0 ? name : type,
                                by_id ? name : HIGH_BIT);
        continue;
      }
      resource_need(target, 16, what + ": data entry");
      uint32_t data = u32(resources_ + target),
               size = u32(resources_ + target + 4);
      need(data, size, what + format(": entry %u: data", i + 1));
      if (type == RESOURCE_BITMAP && !(id & HIGH_BIT) && !pe_.bitmaps.count(id))
        pe_.bitmaps[id] = {data, size};
    }
  }

  void resource_need(uint64_t offset, uint64_t size,
                     const std::string& what) const {
    if (offset + size > resources_size_)
      fail(what + format(" at +0x%llX runs past the resource directory's "
                         "%u bytes",
                         (unsigned long long)offset, resources_size_));
  }

  std::span<const uint8_t> bytes_;
  const std::string& file_;
  PeFile pe_;
  uint32_t section_count_ = 0, directory_count_ = 0;
  size_t optional_ = 0, section_table_ = 0;
  uint32_t entry_ = 0, image_base_ = 0;
  uint32_t section_alignment_ = 1, file_alignment_ = 1;
  struct Range {
    uint32_t rva = 0, size = 0;
  } directories_[DIRECTORY_SLOTS];
  uint32_t resources_ = 0, resources_size_ = 0, resource_entries_ = 0;
};

}  // namespace

bool PeHeaders::holds(uint32_t rva, uint32_t size, bool write) const {
  uint64_t end = uint64_t(rva) + size;
  if (!write && end <= size_of_headers) return true;
  for (const PeSection& section : sections)
    if (rva >= section.rva && end <= uint64_t(section.rva) + section.size)
      return section.writable || !write;
  return false;
}

uint32_t PeHeaders::room(uint32_t rva) const {
  if (rva < size_of_headers) return size_of_headers - rva;
  for (const PeSection& section : sections)
    if (rva >= section.rva && rva - section.rva < section.size)
      return section.size - (rva - section.rva);
  return 0;
}

bool PeHeaders::runs(uint32_t rva) const {
  for (const PeSection& section : sections)
    if (section.executable && rva >= section.rva &&
        rva - section.rva < section.size)
      return true;
  return false;
}

PeFile read_pe(std::span<const uint8_t> bytes, const std::string& file) {
  if (bytes.size() > MAX_MODULE_BYTES)
    throw BenchError(file + format(": %zu bytes or more; a module holds at "
                                   "most %zu",
                                   bytes.size(), MAX_MODULE_BYTES));
  return Reader(bytes, file).read();
}

}  // namespace bench
