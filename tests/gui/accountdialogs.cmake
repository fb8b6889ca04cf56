# The account-side dialogs against the recording fake; the registry is
# filled from a second thread while they read it: also run under TSan.
vy_qtest(gui_account_dialogs_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/account_dialogs_test.cpp DEPS gui TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_account_dialogs_test)
  set_property(TEST gui_account_dialogs_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()

# The dialogs over the real client API against the test server in a private
# network namespace.
if(TARGET clientapi AND TARGET vy_wanserver AND NOT VY_SANITIZE STREQUAL "thread")
  add_executable(gui_account_e2e ${CMAKE_CURRENT_LIST_DIR}/account_e2e.cpp)
  set_target_properties(gui_account_e2e PROPERTIES AUTOMOC ON)
  target_compile_options(gui_account_e2e PRIVATE ${VY_WARNINGS})
  target_include_directories(gui_account_e2e PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(gui_account_e2e PRIVATE gui gui_test_support clientapi)
  add_test(NAME gui_account_e2e_check
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/account_e2e_check.py $<TARGET_FILE:vy_wanserver>
            $<TARGET_FILE:gui_account_e2e>)
  set_tests_properties(gui_account_e2e_check PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp")
endif()
