rv_fuzzer(bundle_reader_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bundle_reader.cpp
  DEPS rv_engine
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/bundle_reader)
