# The SD-card download dialog's form.
target_sources(gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sddownloaddialog.ui)
