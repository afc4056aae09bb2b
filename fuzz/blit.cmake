rv_fuzzer(fuzz_blit SOURCES ${CMAKE_CURRENT_LIST_DIR}/blit.cpp DEPS rv_platform
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/blit)
