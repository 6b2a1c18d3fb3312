# How a gauge folder becomes a module.
#
# A gauge folder gauges/<kind>/<name>/ holds gauge.cpp (its records and rule
# choices). Its bitmap resources are every art/<name>/<id>.bmp, listed in a
# resource script made here.

set(FRAME_SOURCES
    ${PROJECT_SOURCE_DIR}/frame/chain.cpp
    ${PROJECT_SOURCE_DIR}/frame/module.cpp)

# Compile options for everything that goes into a module: no exceptions, no
# RTTI, no unwind tables, and one routine per element even where two
# elements' rules compile to the same code.
#
# Calls push their arguments, and the callee (the host's convention) pops
# them: no stack padding around calls and no stack probes. Module code is
# integer and x87 only and keeps nothing aligned on the stack, so a 4-byte
# call boundary is all it needs; the incoming boundary of 8 only stops gcc
# from setting up a frame pointer in every rule that reads a float64.
set(MODULE_CODE_OPTIONS
    -O2 -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
    -fno-ipa-icf -ffreestanding
    -mno-accumulate-outgoing-args -mno-stack-arg-probe
    -mpreferred-stack-boundary=2 -mincoming-stack-boundary=3
    -falign-functions=1 -falign-jumps=1 -falign-loops=1 -falign-labels=1)

# Writes the resource script of the gauge's bitmaps: one line per
# art/<gauge>/<id>.bmp, whose hex name is the resource id, in id order. The
# list is redone whenever a bitmap is added or removed; the script depends on
# every bitmap's bytes.
function(gauge_bitmap_script gauge script)
  file(GLOB art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/${gauge}/*.bmp)
  if(NOT art)
    message(FATAL_ERROR "gauge ${gauge} has no art in ${PROJECT_SOURCE_DIR}/art/${gauge}")
  endif()
  list(SORT art)
  set(lines "LANGUAGE 0x409, 0x1\n")
  foreach(bitmap IN LISTS art)
    get_filename_component(id ${bitmap} NAME_WE)
    string(APPEND lines "0x${id} BITMAP \"${bitmap}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${script} CONTENT "${lines}")
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc APPEND PROPERTY
               OBJECT_DEPENDS ${script} ${art})
endfunction()

# <name>.gau: a 32-bit Windows DLL importing only KERNEL32, with no C runtime.
function(add_gauge_module gauge_path)
  get_filename_component(gauge ${gauge_path} NAME)
  set(GAUGE ${gauge})
  set(GAUGE_DIR ${PROJECT_SOURCE_DIR}/gauges/${gauge_path})
  gauge_bitmap_script(${gauge} ${CMAKE_CURRENT_BINARY_DIR}/${gauge}_bitmaps.rc)
  set(GAUGE_BITMAPS ${CMAKE_CURRENT_BINARY_DIR}/${gauge}_bitmaps.rc)
  configure_file(${PROJECT_SOURCE_DIR}/frame/module.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc @ONLY)
  add_library(${gauge} SHARED
              ${GAUGE_DIR}/gauge.cpp ${FRAME_SOURCES}
              ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc
              ${PROJECT_SOURCE_DIR}/frame/module.def)
  target_include_directories(${gauge} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${gauge} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX>:${MODULE_CODE_OPTIONS}>)
  # Shipped without a symbol table, in the sections of frame/module.ld.
  target_link_options(${gauge} PRIVATE
      -nostdlib -nostartfiles -Wl,-e,_gauge_entry@12
      -Wl,--enable-stdcall-fixup -s
      -Wl,-T,${PROJECT_SOURCE_DIR}/frame/module.ld)
  set_property(TARGET ${gauge} APPEND PROPERTY
               LINK_DEPENDS ${PROJECT_SOURCE_DIR}/frame/module.ld)
  target_link_libraries(${gauge} PRIVATE kernel32 gcc)
  set_target_properties(${gauge} PROPERTIES
      PREFIX "" SUFFIX ".gau"
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
  set_property(GLOBAL APPEND PROPERTY GAUGE_MODULES ${gauge})
endfunction()

# The frame and every gauge's data in one static library for native tests.
function(add_gauge_data_library target)
  set(sources ${FRAME_SOURCES})
  foreach(gauge_path IN LISTS ARGN)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/gauges/${gauge_path}/gauge.cpp)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -fno-ipa-icf)
endfunction()

# Keeps in list_var only the gauges named in `names` (all if it is empty).
function(gauge_list_subset list_var names)
  if(names STREQUAL "")
    return()
  endif()
  set(kept)
  foreach(gauge_path IN LISTS ${list_var})
    get_filename_component(gauge ${gauge_path} NAME)
    if(gauge IN_LIST names)
      list(APPEND kept ${gauge_path})
      list(REMOVE_ITEM names ${gauge})
    endif()
  endforeach()
  if(names)
    message(FATAL_ERROR "GAUGES_ONLY names gauges not in GAUGES: ${names}")
  endif()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

# Each gauge's table, tests/native/tables_<name>.cpp, into out_var.
function(gauge_table_sources out_var)
  set(sources)
  foreach(gauge_path IN LISTS ARGN)
    get_filename_component(gauge ${gauge_path} NAME)
    set(table ${PROJECT_SOURCE_DIR}/tests/native/tables_${gauge}.cpp)
    if(NOT EXISTS ${table})
      message(FATAL_ERROR "gauge ${gauge} has no table: ${table}")
    endif()
    list(APPEND sources ${table})
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
