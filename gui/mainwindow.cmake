# The main window in a library of its own: it calls the client API, whose
# implementation (the real one or the recording fake) only the programs and
# the tests that use the window link.
vy_library(gui_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget.ui
    ${CMAKE_CURRENT_LIST_DIR}/Widget_layouts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_bridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_live.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_trees.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_login.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_account.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_alias.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_record.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_talk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_ptz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_openers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widget_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetRecord.h
    ${CMAKE_CURRENT_LIST_DIR}/RepletQIODevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetItemData.h
    ${CMAKE_CURRENT_LIST_DIR}/WidgetBridge.h
    ${CMAKE_CURRENT_LIST_DIR}/RepletQIODevice.h
  DEPS gui clientapi_headers)
vy_library_pch(gui_mainwindow gui "")

# The program over the real client API once that library exists, and over
# the recording fake for the tests.
if(TARGET clientapi)
  add_executable(camtrove ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_compile_options(camtrove PRIVATE ${VY_WARNINGS})
  target_link_libraries(camtrove PRIVATE gui_mainwindow clientapi)
endif()
if(VY_BUILD_TESTS)
  add_executable(camtrove-fakeapi ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_compile_options(camtrove-fakeapi PRIVATE ${VY_WARNINGS})
  target_link_libraries(camtrove-fakeapi PRIVATE gui_mainwindow clientapi_fake)
  target_compile_definitions(camtrove-fakeapi PRIVATE VY_FAKE_CLIENT_API)
  # Test tool: plays the clips a script names as the fake's LAN cameras.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FAKEAPI_AVFORMAT REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
  target_sources(camtrove-fakeapi PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui/fakeapi_script_player.cpp)
  target_link_libraries(camtrove-fakeapi PRIVATE PkgConfig::FAKEAPI_AVFORMAT)
endif()
