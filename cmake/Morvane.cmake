# Helpers shared by every folder of the build.

# morvane_add_tests(<target> LABEL <label> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable per library; every test case becomes a CTest
# test carrying the library's label.
function(morvane_add_tests target)
  if(NOT MORVANE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    PROPERTIES LABELS "${ARG_LABEL}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# morvane_security_library(<name> SOURCES <files...>)
# A shared library of the security family: hidden visibility, so that only
# what is marked for export leaves the library.
function(morvane_security_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
