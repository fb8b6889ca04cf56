# The main window: its form, start-up and teardown, the tile layouts, and the
# fake-API program started as a process of its own.
vy_qtest(gui_mainwindow_form_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_form_test.cpp DEPS gui)
if(TARGET gui_mainwindow_form_test)
  # The form test builds the form on a bare widget too.
  set_target_properties(gui_mainwindow_form_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
