# Run by ctest (see qb_add_grouped_tests in QuillbayTargets.cmake): lists the
# tests of one GoogleTest program and writes a ctest file that runs them one
# test suite to a process. A process of its own for each test cost more than
# most tests themselves (the loader, Qt's start, the fonts), and the suites'
# tests follow one another in one process as they do in the program.
# Tests over a group of the catalogue's games ("Catalogue/...") are long:
# each keeps a process of its own, so that they spread over the cores.

function(qb_discover_grouped_tests executable ctest_file list_variable)
  get_filename_component(directory "${ctest_file}" DIRECTORY)
  execute_process(
    COMMAND "${executable}" --gtest_list_tests
    WORKING_DIRECTORY "${directory}"
    TIMEOUT 60
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Cannot list the tests of ${executable} (${result}):\n${output}${errors}")
  endif()
  # Only names are kept: what follows "#" (a parameter's value) may hold any
  # character, a semicolon too, which would split the list of lines.
  string(REPLACE ";" "," output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(script "")
  set(names "")
  set(suite "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^ ")
      string(REGEX REPLACE "\\.$" "" suite "${line}")
      if(NOT suite MATCHES "^Catalogue/")
        list(APPEND names "${suite}")
        string(APPEND script "add_test([==[${suite}]==] \"${executable}\" [==[--gtest_filter=${suite}.*]==])\n")
      endif()
    elseif(suite MATCHES "^Catalogue/")
      string(STRIP "${line}" test)
      list(APPEND names "${suite}.${test}")
      string(APPEND script
             "add_test([==[${suite}.${test}]==] \"${executable}\" [==[--gtest_filter=${suite}.${test}]==])\n")
    endif()
  endforeach()
  foreach(name IN LISTS names)
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endforeach()
  string(APPEND script "set(${list_variable} [==[${names}]==])\n")
  file(WRITE "${ctest_file}" "${script}")
endfunction()
