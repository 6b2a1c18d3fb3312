# How a gauge folder becomes a module.
#
# A gauge folder gauges/<kind>/<name>/ holds gauge.cpp (its records and rule
# choices) and bitmaps.rc (its bitmap resources, drawn into art/<name>/).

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

# <name>.gau: a 32-bit Windows DLL importing only KERNEL32, with no C runtime.
function(add_gauge_module gauge_path)
  get_filename_component(gauge ${gauge_path} NAME)
  set(GAUGE ${gauge})
  set(GAUGE_DIR ${PROJECT_SOURCE_DIR}/gauges/${gauge_path})
  configure_file(${PROJECT_SOURCE_DIR}/frame/module.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc @ONLY)
  add_library(${gauge} SHARED
              ${GAUGE_DIR}/gauge.cpp ${FRAME_SOURCES}
              ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc
              ${PROJECT_SOURCE_DIR}/frame/module.def)
  target_include_directories(${gauge} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${gauge} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX>:${MODULE_CODE_OPTIONS}>)
  # windres finds the bitmaps named in bitmaps.rc from the source root.
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc APPEND PROPERTY
               OBJECT_DEPENDS ${GAUGE_DIR}/bitmaps.rc)
  target_include_directories(${gauge} PRIVATE ${PROJECT_SOURCE_DIR})
  file(GLOB art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/${gauge}/*.bmp)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${gauge}.rc APPEND PROPERTY
               OBJECT_DEPENDS ${art})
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
