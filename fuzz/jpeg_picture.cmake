rv_fuzzer(jpeg_picture_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/jpeg_picture.cpp DEPS rv_editor_core
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/jpeg_picture)
