# The dependency rules the build relies on, checked over the sources:
#  - engine/, model/, the machine-neutral platform layers and the screen folders include no SDL or Qt
#    header (only platform/sdl talks to SDL; only the editor's forms to Qt); editor/core stays free of Qt;
#  - engine/, model/ and the screen folders never call the C library's generator (std::rand, rand,
#    srand): the game's own Rand and SRand in platform/core/random.h give the classic sequence every rule
#    relies on;
#  - the layers are included in one direction only: newsroom <- management <- frontend on top of model and
#    engine. engine/ and model/ include no screen or front-end header, screens/newsroom nothing of
#    management or frontend, screens/management nothing of frontend; no screen folder includes
#    platform/sdl (screens reach the machine through the engine).
# Run as: cmake -DROOT=<source folder> -P check_boundary.cmake
set(header_folders engine model platform/core platform/headless screens/newsroom screens/management frontend
    editor/core)
set(random_folders engine model screens/newsroom screens/management frontend)
set(failures "")

# Folders another folder must not include, as path parts ("/frontend/" catches "frontend/x.h" and
# "../frontend/x.h" alike).
set(forbidden_engine /screens/ /newsroom/ /management/ /frontend/)
set(forbidden_model ${forbidden_engine})
set(forbidden_screens/newsroom /management/ /frontend/ /platform/sdl/)
set(forbidden_screens/management /frontend/ /platform/sdl/)
set(forbidden_frontend /platform/sdl/)

function(scan folder check_random)
  set(forbidden ${forbidden_${folder}})
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source ${sources})
    # Read as a list of lines; semicolons would split a line and square brackets join lines in a CMake
    # list, so they are replaced first.
    file(READ ${source} text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)")
        set(included "${CMAKE_MATCH_1}")
        if(included MATCHES "^(SDL|Q[A-Za-z]|qt)")
          list(APPEND failures "${source}:${number}: SDL or Qt header: ${line}")
        endif()
        foreach(part ${forbidden})
          string(FIND "/${included}" "${part}" at)
          if(NOT at EQUAL -1)
            list(APPEND failures "${source}:${number}: ${folder} may not include ${part}: ${line}")
            break()
          endif()
        endforeach()
      endif()
      if(check_random AND code MATCHES "(^|[^A-Za-z0-9_.>])(std::|::)?s?rand[ \t]*\\(")
        list(APPEND failures "${source}:${number}: C library generator (use Rand/SRand of platform/core/random.h): ${line}")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(folder ${header_folders})
  list(FIND random_folders ${folder} at)
  if(at EQUAL -1)
    scan(${folder} FALSE)
  else()
    scan(${folder} TRUE)
  endif()
endforeach()

if(failures)
  foreach(failure IN LISTS failures)
    message("${failure}")
  endforeach()
  message(FATAL_ERROR "dependency rules broken")
endif()
message("dependency rules hold")
