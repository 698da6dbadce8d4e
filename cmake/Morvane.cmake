# Helpers shared by every folder of the build.

# morvane_test_compile_options(<target>)
# A test program's own code is compiled without optimisation and with line
# tables only: the test macros make its units the slowest of the build to
# optimise, while the time its tests spend is the libraries', which keep the
# build type's flags. A Debug build keeps its full debugging information.
function(morvane_test_compile_options target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0;-g1>")
endfunction()

# morvane_test_targets(<targets...>)
# Marks targets as tests (the target property MORVANE_TEST_TARGET): test
# programs, and the test drivers, fixtures, test resources and test builds
# that only tests link. The layer check (scripts/check-layers) knows test
# targets by this mark alone: no shipped target may link one. The programs of
# morvane_add_tests and the targets of the fuzz/ folders are marked already.
function(morvane_test_targets)
  set_target_properties(${ARGN} PROPERTIES MORVANE_TEST_TARGET TRUE)
endfunction()

# morvane_add_tests(<target> [DISPLAY] LABEL <label> SOURCES <files...>
#                   LIBS <libs...> [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value...>])
# A GoogleTest executable of a library, labelled by the library, with a time
# limit (TIMEOUT, 600 seconds unless given), so that a test that hangs fails
# instead of holding the run. Without DISPLAY every test case becomes a CTest
# test. With DISPLAY the executable needs a display and brings its own main:
# it runs whole, in ENVIRONMENT, under xvfb-run (a screen of its own) when
# that is installed, else on $DISPLAY; with xvfb-run it runs a second time
# under a window manager (<target>_wm). It exits with 77 when no display
# opens, which counts as skipped.
function(morvane_add_tests target)
  if(NOT MORVANE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "DISPLAY" "LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  morvane_unity(${target})
  morvane_test_targets(${target})
  morvane_test_compile_options(${target})
  morvane_test_pch(${target})
  if(NOT ARG_DISPLAY)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target}
      PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
      DISCOVERY_TIMEOUT 60)
    return()
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest)
  find_program(MORVANE_XVFB_RUN xvfb-run)
  set(tests ${target})
  if(MORVANE_XVFB_RUN)
    set(xvfb ${MORVANE_XVFB_RUN} -a -s "-screen 0 1280x1024x24")
    add_test(NAME ${target} COMMAND ${xvfb} $<TARGET_FILE:${target}>)
    add_test(NAME ${target}_wm
             COMMAND ${xvfb} ${PROJECT_SOURCE_DIR}/scripts/with-window-manager $<TARGET_FILE:${target}>)
    list(APPEND tests ${target}_wm)
  else()
    add_test(NAME ${target} COMMAND $<TARGET_FILE:${target}>)
  endif()
  # (Under LeakSanitizer: fontconfig, which the display's fonts use, keeps its
  # caches for the life of the process.)
  set_tests_properties(${tests} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT} SKIP_RETURN_CODE 77
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/platform/vcl/fltk/testing/lsan.supp;${ARG_ENVIRONMENT}")
endfunction()

# morvane_security_library(<name> SOURCES <files...>)
# A shared library of the security family: hidden visibility, so that only
# what is marked for export leaves the library.
function(morvane_security_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  morvane_unity(${name})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# morvane_add_fuzz_folder()
# The folder's fuzz/ subfolder of libFuzzer targets when MORVANE_FUZZ is on,
# each target marked as a test. libFuzzer comes with clang: another compiler
# leaves them out with a warning.
function(morvane_add_fuzz_folder)
  if(NOT MORVANE_FUZZ)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_subdirectory(fuzz)
    get_property(targets DIRECTORY fuzz PROPERTY BUILDSYSTEM_TARGETS)
    if(targets)
      morvane_test_targets(${targets})
    endif()
  else()
    message(WARNING "MORVANE_FUZZ needs clang (configure with CC=clang CXX=clang++); the fuzz targets are left out")
  endif()
endfunction()
