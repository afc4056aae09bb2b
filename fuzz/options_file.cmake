rv_fuzzer(fuzz_options_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_file.cpp DEPS rv_engine
          CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/options_file)
