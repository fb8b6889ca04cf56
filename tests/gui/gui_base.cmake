vy_gtest(gui_localdb_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/localdb_test.cpp DEPS gui_base)
# Alone: the lock-holding sqlite3 process must commit within the store's 2-s busy wait.
if(TEST gui_localdb_test)
  set_tests_properties(gui_localdb_test PROPERTIES RUN_SERIAL TRUE)
endif()
vy_gtest(gui_settingstext_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/settingstext_test.cpp DEPS gui_base Utils)
vy_fuzzer(gui_settingstext_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/settingstext_fuzz.cpp DEPS gui_base)
vy_fuzzer(gui_callresult_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/callresult_fuzz.cpp DEPS gui_base)
vy_fuzzer(gui_wandevtext_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/wandevtext_fuzz.cpp DEPS gui_base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/wandevtext_seeds)
vy_gtest(gui_settingsanswer_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/settingsanswer_test.cpp DEPS gui_base)
vy_fuzzer(gui_settingsanswer_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/settingsanswer_fuzz.cpp DEPS gui_base)
vy_fuzzer(gui_frameassembler_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/frameassembler_fuzz.cpp DEPS gui_base)
