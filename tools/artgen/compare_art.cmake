cmake_minimum_required(VERSION 3.25)
# Draws all art afresh into FRESH and compares it byte for byte with the
# committed art in COMMITTED, and the panel window's background drawn for
# PANEL_CFG with the committed PANEL_BACKGROUND: any differing, missing or
# extra file fails.
file(REMOVE_RECURSE ${FRESH})
execute_process(COMMAND ${ARTGEN} ${FRESH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "artgen failed (${status})")
endif()

file(GLOB_RECURSE fresh RELATIVE ${FRESH} ${FRESH}/*)
file(GLOB_RECURSE committed RELATIVE ${COMMITTED} ${COMMITTED}/*)
set(problems "")
foreach(file IN LISTS fresh)
  if(NOT file IN_LIST committed)
    string(APPEND problems "\n  missing from art/: ${file}")
  else()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH}/${file}
                ${COMMITTED}/${file}
        RESULT_VARIABLE differs)
    if(differs)
      string(APPEND problems "\n  differs from the generator: art/${file}")
    endif()
  endif()
endforeach()
foreach(file IN LISTS committed)
  if(NOT file IN_LIST fresh)
    string(APPEND problems "\n  not drawn by the generator: art/${file}")
  endif()
endforeach()
execute_process(
    COMMAND ${ARTGEN} --panel ${PANEL_CFG} Window00 ${FRESH}.panel.bmp
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "artgen --panel failed (${status})")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH}.panel.bmp
            ${PANEL_BACKGROUND}
    RESULT_VARIABLE differs)
if(differs)
  string(APPEND problems "\n  differs from the generator: ${PANEL_BACKGROUND}")
endif()
if(problems)
  message(FATAL_ERROR "committed art is not what artgen draws "
                      "(run: cmake --build --preset native --target art):"
                      "${problems}")
endif()
