# The SD-card download dialog's form.
target_sources(gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sddownloaddialog.ui)
# The file-list entry reader needs no widgets.
target_sources(gui_base PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sdfileentry.cpp)
