rv_fuzzer(story_file_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/story_file.cpp DEPS rv_editor_core
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/story_file)
