# The layering check on small made-up trees: it passes where every include
# goes down, and fails, naming the file, where a lower library includes a
# higher one or where a source folder is in no layer.
#
#   cmake -DODLET_WORK_DIR=<scratch folder> -P cmake/CheckLayersSelfTest.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ODLET_WORK_DIR)
  message(FATAL_ERROR "CheckLayersSelfTest: pass -DODLET_WORK_DIR=<scratch folder>")
endif()
set(check "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")

# write(<file> <included headers...>)
function(write file)
  set(text "// made up by the layering self-test\n")
  foreach(header IN LISTS ARGN)
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  file(WRITE "${tree}/${file}" "${text}")
endfunction()

# expect(<case> PASS|FAIL [text the output must hold])
function(expect name outcome)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DODLET_SOURCE_DIR=${tree} -P "${check}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(outcome STREQUAL "PASS" AND NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: the check failed on a sound tree:\n${all}")
  elseif(outcome STREQUAL "FAIL" AND code EQUAL 0)
    message(FATAL_ERROR "${name}: the check passed on a tree it should refuse:\n${all}")
  endif()
  foreach(needle IN LISTS ARGN)
    string(FIND "${all}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the output does not say \"${needle}\":\n${all}")
    endif()
  endforeach()
  message(STATUS "${name}: ${outcome} as expected")
endfunction()

set(tree "${ODLET_WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")
foreach(folder engine/base engine/render core/util core/util/view core/startup services progress board board/view)
  file(MAKE_DIRECTORY "${tree}/${folder}")
endforeach()

# Every include goes down, or stays beside the file.
write(engine/base/Log.h)
write(engine/render/Mesh.h engine/base/Log.h)
write(core/util/DebugHelper.h engine/base/Log.h)
write(core/util/view/MeshHelper.h core/util/DebugHelper.h engine/render/Mesh.h)
write(services/AnalyticsManager.h core/util/DebugHelper.h)
write(progress/GameCompletion.h services/AnalyticsManager.h)
write(progress/GameCompletion.cpp progress/GameCompletion.h GameCompletion.h cereal/cereal.hpp)
write(core/startup/Main.h progress/GameCompletion.h core/util/view/MeshHelper.h)
write(board/Board.h progress/GameCompletion.h)
write(board/view/BoardView.h board/Board.h core/startup/Main.h)
expect("a sound tree" PASS)

# The progress record reaching up to start-up.
write(progress/Bad.cpp progress/GameCompletion.h core/startup/Main.h)
expect("an upward include" FAIL "progress/Bad.cpp includes \"core/startup/Main.h\""
       "odlet_progress may not include odlet_core")
file(REMOVE "${tree}/progress/Bad.cpp")

# A plain helper reaching the view, and a headless board reaching its own view.
write(core/util/Bad.h core/util/view/MeshHelper.h)
write(board/Bad.cpp board/view/BoardView.h)
expect("the headless layers reaching their views" FAIL "core/util/Bad.h" "odlet_util may not include odlet_util_view"
       "board/Bad.cpp" "odlet_board may not include odlet_board_view")
file(REMOVE "${tree}/core/util/Bad.h" "${tree}/board/Bad.cpp")

# A folder of sources that no layer lists.
file(MAKE_DIRECTORY "${tree}/game/ui")
write(game/ui/Widget.cpp core/util/DebugHelper.h)
expect("a folder in no layer" FAIL "game/ui/ holds sources but is in no layer")
file(REMOVE_RECURSE "${tree}/game")

expect("the sound tree again" PASS)
file(REMOVE_RECURSE "${tree}")
