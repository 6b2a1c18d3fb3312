/*
 * Checks a 32-bit Windows library's bytes and maps them into a PeFile: a zero-filled image of the
 * declared size with the headers and each section's data copied to their addresses, plus the
 * exports, the imported library names and the bitmap resources found by integer id. read_pe bounds
 * the input size and runs one Reader, whose read calls its steps in a fixed order. The headers
 * step sets the alignments, section table and image that the sections step fills; the sections
 * then make up pe_.headers, which need and text check every later address against, and
 * check_directories records the directories the remaining readers walk. Any failure throws
 * BenchError naming the file and the part at fault, and fixed caps bound the work each list can
 * cause. PeHeaders' holds, room and runs answer whether an address lies in the headers or in a
 * section, and whether it is code.
 */
#include "bench/pe.h"

#include <cstring>
#include <optional>
#include <type_traits>

#include "bench/error.h"
#include "bench/pe_format.h"

namespace bench {
namespace {

using namespace pe_format;

// Caps that bound how much a file can make the reader walk.
constexpr uint32_t MAX_SECTIONS = 96;
constexpr uint32_t MAX_LIST = 4096;  // exports, imported names, resources
constexpr uint32_t MAX_LIBRARIES = 64;
// text looks for the terminator within this many bytes, so a name may be at most 255 characters.
constexpr uint32_t MAX_NAME = 256;

// The T stored at `offset`, or nothing when it does not lie wholly within
// `bytes`. Copied out: the file's records need not be aligned.
template <typename T>
std::optional<T> read_at(std::span<const uint8_t> bytes, uint64_t offset) {
  static_assert(std::is_trivially_copyable_v<T>);
  // The offset is checked first so the subtraction cannot wrap: with 100 bytes, offset 98 and a
  // 4-byte T leave 2 bytes, too few.
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
    return std::nullopt;
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

bool power_of_two(uint32_t value) {
  // Zero is excluded; 0x1000 & 0x0FFF is 0, so 0x1000 passes.
  return value != 0 && (value & (value - 1)) == 0;
}

uint64_t round_up(uint64_t value, uint32_t alignment) {
  // round_up(0x400, 0x1000) is 0x1000; an alignment of 0 would divide by zero, which the header
  // checks rule out before any use.
  return (value + alignment - 1) / alignment * alignment;
}

// Reads one file into the checked, mapped form; each check throws naming
// the file and the part at fault.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, const std::string& file)
      : bytes_(bytes), file_(file) {}

  // The order matters: sections need the header's alignments and image, and every later step
  // checks addresses against the sections and reads the directories that check_directories
  // records.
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

  // Every read from the image follows a check that places it inside; were
  // one missed, it would read zeros, never past the copy's end.
  template <typename T>
  T image_at(uint64_t rva) const {
    // Reads the mapped image, not the file, so addresses here are relative to the image's start.
    return read_at<T>(pe_.image, rva).value_or(T{});
  }
  uint32_t u32(uint64_t rva) const { return image_at<uint32_t>(rva); }
  uint16_t u16(uint64_t rva) const { return image_at<uint16_t>(rva); }

  // Values above 32 bits are refused before narrowing, so a cast cannot wrap into range. The range
  // must lie wholly in the headers or in one section; gaps between sections fail.
  void need(uint64_t rva, uint64_t size, const std::string& what) const {
    if (rva > UINT32_MAX || size > UINT32_MAX ||
        !pe_.headers.holds(uint32_t(rva), uint32_t(size)))
      fail(what + format(" at 0x%llX (%llu bytes) lies outside the image",
                         (unsigned long long)rva, (unsigned long long)size));
  }

  std::string text(uint32_t rva, const std::string& what) const {
    need(rva, 1, what);
    // The room left in the headers or the section holding rva, capped at MAX_NAME.
    size_t room = std::min<size_t>(pe_.headers.room(rva), MAX_NAME);
    const char* at = reinterpret_cast<const char*>(pe_.image.data() + rva);
    size_t length = strnlen(at, room);
    // No terminator before the region ends or the cap is reached: a name running to the end of its
    // section fails here.
    if (length == room)
      fail(what + format(" has no end within %u characters", MAX_NAME));
    return std::string(at, length);
  }

  void read_headers() {
    auto dos = read_at<DosHeader>(bytes_, 0);
    if (!dos || dos->magic[0] != 'M' || dos->magic[1] != 'Z')
      fail("not a module (no MZ header)");
    // The file offset of the PE signature, taken from the DOS header.
    uint32_t pe_header_at = dos->pe_header_offset;
    auto file_header = read_at<FileHeader>(bytes_, pe_header_at);
    if (!file_header || file_header->signature != PE_SIGNATURE)
      fail("not a module (no PE header)");
    uint32_t section_count = file_header->section_count;
    optional_at_ = pe_header_at + sizeof(FileHeader);
    // The magic alone, zero past the file's end: a file cut short in the
    // optional header is still named by its machine first.
    uint64_t magic_at = optional_at_ + offsetof(OptionalHeader, magic);
    uint16_t magic = read_at<uint16_t>(bytes_, magic_at).value_or(0);
    if (file_header->machine != MACHINE_I386 || magic != MAGIC_PE32)
      fail(format("not a 32-bit module (machine 0x%X, optional header 0x%X)",
                  file_header->machine, magic));
    // A file without the library flag is refused.
    if (!(file_header->characteristics & CHARACTERISTIC_DLL))
      fail("not a module (a program, not a library)");
    uint16_t optional_size = file_header->optional_header_size;
    auto optional_header = read_at<OptionalHeader>(bytes_, optional_at_);
    // The declared optional header size must cover the struct and stay within the file.
    if (optional_size < sizeof(OptionalHeader) ||
        optional_at_ + optional_size > bytes_.size() || !optional_header)
      fail("not a module (truncated PE header)");
    directory_count_ = optional_header->directory_count;
    // Every declared directory slot must fit inside the declared optional header, and no more
    // slots than the reader knows by name.
    if (directory_count_ > DIRECTORY_SLOTS ||
        sizeof(OptionalHeader) + sizeof(DataDirectory) * directory_count_ >
            optional_size)
      fail(format("PE header: %u data directories in a %u-byte header",
                  directory_count_, optional_size));
    if (section_count == 0 || section_count > MAX_SECTIONS)
      fail(format("PE header: %u sections", section_count));
    // The section table follows the optional header's declared size, not the struct's size.
    size_t section_table = optional_at_ + optional_size;
    for (uint32_t i = 0; i < section_count; ++i) {
      auto section = read_at<SectionHeader>(
          bytes_, section_table + uint64_t(sizeof(SectionHeader)) * i);
      if (!section) fail("not a module (truncated section table)");
      section_headers_.push_back(*section);
    }
    uint64_t section_table_end =
        section_table + uint64_t(sizeof(SectionHeader)) * section_count;

    entry_ = optional_header->entry_point;
    image_base_ = optional_header->image_base;
    section_alignment_ = optional_header->section_alignment;
    file_alignment_ = optional_header->file_alignment;
    PeHeaders& headers = pe_.headers;
    headers.size_of_image = optional_header->image_size;
    headers.size_of_headers = optional_header->headers_size;
    if (!power_of_two(section_alignment_) || !power_of_two(file_alignment_) ||
        file_alignment_ > section_alignment_ || section_alignment_ > 0x10000)
      fail(format("PE header: section alignment 0x%X, file alignment 0x%X",
                  section_alignment_, file_alignment_));
    if (headers.size_of_image == 0 || headers.size_of_image > MAX_MODULE_BYTES)
      fail(format("PE header: image size 0x%X; a module maps 1 to %zu bytes",
                  headers.size_of_image, MAX_MODULE_BYTES));
    // The header size must cover the whole section table and lie within both the file and the
    // image, since that many bytes are copied into the image.
    if (headers.size_of_headers < section_table_end ||
        headers.size_of_headers > bytes_.size() ||
        headers.size_of_headers > headers.size_of_image)
      fail(format("PE header: header size 0x%X", headers.size_of_headers));
    // Zero-filled, so any part no section's file data covers reads as zeros.
    pe_.image.assign(headers.size_of_image, 0);
    std::memcpy(pe_.image.data(), bytes_.data(), headers.size_of_headers);
  }

  void read_sections() {
    PeHeaders& headers = pe_.headers;
    // Sections must start past the headers rounded to the section alignment: headers of 0x400
    // bytes with 0x1000 alignment put the first section at 0x1000 or later.
    uint64_t end = round_up(headers.size_of_headers, section_alignment_);
    for (uint32_t i = 0; i < section_headers_.size(); ++i) {
      const SectionHeader& section = section_headers_[i];
      // Section names fill their field without a terminator, so one extra zero byte is added.
      char name[sizeof(section.name) + 1] = {};
      std::memcpy(name, section.name, sizeof(section.name));
      std::string what =
          format("section %u (%s)", i + 1, printable(name).c_str());
      uint32_t virtual_size = section.memory_size;
      uint32_t rva = section.rva;
      uint32_t raw_size = section.file_size;
      uint32_t raw_at = section.file_offset;
      uint32_t flags = section.characteristics;
      // A section with no memory size takes its file size.
      uint64_t size = virtual_size ? virtual_size : raw_size;
      // Each section starts aligned, at or past the previous one's aligned end, so sections rise
      // and never overlap.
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
      // The section's span reaches its aligned end, capped at the image size: a section at 0x1000
      // of 0x234 bytes spans to 0x2000 unless the image ends sooner.
      end = std::min<uint64_t>(round_up(rva + size, section_alignment_),
                               headers.size_of_image);
      // File data beyond the span is cut off; memory beyond the file data stays zero.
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
    // An entry point of 0 means the library has none; any other must lie in an executable section.
    if (entry_ != 0 && !headers.runs(entry_))
      fail(format("PE header: entry point 0x%X lies outside the code", entry_));
  }

  static std::string printable(const std::string& name) {
    std::string text;
    // Bytes outside printable ASCII show as '?', keeping error messages readable.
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
      // Inside the optional header, which read_headers found in the file.
      auto [rva, size] =
          read_at<DataDirectory>(bytes_, optional_at_ + sizeof(OptionalHeader) +
                                             sizeof(DataDirectory) * i)
              .value_or(DataDirectory{});
      // The certificate directory holds a file offset, not an image address, so it is not checked
      // against the image; a zero address means a directory is absent.
      if (i == CERTIFICATES || rva == 0) continue;
      need(rva, size, format("%s directory", names[i]));
      // Only checked directories are recorded; the others stay zero, which the readers take as
      // absent.
      directories_[i] = {rva, size};
    }
  }

  void read_exports() {
    auto [dir, dir_size] = directories_[EXPORTS];
    if (dir == 0) return;
    if (dir_size < sizeof(ExportDirectory))
      fail("export directory shorter than its header");
    auto directory = image_at<ExportDirectory>(dir);
    uint32_t base = directory.ordinal_base,
             functions = directory.function_count, names = directory.name_count,
             function_table = directory.function_table,
             name_table = directory.name_table,
             ordinal_table = directory.ordinal_table;
    // Each table must lie in the image before any entry is read.
    if (functions > MAX_LIST || names > MAX_LIST)
      fail(format("export directory: %u entries, %u names", functions, names));
    need(function_table, uint64_t(sizeof(uint32_t)) * functions,
         "export address table");
    need(name_table, uint64_t(sizeof(uint32_t)) * names, "export name table");
    need(ordinal_table, uint64_t(sizeof(uint16_t)) * names,
         "export ordinal table");
    for (uint32_t i = 0; i < names; ++i) {
      std::string what = format("export name %u", i + 1);
      std::string name = text(u32(name_table + sizeof(uint32_t) * i), what);
      uint16_t index = u16(ordinal_table + sizeof(uint16_t) * i);
      // The ordinal names an entry of the address table, so it must be below the function count.
      if (index >= functions)
        fail(what + " (" + quote(name) +
             format(") has entry %u of %u", index, functions));
      uint32_t rva = u32(function_table + sizeof(uint32_t) * index);
      // An address inside the export directory is a forwarder rather than code, and is stored as
      // 0: with the directory at 0x3000 and 0x200 bytes long, 0x3150 is forwarded. The ordinal is
      // the base plus the index, so base 1 and index 0 give ordinal 1.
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
      uint64_t at = dir + uint64_t(sizeof(ImportDescriptor)) * i;
      need(at, sizeof(ImportDescriptor), what);
      auto library = image_at<ImportDescriptor>(at);
      // An entry without a library name or address table ends the list.
      if (library.library_name == 0 || library.address_table == 0) return;
      std::string name = text(library.library_name, what + ": library name");
      what += " (" + quote(name) + ")";
      // The name list is walked when present, else the address table, in step with the address
      // table.
      uint32_t list =
          library.name_list ? library.name_list : library.address_table;
      for (uint32_t k = 0;; ++k) {
        if (k == MAX_LIST)
          fail(what + format(": no end within %u names", MAX_LIST));
        uint64_t step = uint64_t(sizeof(uint32_t)) * k;
        need(list + step, sizeof(uint32_t), what + ": name list");
        need(library.address_table + step, sizeof(uint32_t),
             what + ": address table");
        uint32_t entry = u32(list + step);
        // A zero entry ends this library's list.
        if (entry == 0) break;
        if (!(entry & IMPORT_BY_ORDINAL)) {
          // A name import points at an ImportByName header followed by the name; ordinal imports
          // carry no name to check.
          need(entry, sizeof(ImportByName), what + ": imported name");
          text(entry + sizeof(ImportByName), what + ": imported name");
        }
      }
      // Only the library names are kept; the imported names are checked but not stored.
      pe_.imports.push_back(name);
    }
  }

  void read_relocations() {
    auto [dir, dir_size] = directories_[RELOCATIONS];
    // Computed in 64 bits so a directory near the top of the address range cannot wrap.
    uint64_t end = uint64_t(dir) + dir_size;
    // Blocks are read while a whole block header fits; fewer trailing bytes are left unread.
    for (uint64_t at = dir; dir != 0 && at + sizeof(RelocationBlock) <= end;) {
      auto [page, block] = image_at<RelocationBlock>(at);
      std::string what =
          format("relocation block at 0x%llX", (unsigned long long)at);
      // A block must hold its header and whole entries and end inside the directory; its size
      // being at least the header's also ensures the walk always advances.
      if (block < sizeof(RelocationBlock) ||
          block % sizeof(RelocationEntry) != 0 || at + block > end)
        fail(what + format(": size %u", block));
      for (uint64_t entry = at + sizeof(RelocationBlock); entry < at + block;
           entry += sizeof(RelocationEntry)) {
        RelocationEntry value = image_at<RelocationEntry>(entry);
        uint32_t type = relocation_type(value);
        if (type == RELOCATION_PADDING) continue;
        if (type != RELOCATION_32_BIT)
          fail(what + format(": type %u; a 32-bit module uses type 3", type));
        // The four bytes each relocation patches must lie in the image.
        need(uint64_t(page) + relocation_offset(value), sizeof(uint32_t),
             what + ": address");
      }
      at += block;
    }
  }

  // The loader copies the thread storage template and runs its callbacks:
  // module code, run before the entry routine.
  void read_thread_storage() {
    auto [dir, dir_size] = directories_[THREAD_STORAGE];
    if (dir == 0) return;
    if (dir_size < sizeof(ThreadStorageDirectory))
      fail(format("thread storage directory shorter than %zu bytes",
                  sizeof(ThreadStorageDirectory)));
    auto rva = [&](uint32_t address) {
      // Thread storage fields hold full addresses, so the image base is subtracted; addresses
      // below the base are refused before this is used.
      return uint64_t(address) - image_base_;
    };
    auto directory = image_at<ThreadStorageDirectory>(dir);
    uint32_t start = directory.data_start, stop = directory.data_end,
             index = directory.index_address,
             callbacks = directory.callbacks_address;
    // Start and end both zero mean no template data.
    if (start != 0 || stop != 0) {
      if (start < image_base_ || stop < start)
        fail(format("thread storage data 0x%X to 0x%X", start, stop));
      need(rva(start), stop - start, "thread storage data");
    }
    // The index slot is required and must lie in the image.
    if (index < image_base_) fail("thread storage index outside the image");
    need(rva(index), sizeof(uint32_t), "thread storage index");
    if (callbacks == 0) return;
    if (callbacks < image_base_) fail("thread storage callbacks outside");
    for (uint32_t i = 0;; ++i) {
      // The callback list must end with a zero within 64 entries.
      if (i == 64) fail("thread storage callbacks: no end within 64");
      uint64_t at = rva(callbacks) + sizeof(uint32_t) * i;
      need(at, sizeof(uint32_t), "thread storage callback list");
      uint32_t callback = u32(at);
      if (callback == 0) break;
      // Each callback must point into executable code.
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

  // Level 0 entries name types, level 1 names or ids, level 2 languages; the first two levels must
  // point to directories and the third to data. type and id carry the choices made above the
  // current level.
  void read_resource_directory(uint32_t offset, int level, uint32_t type,
                               uint32_t id) {
    std::string what = format("resource directory at +0x%X", offset);
    resource_need(offset, sizeof(ResourceDirectory), what);
    auto directory = image_at<ResourceDirectory>(resources_ + offset);
    // Named and id entries are counted together, and the running total across the whole tree is
    // capped.
    uint32_t count =
        uint32_t(directory.named_entry_count) + directory.id_entry_count;
    resource_entries_ += count;
    if (resource_entries_ > MAX_LIST)
      fail(format("resource tree: more than %u entries", MAX_LIST));
    uint32_t entries = offset + sizeof(ResourceDirectory);
    resource_need(entries, uint64_t(sizeof(ResourceDirectoryEntry)) * count,
                  what + ": entries");
    for (uint32_t i = 0; i < count; ++i) {
      auto [name, target] = image_at<ResourceDirectoryEntry>(
          resources_ + entries + sizeof(ResourceDirectoryEntry) * i);
      if (name & RESOURCE_NAMED) {
        uint32_t text = name & ~RESOURCE_NAMED;
        // A named entry's offset leads to a length and that many UTF-16 characters, all of which
        // must lie inside the resource directory.
        resource_need(text, sizeof(ResourceName), what + ": entry name");
        resource_need(text + sizeof(ResourceName),
                      uint64_t(sizeof(char16_t)) *
                          image_at<ResourceName>(resources_ + text).length,
                      what + ": entry name");
      }
      bool by_id = !(name & RESOURCE_NAMED);
      bool subdirectory = (target & RESOURCE_SUBDIRECTORY) != 0;
      target &= ~RESOURCE_SUBDIRECTORY;
      if (subdirectory != (level < 2))
        fail(what + format(": entry %u is %s at level %d", i + 1,
                           subdirectory ? "a directory" : "data", level + 1));
      if (subdirectory) {
        // Child offsets must rise, so the recursion cannot loop and ends within the directory.
        if (target <= offset)  // the tree only goes down
          fail(what + format(": entry %u points back to +0x%X", i + 1, target));
        // At level 0 the entry's name becomes the type; a named entry passes RESOURCE_NAMED as its
        // id, so it can never be taken as a bitmap.
        read_resource_directory(target, level + 1, level == 0 ? name : type,
                                by_id ? name : RESOURCE_NAMED);
        continue;
      }
      resource_need(target, sizeof(ResourceDataEntry), what + ": data entry");
      auto entry = image_at<ResourceDataEntry>(resources_ + target);
      uint32_t data = entry.data_rva, size = entry.size;
      // The data is an image address and is checked against the image, not the resource directory.
      need(data, size, what + format(": entry %u: data", i + 1));
      // Only the first language found under each bitmap id is kept.
      if (type == RESOURCE_BITMAP && !(id & RESOURCE_NAMED) &&
          !pe_.bitmaps.count(id))
        pe_.bitmaps[id] = {data, size};
    }
  }

  void resource_need(uint64_t offset, uint64_t size,
                     const std::string& what) const {
    // Offsets here are relative to the resource directory's start, and the sum is taken in 64
    // bits.
    if (offset + size > resources_size_)
      fail(what + format(" at +0x%llX runs past the resource directory's "
                         "%u bytes",
                         (unsigned long long)offset, resources_size_));
  }

  std::span<const uint8_t> bytes_;
  // Refers to the caller's string, which must outlive the Reader; read_pe uses it only for one
  // call.
  const std::string& file_;
  PeFile pe_;
  uint32_t directory_count_ = 0;
  size_t optional_at_ = 0;  // the optional header's offset in the file
  std::vector<SectionHeader> section_headers_;
  uint32_t entry_ = 0, image_base_ = 0;
  uint32_t section_alignment_ = 1, file_alignment_ = 1;
  struct Range {
    uint32_t rva = 0, size = 0;
  } directories_[DIRECTORY_SLOTS];
  // resources_ is the resource directory's image address; resource_entries_ counts entries across
  // the whole tree for the cap.
  uint32_t resources_ = 0, resources_size_ = 0, resource_entries_ = 0;
};

}  // namespace

// A read may lie wholly in the headers; otherwise the range must fit inside a single section, and
// a write needs a writable one. With 0x400 bytes of headers, 16 bytes at 0x3F0 fit; a range
// crossing from one section into the next fails even when they touch.
bool PeHeaders::holds(uint32_t rva, uint32_t size, bool write) const {
  uint64_t end = uint64_t(rva) + size;
  if (!write && end <= size_of_headers) return true;
  for (const PeSection& section : sections)
    if (rva >= section.rva && end <= uint64_t(section.rva) + section.size)
      return section.writable || !write;
  return false;
}

// The bytes from rva to the end of the headers or of its section, or 0 when rva lies in neither.
uint32_t PeHeaders::room(uint32_t rva) const {
  if (rva < size_of_headers) return size_of_headers - rva;
  for (const PeSection& section : sections)
    if (rva >= section.rva && rva - section.rva < section.size)
      return section.size - (rva - section.rva);
  return 0;
}

// True only for an address inside an executable section.
bool PeHeaders::runs(uint32_t rva) const {
  for (const PeSection& section : sections)
    if (section.executable && rva >= section.rva &&
        rva - section.rva < section.size)
      return true;
  return false;
}

PeFile read_pe(std::span<const uint8_t> bytes, const std::string& file) {
  // The size cap is checked before any parsing, so the offsets read from the file stay within
  // bounds the reader can hold.
  if (bytes.size() > MAX_MODULE_BYTES)
    throw BenchError(file + format(": %zu bytes or more; a module holds at "
                                   "most %zu",
                                   bytes.size(), MAX_MODULE_BYTES));
  return Reader(bytes, file).read();
}

}  // namespace bench
