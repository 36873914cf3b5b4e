# The main menu's scripts (tests/hub/menu/*.script) run on a copy of the app's data in
# which the games that have no scenes yet have stand-in first scenes (MenuData.cmake),
# so that game buttons can be tested before the games are built. The copies are rebuilt
# when a data file or the writer changes; a second copy holds only two games, for the
# sparse grid.
set(HUB_MENU_DATA ${CMAKE_CURRENT_BINARY_DIR}/hub-menu-data)
set(HUB_MENU_DATA_TWO ${CMAKE_CURRENT_BINARY_DIR}/hub-menu-data-two)
file(GLOB_RECURSE hub_menu_inputs ${PROJECT_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/hub-menu-data.stamp
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/data -DDEST=${HUB_MENU_DATA}
          -P ${CMAKE_CURRENT_LIST_DIR}/MenuData.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/data -DDEST=${HUB_MENU_DATA_TWO} -DONLY=Plimsor,Pardavel
          -P ${CMAKE_CURRENT_LIST_DIR}/MenuData.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/hub-menu-data.stamp
  DEPENDS ${hub_menu_inputs} ${CMAKE_CURRENT_LIST_DIR}/MenuData.cmake
  COMMENT "Main menu test data" VERBATIM)
add_custom_target(hub_menu_data ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/hub-menu-data.stamp)

file(GLOB HUB_MENU_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/menu/*.script)
foreach(script ${HUB_MENU_SCRIPTS})
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(args "")
  if(first MATCHES "^#!(.*)")
    separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME hub.menu.script.${name} COMMAND $<TARGET_FILE:pocket-arcade> --headless --assets ${HUB_MENU_DATA}
    ${args} --script ${script} --fail-on-log-error)
  set_tests_properties(hub.menu.script.${name} PROPERTIES LABELS hub)
endforeach()

if(TARGET hub_tests)
  add_dependencies(hub_tests hub_menu_data)
  target_compile_definitions(hub_tests PRIVATE HUB_MENU_DATA="${HUB_MENU_DATA}" HUB_MENU_DATA_TWO="${HUB_MENU_DATA_TWO}"
    APP_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
endif()
