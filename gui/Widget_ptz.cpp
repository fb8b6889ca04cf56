// Pan/tilt, cruise, presets, speed, flip and mirror, lens and digital zoom
// for the camera of the selected tile. Every command reads the tile and its
// tree item afresh; nothing waits for the camera.
#include <QCursor>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStandardItem>

#include "clientapi/clientapi.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYModalRunner.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "ui_Widget.h"

namespace {

// Tile arrows as the tile paints them; the wire numbers directions otherwise.
enum Arrow { ArrowNone = 0, ArrowUp = 1, ArrowDown = 2, ArrowLeft = 3, ArrowRight = 4 };
// Direction codes go as the value of vy_SetPTZ and vy_LanSetPTZ, and DirStop ends a movement.
// Arrow codes go only to the tile's changedPTZ, so each press maps one enum to the other by hand.
enum Direction { DirStop = 0, DirLeft = 1, DirRight = 2, DirUp = 3, DirDown = 4 };

// Null when selectWidget is outside 0..VY_TILE_COUNT-1, the slot is empty or its tile is not
// playing; every command here starts from this.
VYPlayWidget* selectedPlayingTile()
{
    if (selectWidget < 0 || selectWidget >= VY_TILE_COUNT)
        return nullptr;
    VYPlayWidget* tile = arrWidgetPlay[selectWidget];
    return tile && tile->m_widgetInfo.bPlaying ? tile : nullptr;
}

// Fills info from the playing tile's tree item; false when there is no such tile, it has no item
// or the record cannot be read.
bool selectedCamera(_DevInfo& info)
{
    VYPlayWidget* tile = selectedPlayingTile();
    return tile && tile->m_widgetInfo.pItem && vyItemRecord(tile->m_widgetInfo.pItem, info);
}

// The checks every camera command makes: capability (mask 0 skips it), a
// LAN handle, or an account camera's control permission.
template <class LanCall, class WanCall>
void dispatch(Widget& w, unsigned mask, LanCall lan, WanCall wan, bool logPermission = false)
{
    _DevInfo info;
    if (!selectedCamera(info))
        return;
    if (logPermission)
        qDebug() << "PTZControl" << info.iPermission;
    // The capability test runs on the id before the side is looked at, so an unsupported LAN
    // camera also gets the message.
    if (mask != 0 && !CheckIDOpt(info.devid, mask)) {
        w.ui->label_log->setText(Widget::tr("Camera not supported!"));
        return;
    }
    if (info.isLocal) {
        // A LAN camera with handle 0 is skipped silently, with no log line.
        if (info.iHandle != 0)
            lan(info.iHandle, info.nChannel);
        return;
    }
    // Account cameras need iPermission 3; anything else logs Permission denied and sends nothing.
    if (info.iPermission == 3)
        wan(info.devid, info.nChannel);
    else
        emit w.signalCAMTLog(Widget::tr("Permission denied"));
}

}  // namespace

// The value goes between the handle or id and the channel. Only this overload logs the permission.
// The lambdas capture by reference, which holds because dispatch calls them before it returns.
void Widget::PTZControl(int (*wan)(const char*, int, int), int (*lan)(int, int, int), int value)
{
    dispatch(
        *this, VY_OPT_PTZ, [&](int handle, int channel) { lan(handle, value, channel); },
        [&](const char* id, int channel) { wan(id, value, channel); }, true);
}

// Same as the int overload, for LAN calls that take the handle as unsigned.
void Widget::PTZControl(int (*wan)(const char*, int, int), int (*lan)(unsigned, int, int), int value)
{
    dispatch(
        *this, VY_OPT_PTZ, [&](int handle, int channel) { lan(unsigned(handle), value, channel); },
        [&](const char* id, int channel) { wan(id, value, channel); });
}

// Two values ahead of the channel: a move to preset 3 passes kPresetGoTo and 3, so the LAN call
// gets handle, 2, 3, channel.
void Widget::PTZControl(int (*wan)(const char*, int, int, int), int (*lan)(int, int, int, int), int value1,
                        int value2)
{
    dispatch(
        *this, VY_OPT_PTZ, [&](int handle, int channel) { lan(handle, value1, value2, channel); },
        [&](const char* id, int channel) { wan(id, value1, value2, channel); });
}

