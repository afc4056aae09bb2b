rv_fuzzer(save_game_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_game.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/save_game)
# The model's own code is what these targets explore: give the fuzzers its coverage.
if(RV_SANITIZE AND TARGET rv_model)
  target_compile_options(rv_model PRIVATE -fsanitize=fuzzer-no-link)
endif()
