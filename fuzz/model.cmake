rv_fuzzer(model_records_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_records.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/model_records)
rv_fuzzer(game_soak_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_soak.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/game_soak)
