#!/usr/bin/python3
"""Writes a copy of a built module with one header field broken, for the
faults a compiler would never produce: patch_module.py FAULT IN OUT.

bad_resource_address: the first bitmap's data lies far outside the image.
unreadable_section: the data section is marked unreadable.
export_name_outside: the first export name points outside the image.
import_directory_ffffffff: the import directory's address is 0xFFFFFFFF.
overlapping_sections: the data section starts where the code does.
odd_file_alignment: the file alignment is 0x300, not a power of two.
"""
import sys

import pefile

fault, source, target = sys.argv[1:4]
pe = pefile.PE(source)
if fault == 'bad_resource_address':
    bitmaps = next(entry for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries
                   if entry.id == pefile.RESOURCE_TYPE['RT_BITMAP'])
    data = bitmaps.directory.entries[0].directory.entries[0].data.struct
    data.OffsetToData = 0x7FFFFF00
elif fault == 'unreadable_section':
    section = next(s for s in pe.sections if s.Name.rstrip(b'\0') == b'.data')
    section.Characteristics &= ~0x40000000
elif fault == 'export_name_outside':
    directory = pe.DIRECTORY_ENTRY_EXPORT.struct
    pe.set_dword_at_rva(directory.AddressOfNames, 0x7FFFFF00)
elif fault == 'import_directory_ffffffff':
    pe.OPTIONAL_HEADER.DATA_DIRECTORY[1].VirtualAddress = 0xFFFFFFFF
elif fault == 'overlapping_sections':
    code, data = pe.sections[0], pe.sections[1]
    data.VirtualAddress = code.VirtualAddress
elif fault == 'odd_file_alignment':
    pe.OPTIONAL_HEADER.FileAlignment = 0x300
else:
    sys.exit(f'unknown fault {fault}')
pe.write(target)
