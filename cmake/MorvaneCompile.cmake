# How the many small units of the libraries and of the test programs are
# compiled. Most of what such a unit costs is the headers it shares with its
# neighbours (the toolkit, the shell, the standard library, GoogleTest) and
# the code that those headers' templates and inline functions make in every
# unit, with its debugging information; its own code is small. Two things
# share that cost:
#
# - Batches (MORVANE_UNITY): the units of the libraries (their own units and
#   their pages) and of the test programs are compiled in batches, each batch
#   one unit that includes its units (scripts/unity-batches chooses them so
#   that no unit's own names meet another's). The units stay as they are, one
#   page or one set of tests each. The code that the shared headers make is
#   made once a batch, so a larger batch costs less a unit: a batch of 32
#   pages costs about half of four batches of 8.
# - Precompiled headers (MORVANE_PCH): the test programs share the
#   precompiled standard library and GoogleTest, the program's test programs
#   the toolkit and the shell as well, each set compiled once for all of them.
#
# Both work with the compiler cache: the batch units include their units by
# their path from the source root, and the units that use the precompiled
# headers are hashed as ccache asks (sloppiness pch_defines,time_macros;
# -fpch-preprocess); the precompiled headers themselves are made uncached.
# scripts/build-cost prints what a cold build costs.

option(MORVANE_UNITY "Compile the units of the libraries and the test programs in batches" ON)
option(MORVANE_PCH "Precompiled headers for the test programs" ON)
set(MORVANE_UNITY_BATCH 32 CACHE STRING "Units per batch (MORVANE_UNITY)")

if(MORVANE_UNITY)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(WARNING "MORVANE_UNITY needs python3 (scripts/unity-batches); the units are compiled one by one")
    set(MORVANE_UNITY OFF)
  elseif(NOT MORVANE_PYTHON_FOR STREQUAL Python3_EXECUTABLE)
    # The interpreter itself, not a launcher in front of it (a version
    # manager's shim can take seconds to start, and the script runs once a
    # folder and once a changed batch).
    execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
                    OUTPUT_VARIABLE python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT EXISTS "${python}")
      set(python ${Python3_EXECUTABLE})
    endif()
    set(MORVANE_PYTHON ${python} CACHE INTERNAL "The interpreter of scripts/unity-batches")
    set(MORVANE_PYTHON_FOR ${Python3_EXECUTABLE} CACHE INTERNAL "The interpreter MORVANE_PYTHON was found for")
  endif()
endif()

# The headers that every test program's units share.
set(MORVANE_PCH_TEST_HEADERS
  <algorithm> <array> <cstdint> <cstdlib> <cstring> <filesystem> <fstream> <functional> <map>
  <memory> <set> <sstream> <string> <string_view> <utility> <vector>
  <gtest/gtest.h>)
# And those that the program's test programs add: the toolkit, the engine's
# store and the shell (the folders below, which may include them).
set(MORVANE_PCH_PROGRAM_TEST_HEADERS
  ${MORVANE_PCH_TEST_HEADERS}
  [["platform/vcl/vcl.h"]] [["program/engine/fieldstore.h"]] [["program/engine/worksheets.h"]]
  [["program/shell/shell.h"]])
set(MORVANE_PCH_PROGRAM_TEST_FOLDERS
  program/shell program/items program/capitalgains program/familybenefit program/validation/pages program/app)

