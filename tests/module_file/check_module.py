#!/usr/bin/python3
"""Checks a built gauge module file as the host and Windows see it.

Usage: check_module.py MODULE.gau ART_DIR

The module must be a 32-bit i386 DLL that exports exactly `Linkage` (ordinal
1) and `ImportTable` (ordinal 2) as data, imports only KERNEL32.dll, runs no
C runtime at load, holds exactly the bitmaps its element chain names, each
byte for byte the gauge's art file ART_DIR/<id>.bmp (whose depths the native
tests hold to the gauge's table), and carries the version record every gauge
carries; it is shipped with no symbol table, headers within 512 bytes and no
section both writable and executable.
"""
import os
import struct
import sys

import pefile

BITMAP_FILE_HEADER_SIZE = 14
RT_BITMAP, RT_VERSION = 2, 16
LANG_EN_US = 1033
IMAGE_SCN_MEM_EXECUTE, IMAGE_SCN_MEM_WRITE = 0x20000000, 0x80000000
# mov eax, 1; ret 12: the entry routine returns 1 and does nothing else.
ENTRY_CODE = bytes.fromhex("b801000000c20c00")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


class Image:
    def __init__(self, pe):
        self.pe = pe
        self.base = pe.OPTIONAL_HEADER.ImageBase

    def read(self, va, size):
        return self.pe.get_data(va - self.base, size)

    def words(self, va, count):
        return struct.unpack("<%dI" % count, self.read(va, 4 * count))

    def string(self, va):
        return self.pe.get_string_at_rva(va - self.base).decode("latin-1")

    def section_of(self, va):
        return self.pe.get_section_by_rva(va - self.base)


def check_headers(pe):
    check(pe.FILE_HEADER.Machine == 0x14C, "machine is not i386")
    check(pe.OPTIONAL_HEADER.Magic == 0x10B, "not PE32")
    check(pe.FILE_HEADER.Characteristics & 0x2000, "not a DLL")
    names = [s.Name.rstrip(b"\0").decode() for s in pe.sections]
    for runtime in (".tls", ".CRT", ".ctors"):
        check(runtime not in names, "has a %s section: code runs at load" % runtime)
    check(not hasattr(pe, "DIRECTORY_ENTRY_TLS"), "has a TLS directory")
    check(pe.FILE_HEADER.PointerToSymbolTable == 0
          and pe.FILE_HEADER.NumberOfSymbols == 0, "carries a symbol table")
    check(pe.OPTIONAL_HEADER.SizeOfHeaders <= 512,
          "headers of %d bytes" % pe.OPTIONAL_HEADER.SizeOfHeaders)
    for section in pe.sections:
        check(not (section.Characteristics & IMAGE_SCN_MEM_WRITE
                   and section.Characteristics & IMAGE_SCN_MEM_EXECUTE),
              "section %s is writable and executable" % section.Name.rstrip(b"\0"))


def check_exports(pe, image):
    export_directory = getattr(pe, "DIRECTORY_ENTRY_EXPORT", None)
    symbols = export_directory.symbols if export_directory else []
    exports = {(e.name or b"?").decode(): e for e in symbols}
    check(sorted(exports) == ["ImportTable", "Linkage"],
          "exports %s, not exactly Linkage and ImportTable" % sorted(exports))
    for name, ordinal in (("Linkage", 1), ("ImportTable", 2)):
        if name not in exports:
            continue
        check(exports[name].ordinal == ordinal,
              "%s has ordinal %d" % (name, exports[name].ordinal))
        section = pe.get_section_by_rva(exports[name].address)
        check(section.Characteristics & IMAGE_SCN_MEM_WRITE
              and not section.Characteristics & IMAGE_SCN_MEM_EXECUTE,
              "%s is not in writable data" % name)
        # An export inside the export directory's range is a forwarder.
        directory = pe.OPTIONAL_HEADER.DATA_DIRECTORY[0]
        check(not directory.VirtualAddress <= exports[name].address
              < directory.VirtualAddress + directory.Size,
              "%s lies inside the export directory" % name)
    return {name: image.base + e.address for name, e in exports.items()}