// Short-valued variant; the short(1) and short(2) of flip and mirror select it.
void Widget::PTZControl(int (*wan)(const char*, short, int), int (*lan)(int, short, int), short value)
{
    dispatch(
        *this, VY_OPT_PTZ, [&](int handle, int channel) { lan(handle, value, channel); },
        [&](const char* id, int channel) { wan(id, value, channel); });
}

// ---- directions ------------------------------------------------------------

namespace {

void pressDirection(Widget& w, int arrow, int direction)
{
    // The arrow is painted on the tile before the command is sent, and neither happens without a
    // playing selected tile.
    VYPlayWidget* tile = selectedPlayingTile();
    if (!tile)
        return;
    tile->changedPTZ(arrow);
    w.PTZControl(vy_SetPTZ, vy_LanSetPTZ, direction);
}

void releaseDirection(Widget& w)
{
    // Sends the stop first, then clears the arrow; both still need the selected tile to be
    // playing, so a tile that stopped in the meantime gets neither.
    w.PTZControl(vy_SetPTZ, vy_LanSetPTZ, DirStop);
    if (VYPlayWidget* tile = selectedPlayingTile())
        tile->changedPTZ(ArrowNone);
}

// A menu entry has no release: one step, then stop.
void stepDirection(Widget& w, int arrow, int direction)
{
    // The direction and DirStop are sent back to back, with nothing between them.
    pressDirection(w, arrow, direction);
    releaseDirection(w);
}

}  // namespace

void Widget::on_pB_up_pressed() { pressDirection(*this, ArrowUp, DirUp); }
void Widget::on_pB_up_released() { releaseDirection(*this); }
void Widget::on_pB_down_pressed() { pressDirection(*this, ArrowDown, DirDown); }
void Widget::on_pB_down_released() { releaseDirection(*this); }
void Widget::on_pB_left_pressed() { pressDirection(*this, ArrowLeft, DirLeft); }
void Widget::on_pB_left_released() { releaseDirection(*this); }
void Widget::on_pB_right_pressed() { pressDirection(*this, ArrowRight, DirRight); }
void Widget::on_pB_right_released() { releaseDirection(*this); }

void Widget::slotPTZLeft() { stepDirection(*this, ArrowLeft, DirLeft); }
void Widget::slotPTZRight() { stepDirection(*this, ArrowRight, DirRight); }
void Widget::slotPTZUp() { stepDirection(*this, ArrowUp, DirUp); }
void Widget::slotPTZDown() { stepDirection(*this, ArrowDown, DirDown); }

void Widget::slotKeyPressed(QKeyEvent* event)
{
    if (!bKeyAccept || !event)
        return;
    int arrow = ArrowNone;
    int direction = DirStop;
    // Only the four arrow keys are handled; any other key returns before either flag changes.
    switch (event->key()) {
    case Qt::Key_Left: arrow = ArrowLeft; direction = DirLeft; break;
    case Qt::Key_Up: arrow = ArrowUp; direction = DirUp; break;
    case Qt::Key_Right: arrow = ArrowRight; direction = DirRight; break;
    case Qt::Key_Down: arrow = ArrowDown; direction = DirDown; break;
    default: return;
    }
    // bKeyMoving is set even when no tile is playing, so the next release still attempts a stop.
    bKeyMoving = true;
    pressDirection(*this, arrow, direction);
    // Auto-repeat would resend the direction: wait for the release.
    bKeyAccept = false;
}

void Widget::slotKeyReleased(QKeyEvent*)
{
    // The stop is sent only after a press was taken. bKeyMoving is cleared only while a playing
    // tile is still selected; otherwise the next release tries the stop again.
    if (bKeyMoving) {
        PTZControl(vy_SetPTZ, vy_LanSetPTZ, DirStop);
        if (VYPlayWidget* tile = selectedPlayingTile()) {
            tile->changedPTZ(ArrowNone);
            bKeyMoving = false;
        }
    }
    // Any release, arrow or not, reopens the gate for the next press.
    bKeyAccept = true;
}

// ---- cruise, presets, speed, image ----------------------------------------

