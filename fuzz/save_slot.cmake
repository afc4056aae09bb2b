rv_fuzzer(save_slot_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_slot.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/save_slot)
