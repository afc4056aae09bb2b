rv_fuzzer(fuzz_user_dirs SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_dirs.cpp DEPS rv_platform
          CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/user_dirs)
