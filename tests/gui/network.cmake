# The camera network dialog, the area selector and the motion-detection
# dialog against the recording fake; the scan-list reader under the fuzzer.
vy_qtest(gui_network_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/network_test.cpp DEPS gui_mainwindow)
vy_fuzzer(gui_ssidlist_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/ssidlist_fuzz.cpp
          ${PROJECT_SOURCE_DIR}/gui/dialogs/ssidlist.cpp DEPS gui_base)