void Widget::on_pB_roundCruise_clicked() { PTZControl(vy_AutoControl, vy_LanAutoControl, 3); }
// The three cruise buttons differ only in the mode number they pass: 3, 1 and 2.
void Widget::on_pB_levelCruise_clicked() { PTZControl(vy_AutoControl, vy_LanAutoControl, 1); }
void Widget::on_pB_verticalCruise_clicked() { PTZControl(vy_AutoControl, vy_LanAutoControl, 2); }

namespace {
// Action codes, passed as the first of the two preset values; the preset number 1 to 8 follows as
// the second.
constexpr int kPresetStore = 1;
constexpr int kPresetGoTo = 2;
}  // namespace

void Widget::slotMoveToPreset1() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 1); }
void Widget::slotMoveToPreset2() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 2); }
void Widget::slotMoveToPreset3() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 3); }
void Widget::slotMoveToPreset4() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 4); }
void Widget::slotMoveToPreset5() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 5); }
void Widget::slotMoveToPreset6() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 6); }
void Widget::slotMoveToPreset7() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 7); }
void Widget::slotMoveToPreset8() { PTZControl(vy_Preset, vy_LanPreset, kPresetGoTo, 8); }
void Widget::slotSetPreset1() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 1); }
void Widget::slotSetPreset2() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 2); }
void Widget::slotSetPreset3() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 3); }
void Widget::slotSetPreset4() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 4); }
void Widget::slotSetPreset5() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 5); }
void Widget::slotSetPreset6() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 6); }
void Widget::slotSetPreset7() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 7); }
void Widget::slotSetPreset8() { PTZControl(vy_Preset, vy_LanPreset, kPresetStore, 8); }
// Each speed slot passes its own number, 1 to 10, as the value.
void Widget::slotSetSpeed1() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 1); }
void Widget::slotSetSpeed2() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 2); }
void Widget::slotSetSpeed3() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 3); }
void Widget::slotSetSpeed4() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 4); }
void Widget::slotSetSpeed5() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 5); }
void Widget::slotSetSpeed6() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 6); }
void Widget::slotSetSpeed7() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 7); }
void Widget::slotSetSpeed8() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 8); }
void Widget::slotSetSpeed9() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 9); }
void Widget::slotSetSpeed10() { PTZControl(DoMonLptSpeed, DoLocalMonLptSpeed, 10); }

// Flip passes 1 and mirror passes 2 to the same reversal call.
void Widget::on_pB_flipVertical_clicked() { PTZControl(DoWanVideoReversal, DoLocalVideoReversal, short(1)); }
void Widget::on_pB_mirrorFace_clicked() { PTZControl(DoWanVideoReversal, DoLocalVideoReversal, short(2)); }

// ---- lens ------------------------------------------------------------------

void Widget::on_pB_opticalZoomAdd_clicked()
{
    // Optical zoom sends 1 to zoom in and 0 to zoom out and needs the optical zoom capability; the
    // lambdas capture nothing, since each direction is fixed.
    dispatch(
        *this, VY_OPT_OPTICAL_ZOOM, [](int handle, int channel) { vy_LanSetFU(handle, 1, channel); },
        [](const char* id, int channel) { vy_SetFU(id, 1, channel); });
}

void Widget::on_pB_opticalZoomSubtract_clicked()
{
    dispatch(
        *this, VY_OPT_OPTICAL_ZOOM, [](int handle, int channel) { vy_LanSetFU(handle, 0, channel); },
        [](const char* id, int channel) { vy_SetFU(id, 0, channel); });
}

// Every camera has an iris control: no capability to test.
void Widget::on_pB_apertureadd_clicked()
{
    // Mask 0 makes dispatch skip the capability test; the side and permission checks still apply.
    dispatch(
        *this, 0, [](int handle, int channel) { vy_LanAperture(handle, 1, channel); },
        [](const char* id, int channel) { vy_Aperture(id, 1, channel); });
}

void Widget::on_pB_apertureSubtract_clicked()
{
    dispatch(
        *this, 0, [](int handle, int channel) { vy_LanAperture(handle, 0, channel); },
        [](const char* id, int channel) { vy_Aperture(id, 0, channel); });
}

// ---- the three pop-up menus -------------------------------------------------

