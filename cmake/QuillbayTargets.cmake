# Helpers that keep each subsystem's CMakeLists short: sources are picked up
# by folder, so adding a file needs no edit here.

# Headers nearly every file includes, compiled once per target: on a
# two-core machine this halves the build.
set(QB_PCH_HEADERS <algorithm> <array> <functional> <map> <memory> <string> <string_view> <vector>
    <QColor> <QImage> <QPainter> <QString> <QStringList>)
set(QB_PCH_WIDGET_HEADERS <QWidget> <QDialog> <QLabel> <QPushButton> <QApplication>)
set(QB_PCH_TEST_HEADERS <gtest/gtest.h>)

# qb_subsystem_library(<target> DIR <folder> [WIDGETS] LINKS <libs...>)
# Builds every .cpp directly in <folder> (not its sub-folders) into a static
# library. A folder with no sources yet gives an interface library so that
# dependents can link it from the start.
function(qb_subsystem_library target)
  cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    # A header added later must make moc run again in an existing build tree.
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    target_precompile_headers(${target} PRIVATE ${QB_PCH_HEADERS})
    if(ARG_DIR MATCHES "/widgets$")
      target_precompile_headers(${target} PRIVATE ${QB_PCH_WIDGET_HEADERS})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# qb_test_suite(<target> DIR <folder> [WIDGETS] LINKS <libs...>)
# One GoogleTest executable for every *_test.cpp in <folder>; each test case
# is registered with CTest. WIDGETS runs them under a QApplication.
function(qb_test_suite target)
  cmake_parse_arguments(ARG "WIDGETS" "DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE qb_test_main_widgets ${ARG_LINKS})
  else()
    target_link_libraries(${target} PRIVATE qb_test_main ${ARG_LINKS})
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests are many files over the same heavy headers; they need no deep
  # optimisation, and the build on a two-core machine must stay short.
  target_precompile_headers(${target} PRIVATE ${QB_PCH_HEADERS} ${QB_PCH_TEST_HEADERS})
  if(ARG_WIDGETS)
    target_precompile_headers(${target} PRIVATE ${QB_PCH_WIDGET_HEADERS})
  endif()
  target_compile_options(${target} PRIVATE -O1)
  # Listed when ctest starts: the catalogue's tests follow the games of data/
  # without a new build of the test program.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
