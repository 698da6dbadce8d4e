# Pages generated from their form resources (tools/pagegen).

include(${CMAKE_CURRENT_LIST_DIR}/../platform/vcl/cmake/VclResources.cmake)

# morvane_add_pages(<library> FOLDER <folder> FUNCTION <RegisterFn> BASE <class> BASE_HEADER <header>
#                   [HEADERS <headers...>] [CALL <functions...>])
# The pages of <folder> (relative to the current source folder): its form
# resources <folder>/forms/TXxx.dfm and its units <folder>/*.cpp. The units
# (in batches: morvane_unity, cmake/MorvaneCompile.cmake) and the
# resources (registered by <RegisterFn>Forms) go into <library>;
# morvane_pagegen writes the header of each form class, included as
# "<folder from the project root>/forms/TXxx.h", and the unit defining
# void <RegisterFn>(), which calls <RegisterFn>Forms, then each CALL function,
# then registers every page class by name. Headers are root-relative.
function(morvane_add_pages library)
  cmake_parse_arguments(ARG "" "FOLDER;FUNCTION;BASE;BASE_HEADER" "HEADERS;CALL" ${ARGN})
  if(NOT ARG_FOLDER OR NOT ARG_FUNCTION OR NOT ARG_BASE OR NOT ARG_BASE_HEADER)
    message(FATAL_ERROR "morvane_add_pages: FOLDER, FUNCTION, BASE and BASE_HEADER are required")
  endif()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  file(GLOB forms CONFIGURE_DEPENDS ${folder}/forms/*.dfm)
  file(GLOB units CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT forms)
    message(FATAL_ERROR "morvane_add_pages: no form resources in ${folder}/forms")
  endif()
  list(SORT forms)
  list(SORT units)

  target_sources(${library} PRIVATE ${units})
  morvane_unity(${library})
  vcl_add_resources(${library} TYPE FORM FUNCTION ${ARG_FUNCTION}Forms FILES ${forms})

  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}_include)
  set(registration ${CMAKE_CURRENT_BINARY_DIR}/${library}_${ARG_FUNCTION}.cpp)
  set(headers "")
  foreach(form IN LISTS forms)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${form})
    string(REGEX REPLACE "\\.dfm$" ".h" relative ${relative})
    list(APPEND headers ${include_root}/${relative})
  endforeach()
  set(options --call ${ARG_FUNCTION}Forms)
  foreach(fn IN LISTS ARG_CALL)
    list(APPEND options --call ${fn})
  endforeach()
  foreach(header IN LISTS ARG_HEADERS)
    list(APPEND options --header ${header})
  endforeach()

  # The generator rewrites only the files whose content changed. The
  # registration unit comes first: the Makefile generator touches the other
  # outputs whenever they are older than the first one, and this one changes
  # only when pages come or go.
  add_custom_command(
    OUTPUT ${registration} ${headers}
    COMMAND morvane_pagegen --source-root ${PROJECT_SOURCE_DIR} --out ${include_root}
            --registration ${registration} --function ${ARG_FUNCTION} ${options}
            --base ${ARG_BASE} --base-header ${ARG_BASE_HEADER} --forms ${forms} --units ${units}
    DEPENDS morvane_pagegen ${forms} ${units}
    COMMENT "Generating the page classes of ${ARG_FOLDER} for ${library}"
    VERBATIM)
  target_sources(${library} PRIVATE ${registration})
  target_include_directories(${library} PUBLIC ${include_root})
endfunction()
