# The SD-card download dialog over the recording fake (also under TSan: the
# fake fires frames from its own thread while the dialog goes away).
vy_qtest(gui_sddownload_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/sddownload_test.cpp DEPS gui TSAN)
if(VY_SANITIZE STREQUAL "thread" AND TEST gui_sddownload_test)
  set_property(TEST gui_sddownload_test APPEND PROPERTY ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
vy_fuzzer(gui_sdfileentry_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdfileentry_fuzz.cpp DEPS gui_base
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/sdfileentry_seeds)

# The dialog over the real client API against the simulated camera's SD card,
# in a private network namespace (skipped where none can be made).
if(TARGET clientapi AND NOT VY_SANITIZE STREQUAL "thread")
  add_executable(gui_sddownload_node ${CMAKE_CURRENT_LIST_DIR}/sddownload_node.cpp)
  target_compile_options(gui_sddownload_node PRIVATE ${VY_WARNINGS})
  target_link_libraries(gui_sddownload_node PRIVATE gui clientapi Qt5::Widgets)
  add_test(NAME gui_sddownload_camera
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/sddownload_check.py
      $<TARGET_FILE:vy_camsim> $<TARGET_FILE:gui_sddownload_node>)
  set_tests_properties(gui_sddownload_camera PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()

# The download's end over a lossy link with a camera that hangs up at once,
# and a camera killed midway. One run per loss rate keeps it within the
# suite's time; run it by hand with 20 for a count worth reporting. It runs
# alone: the race at the download's end meets the client's and the dialog's
# 10-s limits on the real clock.
if(TARGET clientapi AND NOT VY_SANITIZE STREQUAL "thread")
  add_test(NAME gui_sddownload_tail
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/sddownload_tail_check.py
      $<TARGET_FILE:vy_camsim> $<TARGET_FILE:gui_sddownload_node> 1)
  set(tail_timeout 1200)
  set_tests_properties(gui_sddownload_tail PROPERTIES TIMEOUT ${tail_timeout} SKIP_RETURN_CODE 77 LABELS gui
    RUN_SERIAL TRUE ENVIRONMENT "VY_TEST_TIMEOUT=${tail_timeout};QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
