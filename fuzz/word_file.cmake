rv_fuzzer(fuzz_word_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_file.cpp DEPS rv_model
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/word_file)
rv_fuzzer(fuzz_word_file_story_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_file_story_save.cpp DEPS rv_model
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/word_file_story_save)
