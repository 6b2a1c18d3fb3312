// The records of a 32-bit Windows module file that the bench's reader (pe.cpp)
// follows, laid out as the file stores them. Declared here rather than taken
// from <winnt.h>: the reader also builds natively on Linux for the fuzz
// target. Only the records and constants the reader uses; each record's size
// and the offsets the reader relies on are pinned below it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace bench::pe_format {

// Records are copied out of the file byte for byte.
static_assert(std::endian::native == std::endian::little);

// At the start of the file; only the magic and the offset of the PE header
// matter, the real-mode fields between them are never read.
struct DosHeader {
  char magic[2];  // "MZ"
  uint8_t real_mode_fields[58];
  uint32_t pe_header_offset;
};
static_assert(sizeof(DosHeader) == 64);
static_assert(offsetof(DosHeader, pe_header_offset) == 0x3C);

// The "PE\0\0" signature and the file header after it.
struct FileHeader {
  uint32_t signature;
  uint16_t machine;
  uint16_t section_count;
  uint32_t time_stamp;
  uint32_t symbol_table_offset;
  uint32_t symbol_count;
  uint16_t optional_header_size;  // the optional header and data directories
  uint16_t characteristics;
};
static_assert(sizeof(FileHeader) == 24);
static_assert(offsetof(FileHeader, machine) == 4);
static_assert(offsetof(FileHeader, section_count) == 6);
static_assert(offsetof(FileHeader, optional_header_size) == 20);
static_assert(offsetof(FileHeader, characteristics) == 22);

inline constexpr uint32_t PE_SIGNATURE = 0x4550;  // "PE\0\0"
inline constexpr uint16_t MACHINE_I386 = 0x14C;
inline constexpr uint16_t CHARACTERISTIC_DLL = 0x2000;

// The PE32 optional header, up to its data directories. Addresses are
// relative to the image's base unless named as addresses.
struct OptionalHeader {
  uint16_t magic;
  uint8_t linker_major, linker_minor;
  uint32_t code_size, data_size, zeroed_data_size;
  uint32_t entry_point;
  uint32_t code_base, data_base;
  uint32_t image_base;  // the address the image is laid out for
  uint32_t section_alignment, file_alignment;
  uint16_t os_major, os_minor, image_major, image_minor;
  uint16_t subsystem_major, subsystem_minor;
  uint32_t win32_version;
  uint32_t image_size;
  uint32_t headers_size;  // every header and the section table, in the file
  uint32_t checksum;
  uint16_t subsystem, dll_characteristics;
  uint32_t stack_reserve, stack_commit, heap_reserve, heap_commit;
  uint32_t loader_flags;
  uint32_t directory_count;  // data directories that follow
};
static_assert(sizeof(OptionalHeader) == 96);
static_assert(offsetof(OptionalHeader, magic) == 0);
static_assert(offsetof(OptionalHeader, entry_point) == 16);
static_assert(offsetof(OptionalHeader, image_base) == 28);
static_assert(offsetof(OptionalHeader, section_alignment) == 32);
static_assert(offsetof(OptionalHeader, file_alignment) == 36);
static_assert(offsetof(OptionalHeader, image_size) == 56);
static_assert(offsetof(OptionalHeader, headers_size) == 60);
static_assert(offsetof(OptionalHeader, directory_count) == 92);

inline constexpr uint16_t MAGIC_PE32 = 0x10B;

struct DataDirectory {
  uint32_t rva, size;
};
static_assert(sizeof(DataDirectory) == 8);
static_assert(offsetof(DataDirectory, size) == 4);

// Slots of the data directories.
enum Directory : uint32_t {
  EXPORTS = 0,
  IMPORTS = 1,
  RESOURCES = 2,
  CERTIFICATES = 4,  // a file offset, not an address in the image
  RELOCATIONS = 5,
  THREAD_STORAGE = 9,
  DIRECTORY_SLOTS = 16,
};

struct SectionHeader {
  char name[8];  // not terminated when all 8 are used
  uint32_t memory_size;
  uint32_t rva;
  uint32_t file_size;
  uint32_t file_offset;
  uint32_t relocations_offset, line_numbers_offset;
  uint16_t relocation_count, line_number_count;
  uint32_t characteristics;
};
static_assert(sizeof(SectionHeader) == 40);
static_assert(offsetof(SectionHeader, memory_size) == 8);
static_assert(offsetof(SectionHeader, rva) == 12);
static_assert(offsetof(SectionHeader, file_size) == 16);
static_assert(offsetof(SectionHeader, file_offset) == 20);
static_assert(offsetof(SectionHeader, characteristics) == 36);

inline constexpr uint32_t SECTION_EXECUTE = 0x20000000;
inline constexpr uint32_t SECTION_READ = 0x40000000;
inline constexpr uint32_t SECTION_WRITE = 0x80000000;

