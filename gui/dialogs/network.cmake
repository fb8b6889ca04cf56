# The camera network dialog, the area selector and the motion-detection dialog.
target_sources(gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ssidlist.cpp ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/configurenetwork.ui ${CMAKE_CURRENT_LIST_DIR}/motiondetection.ui)
