# How the many small units of the libraries and of the test programs are
# compiled. Most of what such a unit costs is the headers it shares with its
# neighbours (the toolkit, the shell, the standard library, GoogleTest) and
# the code that those headers' templates and inline functions make in every
# unit, with its debugging information; its own code is small. Two things
# share that cost:
#
# - Batches (MORVANE_UNITY): CMake's unity build in batch mode. The units of
#   the libraries (their own units and their pages), of the security
#   libraries and of the test programs are compiled MORVANE_UNITY_BATCH at a
#   time, each batch one unit that CMake writes (unity_N_cxx.cxx) and that
#   includes its units in the order of the target's sources. The code that
#   the shared headers make is made once a batch, so a larger batch costs
#   less a unit. The units of a target therefore share one translation unit:
#   no two of them may declare the same name in an anonymous namespace or at
#   file scope, nor open a namespace with `using namespace` at file scope
#   (what several units share goes into a header). A unit that must be
#   compiled on its own says so with the source property
#   SKIP_UNITY_BUILD_INCLUSION, with the reason beside it; the units the
#   build makes are always compiled on their own. -DMORVANE_UNITY=OFF
#   compiles every unit on its own.
# - Precompiled headers (MORVANE_PCH): the test programs share the
#   precompiled standard library and GoogleTest, the program's test programs
#   the toolkit and the shell as well, each set compiled once for all of them.
#
# Both work with the compiler cache: the batch units include their units by
# absolute path, which the cache hashes as a path relative to the source root
# (CCACHE_BASEDIR, set with the launcher in the root CMakeLists.txt), so that
# clones in other folders share it; the units that use the precompiled
# headers are hashed as ccache asks (sloppiness pch_defines,time_macros;
# -fpch-preprocess); the precompiled headers themselves are made uncached.
# scripts/build-cost prints what a cold build costs.

option(MORVANE_UNITY "Compile the units of the libraries and the test programs in batches" ON)
option(MORVANE_PCH "Precompiled headers for the test programs" ON)
set(MORVANE_UNITY_BATCH 32 CACHE STRING "Units per batch (MORVANE_UNITY)")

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

# morvane_unity(<target>)
# Compiles the units of <target> in batches when MORVANE_UNITY is on (CMake's
# UNITY_BUILD in BATCH mode). The libraries' own units, their pages
# (morvane_add_pages), the security libraries (morvane_security_library) and
# the test programs (morvane_add_tests) are built so.
function(morvane_unity target)
  if(NOT MORVANE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${MORVANE_UNITY_BATCH})
  # GCC takes a unit included in a batch for a header, and would warn of a
  # test class derived from a fixture of the unit's anonymous namespace as it
  # would in a header.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _morvane_unity_alone [[${target}]])")
endfunction()

# At the end of the target's folder: the units the build makes (the pages'
# registration, embedded resources and tables) are compiled on their own, so
# that no batch waits for a generator or is rebuilt when one runs.
function(_morvane_unity_alone target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(FIND "${path}" "${PROJECT_BINARY_DIR}/" made)
    if(made EQUAL 0)
      set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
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
