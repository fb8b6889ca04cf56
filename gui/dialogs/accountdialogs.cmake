# The account-side dialogs: add camera, camera passwords, alias, camera
# management, and the account's own dialogs.
target_sources(gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accountinput.cpp ${CMAKE_CURRENT_LIST_DIR}/preadddev.cpp
  ${CMAKE_CURRENT_LIST_DIR}/changempwd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/adddevice.ui ${CMAKE_CURRENT_LIST_DIR}/preadddev.ui
  ${CMAKE_CURRENT_LIST_DIR}/changempwd.ui ${CMAKE_CURRENT_LIST_DIR}/changewpwd.ui
  ${CMAKE_CURRENT_LIST_DIR}/changedevalias.ui ${CMAKE_CURRENT_LIST_DIR}/devicemanage.ui
  ${CMAKE_CURRENT_LIST_DIR}/register.ui ${CMAKE_CURRENT_LIST_DIR}/retrievepwd.ui
  ${CMAKE_CURRENT_LIST_DIR}/updatepwd.ui)
