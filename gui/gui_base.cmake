# The part of the GUI that links no Widgets: the local databases over the
# SQLite C API, the reader and writer of the client API's settings texts, the
# table of settings requests awaiting their answer and the reassembly of
# fragmented video frames.
find_package(SQLite3 REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)

vy_library(gui_base
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sqlite_detail.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYLocalRecordInfoDao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYSDDownloadRecordDao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYAlarmInfoDao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYCallResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYWanDevText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYSettingsAnswer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VYFrameAssembler.cpp
  DEPS SQLite::SQLite3 Qt5::Core)
