# The main window: its form, start-up and teardown, the tile layouts, and the
# fake-API program started as a process of its own.
vy_qtest(gui_mainwindow_form_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_form_test.cpp DEPS gui_mainwindow)
if(TARGET gui_mainwindow_form_test)
  # The form test builds the form on a bare widget too.
  set_target_properties(gui_mainwindow_form_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()

vy_qtest(gui_mainwindow_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_test.cpp DEPS gui_mainwindow TSAN)
if(TARGET gui_mainwindow_test)
  # The window's picture stays in the build folder after the run.
  target_compile_definitions(gui_mainwindow_test PRIVATE
    VY_ARTEFACT_DIR="${CMAKE_CURRENT_BINARY_DIR}/artefacts")
endif()
vy_qtest(gui_mainwindow_layout_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_layout_test.cpp DEPS gui_mainwindow)
vy_qtest(gui_mainwindow_exe_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_exe_test.cpp DEPS gui)
if(TARGET gui_mainwindow_exe_test)
  add_dependencies(gui_mainwindow_exe_test camtrove-fakeapi)
  target_compile_definitions(gui_mainwindow_exe_test PRIVATE
    VY_FAKEAPI_PROGRAM="$<TARGET_FILE:camtrove-fakeapi>")
endif()
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_test)
  set_property(TEST gui_mainwindow_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()

vy_qtest(gui_mainwindow_bridge_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_bridge_test.cpp DEPS gui_mainwindow)
if(TARGET gui_mainwindow_bridge_test)
  # The test reads the window's labels through its form.
  set_target_properties(gui_mainwindow_bridge_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
vy_qtest(gui_mainwindow_stress_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_stress_test.cpp DEPS gui_mainwindow TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_stress_test)
  set_property(TEST gui_mainwindow_stress_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()

# The whole program in an X server of its own: a scripted LAN camera replays
# with no input and its picture matches the clip (PSNR printed).
if(TARGET camtrove-fakeapi)
  find_program(VY_XVFB_RUN_SCREEN xvfb-run)
  if(VY_XVFB_RUN_SCREEN)
    add_test(NAME gui_mainwindow_screen_check
             COMMAND ${VY_XVFB_RUN_SCREEN} -a -s "-noreset -screen 0 1280x800x24"
                     bash ${CMAKE_CURRENT_LIST_DIR}/screen_check.sh $<TARGET_FILE:camtrove-fakeapi>
                     ${CMAKE_CURRENT_BINARY_DIR}/screen_check)
    set_tests_properties(gui_mainwindow_screen_check PROPERTIES TIMEOUT 900 LABELS "gui;xvfb"
      ENVIRONMENT "ASAN_OPTIONS=${VY_ASAN_X11_OPTIONS}:detect_leaks=0")
  endif()
endif()

# Sign-in, the account's cameras and renames, against the recording fake and
# an in-memory secret store.
vy_qtest(gui_mainwindow_login_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_login_test.cpp DEPS gui_mainwindow)
if(TARGET gui_mainwindow_login_test)
  set_target_properties(gui_mainwindow_login_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
# Device texts arrive on the client's thread: also run under TSan.
vy_qtest(gui_mainwindow_account_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_account_test.cpp DEPS gui_mainwindow TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_account_test)
  set_property(TEST gui_mainwindow_account_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()

# The keychain with no secret service reachable: the bus address points nowhere.
vy_qtest(gui_secretstore_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/secretstore_test.cpp DEPS gui_mainwindow)
if(TARGET gui_secretstore_test)
  set_target_properties(gui_secretstore_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
  set_property(TEST gui_secretstore_test APPEND PROPERTY ENVIRONMENT
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/camtrove-test-bus")
endif()

# PTZ, camera maintenance and dialog openers, context menus: the window's
# commands against the recording fake.
vy_qtest(gui_mainwindow_ptz_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_ptz_test.cpp DEPS gui_mainwindow)
if(TARGET gui_mainwindow_ptz_test)
  set_target_properties(gui_mainwindow_ptz_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
# Settings answers arrive on the client's thread: also run under TSan.
vy_qtest(gui_mainwindow_openers_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_openers_test.cpp DEPS gui_mainwindow
         TSAN)
if(TARGET gui_mainwindow_openers_test)
  set_target_properties(gui_mainwindow_openers_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_mainwindow_openers_test)
  set_property(TEST gui_mainwindow_openers_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
vy_qtest(gui_mainwindow_menus_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_menus_test.cpp DEPS gui_mainwindow)
if(TARGET gui_mainwindow_menus_test)
  set_target_properties(gui_mainwindow_menus_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
endif()

# The window's own behaviour needs a window system: run under Xvfb only.
vy_qtest(gui_mainwindow_window_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_window_test.cpp DEPS gui_mainwindow
         LABELS xvfb)
if(TEST gui_mainwindow_window_test)
  set_target_properties(gui_mainwindow_window_test PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/gui)
  find_program(VY_XVFB_RUN_WINDOW xvfb-run REQUIRED)
  add_test(NAME gui_mainwindow_window_test_x COMMAND ${VY_XVFB_RUN_WINDOW} -a -s "-noreset -screen 0 1280x1024x24"
           $<TARGET_FILE:gui_mainwindow_window_test>)
  set_tests_properties(gui_mainwindow_window_test_x PROPERTIES TIMEOUT 900 LABELS "gui;xvfb"
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp;ASAN_OPTIONS=${VY_ASAN_X11_OPTIONS}")
  set_tests_properties(gui_mainwindow_window_test PROPERTIES DISABLED TRUE)
endif()
