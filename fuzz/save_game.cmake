rv_fuzzer(save_game_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_game.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/save_game)