namespace {

// The permission is checked before the menu shows; the entry's command
// checks the capability.
void popCommandMenu(Widget& w, QMenu* menu)
{
    // Only an account camera without permission 3 is refused here; when the tile has no item or
    // its record is unreadable the menu still shows. The menu is shown as built, without being
    // refilled.
    VYPlayWidget* tile = selectedPlayingTile();
    if (!tile || !menu)
        return;
    _DevInfo info;
    if (tile->m_widgetInfo.pItem && vyItemRecord(tile->m_widgetInfo.pItem, info) && !info.isLocal &&
        info.iPermission != 3) {
        emit w.signalCAMTLog(Widget::tr("Permission denied"));
        return;
    }
    runMenu(menu, QCursor::pos());
}

}  // namespace

void Widget::on_pB_moveToPreset_clicked() { popCommandMenu(*this, pMoveToPresetMenu); }
void Widget::on_pB_setPreset_clicked() { popCommandMenu(*this, pSetPresetMenu); }
void Widget::on_pB_PTZSpeed_clicked() { popCommandMenu(*this, pPTZSpeedMenu); }

void Widget::addMoveToPresetActions(QMenu* menu)
{
    if (!menu)
        return;
    // Entry n calls handler n and is labelled n+1, so the table order must match the labels.
    void (Widget::*const handlers[])() = {&Widget::slotMoveToPreset1, &Widget::slotMoveToPreset2,
                                       &Widget::slotMoveToPreset3, &Widget::slotMoveToPreset4,
                                       &Widget::slotMoveToPreset5, &Widget::slotMoveToPreset6,
                                       &Widget::slotMoveToPreset7, &Widget::slotMoveToPreset8};
    for (int n = 0; n < 8; ++n)
        connect(menu->addAction(QString::number(n + 1)), &QAction::triggered, this, handlers[n]);
}

void Widget::addSetPresetActions(QMenu* menu)
{
    if (!menu)
        return;
    void (Widget::*const handlers[])() = {&Widget::slotSetPreset1, &Widget::slotSetPreset2, &Widget::slotSetPreset3,
                                       &Widget::slotSetPreset4, &Widget::slotSetPreset5, &Widget::slotSetPreset6,
                                       &Widget::slotSetPreset7, &Widget::slotSetPreset8};
    for (int n = 0; n < 8; ++n) {
        QString text = QString::number(n + 1);
        // Only the first two store entries get named labels; their handlers are still presets 1
        // and 2.
        if (n == 0)
            text = tr("1 (Start position)");
        else if (n == 1)
            text = tr("2 (I/O Alarm position)");
        connect(menu->addAction(text), &QAction::triggered, this, handlers[n]);
    }
}

void Widget::addSetPTZActions(QMenu* menu)
{
    if (!menu)
        return;
    void (Widget::*const handlers[])() = {&Widget::slotSetSpeed1, &Widget::slotSetSpeed2, &Widget::slotSetSpeed3,
                                       &Widget::slotSetSpeed4, &Widget::slotSetSpeed5, &Widget::slotSetSpeed6,
                                       &Widget::slotSetSpeed7, &Widget::slotSetSpeed8, &Widget::slotSetSpeed9,
                                       &Widget::slotSetSpeed10};
    // Ten entries, labelled 1 to 10, each bound to the speed slot of the same number.
    for (int n = 0; n < 10; ++n)
        connect(menu->addAction(QString::number(n + 1)), &QAction::triggered, this, handlers[n]);
}

// ---- the tile's own zoom and snapshot ---------------------------------------

void Widget::on_pB_digitalZoomAdd_clicked()
{
    if (VYPlayWidget* tile = selectedPlayingTile()) {
        // Steps run from 0 to 4: a step of 3 still passes the test and becomes 4, where it stops.
        // The tile is repainted even when the step did not change.
        if (tile->m_iZoomStep <= 3)
            ++tile->m_iZoomStep;
        tile->update();
    }
}

void Widget::on_pB_digitalZoomSubtract_clicked()
{
    if (VYPlayWidget* tile = selectedPlayingTile()) {
        // The step never goes below 0.
        if (tile->m_iZoomStep > 0)
            --tile->m_iZoomStep;
        tile->update();
    }
}

void Widget::on_pB_snapshot_clicked()
{
    // A snapshot is taken only of a playing selected tile.
    if (VYPlayWidget* tile = selectedPlayingTile())
        tile->widgetSnap();
}
