# One line of scenes.txt: "SCENE [SCRIPT] [APP ARGUMENTS...]". The second word is the
# script (a file under tests/smoke) unless it starts with "--"; the default script is
# monkey.script. Whatever follows is passed to the app after the standard arguments, for
# example "Mirrowel --platform android" or "Mirrowel monkey.script --platform android".
# Sets SCENE, SCRIPT and ARGS (a list) in the caller's scope.
function(smoke_line line)
  separate_arguments(parts UNIX_COMMAND "${line}")
  list(POP_FRONT parts scene)
  set(script monkey.script)
  list(LENGTH parts n)
  if(n GREATER 0)
    list(GET parts 0 first)
    if(NOT first MATCHES "^--")
      set(script ${first})
      list(POP_FRONT parts)
    endif()
  endif()
  set(SCENE ${scene} PARENT_SCOPE)
  set(SCRIPT ${script} PARENT_SCOPE)
  set(ARGS ${parts} PARENT_SCOPE)
endfunction()
