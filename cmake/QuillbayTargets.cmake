# Helpers that keep each subsystem's CMakeLists short: sources are picked up
# by folder, so adding a file needs no edit here.

# Headers nearly every file includes, precompiled: on a two-core machine this
# halves the build.
set(QB_PCH_CORE_HEADERS <algorithm> <array> <functional> <map> <memory> <string> <string_view> <vector>
    <QString> <QStringList>)
set(QB_PCH_HEADERS ${QB_PCH_CORE_HEADERS} <QColor> <QImage> <QPainter>)
set(QB_PCH_WIDGET_HEADERS <QWidget> <QDialog> <QLabel> <QPushButton> <QApplication>)
set(QB_PCH_TEST_HEADERS <gtest/gtest.h>)

# qb_use_shared_pch(<target> <kind>)
# Every target of one kind reuses one precompiled header, built once by a
# small holder library of that kind. One per target cost 100-170 MB of disk
# each (over 4 GB for a build, enough to fill a nearly full disk) and a
# compile each. The holder links only the Qt module its headers need: a
# macro it defined that a user of the header did not would make the header
# unusable, while a user's own extra macros do no harm.
#   core     headless libraries        gui      libraries that draw
#   widgets  libraries with windows    test_*   the same for test suites
function(qb_use_shared_pch target kind)
  set(holder qb_pch_${kind})
  if(NOT TARGET ${holder})
    set(headers_core ${QB_PCH_CORE_HEADERS})
    set(links_core Qt6::Core)
    set(headers_gui ${QB_PCH_HEADERS})
    set(links_gui Qt6::Gui)
    set(headers_widgets ${QB_PCH_HEADERS} ${QB_PCH_WIDGET_HEADERS})
    set(links_widgets Qt6::Widgets)
    set(base ${kind})
    set(options)
    if(kind MATCHES "^test_(.*)$")
      set(base ${CMAKE_MATCH_1})
      # Tests are compiled without optimisation (see qb_test_suite); the
      # holder matches, or GCC would refuse the header.
      set(options -O0)
    endif()
    if(NOT DEFINED headers_${base})
      message(FATAL_ERROR "qb_use_shared_pch: no kind '${kind}'")
    endif()
    set(source ${CMAKE_BINARY_DIR}/shared_pch/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled header that every ${kind} target reuses.\n")
    add_library(${holder} STATIC ${source})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${holder} PRIVATE ${links_${base}})
    target_compile_options(${holder} PRIVATE ${options})
    if(NOT base STREQUAL kind)
      target_link_libraries(${holder} PRIVATE GTest::gtest)
      target_precompile_headers(${holder} PRIVATE ${headers_${base}} ${QB_PCH_TEST_HEADERS})
    else()
      target_precompile_headers(${holder} PRIVATE ${headers_${base}})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# qb_moc(<target>)
# Runs Qt's moc over a target whose headers declare QObject classes. What moc
# writes is not the project's own code: a warning in it stays a warning even
# when QB_WERROR makes the project's own warnings errors.
function(qb_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(QB_WERROR)
    get_target_property(dir ${target} BINARY_DIR)
    set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES COMPILE_OPTIONS -Wno-error)
  endif()
endfunction()

# qb_batch_build(<target>)
# Compiles a target's files in batches (a unity build): a batch parses the
# project's and Qt's headers and instantiates their templates once instead of
# once a file, which is most of what a file of this tree costs. So a file's
# own helpers must have names no other file of its folder uses. A file left
# out of the batches says why next to its SKIP_UNITY_BUILD_INCLUSION.
function(qb_batch_build target)
  if(NOT QB_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${QB_UNITY_BATCH_SIZE})
  # A file's types in its anonymous namespace, once the file is included in
  # its batch, make GCC warn as if they were in a header; they are no more
  # shared than before.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# qb_subsystem_library(<target> DIR <folder> [HEADLESS] [ONLY <files...>]
