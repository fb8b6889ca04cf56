# The small custom widgets of the forms and the IP address editor.
target_sources(gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QLabelClicked.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyTreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyIPPartLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyIPLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyIPLineEdit.ui
  ${CMAKE_CURRENT_LIST_DIR}/QtColorButton.cpp)
