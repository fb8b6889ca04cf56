# The recorder, talk and listen, and the audio bridge between Qt's audio
# classes and the client API.
vy_qtest(gui_audiobridge_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/audiobridge_test.cpp DEPS gui_mainwindow TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_audiobridge_test)
  set_property(TEST gui_audiobridge_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
vy_qtest(gui_mainwindow_record_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_record_test.cpp DEPS gui_mainwindow
         TSAN TIMEOUT 900)
if(TARGET gui_mainwindow_record_test)
  set_target_properties(gui_mainwindow_record_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_record_test)
  set_property(TEST gui_mainwindow_record_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
vy_qtest(gui_mainwindow_talk_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_talk_test.cpp DEPS gui_mainwindow TSAN)
if(TARGET gui_mainwindow_talk_test)
  set_target_properties(gui_mainwindow_talk_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_talk_test)
  set_property(TEST gui_mainwindow_talk_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
vy_fuzzer(gui_audiobridge_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/audiobridge_fuzz.cpp DEPS gui_mainwindow clientapi_fake
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/audiobridge_seeds)
