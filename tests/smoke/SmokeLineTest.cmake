# cmake -P: how lines of scenes.txt read (scene, script, extra app arguments).
include(${CMAKE_CURRENT_LIST_DIR}/SmokeLine.cmake)
function(expect_line line scene script args)
  smoke_line("${line}")
  if(NOT SCENE STREQUAL scene OR NOT SCRIPT STREQUAL script OR NOT "${ARGS}" STREQUAL "${args}")
    message(SEND_ERROR "\"${line}\": got scene ${SCENE}, script ${SCRIPT}, arguments [${ARGS}]; "
                       "wanted ${scene}, ${script}, [${args}]")
  endif()
endfunction()
expect_line("Plimsor" Plimsor monkey.script "")
expect_line("GameOndrel smoke/play.script" GameOndrel smoke/play.script "")
expect_line("Mirrowel --platform android" Mirrowel monkey.script "--platform;android")
expect_line("Mirrowel monkey.script --platform android" Mirrowel monkey.script "--platform;android")
expect_line("Cantreth  run.script   --size 720x1280 --platform iphone" Cantreth run.script
            "--size;720x1280;--platform;iphone")
