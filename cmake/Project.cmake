# Shared helpers for the project's targets.

# Warnings for our own code.
function(rv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# rv_library(name folder [DEPS ...]): a static library of every .cpp in a folder (not recursive).
function(rv_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  rv_warnings(${name})
endfunction()

# rv_program(name sources... DEPS ...): an executable placed in the build root.
function(rv_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RV_PROGRAM_DIR})
  rv_warnings(${name})
endfunction()

# rv_test_folder(name folder DEPS ...): one GoogleTest executable of every *_test.cpp in a folder.
function(rv_test_folder name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  if(RV_SANITIZE)
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/tests/support/lsan_suppressions.cpp)
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    RV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" RV_BUILD_DIR="${CMAKE_BINARY_DIR}")
  rv_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rv_forbid_links(target pattern...): stops the configuration when target links, directly or through its
# dependencies, a library whose name matches one of the patterns (the engine and the model never link SDL
# or Qt).
function(rv_forbid_links target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      if(NOT link)
        continue()
      endif()
      foreach(pattern ${ARGN})
        if(link MATCHES "${pattern}")
          message(FATAL_ERROR "${target} must not link ${link} (through ${current})")
        endif()
      endforeach()
      list(APPEND pending ${link})
    endforeach()
  endwhile()
endfunction()
