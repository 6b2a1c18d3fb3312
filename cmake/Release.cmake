# The release: one zip laid out as users install it.
#
#   Panel/      the gauge modules, stripped, and the panel files
#   Bench/      bench.exe, the stand-in sound library in sound/ (where the
#               bench looks for it), the systems model and examples
#   README.txt  for Windows users
#   SHA256SUMS  of every other file
#
# `cmake --build --preset windows --target package` builds
# turboprop-gauges-<version>-win32.zip in the build folder.
set(release ${PROJECT_SOURCE_DIR}/release)
set(release_staging ${CMAKE_BINARY_DIR}/release)

get_property(release_modules GLOBAL PROPERTY GAUGE_MODULES)
foreach(module IN LISTS release_modules)
  install(PROGRAMS $<TARGET_FILE:${module}> DESTINATION Panel)
endforeach()
foreach(panel panel.cfg main_panel_example.cfg)
  configure_file(${PROJECT_SOURCE_DIR}/panel/${panel}
                 ${release_staging}/panel/${panel} @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${release_staging}/panel/${panel} DESTINATION Panel)
endforeach()
# The popup window's own background, named by its file= line.
install(FILES ${PROJECT_SOURCE_DIR}/panel/systems_panel.bmp DESTINATION Panel)

install(PROGRAMS $<TARGET_FILE:bench> DESTINATION Bench)
install(PROGRAMS $<TARGET_FILE:GaugeSound> DESTINATION Bench/sound)
configure_file(${PROJECT_SOURCE_DIR}/panel/systems.cfg
               ${release_staging}/bench/systems.cfg @ONLY NEWLINE_STYLE CRLF)
install(FILES ${release_staging}/bench/systems.cfg DESTINATION Bench)

# Text for Windows: CRLF line ends, the version filled in.
configure_file(${release}/README.txt.in ${release_staging}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${release_staging}/README.txt DESTINATION .)
file(GLOB release_examples CONFIGURE_DEPENDS ${release}/bench/*)
foreach(example IN LISTS release_examples)
  get_filename_component(name ${example} NAME)
  configure_file(${example} ${release_staging}/bench/${name} @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${release_staging}/bench/${name} DESTINATION Bench)
endforeach()

# Last: strip the binaries as installed, then list every file's checksum.
install(CODE "set(STRIP \"${CMAKE_STRIP}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/finish_release.cmake)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME turboprop-gauges)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME turboprop-gauges-${PROJECT_VERSION}-win32)
# The zip unpacks to Panel/, Bench/ and the texts: Windows' "Extract All"
# already makes a folder named after the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
include(CPack)
