rv_fuzzer(model_records_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_records.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/model_records)
rv_fuzzer(game_soak_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_soak.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/game_soak)
# Coverage feedback from the model itself, so the fuzzers learn the record layouts.
if(RV_SANITIZE)
  target_compile_options(rv_model PRIVATE -fsanitize=fuzzer-no-link)
endif()
