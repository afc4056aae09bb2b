rv_fuzzer(fuzz_spell_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/spell_engine.cpp DEPS rv_editor_core
          CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/spell_engine)
