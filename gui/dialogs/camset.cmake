# The forms of the video parameter, alarm e-mail and SD card dialogs.
target_sources(gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/videoparameter.ui
  ${CMAKE_CURRENT_LIST_DIR}/alarmconfig.ui
  ${CMAKE_CURRENT_LIST_DIR}/sdcardconfigure.ui)