# morvane_batches(<target> <units...>)
# Adds the units to <target>: in batches when MORVANE_UNITY is on, each batch
# a generated unit that includes its units (which are then not compiled on
# their own); a unit that fits no batch, or that is not a C++ unit of the
# source tree, is compiled on its own. Before a batch is compiled, the build
# checks that its units (changed since the configure, perhaps) still hold
# together; when they do not, it fails and configures again at the next
# build, which makes new batches. A unit with compile settings of its own
# (source properties) is compiled on its own. The libraries' own units, their
# pages (morvane_add_pages), the security libraries (morvane_security_library)
# and the test programs (morvane_add_tests, morvane_add_display_tests) are
# built so.
function(morvane_batches library)
  set(units "")
  foreach(unit IN LISTS ARGN)
    get_filename_component(unit ${unit} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(FIND "${unit}" "${PROJECT_SOURCE_DIR}/" at)
    # (A unit the build makes, even in a build folder inside the source
    # tree, is compiled on its own: it does not exist yet when the batches
    # are made, and they must come out the same at every configure.)
    string(FIND "${unit}" "${PROJECT_BINARY_DIR}/" made)
    if(MORVANE_UNITY AND unit MATCHES "\\.cpp$" AND at EQUAL 0 AND NOT made EQUAL 0)
      list(APPEND units ${unit})
    else()
      target_sources(${library} PRIVATE ${unit})
    endif()
  endforeach()
  if(NOT units)
    return()
  endif()
  # The batches of a folder's targets are made at the end of the folder, all
  # in one run of the script.
  get_property(requests DIRECTORY PROPERTY MORVANE_BATCH_REQUESTS)
  if(NOT requests)
    cmake_language(DEFER CALL _morvane_batches_make)
  endif()
  string(JOIN " " request ${library} ${units})
  set_property(DIRECTORY APPEND PROPERTY MORVANE_BATCH_REQUESTS "${request}")
endfunction()

function(_morvane_batches_make)
  get_property(requests DIRECTORY PROPERTY MORVANE_BATCH_REQUESTS)
  string(JOIN "\n" text ${requests})
  set(request_file ${CMAKE_CURRENT_BINARY_DIR}/morvane-batches.txt)
  file(WRITE ${request_file} "${text}\n")
  set(script ${PROJECT_SOURCE_DIR}/scripts/unity-batches)
  execute_process(
    COMMAND ${MORVANE_PYTHON} ${script} --size ${MORVANE_UNITY_BATCH} --root ${PROJECT_SOURCE_DIR} --requests ${request_file}
    OUTPUT_VARIABLE lines RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "morvane_batches: scripts/unity-batches failed for ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  string(REPLACE "\n" ";" lines "${lines}")
  set(keys "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^ ]+) ([0-9]+) (.+)$")
      continue()
    endif()
    set(library ${CMAKE_MATCH_1})
    set(key ${library}/batch${CMAKE_MATCH_2})
    if(CMAKE_MATCH_2 EQUAL 0)
      set(key ${library}/alone)
    endif()
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(units_${key} "")
    endif()
    list(APPEND units_${key} ${CMAKE_MATCH_3})
  endforeach()
  set(batches "")
  foreach(key IN LISTS keys)
    string(REGEX REPLACE "/.*" "" library ${key})
    # A unit with compile settings of its own is compiled on its own, with
    # them.
    set(own "")
    foreach(unit IN LISTS units_${key})
      foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(value ${unit} ${property})
        if(value)
          list(APPEND own ${unit})
          break()
        endif()
      endforeach()
    endforeach()
    target_sources(${library} PRIVATE ${units_${key}})
    if(own)
      list(REMOVE_ITEM units_${key} ${own})
    endif()
    list(LENGTH units_${key} count)
    if(key MATCHES "/alone$" OR count LESS 2)
      continue()
    endif()
    # The units of a batch are included from the source root. (GCC takes an
    # included unit for a header, and would warn of a test class derived from
    # a fixture of the unit's anonymous namespace as it would in a header.)
    target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${library} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    set_source_files_properties(${units_${key}} PROPERTIES HEADER_FILE_ONLY ON)
    set(text_${key} "// Generated from scripts/unity-batches; do not edit.\n")
    foreach(unit IN LISTS units_${key})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${unit})
      string(APPEND text_${key} "#include \"${relative}\"\n")
    endforeach()
    list(APPEND batches ${key})
  endforeach()
  foreach(key IN LISTS batches)
    string(REGEX REPLACE "/.*" "" library ${key})
    string(REGEX REPLACE ".*/" "" name ${key})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${library}_batches/${name}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "${text_${key}}" @ONLY)
    # The check's stamp; a failed check touches <stamp>.stale, on which the
    # configure depends.
    string(REGEX REPLACE "\\.cpp$" ".checked" stamp ${out})
    if(NOT EXISTS ${stamp}.stale)
      file(WRITE ${stamp}.stale "")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stamp}.stale)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${MORVANE_PYTHON} ${script} --check ${stamp} --root ${PROJECT_SOURCE_DIR} ${out}
      DEPENDS ${script} ${out} ${units_${key}}
      COMMENT "Checking the units of ${key}"
      VERBATIM)
    set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS ${stamp})
    target_sources(${library} PRIVATE ${out} ${stamp})
  endforeach()
endfunction()

# The host of a set of precompiled headers: an empty test program compiled
# with the flags of the test programs, whose headers the others reuse.
function(_morvane_pch_host host)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  set(main ${CMAKE_BINARY_DIR}/morvane-pch/${host}.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${host} ${main})
  set_target_properties(${host} PROPERTIES MORVANE_TEST_TARGET TRUE)
  morvane_test_compile_options(${host})
  target_link_libraries(${host} PRIVATE ${ARG_LIBS} GTest::gtest)
  target_precompile_headers(${host} PRIVATE ${ARG_HEADERS})
  target_compile_options(${host} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  # The headers themselves are compiled without the cache: it has been seen to
  # hand back a precompiled header made from an earlier state of a header it
  # includes. The units that use them are cached as before (the cache hashes
  # the precompiled header they include).
  set_target_properties(${host} PROPERTIES CXX_COMPILER_LAUNCHER "" C_COMPILER_LAUNCHER "")
endfunction()

# morvane_test_pch(<target>)
# The test program <target> reuses the precompiled headers of the test
# programs: those of the program's test programs when it is made in one of
# MORVANE_PCH_PROGRAM_TEST_FOLDERS, else the standard library and GoogleTest.
function(morvane_test_pch target)
  if(NOT MORVANE_PCH)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(host morvane_pch_tests)
  foreach(prefix IN LISTS MORVANE_PCH_PROGRAM_TEST_FOLDERS)
    if(folder STREQUAL prefix OR folder MATCHES "^${prefix}/")
      set(host morvane_pch_program_tests)
    endif()
  endforeach()
  if(NOT TARGET ${host})
    if(host STREQUAL morvane_pch_program_tests)
      _morvane_pch_host(${host} HEADERS ${MORVANE_PCH_PROGRAM_TEST_HEADERS} LIBS morvane_shell)
    else()
      _morvane_pch_host(${host} HEADERS ${MORVANE_PCH_TEST_HEADERS})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endfunction()