// Its three tables: addresses by entry (ordinal - ordinal_base, 4 bytes
// each), name addresses (4 bytes each) and entries by name (2 bytes each).
struct ExportDirectory {
  uint32_t characteristics;
  uint32_t time_stamp;
  uint16_t version_major, version_minor;
  uint32_t library_name;
  uint32_t ordinal_base;
  uint32_t function_count, name_count;
  uint32_t function_table, name_table, ordinal_table;
};
static_assert(sizeof(ExportDirectory) == 40);
static_assert(offsetof(ExportDirectory, ordinal_base) == 16);
static_assert(offsetof(ExportDirectory, function_count) == 20);
static_assert(offsetof(ExportDirectory, name_count) == 24);
static_assert(offsetof(ExportDirectory, function_table) == 28);
static_assert(offsetof(ExportDirectory, name_table) == 32);
static_assert(offsetof(ExportDirectory, ordinal_table) == 36);

// One imported library. Its name list and address table hold one 4-byte
// entry per import up to a zero: an ordinal when IMPORT_BY_ORDINAL is set,
// else the address of an ImportByName.
struct ImportDescriptor {
  uint32_t name_list;  // 0: the address table serves as the list
  uint32_t time_stamp;
  uint32_t forwarder_chain;
  uint32_t library_name;
  uint32_t address_table;
};
static_assert(sizeof(ImportDescriptor) == 20);
static_assert(offsetof(ImportDescriptor, name_list) == 0);
static_assert(offsetof(ImportDescriptor, library_name) == 12);
static_assert(offsetof(ImportDescriptor, address_table) == 16);

inline constexpr uint32_t IMPORT_BY_ORDINAL = 0x80000000;

// A hint into the library's name table, then the name, terminated.
struct ImportByName {
  uint16_t hint;
};
static_assert(sizeof(ImportByName) == 2);

// A page's relocations: this header, then 2-byte entries up to block_size.
struct RelocationBlock {
  uint32_t page_rva;
  uint32_t block_size;  // this header included
};
static_assert(sizeof(RelocationBlock) == 8);
static_assert(offsetof(RelocationBlock, block_size) == 4);

// An entry: the type in the top 4 bits, the offset in the page below.
using RelocationEntry = uint16_t;
inline constexpr uint32_t relocation_type(RelocationEntry entry) {
  return entry >> 12;
}
inline constexpr uint32_t relocation_offset(RelocationEntry entry) {
  return entry & 0xFFF;
}
inline constexpr uint32_t RELOCATION_PADDING = 0;
inline constexpr uint32_t RELOCATION_32_BIT = 3;

// Holds addresses (image_base added), not addresses relative to the image.
struct ThreadStorageDirectory {
  uint32_t data_start, data_end;  // the template copied for each thread
  uint32_t index_address;
  uint32_t callbacks_address;  // a list of routine addresses up to a zero
  uint32_t zero_fill_size;
  uint32_t characteristics;
};
static_assert(sizeof(ThreadStorageDirectory) == 24);
static_assert(offsetof(ThreadStorageDirectory, data_start) == 0);
static_assert(offsetof(ThreadStorageDirectory, data_end) == 4);
static_assert(offsetof(ThreadStorageDirectory, index_address) == 8);
static_assert(offsetof(ThreadStorageDirectory, callbacks_address) == 12);

// The resource tree: each directory is followed by its entries, named ones
// first. Offsets in it are from the start of the resource directory.
struct ResourceDirectory {
  uint32_t characteristics;
  uint32_t time_stamp;
  uint16_t version_major, version_minor;
  uint16_t named_entry_count, id_entry_count;
};
static_assert(sizeof(ResourceDirectory) == 16);
static_assert(offsetof(ResourceDirectory, named_entry_count) == 12);
static_assert(offsetof(ResourceDirectory, id_entry_count) == 14);

struct ResourceDirectoryEntry {
  uint32_t name;    // an integer id, or RESOURCE_NAMED and a ResourceName
  uint32_t target;  // a ResourceDataEntry, or RESOURCE_SUBDIRECTORY and one
};
static_assert(sizeof(ResourceDirectoryEntry) == 8);
static_assert(offsetof(ResourceDirectoryEntry, target) == 4);

inline constexpr uint32_t RESOURCE_NAMED = 0x80000000;
inline constexpr uint32_t RESOURCE_SUBDIRECTORY = 0x80000000;
inline constexpr uint32_t RESOURCE_BITMAP = 2;  // the type id of bitmaps

// A length, then that many UTF-16 units, not terminated.
struct ResourceName {
  uint16_t length;
};
static_assert(sizeof(ResourceName) == 2);

// A resource's data, by address in the image.
struct ResourceDataEntry {
  uint32_t data_rva;
  uint32_t size;
  uint32_t code_page;
  uint32_t reserved;
};
static_assert(sizeof(ResourceDataEntry) == 16);
static_assert(offsetof(ResourceDataEntry, data_rva) == 0);
static_assert(offsetof(ResourceDataEntry, size) == 4);

}  // namespace bench::pe_format
