# The layer check (scripts/check-layers): the include lines of the tree and
# the link graph of this build against the tables at the top of the script.
#
# The link graph: at the end of the configure, every target of the build is
# written with what it links (LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, as
# written; imported targets with their INTERFACE_LINK_LIBRARIES and files)
# and, for the project's own, whether it is a test (the target property
# MORVANE_TEST_TARGET, cmake/Morvane.cmake) to morvane-layers/links.json in
# the build folder. (CMake's file API answers a query written during a
# configure only at the next one, and its codemodel does not tell what a
# static library links; this graph is there from the first configure and
# holds every edge.)

function(_morvane_layers_json out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(_morvane_layers_folders dir out)
  set(all ${dir})
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _morvane_layers_folders(${sub} more)
    list(APPEND all ${more})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The name a link item stands for when it is an alias target, else nothing.
function(_morvane_layers_alias item out)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" name "${item}")
  if(name MATCHES "^[A-Za-z0-9_.+:-]+$" AND TARGET ${name})
    get_property(aliased TARGET ${name} PROPERTY ALIASED_TARGET)
    if(aliased)
      set(${out} "${name}=${aliased}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(_morvane_layers_write_graph)
  _morvane_layers_folders(${CMAKE_SOURCE_DIR} folders)
  set(targets "")
  set(aliases "")
  foreach(folder IN LISTS folders)
    get_property(built DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(imported DIRECTORY ${folder} PROPERTY IMPORTED_TARGETS)
    foreach(target IN LISTS built imported)
      set(links "")
      set(entry "")
      if(NOT TARGET ${target})
        # An imported target of a folder below: out of reach from here; it
        # goes by its name.
        set(type UNKNOWN)
        set(is_imported true)
      else()
        get_property(type TARGET ${target} PROPERTY TYPE)
        get_property(is_imported TARGET ${target} PROPERTY IMPORTED)
        if(type STREQUAL "UTILITY")
          continue()
        endif()
        get_property(interface TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES)
        if(is_imported)
          set(is_imported true)
          list(APPEND links ${interface})
          if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_property(configs TARGET ${target} PROPERTY IMPORTED_CONFIGURATIONS)
            foreach(suffix "" ${configs})
              if(suffix)
                string(TOUPPER "_${suffix}" suffix)
              endif()
              get_property(location TARGET ${target} PROPERTY IMPORTED_LOCATION${suffix})
              list(APPEND links ${location})
            endforeach()
          endif()
        else()
          set(is_imported false)
          get_property(direct TARGET ${target} PROPERTY LINK_LIBRARIES)
          get_property(source TARGET ${target} PROPERTY SOURCE_DIR)
          file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
          list(APPEND links ${direct} ${interface})
          _morvane_layers_json(json_source "${source}")
          get_property(test TARGET ${target} PROPERTY MORVANE_TEST_TARGET)
          if(test)
            set(test true)
          else()
            set(test false)
          endif()
          set(entry ", \"source\": ${json_source}, \"test\": ${test}")
        endif()
      endif()
      list(REMOVE_DUPLICATES links)
      set(json_links "")
      foreach(item IN LISTS links)
        _morvane_layers_json(json_item "${item}")
        list(APPEND json_links "${json_item}")
        _morvane_layers_alias("${item}" alias)
        if(alias)
          list(APPEND aliases "${alias}")
        endif()
      endforeach()
      list(JOIN json_links ", " json_links)
      _morvane_layers_json(json_name "${target}")
      list(APPEND targets "    {\"name\": ${json_name}, \"type\": \"${type}\", \"imported\": ${is_imported}${entry}, \"links\": [${json_links}]}")
    endforeach()
  endforeach()

  list(REMOVE_DUPLICATES aliases)
  set(json_aliases "")
  foreach(alias IN LISTS aliases)
    string(REPLACE "=" ";" pair "${alias}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    _morvane_layers_json(from "${from}")
    _morvane_layers_json(to "${to}")
    list(APPEND json_aliases "${from}: ${to}")
  endforeach()
  list(JOIN json_aliases ", " json_aliases)
  list(JOIN targets ",\n" targets)
  file(WRITE ${CMAKE_BINARY_DIR}/morvane-layers/links.json
       "{\n  \"targets\": [\n${targets}\n  ],\n  \"aliases\": {${json_aliases}}\n}\n")
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _morvane_layers_write_graph)

if(MORVANE_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME check_layers
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers
                   --root ${CMAKE_SOURCE_DIR} --build ${CMAKE_BINARY_DIR})
  add_test(NAME check_layers_tests
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/tests/test_check_layers.py)
  # Every field id with a name in a fields.h is written by that name
  # (scripts/check-field-names).
  add_test(NAME check_field_names
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-field-names --root ${CMAKE_SOURCE_DIR})
  add_test(NAME check_field_names_tests
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/tests/test_check_field_names.py)
  set_tests_properties(check_layers check_layers_tests check_field_names check_field_names_tests
                       PROPERTIES LABELS layers TIMEOUT 600)
endif()
