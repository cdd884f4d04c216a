# odlet_module(NAME <lib> DIRS <folders...> [EXCLUDE <file names...>] [DEPS <targets...>])
# One static library per folder group. Sources are picked up by glob so that
# adding a class is just adding its .h/.cpp pair. A folder's sub-folders are
# not part of it: a sub-folder is a library of its own (core/util/view beside
# core/util), with its own place among the layers (cmake/Layers.cmake).
function(odlet_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    foreach(file IN LISTS found)
      get_filename_component(name "${file}" NAME)
      if(NOT name IN_LIST M_EXCLUDE)
        list(APPEND sources "${file}")
      endif()
    endforeach()
  endforeach()
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_include_directories(${M_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  if(sources)
    target_compile_options(${M_NAME} PRIVATE -Wall -Wextra)
    target_compile_definitions(${M_NAME} PUBLIC
      ODLET_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
      ODLET_VERSION="${PROJECT_VERSION}")
  else()
    target_compile_definitions(${M_NAME} INTERFACE
      ODLET_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
      ODLET_VERSION="${PROJECT_VERSION}")
  endif()
endfunction()

# odlet_test(NAME <exe> DIRS <test folders...> DEPS <targets...> [LABELS ...])
# One GoogleTest executable per test folder, mirroring the source tree; as for
# the libraries, a sub-folder (tests/core/util/view) is an executable of its own.
function(odlet_test)
  cmake_parse_arguments(T "" "NAME" "DIRS;DEPS;LABELS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_compile_options(${T_NAME} PRIVATE -Wall -Wextra)
  target_include_directories(${T_NAME} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE ODLET_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # The caches a test run makes (clips, linked programs) stay in the build
  # tree, never in the user's own cache folder.
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}"
                       ENVIRONMENT "ODLET_CACHE_DIR=${CMAKE_BINARY_DIR}/test-tmp/cache")
endfunction()

# odlet_optimise_for_size(<libs...>): -Os for these libraries in the optimised
# builds (a Debug build stays as it is).
function(odlet_optimise_for_size)
  foreach(lib IN LISTS ARGN)
    target_compile_options(${lib} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
  endforeach()
endfunction()
