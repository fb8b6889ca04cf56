# The SD-card download dialog over the recording fake (also under TSan: the
# fake fires frames from its own thread while the dialog goes away).
vy_qtest(gui_sddownload_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/sddownload_test.cpp DEPS gui TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_sddownload_test)
  set_property(TEST gui_sddownload_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
