# vcl_add_resources(<target> TYPE <type> FUNCTION <function> FILES <files...>)
#
# Compiles resource files into the program. Each file becomes a resource of
# the given type ("FORM", "SCRIPT", "BITMAP" ...) named after the file without
# its folder and extension (TMainForm.dfm -> "TMainForm"); the bytes are taken
# as they are. The generated source defines
#     void <function>();
# which registers them all (calling it again does nothing). Call it once
# before the resources are needed (at the start of main, in a test's set-up).
# When <target> exists the source is added to it; otherwise a static library
# of that name is made, linked with vcl.
set(VCL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_resources.cmake)

function(vcl_add_resources target)
  cmake_parse_arguments(ARG "" "TYPE;FUNCTION" "FILES" ${ARGN})
  if(NOT ARG_TYPE OR NOT ARG_FUNCTION OR NOT ARG_FILES)
    message(FATAL_ERROR "vcl_add_resources: TYPE, FUNCTION and FILES are required")
  endif()
  set(inputs "")
  foreach(f IN LISTS ARG_FILES)
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND inputs ${abs})
  endforeach()
  string(REPLACE ";" "|" joined "${inputs}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${ARG_FUNCTION}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${out} -DTYPE=${ARG_TYPE} -DFUNCTION=${ARG_FUNCTION}
            "-DFILES=${joined}" -P ${VCL_EMBED_SCRIPT}
    DEPENDS ${inputs} ${VCL_EMBED_SCRIPT}
    COMMENT "Embedding ${ARG_TYPE} resources for ${target}"
    VERBATIM)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${out})
  else()
    add_library(${target} STATIC ${out})
    target_link_libraries(${target} PUBLIC vcl)
  endif()
endfunction()
