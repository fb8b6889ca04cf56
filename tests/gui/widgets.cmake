# QtTest programs of the small widgets: offscreen, and the colour drag under
# a real X server (Xvfb), where drag and drop runs as on a desktop.
vy_qtest(gui_widgets_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_test.cpp DEPS gui)

if(NOT VY_SANITIZE STREQUAL "thread")
  add_executable(gui_colordrag_test ${CMAKE_CURRENT_LIST_DIR}/colordrag_test.cpp)
  set_target_properties(gui_colordrag_test PROPERTIES AUTOMOC ON)
  target_compile_options(gui_colordrag_test PRIVATE ${VY_WARNINGS})
  # The gui library's dialogs call the client API: the fake serves them.
  target_link_libraries(gui_colordrag_test PRIVATE gui gui_test_support Qt5::Test clientapi_fake)
  add_test(NAME gui_colordrag_test COMMAND xvfb-run -a -s "-noreset -screen 0 1280x1024x24" $<TARGET_FILE:gui_colordrag_test>)
  set_tests_properties(gui_colordrag_test PROPERTIES TIMEOUT 900 LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=${VY_ASAN_X11_OPTIONS};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan_xcb.supp")
endif()
