rv_fuzzer(bmp_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/bmp.cpp DEPS rv_editor_core
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/bmp)
