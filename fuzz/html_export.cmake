rv_fuzzer(html_export_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/html_export.cpp DEPS rv_model rv_platform_headless
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/html_export)
