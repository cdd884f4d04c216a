# The layering check: every #include "folder/File.h" of a library's sources
# must reach its own layer or one it may include (cmake/Layers.cmake), and
# every source folder of the game and the engine must be in some layer.
#
#   cmake -DODLET_SOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
#
# Fails (exit code 1) listing each offending include; run by CTest as the
# `layering` test.
cmake_minimum_required(VERSION 3.25)
if(NOT ODLET_SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DODLET_SOURCE_DIR=<tree>")
endif()
if(NOT ODLET_LAYERS_FILE)
  set(ODLET_LAYERS_FILE "${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")
endif()
include("${ODLET_LAYERS_FILE}")

# The top folders whose sources belong to layers.
set(top_folders engine core progress audio services board game menu app)

# Folder -> layer.
set(known_folders)
foreach(layer IN LISTS ODLET_LAYERS)
  foreach(folder IN LISTS ODLET_LAYER_${layer}_FOLDERS)
    set(owner_${folder} ${layer})
    list(APPEND known_folders ${folder})
  endforeach()
endforeach()

set(problems)
set(checked 0)

# Every folder holding sources must be some layer's.
foreach(top IN LISTS top_folders)
  if(NOT IS_DIRECTORY "${ODLET_SOURCE_DIR}/${top}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ODLET_SOURCE_DIR}" "${ODLET_SOURCE_DIR}/${top}/*.h"
       "${ODLET_SOURCE_DIR}/${top}/*.hpp" "${ODLET_SOURCE_DIR}/${top}/*.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    if(NOT folder IN_LIST known_folders AND NOT folder IN_LIST reported_folders)
      list(APPEND reported_folders ${folder})
      list(APPEND problems "${folder}/ holds sources but is in no layer: give it a line in cmake/Layers.cmake")
    endif()
  endforeach()
endforeach()

foreach(layer IN LISTS ODLET_LAYERS)
  odlet_layer_closure(${layer} allowed)
  foreach(folder IN LISTS ODLET_LAYER_${layer}_FOLDERS)
    if(NOT IS_DIRECTORY "${ODLET_SOURCE_DIR}/${folder}")
      continue() # listed before its code lands
    endif()
    file(GLOB sources RELATIVE "${ODLET_SOURCE_DIR}" "${ODLET_SOURCE_DIR}/${folder}/*.h"
         "${ODLET_SOURCE_DIR}/${folder}/*.hpp" "${ODLET_SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
      math(EXPR checked "${checked} + 1")
      file(STRINGS "${ODLET_SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
        if(EXISTS "${ODLET_SOURCE_DIR}/${folder}/${included}" AND NOT included MATCHES "/")
          continue() # a file beside it: its own folder
        endif()
        get_filename_component(included_folder "${included}" DIRECTORY)
        string(REGEX MATCH "^[^/]+" included_top "${included}")
        if(DEFINED owner_${included_folder})
          set(target_layer ${owner_${included_folder}})
          if(NOT target_layer IN_LIST allowed)
            list(APPEND problems
                 "${source} includes \"${included}\": ${layer} may not include ${target_layer} (cmake/Layers.cmake)")
          endif()
        elseif(included_top IN_LIST top_folders OR included_top STREQUAL "tests")
          list(APPEND problems "${source} includes \"${included}\", which is in no layer")
        endif()
        # Anything else is a third-party header written with quotes.
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message("Layering: ${count} problem(s) in ${checked} files:\n  ${text}")
  message(FATAL_ERROR "Layering check FAILED")
endif()
message(STATUS "Layering check passed: ${checked} files, every include reaches its own layer or one below")