#                      [EXCEPT <files...>] LINKS <libs...>)
# Builds every .cpp directly in <folder> (not its sub-folders) into a static
# library; ONLY takes just the named files, EXCEPT leaves the named ones out
# (so that a folder's sources that need Qt GUI form a library apart).
# HEADLESS libraries see no Qt GUI header, not even through the precompiled
# ones. A folder with no sources yet gives an interface library so that
# dependents can link it from the start.
function(qb_subsystem_library target)
  cmake_parse_arguments(ARG "HEADLESS" "DIR" "LINKS;ONLY;EXCEPT" ${ARGN})
  if(ARG_ONLY)
    list(TRANSFORM ARG_ONLY PREPEND ${ARG_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  endif()
  foreach(file IN LISTS ARG_EXCEPT)
    list(REMOVE_ITEM sources ${ARG_DIR}/${file})
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    # A header added later must make moc run again in an existing build tree.
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    qb_batch_build(${target})
    if(ARG_HEADLESS)
      qb_use_shared_pch(${target} core)
    elseif(ARG_DIR MATCHES "/widgets$")
      qb_use_shared_pch(${target} widgets)
      qb_moc(${target})
    else()
      qb_use_shared_pch(${target} gui)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# qb_test_suite(<target> DIR <folder> [WIDGETS | HEADLESS] LINKS <libs...>)
# One GoogleTest executable for every *_test.cpp in <folder>; each test case
# is registered with CTest. WIDGETS runs them under a QApplication, HEADLESS
# under a QCoreApplication without Qt GUI, the others under a QGuiApplication.
function(qb_test_suite target)
  cmake_parse_arguments(ARG "WIDGETS;HEADLESS" "DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  set_property(GLOBAL APPEND PROPERTY QB_TEST_SUITES ${target})
  if(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE qb_test_main_widgets ${ARG_LINKS})
  elseif(ARG_HEADLESS)
    target_link_libraries(${target} PRIVATE qb_test_main_headless ${ARG_LINKS})
  else()
    target_link_libraries(${target} PRIVATE qb_test_main ${ARG_LINKS})
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests are many files over the same heavy headers, and what they run is
  # mostly the optimised libraries: unoptimised, the suites compile in two
  # thirds of the time at -O1 and run no slower on two cores.
  target_compile_options(${target} PRIVATE -O0)
  # Compiled in batches of files, a suite parses the project's headers and
  # instantiates GoogleTest's and Qt's templates once per batch instead of
  # once per file. The batches are small enough that two cores share the
  # work evenly and a change rebuilds a few files, not a whole suite. So a
  # file's own helpers must have names no other file of its folder uses.
  # A test file's fixtures live in its anonymous namespace, like a library
  # file's helpers (see qb_batch_build).
  qb_batch_build(${target})
  if(ARG_HEADLESS)
    qb_use_shared_pch(${target} test_core)
  elseif(ARG_WIDGETS)
    qb_use_shared_pch(${target} test_widgets)
  else()
    qb_use_shared_pch(${target} test_gui)
  endif()
  qb_add_grouped_tests(${target})
endfunction()

# qb_add_grouped_tests(<target>)
# Registers a GoogleTest program's tests with CTest, one test suite to a
# process (see cmake/GroupedTestsDiscover.cmake). They are listed when ctest
# starts, and again once the program is newer than the list: the catalogue's
# tests follow the games of data/ without a new build of the test program.
# The list of ctest names is left in <target>_TESTS.
function(qb_add_grouped_tests target)
  set(executable "$<TARGET_FILE:${target}>")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_grouped_tests.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_grouped_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"${executable}\")
  if(NOT EXISTS \"${ctest_file}\" OR NOT \"${ctest_file}\" IS_NEWER_THAN \"${executable}\" OR
     NOT \"${ctest_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/GroupedTestsDiscover.cmake\")
    qb_discover_grouped_tests(\"${executable}\" \"${ctest_file}\" ${target}_TESTS)
  endif()
  include(\"${ctest_file}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
