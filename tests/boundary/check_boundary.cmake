# The dependency rules the build relies on, checked over the sources:
#  - engine/, model/ and the machine-neutral platform layers include no SDL or Qt header
#    (only platform/sdl talks to SDL; only the editor to Qt);
#  - engine/ and model/ never call the C library's generator (std::rand, rand, srand): the game's own
#    Rand and SRand in platform/core/random.h give the classic sequence every rule relies on.
# Run as: cmake -DROOT=<source folder> -P check_boundary.cmake
set(header_folders engine model platform/core platform/headless)
set(random_folders engine model)
set(failures "")

function(scan folder check_headers check_random)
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
      if(check_headers AND code MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|Q[A-Za-z]|qt)")
        list(APPEND failures "${source}:${number}: SDL or Qt header: ${line}")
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
    scan(${folder} TRUE FALSE)
  else()
    scan(${folder} TRUE TRUE)
  endif()
endforeach()

if(failures)
  foreach(failure IN LISTS failures)
    message("${failure}")
  endforeach()
  message(FATAL_ERROR "dependency rules broken")
endif()
message("dependency rules hold")
