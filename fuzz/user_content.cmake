rv_fuzzer(fuzz_user_content SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_content.cpp DEPS rv_model
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/user_content)
