// Bodies of the main window that are still to be written: each does nothing
// yet, or the least that start-up and teardown need. They leave this file
// for a file of their own as they are written.
#include <QMenu>
#include <QStandardItem>
#include <QStandardItemModel>

#include "clientapi/clientapi.h"
#include "gui/Widget.h"

// Opens the preferences through initPreference; unlike the bodies below it has an effect.
void Widget::on_pB_setting_clicked() { initPreference(); }

// Keeps the return contract, -1 for an empty list and 1 otherwise, but changes no action's state.
int Widget::enableActions(QList<QAction*>& actions, int, bool) { return actions.isEmpty() ? -1 : 1; }
// Reports 0 and clears nothing.
int Widget::clearWanWidget() { return 0; }

// Each event handler passes the event straight to QWidget, so default handling, including what
// happens on close, is unchanged.
void Widget::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void Widget::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
void Widget::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }
void Widget::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void Widget::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

// All three PTZ overloads ignore their functions and values, so no camera command is sent.
void Widget::PTZControl(int (*)(const char*, int, int), int (*)(int, int, int), int) {}
void Widget::PTZControl(int (*)(const char*, int, int, int), int (*)(int, int, int, int), int, int) {}
void Widget::PTZControl(int (*)(const char*, short, int), int (*)(int, short, int), short) {}
// The three builders add no entries, so the preset and speed menus they would fill stay empty.
void Widget::addMoveToPresetActions(QMenu*) {}
void Widget::addSetPresetActions(QMenu*) {}
void Widget::addSetPTZActions(QMenu*) {}
// Pressing or releasing a direction button does nothing, and no tile arrow is drawn.
void Widget::on_pB_up_pressed() {}
void Widget::on_pB_up_released() {}
void Widget::on_pB_down_pressed() {}
void Widget::on_pB_down_released() {}
void Widget::on_pB_left_pressed() {}
void Widget::on_pB_left_released() {}
void Widget::on_pB_right_pressed() {}
void Widget::on_pB_right_released() {}
// The direction entries of the tile menu do nothing.
void Widget::slotPTZLeft() {}
void Widget::slotPTZRight() {}
void Widget::slotPTZUp() {}
void Widget::slotPTZDown() {}
// The three cruise buttons send nothing.
void Widget::on_pB_roundCruise_clicked() {}
void Widget::on_pB_levelCruise_clicked() {}
void Widget::on_pB_verticalCruise_clicked() {}
// Preset moves 1 to 8 and the preset stores 1 to 8 that follow are empty.
void Widget::slotMoveToPreset1() {}
void Widget::slotMoveToPreset2() {}
void Widget::slotMoveToPreset3() {}
void Widget::slotMoveToPreset4() {}
void Widget::slotMoveToPreset5() {}
void Widget::slotMoveToPreset6() {}
void Widget::slotMoveToPreset7() {}
void Widget::slotMoveToPreset8() {}
void Widget::slotSetPreset1() {}
void Widget::slotSetPreset2() {}
void Widget::slotSetPreset3() {}
void Widget::slotSetPreset4() {}
void Widget::slotSetPreset5() {}
void Widget::slotSetPreset6() {}
void Widget::slotSetPreset7() {}
void Widget::slotSetPreset8() {}
// All ten speed slots are empty, so a speed entry changes nothing.
void Widget::slotSetSpeed1() {}
void Widget::slotSetSpeed2() {}
void Widget::slotSetSpeed3() {}
void Widget::slotSetSpeed4() {}
void Widget::slotSetSpeed5() {}
void Widget::slotSetSpeed6() {}
void Widget::slotSetSpeed7() {}
void Widget::slotSetSpeed8() {}
void Widget::slotSetSpeed9() {}
void Widget::slotSetSpeed10() {}
// Flip, mirror, optical zoom and aperture buttons do nothing.
void Widget::on_pB_flipVertical_clicked() {}
void Widget::on_pB_mirrorFace_clicked() {}
void Widget::on_pB_opticalZoomAdd_clicked() {}
void Widget::on_pB_opticalZoomSubtract_clicked() {}
void Widget::on_pB_apertureadd_clicked() {}
void Widget::on_pB_apertureSubtract_clicked() {}
void Widget::on_pB_moveToPreset_clicked() {}
void Widget::on_pB_setPreset_clicked() {}
void Widget::on_pB_PTZSpeed_clicked() {}
// Digital zoom leaves each tile's zoom step unchanged.
void Widget::on_pB_digitalZoomAdd_clicked() {}
void Widget::on_pB_digitalZoomSubtract_clicked() {}
// No snapshot is taken.
void Widget::on_pB_snapshot_clicked() {}
// Key presses and releases are ignored, so the arrow keys move no camera.
void Widget::slotKeyPressed(QKeyEvent*) {}
void Widget::slotKeyReleased(QKeyEvent*) {}
// Restore and reboot send no command and ask no question.
void Widget::slotRestoreDevice() {}
void Widget::slotRestartLanDevice() {}
// No alarm or SD card request is sent, and the answer slots open no dialog.
void Widget::slotAlarmSettings() {}
void Widget::slotAlarmSettingsBack(QString, bool, QString) {}
// Network configuration and SD download open no dialog.
void Widget::slotSetNetwork() {}
void Widget::on_pB_lanSetting_clicked() {}
void Widget::on_pB_trackRoutes_clicked() {}
void Widget::netWorkConfigure(const int&) {}
void Widget::slotSDCardDownload() {}
void Widget::slotSDCardSet() {}
void Widget::slotSDCardDataBack(QString, bool, QString) {}
// The status line keeps its text when a log message arrives.
void Widget::slotCAMTLog(const QString&) {}
// The tile parameter and motion area dialogs never open.
void Widget::on_pB_setParameter_clicked() {}
void Widget::on_pB_detectionArea_clicked() {}
// None of the account, help, manager, alarm log or search buttons opens anything.
void Widget::on_pB_changePasswd_clicked() {}
void Widget::on_pB_addDevice_clicked() {}
void Widget::on_pB_help_clicked() {}
void Widget::on_pB_cameraManager_clicked() {}
void Widget::on_pB_wanSetting_clicked() {}
void Widget::on_pB_alarmLog_clicked() {}
void Widget::on_pB_videoSearch_clicked() {}
// The LAN tool button refreshes nothing.
void Widget::on_pB_lanTool_clicked() {}
// The tree and tile menus get no entries.
void Widget::addMenuActions(QMenu*) {}
void Widget::addLabelMenuActions(QMenu*) {}
// No tree context menu is shown.
void Widget::on_treeView_lan_customContextMenuRequested(QPoint) {}
void Widget::on_treeView_internet_customContextMenuRequested(QPoint) {}
// popWidgetMenu neither selects a tile nor shows its menu.
void Widget::popWidgetMenu(int) {}
// Full screen is neither entered nor left, and closeWidget closes no tile.
void Widget::on_pB_fullScreen_clicked() {}
void Widget::enterFullScreen() {}
void Widget::exitFullScreen() {}
void Widget::closeWidget() {}
// The close-all, hide-tool and page-change handlers do nothing.
void Widget::on_pB_lanCWidget_clicked() {}
void Widget::on_pB_wanCWidget_clicked() {}
void Widget::on_pB_lanHideTool_clicked(bool) {}
void Widget::on_pB_hideTool_clicked(bool) {}
void Widget::on_stackedWidget_currentChanged(int) {}
// Language switching, visibility, split checking and the tray icon are left untouched.
void Widget::slotLangSwitcher(int) {}
void Widget::setWigetVisible(bool) {}
void Widget::setSplitChecked(int) {}
void Widget::slotSetTrayIcon() {}
// Right-clicking any of the sixteen tiles shows nothing and leaves the selection as it was.
void Widget::on_widget_play_1_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_2_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_3_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_4_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_5_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_6_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_7_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_8_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_9_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_10_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_11_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_12_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_13_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_14_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_15_customContextMenuRequested(QPoint) {}
void Widget::on_widget_play_16_customContextMenuRequested(QPoint) {}
