# The account-side dialogs against the recording fake; the registry is
# filled from a second thread while they read it: also run under TSan.
vy_qtest(gui_account_dialogs_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/account_dialogs_test.cpp DEPS gui TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_account_dialogs_test)
  set_property(TEST gui_account_dialogs_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()

