# The layers of the tree, lowest first: which folders each library is built
# from, and which layers its code may include. A layer may include its own
# folders, the layers it names and, in turn, everything those may include;
# it may name only layers listed before it, so no include or link can loop.
# The same list is in docs/architecture.md.
#
#   odlet_layer(<library> [FOLDERS <folders...>] [MAY_INCLUDE <layers...>])
#
# A folder that does not exist yet is skipped, so a layer can be listed before
# its code lands. Adding a folder is one line here; cmake/CheckLayers.cmake
# (the `layering` test) fails on an include that reaches a layer above and on
# a source folder that is in no layer, and the configure step fails on a
# library that links a layer it may not include.

macro(odlet_layer name)
  cmake_parse_arguments(_L "" "" "FOLDERS;MAY_INCLUDE" ${ARGN})
  foreach(_lower IN LISTS _L_MAY_INCLUDE)
    if(NOT _lower IN_LIST ODLET_LAYERS)
      message(FATAL_ERROR "Layers: ${name} names ${_lower}, which is not listed before it")
    endif()
  endforeach()
  list(APPEND ODLET_LAYERS ${name})
  set(ODLET_LAYER_${name}_FOLDERS ${_L_FOLDERS})
  set(ODLET_LAYER_${name}_MAY_INCLUDE ${_L_MAY_INCLUDE})
endmacro()

set(ODLET_LAYERS)
# The engine: only it touches SDL, GL and the audio device.
odlet_layer(engine_base FOLDERS engine/base)
odlet_layer(engine_tween FOLDERS engine/tween MAY_INCLUDE engine_base)
odlet_layer(engine_runtime FOLDERS engine/app engine/scene engine/routine MAY_INCLUDE engine_tween)
odlet_layer(engine_localization FOLDERS engine/localization MAY_INCLUDE engine_base)
odlet_layer(engine_audio FOLDERS engine/audio MAY_INCLUDE engine_base)
odlet_layer(engine_view
  FOLDERS engine/render engine/ui engine/text engine/input engine/particles engine/animator
  MAY_INCLUDE engine_runtime)
# The game's headless logic.
odlet_layer(odlet_util FOLDERS core/util MAY_INCLUDE engine_base)
odlet_layer(odlet_config FOLDERS core/config MAY_INCLUDE odlet_util engine_tween)
odlet_layer(odlet_localization FOLDERS core/localization MAY_INCLUDE engine_localization)
odlet_layer(odlet_services FOLDERS services MAY_INCLUDE odlet_util engine_runtime)
odlet_layer(odlet_progress FOLDERS progress MAY_INCLUDE odlet_config odlet_services)
odlet_layer(odlet_savedata FOLDERS core/savedata MAY_INCLUDE odlet_progress)
odlet_layer(odlet_logic MAY_INCLUDE odlet_savedata odlet_localization)
# Sound, then the scene-side helpers and the core's start-up and widgets.
odlet_layer(odlet_audio FOLDERS audio MAY_INCLUDE odlet_config engine_audio engine_runtime)
odlet_layer(odlet_util_view FOLDERS core/util/view MAY_INCLUDE odlet_util engine_view)
odlet_layer(odlet_core FOLDERS core/startup core/widgets MAY_INCLUDE odlet_logic odlet_audio odlet_util_view)
# What the services draw: the advert, the share chooser, the sharing capture.
odlet_layer(odlet_services_view FOLDERS services/view MAY_INCLUDE odlet_services odlet_core)
# The tutorial's overlays, shown by both the game screen and the menu.
odlet_layer(odlet_progress_view FOLDERS progress/view MAY_INCLUDE odlet_logic odlet_core)
# The board, the game and the menu, each a headless library and its view.
odlet_layer(odlet_board FOLDERS board MAY_INCLUDE odlet_logic)
odlet_layer(odlet_board_view FOLDERS board/view MAY_INCLUDE odlet_board odlet_core)
odlet_layer(odlet_game FOLDERS game game/trace MAY_INCLUDE odlet_board)
# The bot plays the headless game alone: it includes nothing of a view.
odlet_layer(odlet_bot FOLDERS tools/bot MAY_INCLUDE odlet_game)
odlet_layer(odlet_game_view FOLDERS game/view MAY_INCLUDE odlet_game odlet_board_view odlet_audio odlet_progress_view)
odlet_layer(odlet_menu FOLDERS menu MAY_INCLUDE odlet_game)
odlet_layer(odlet_menu_view FOLDERS menu/view MAY_INCLUDE odlet_menu odlet_game_view)
# The composition root on top.
odlet_layer(odlet_app FOLDERS app MAY_INCLUDE odlet_menu_view odlet_services_view)

# odlet_layer_closure(<layer> <out-var>): the layer and every layer it may
# include, directly or through another.
function(odlet_layer_closure layer out)
  set(closure ${layer})
  set(pending ${ODLET_LAYER_${layer}_MAY_INCLUDE})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST closure)
      list(APPEND closure ${next})
      list(APPEND pending ${ODLET_LAYER_${next}_MAY_INCLUDE})
    endif()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# odlet_check_layer_links(): every library of the list may link only layers
# it may include (run once all targets exist).
function(odlet_check_layer_links)
  set(problems)
  foreach(layer IN LISTS ODLET_LAYERS)
    if(NOT TARGET ${layer})
      continue()
    endif()
    odlet_layer_closure(${layer} allowed)
    get_target_property(type ${layer} TYPE)
    set(deps)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${layer} LINK_LIBRARIES)
      if(direct)
        list(APPEND deps ${direct})
      endif()
    endif()
    get_target_property(interface ${layer} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND deps ${interface})
    endif()
    list(REMOVE_DUPLICATES deps)
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(dep IN_LIST ODLET_LAYERS AND NOT dep IN_LIST allowed)
        list(APPEND problems "${layer} links ${dep}, a layer it may not include (cmake/Layers.cmake)")
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Layers:\n  ${text}")
  endif()
endfunction()
