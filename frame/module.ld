/* The layout of a gauge module: three sections where the default has eight,
   so that the headers fit in 512 bytes.

   GNU ld fills the export, resource and base relocation entries of the data
   directory only from whole output sections named .edata, .rsrc and .reloc,
   each starting with its table. So the merged sections carry those names:
   - .edata, read-only and executable: the export directory, then the code,
     the constants and the import tables (the loader makes the import address
     table writable while it binds it, as in any image that keeps it with its
     constants);
   - .rsrc, writable: the resource tree, then every record the host writes
     and the sound binding;
   - .reloc: the base relocations.
   Nothing else is linked: a module has no C runtime, no unwind tables, no
   debug information and no compiler identification. */
OUTPUT_FORMAT(pei-i386)
SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .edata __image_base__ + (__section_alignment__ < 0x1000 ? . : __section_alignment__) :
  {
    *(.edata)
    *(.text) *(SORT(.text$*)) *(.text.*)
    *(.rdata) *(SORT(.rdata$*))
    . = ALIGN(4);
    /* The linker finds the import directory and the import address table
       by these symbols, as relative virtual addresses. */
    ".idata$2" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$2))
    KEEP (SORT(*)(.idata$3))
    /* These zeroes mark the end of the import list. */
    LONG (0); LONG (0); LONG (0); LONG (0); LONG (0);
    ".idata$4" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$4))
    ".idata$5" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$5))
    ".idata$6" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$6))
    KEEP (SORT(*)(.idata$7))
  }
  .rsrc BLOCK(__section_alignment__) : SUBALIGN(4)
  {
    KEEP (*(.rsrc))
    KEEP (*(.rsrc$*))
    . = ALIGN(8);
    *(.data) *(.data2) *(SORT(.data$*))
    *(.bss) *(COMMON)
  }
  .reloc BLOCK(__section_alignment__) :
  {
    *(.reloc)
  }
  /DISCARD/ :
  {
    *(.debug*) *(.zdebug*) *(.drectve) *(.note.GNU-stack) *(.gnu.lto_*)
    *(.eh_frame*) *(.pdata*) *(.xdata*) *(.rdata$zzz)
  }
}