def check_imports(pe):
    dlls = [i.dll.decode().upper() for i in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    check(dlls == ["KERNEL32.DLL"], "imports %s, not KERNEL32.dll alone" % dlls)
    check(not hasattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT"), "has delay imports")
    entry = pe.OPTIONAL_HEADER.AddressOfEntryPoint
    check(pe.get_data(entry, len(ENTRY_CODE)) == ENTRY_CODE,
          "the entry point does more than return 1")


def chain_bitmaps(image, linkage_va, gauge_name):
    """The bitmap ids the module's records name, walking them as the host."""
    module_id, _, _, _, _, version, gauge, end = image.words(linkage_va, 8)
    check(module_id == 0x13, "module id %#x" % module_id)
    check(version == 0x800, "module version %#x" % version)
    check(end == 0, "the gauge list has no end")
    name_va, element_list = image.words(gauge + 4, 2)
    check(image.string(name_va) == gauge_name,
          "gauge name %r" % image.string(name_va))
    ids = set()
    element = image.words(element_list, 1)[0]
    for _ in range(64):
        kind, bitmap = image.words(element, 2)
        ids.add(bitmap)
        if kind == 4:
            ids.add(bitmap + 1)
        children = image.words(element + 40, 1)[0]
        if children == 0:
            return ids
        element = image.words(children, 1)[0]
    check(False, "the element chain does not end")
    return ids


def resources(pe):
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    return directory.entries if directory else []


def check_bitmaps(pe, art_dir, expected_ids):
    bitmaps = {}
    for kind in resources(pe):
        if kind.id != RT_BITMAP:
            continue
        for entry in kind.directory.entries:
            langs = [lang.id for lang in entry.directory.entries]
            check(langs == [LANG_EN_US], "bitmap %#x languages %s" % (entry.id, langs))
            data = entry.directory.entries[0].data.struct
            bitmaps[entry.id] = pe.get_data(data.OffsetToData, data.Size)
    check(set(bitmaps) == expected_ids,
          "bitmaps %s, chain names %s" % (sorted(map(hex, bitmaps)),
                                          sorted(map(hex, expected_ids))))
    for bitmap_id, dib in sorted(bitmaps.items()):
        where = "bitmap %#x" % bitmap_id
        (size, width, height, planes, bits, compression, _, _, _, colours,
         _) = struct.unpack("<IiiHHIIiiII", dib[:40])
        check(size == 40, where + ": header of %d bytes" % size)
        check(planes == 1 and compression == 0, where + ": planes or compression")
        check(width > 0 and height > 0, where + ": size %dx%d" % (width, height))
        art_file = os.path.join(art_dir, "%04x.bmp" % bitmap_id)
        try:
            with open(art_file, "rb") as art:
                check(art.read()[BITMAP_FILE_HEADER_SIZE:] == dib,
                      where + ": differs from " + art_file)
        except OSError as error:
            check(False, where + ": " + str(error))
        if bits == 24:
            check(colours == 0, where + ": 24-bit with a palette")
        else:
            check(bits == 8 and 96 <= colours <= 256,
                  where + ": %d bits, %d colours" % (bits, colours))
        stride = (width * bits // 8 + 3) & ~3
        check(len(dib) == 40 + 4 * colours + stride * height,
              where + ": %d bytes of data" % len(dib))


def check_version(pe):
    versions = [k for k in resources(pe) if k.id == RT_VERSION]
    if not check(len(versions) == 1, "no version resource"):
        return
    langs = [l.id for e in versions[0].directory.entries for l in e.directory.entries]
    check(langs == [LANG_EN_US], "version resource languages %s" % langs)
    fixed = pe.VS_FIXEDFILEINFO[0]
    check((fixed.FileVersionMS, fixed.FileVersionLS) == (0x10000, 0), "file version")
    check((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x10000, 0),
          "product version")
    check(fixed.FileOS == 0x10004, "file OS %#x" % fixed.FileOS)
    check(fixed.FileType == 1, "file type %d" % fixed.FileType)
    check(fixed.FileFlags & fixed.FileFlagsMask == 0, "file flags")
    strings, translations = {}, []
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            check(table.LangID.lower() == b"040904b0", "string table %s" % table.LangID)
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
        for var in getattr(info, "Var", []):
            translations.append(var.entry.get(b"Translation"))
    check(strings.get("FileVersion") == "1.0", "FileVersion string")
    check(strings.get("ProductVersion") == "1.0", "ProductVersion string")
    check(translations == ["0x0409 0x04b0"], "translation %s" % translations)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_module.py MODULE.gau ART_DIR")
    path, art_dir = sys.argv[1:]
    gauge_name = os.path.splitext(os.path.basename(path))[0]
    try:
        pe = pefile.PE(path)
    except (OSError, pefile.PEFormatError) as error:
        sys.exit("%s: %s" % (path, error))
    image = Image(pe)
    check_headers(pe)
    exports = check_exports(pe, image)
    check_imports(pe)
    if "Linkage" in exports:
        check_bitmaps(pe, art_dir, chain_bitmaps(image, exports["Linkage"], gauge_name))
    check_version(pe)
    for failure in failures:
        print("%s: %s" % (path, failure))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
