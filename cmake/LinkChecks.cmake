# odlet_forbid_links(TARGET <executable> FORBID <regexes...>)
# Registers a test that reads what the executable links - every library CMake
# puts on its link line, however indirectly, and the shared libraries the
# built file needs (its ELF NEEDED entries) - and fails when one matches a
# regex. The progress tests use it to show that the headless logic links no
# SDL and no GL.

# odlet_link_closure(<target> <out-var>): the targets and libraries linked
# into a target, directly or through another target.
function(odlet_link_closure target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(type "${item}" TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct "${item}" LINK_LIBRARIES)
      if(direct)
        list(APPEND pending ${direct})
      endif()
    endif()
    get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(odlet_forbid_links)
  cmake_parse_arguments(F "" "TARGET" "FORBID" ${ARGN})
  if(NOT TARGET ${F_TARGET})
    return()
  endif()
  odlet_link_closure(${F_TARGET} closure)
  list(JOIN closure "\n" text)
  set(closure_file "${CMAKE_BINARY_DIR}/link-closure/${F_TARGET}.txt")
  file(WRITE "${closure_file}" "${text}\n")
  add_test(NAME ${F_TARGET}_link_no_forbidden_library
    COMMAND "${CMAKE_COMMAND}" -DCLOSURE=${closure_file} "-DEXECUTABLE=$<TARGET_FILE:${F_TARGET}>"
            "-DREADELF=${CMAKE_READELF}" "-DFORBID=${F_FORBID}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckLinks.cmake")
endfunction()
