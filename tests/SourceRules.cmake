# Checks the layering of the sources and that no file holds merge-conflict markers.
#   cmake -DROOT=<source tree> -P SourceRules.cmake
# The layers, from the quoted and angled includes of every C++ file:
#   engine/     includes nothing from hub/, shared/, framework/, games/ or app/;
#   hub/        includes only engine/ (and itself);
#   framework/, shared/  include nothing from games/;
#   games/<a>/  includes nothing from another games/<b>/.
# Every tracked file (every file, outside a git checkout) is searched for the lines a
# merge leaves: "<<<<<<< ..." and ">>>>>>> ...".
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P SourceRules.cmake")
endif()

set(files "")
find_program(GIT git)
if(GIT AND EXISTS "${ROOT}/.git")
  execute_process(COMMAND ${GIT} -C "${ROOT}" -c core.quotePath=false ls-files
    OUTPUT_VARIABLE listed RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0)
    string(REPLACE "\n" ";" files "${listed}")
  endif()
endif()
if(NOT files)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
  list(FILTER files EXCLUDE REGEX "^(build|\\.git)/")
endif()

set(problems "")
macro(report text)
  list(APPEND problems "${text}")
endmacro()

foreach(rel IN LISTS files)
  if(rel STREQUAL "")
    continue()
  endif()
  set(path "${ROOT}/${rel}")
  if(IS_DIRECTORY "${path}" OR IS_SYMLINK "${path}" OR NOT EXISTS "${path}")
    continue()
  endif()

  # Merge-conflict markers, in any file.
  file(STRINGS "${path}" markers REGEX "^(<<<<<<<|>>>>>>>)( |$)")
  if(markers)
    report("${rel}: merge-conflict markers")
  endif()

  if(NOT rel MATCHES "\\.(h|hpp|cpp|cc)$")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" layer "${rel}")
  if(NOT layer MATCHES "^(engine|hub|shared|framework|games)$")
    continue()
  endif()
  set(game "")
  if(layer STREQUAL "games" AND rel MATCHES "^games/([^/]+)/")
    set(game "${CMAKE_MATCH_1}")
  endif()

  file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[^/]+" target "${inc}")
    set(bad FALSE)
    if(layer STREQUAL "engine" AND target MATCHES "^(hub|shared|framework|games|app)$")
      set(bad TRUE)
    elseif(layer STREQUAL "hub" AND target MATCHES "^(shared|framework|games|app)$")
      set(bad TRUE)
    elseif(layer MATCHES "^(shared|framework)$" AND target MATCHES "^(games|app)$")
      set(bad TRUE)
    elseif(layer STREQUAL "games")
      if(target STREQUAL "app")
        set(bad TRUE)
      elseif(target STREQUAL "games" AND inc MATCHES "^games/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL game)
        set(bad TRUE)
      endif()
    endif()
    if(bad)
      report("${rel}: includes ${inc}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} source rule(s) broken:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "source rules hold (${count} files)")
