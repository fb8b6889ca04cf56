// Live video: opening a tree item's camera in a tile, the results the
// camera service sends for account calls, closing one or all cameras, and
// replaying at start what played at exit.
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/VYCallResult.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "ui_Widget.h"

namespace {

// True only when videoType is exactly "vydvr". Such a camera's opens are not added to wanCallHash,
// and its closes are not saved for replay by slotCloseAllVideo.
bool isRecorder(const _DevInfo& info) { return std::strcmp(info.videoType, "vydvr") == 0; }
// Every arrWidgetPlay lookup in this file is guarded by this range check on 0..VY_TILE_COUNT-1.
bool validTile(int n) { return n >= 0 && n < VY_TILE_COUNT; }
// This is false for an out-of-range number, an empty slot or an idle tile, so callers can pass any
// tile number, such as slotMatchItem's iWidgetNum.
bool tilePlays(int n) { return validTile(n) && arrWidgetPlay[n] && arrWidgetPlay[n]->m_widgetInfo.bPlaying; }

QString idOf(const _DevInfo& info)
{
    // devid may fill its whole buffer with no terminator. strnlen caps the read at the array size,
    // so the id ends at the first NUL or at the array's end.
    return QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid))));
}

void warn(const QString& message) { popMessageBox(QMessageBox::Warning, QString(), message, 1); }

// The camera as its tree item shows it (alias, or id, and a recorder's
// channel), without the state line; the id when there is no item.
QString shownName(const QStandardItem* item, const QString& id)
{
    // Only the text before the first newline is kept. "Door\nOnline" gives "Door", and an item
    // whose first line is empty falls back to the id.
    const QString name = item ? item->text().section(QLatin1Char('\n'), 0, 0) : QString();
    return name.isEmpty() ? id : name;
}

// A video failure and, on a line of its own, what became of the request.
void warnVideo(const QString& failure, const QString& why) { warn(failure + QLatin1Char('\n') + why); }

// Closes what a tile plays; an account camera's list is asked for again.
void closeTileVideo(Widget& w, VYPlayWidget& play) {
    // An idle tile has nothing to close and asks for no list refresh.
    if (!play.m_widgetInfo.bPlaying)
        return;
    const bool local = play.m_widgetInfo.isLocal;
    // CloseLan finds the tile again through the item's record and returns -1 when pItem is null.
    w.CloseLan(play.m_widgetInfo.pItem, local);
    if (!local)
        w.wanRefrush();
}

// Checks only the shape of the index, not which model it belongs to. itemAt makes that check.
bool validIndex(const QModelIndex& index) { return index.row() >= 0 && index.column() >= 0 && index.model(); }

QStandardItem* itemAt(QStandardItemModel* model, const QModelIndex& index)
{
    // An index from the other tree's model yields null, so a press in one tree is never read
    // through the other tree's model.
    if (!model || !index.isValid() || index.model() != model)
        return nullptr;
    return model->itemFromIndex(index);
}

}  // namespace

namespace {
// ByDoubleClick chooses its own tile through getPlayWidget and refocuses a camera that already
// plays. ByDrop uses the tile it is given and also clears the log label.
enum OpenWay { ByDoubleClick, ByDrop };
}

// The steps the three ways of opening share; `tile` is the drop target or
// -1 for a double-click.
static void openCamera(Widget* w, QStandardItem* item, bool isLocal, OpenWay way, int tile)
{
    _DevInfo info;
    // The record is copied out here and written back only at vySetItemRecord, after the invite
    // succeeds.
    if (!item || !vyItemRecord(item, info))
        return;
    // A camera that already plays is not opened again. A double-click selects its tile and syncs
    // the buttons through slotMatchItem, and a drop leaves it where it is.
    if (info.bPlaying) {
        if (way == ByDoubleClick && validTile(info.iWidget) && arrWidgetPlay[info.iWidget]) {
            selectWidget = info.iWidget;
            w->slotMatchItem(arrWidgetPlay[info.iWidget]->m_widgetInfo);
        }
        return;
    }
    const QString id = idOf(info);
    // Status 0 is refused. This code sets status 2 once a call is started, and CloseLan sets 1
    // after a close.
    if (info.nStatus == 0) {
        warn(Widget::tr("The camera %1 is offline, please check network!").arg(id));
        return;
    }
    if (way == ByDoubleClick) {
        // When getPlayWidget gives -1, nothing is sent and nothing changes.
        tile = w->getPlayWidget();
        if (tile == -1)
            return;
    }
    // Only a LAN double-click sets iCallType to 3. A WAN open sets 0 after sending, and a LAN drop
    // leaves it unchanged.
    if (isLocal && way == ByDoubleClick)
        w->iCallType = 3;

    // callid is cleared before the invite fills it. Forcing the last byte to NUL afterwards keeps
    // later reads of callid inside the array.
    std::memset(info.callid, 0, sizeof(info.callid));
    const int r = isLocal ? vy_DoLanInvite(info.callid, info.iHandle, info.videoType, info.nChannel)
                          : vy_DoInvite(info.callid, info.devid, info.videoType, info.nChannel);
    info.callid[sizeof(info.callid) - 1] = 0;
    // A failed send leaves the item, the tile and the tables untouched, so the camera can simply
    // be opened again.
    if (r < 0) {
        warnVideo(Widget::tr("The requesting camera %1 video failure!").arg(id),
                  Widget::tr("The request to the camera %1 could not be sent.").arg(shownName(item, id)));
        return;
    }
    VYPlayWidget* play = arrWidgetPlay[tile];
    if (isLocal) {
        play->setConnectString(Widget::tr("Receiving Data..."));
    } else {
        play->setConnectString(Widget::tr("Connecting..."));
        w->iCallType = 0;
        // Results that carry no pending id are matched through this index in slotWanSysCall's
        // second branch.
        w->wanCallIndex = item->index();
        if (!isRecorder(info)) {
            VYAutoLock lock(&w->wanCallLock);
            // The id is marked pending under wanCallLock, the lock this file holds for every
            // wanCallHash access. slotWanSysCall removes the entry on a final result, and CloseLan
            // removes it too.
            w->wanCallHash.insert(id, 105);
        }
    }
    // The record is marked playing on this tile with status 2. A later double-click then finds it
    // playing, and CloseLan finds the tile through iWidget.
    info.bPlaying = true;
    info.iWidget = tile;
    info.nStatus = 2;
    vySetItemRecord(item, info);
    // Maps the call id to the tile so findPlayWidget can route this call's failures. CloseLan
    // removes the mapping from callidWidgetHash.
    w->addCallidWithWidget(QString::fromLatin1(info.callid), tile);
    play->boundPlayInfo(unsigned(info.iHandle), isLocal, info.callid, info.devid, info.videoType, info.audioType,
                        item);
    play->setPaintState(PaintWaiting);
    QString key = id;
    // changeDeviceInfo takes a non-const QString, hence the copy into key.
    changeDeviceInfo(key, info, isLocal, unsigned(info.nChannel));
    w->changeItemIcon(item, 2, 0, isLocal, unsigned(info.nChannel));
    if (way == ByDrop)
        w->ui->label_log->clear();
}

void Widget::on_treeView_lan_doubleClicked(QModelIndex index)
{
    openCamera(this, itemAt(lanModel, index), true, ByDoubleClick, -1);
}

void Widget::on_treeView_internet_doubleClicked(QModelIndex index)
{
    openCamera(this, itemAt(wanModel, index), false, ByDoubleClick, -1);
}

void Widget::slotDragPlay(int iNum)
{
    // Refuses a missing or busy tile and a pressedIndex with no model. bPressedLan picks the
    // model, so the drop opens the item last pressed.
    if (!validTile(iNum) || !arrWidgetPlay[iNum] || tilePlays(iNum) || !validIndex(pressedIndex))
        return;
    openCamera(this, itemAt(bPressedLan ? lanModel : wanModel, pressedIndex), bPressedLan, ByDrop, iNum);
}

void Widget::on_treeView_lan_pressed(QModelIndex index)
{
    // Pressing in one tree clears the selection in the other, so pressedIndex and bPressedLan name
    // the tree that was pressed.
    ui->treeView_internet->setCurrentIndex(QModelIndex());
    pressedIndex = index;
    bPressedLan = true;
}

void Widget::on_treeView_internet_pressed(QModelIndex index)
{
    ui->treeView_lan->setCurrentIndex(QModelIndex());
    pressedIndex = index;
    bPressedLan = false;
}

void Widget::slotMatchItem(WidgetInfo rWidgetInfo)
{
    const int tile = rWidgetInfo.iWidgetNum;
    // A tile that is idle or out of range clears all three toggle buttons.
    if (!tilePlays(tile)) {
        setButtonChecked(false, false, false);
        return;
    }
    const _WidgetInfo& info = arrWidgetPlay[tile]->m_widgetInfo;
    ui->treeView_lan->setCurrentIndex(QModelIndex());
    ui->treeView_internet->setCurrentIndex(QModelIndex());
    if (info.pItem) {
        // pressedIndex follows the tile's item, so the item actions (play, close) act on this
        // camera.
        pressedIndex = info.pItem->index();
        (info.isLocal ? ui->treeView_lan : ui->treeView_internet)->setCurrentIndex(pressedIndex);
    }
    setButtonChecked(info.bRecording, info.bListening, info.bSpeaking);
}

void Widget::slotWanSysCall(int command, QString strBuf)
{
    {
        VYAutoLock lock(&wanCallLock);
        // keys() reads the hash, so even the debug line takes the lock.
        qDebug() << "slotWanSysCall" << command << strBuf << wanCallHash.keys();
    }
    const VYCallResult result = parseCallResult(strBuf);
    QString id = result.devid;
    const int flag = result.flag;
    bool pending;
    {
        VYAutoLock lock(&wanCallLock);
        // The result is pending only when its id is non-empty and was marked by openCamera.
        // Everything else goes to the index-based branch below.
        pending = !id.isEmpty() && wanCallHash.contains(id);
    }
    // iCallType is read once at entry, because CloseLan (reached through playFailed) sets it to 4.
    const int kind = iCallType;
    // The lambda captures id by reference and removes its pending entry under the lock.
    auto forget = [this, &id] {
        VYAutoLock lock(&wanCallLock);
        wanCallHash.remove(id);
    };

    if (pending) {
        QStandardItem* item = findItemByDevid(id, wanModel);
        // An id with no WAN item returns early and leaves the pending entry in the hash.
        if (!item)
            return;
        // Command 106 forgets the entry for every flag. Flag 2 fails by kind, and flag 1 completes
        // the refresh (kind 0), speak (1) or listen (2).
        if (command == 106) {
            if (flag == 2) {
                playFailed(106, 2, kind, item);
            } else if (flag == 1) {
                if (kind == 0) {
                    wanCallIndex = QModelIndex();
                    wanRefrush();
                } else if (kind == 1) {
                    startSpeak();
                    ui->pB_speak->setEnabled(true);
                } else if (kind == 2) {
                    ui->pB_listenIn->setEnabled(true);
                }
            }
            forget();
        } else if (command == 105 && flag >= 2 && flag <= 4) {
            if (kind == 0)
                playFailed(105, flag, 0, item);
            forget();
        } else if (command == 105 && flag >= 5 && flag <= 7) {
            _DevInfo info;
            if (!vyItemRecord(item, info))
                return;
            if (validTile(info.iWidget) && arrWidgetPlay[info.iWidget])
                arrWidgetPlay[info.iWidget]->setConnectString(tr("Receiving Data..."));
            info.iPermission = flag == 7 ? 3 : 1;
            vySetItemRecord(item, info);
            changeDeviceInfo(id, info, false, unsigned(info.nChannel));
        }
        return;
    }

    // Only command 105 is handled without a pending id. wanCallIndex may already be empty, and
    // then item is null and tile stays -1.
    if (command != 105)
        return;
    QStandardItem* item = itemAt(wanModel, wanCallIndex);
    int tile = -1;
    _DevInfo current;
    if (item && vyItemRecord(item, current))
        tile = current.iWidget;
    if (flag >= 2 && flag <= 4 && kind == 0) {
        playFailed(105, flag, 0, item);
    } else if (flag >= 5 && flag <= 7 && kind == 0) {
        // Every item findItemsByDevid returns for this id gets the permission, not only the one at
        // wanCallIndex.
        for (QStandardItem* each : findItemsByDevid(id, wanModel)) {
            _DevInfo info;
            if (!vyItemRecord(each, info))
                continue;
            info.iPermission = flag == 7 ? 3 : 1;
            vySetItemRecord(each, info);
            changeDeviceInfo(id, info, false, unsigned(info.nChannel));
        }
        wanCallIndex = QModelIndex();
        wanRefrush();
        if (validTile(tile) && arrWidgetPlay[tile])
            arrWidgetPlay[tile]->setConnectString(tr("Receiving Data..."));
    } else if (flag >= 5 && flag <= 7 && kind == 1) {
        startSpeak();
        ui->pB_speak->setEnabled(true);
    } else if (flag >= 5 && flag <= 7 && kind == 2) {
        ui->pB_listenIn->setEnabled(true);
    }
}

void Widget::playFailed(int command, int iBuf, int type, QStandardItem* item)
{
    // The index is cleared first, so later id-less results no longer reach this item.
    wanCallIndex = QModelIndex();
    // Types 1 and 2 only close the speak or listen side through slotCloseSpeak. The video stays,
    // and no message is shown.
    if (type == 1 || type == 2) {
        AudioOrVideo106 audio;
        audio.iType = type;
        slotCloseSpeak(audio);
        return;
    }
    // The name is read before CloseLan rewrites the item's record and icon.
    const QString name = shownName(item, item ? item->toolTip() : QString());
    if (item)
        CloseLan(item, false);
    // With command 105, flag 2 gets the access-code message and any other flag the generic one.
    // Other commands show a message only when there is an item.
    if (command == 105 && iBuf == 2)
        warnVideo(tr("Watch the password is incorrect,Please check the camera sticker \"Access Code\"!"),
                  tr("The camera %1 refused the access code.").arg(name));
    else if (command == 105)
        warnVideo(tr("The requesting camera video failure!"), tr("The camera %1 refused the video.").arg(name));
    else if (item)
        // The camera's own report that the call failed: closed, and said so.
        warnVideo(tr("The requesting camera %1 video failure!").arg(item->toolTip()),
                  tr("The camera %1 refused the video.").arg(name));
}

void Widget::playSuccess(int wanType, QStandardItem*)
{
    // Clears the index and then does the same per-type follow-up as slotWanSysCall does for a
    // pending command 106 with flag 1.
    wanCallIndex = QModelIndex();
    if (wanType == 2) {
        ui->pB_listenIn->setEnabled(true);
    } else if (wanType == 1) {
        startSpeak();
        ui->pB_speak->setEnabled(true);
    } else if (wanType == 0) {
        wanRefrush();
    }
}

// The tile, item, registry and call tables end as after a close even when
// the close request cannot be sent: with the server link down a tile could
// otherwise never be closed.
int Widget::CloseLan(QStandardItem* item, bool isLocal)
{
    // Sets iCallType to 4 even when the close then fails on the record or the tile.
    if (!item)
        return -1;
    iCallType = 4;
    _DevInfo info;
    // Returns -1 with nothing closed when the record is unreadable or names no live tile.
    if (!vyItemRecord(item, info) || !validTile(info.iWidget) || !arrWidgetPlay[info.iWidget])
        return -1;
    const int tile = info.iWidget;
    VYPlayWidget* play = arrWidgetPlay[tile];
    // Speak, listen and recording are stopped before the call itself is closed.
    if (play->m_widgetInfo.bSpeaking)
        closeSpeak(tile);
    if (play->m_widgetInfo.bListening)
        closeListen(tile);
    if (play->m_widgetInfo.bRecording)
        stopRecord(tile);

    // The request follows the record's own isLocal. The isLocal parameter only steers
    // changeDeviceInfo and the icon.
    const int r = info.isLocal ? vy_DoLanClose(info.callid) : vy_DoMonCloseDialog(info.devid, info.callid);
    if (r < 0)
        qDebug() << "CloseLan: the close request was not sent; closing locally";
    QString id = idOf(info);
    {
        VYAutoLock lock(&wanCallLock);
        wanCallHash.remove(id);
    }
    {
        // Late frames of this call then reach no tile.
        VYAutoLock lock(&callidWidgetLock);
        callidWidgetHash.remove(QString::fromLatin1(info.callid, int(::strnlen(info.callid, sizeof(info.callid)))));
    }
    // The snap is taken while the tile still holds the video, before closeVideo.
    play->widgetSnap(item->toolTip(), unsigned(info.nChannel));
    play->closeVideo();
    info.bPlaying = false;
    std::memset(info.callid, 0, sizeof(info.callid));
    std::memset(info.speakCallid, 0, sizeof(info.speakCallid));
    std::memset(info.listenCallid, 0, sizeof(info.listenCallid));
    info.iWidget = -1;
    // Status 1 is what autoPlayLastLogin requires before a replay. slotCloseAllVideo skips any
    // item not at status 2.
    info.nStatus = 1;
    vySetItemRecord(item, info);
    changeDeviceInfo(id, info, isLocal, unsigned(info.nChannel));
    changeItemIcon(item, 1, 1, isLocal, unsigned(info.nChannel));
    // slotCloseAllVideo counts only a result above 0 as a close worth saving.
    return 1;
}

void Widget::slotPlayTimeOut(int iNum)
{
    if (!validTile(iNum) || !arrWidgetPlay[iNum])
        return;
    VYPlayWidget* play = arrWidgetPlay[iNum];
    // The id comes from the tile, which has it even when its item is gone.
    const QString id = QString::fromLatin1(play->m_widgetInfo.devid);
    warnVideo(tr("The requesting camera %1 video failure!").arg(id),
              tr("The camera %1 did not answer.").arg(shownName(play->m_widgetInfo.pItem, id)));
    // iCurrentWidget is set before the close and the refreshes that follow.
    iCurrentWidget = iNum;
    closeTileVideo(*this, *play);
    slotRefresh();
    wanRefrush();
}

// Matched on the GUI thread: a tile closed or reused meanwhile plays another call.
void Widget::slotLanCallFailed(const QString& callid)
{
    // findPlayWidget is negative when no tile holds this call id, and then nothing happens.
    const int tile = findPlayWidget(callid);
    if (tile >= 0)
        slotPlayTimeOut(tile);
}

void Widget::slotLanDeviceOffline(int iNum)
{
    if (validTile(iNum) && arrWidgetPlay[iNum]) {
        VYPlayWidget* play = arrWidgetPlay[iNum];
        warn(tr("Equipment %1 video connection interruption, please call again!")
                 .arg(QString::fromLatin1(play->m_widgetInfo.devid)));
        iCurrentWidget = iNum;
        closeTileVideo(*this, *play);
    } else {
        // An invalid tile number still sets iCurrentWidget and triggers both refreshes, without
        // any warning.
        iCurrentWidget = iNum;
    }
    slotRefresh();
    wanRefrush();
}

void Widget::slotWidgetPlay()
{
    if (!validIndex(pressedIndex))
        return;
    // Replays the double-click on the pressed item, in the tree bPressedLan names.
    if (bPressedLan)
        on_treeView_lan_doubleClicked(pressedIndex);
    else
        on_treeView_internet_doubleClicked(pressedIndex);
}

void Widget::closeWidgetByItem()
{
    if (!validIndex(pressedIndex))
        return;
    // itemAt gives null for a stale index, and CloseLan then returns -1. A WAN close asks for the
    // account list again.
    CloseLan(itemAt(bPressedLan ? lanModel : wanModel, pressedIndex), bPressedLan);
    if (!bPressedLan)
        wanRefrush();
}

void Widget::slotCloseAllVideo()
{
    QStandardItemModel* model = bPressedLan ? lanModel : wanModel;
    if (!model)
        return;
    // Only the top-level rows in column 0 are walked. An item is closed only when its side matches
    // bPressedLan and its status is 2.
    for (int r = 0; r < model->rowCount(); ++r) {
        QStandardItem* item = model->item(r, 0);
        _DevInfo info;
        if (!vyItemRecord(item, info) || info.isLocal != bPressedLan || info.nStatus != 2)
            continue;
        // The close is saved only while closeAllVideo has set bSaveLastPlay. The key is the
        // tooltip and the value is the side.
        if (CloseLan(item, bPressedLan) > 0 && bSaveLastPlay && !isRecorder(info)) {
            QSettings settings(vyOrgnizationName, vyApplicationName);
            settings.beginGroup(QLatin1String(vykeys::kLastPlayWidgetGroup));
            settings.beginGroup(QLatin1String(bPressedLan ? vykeys::kLastPlayWidgetLan : vykeys::kLastPlayWidgetWan));
            settings.setValue(item->toolTip(), bPressedLan);
        }
    }
    if (!bPressedLan)
        wanRefrush();
}

void Widget::closeAllVideo()
{
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        // The earlier saved lists are removed first, so only the cameras closed in this pass are
        // replayed next time.
        settings.setValue(QLatin1String(vykeys::kLastPlayMode), iPlayMode);
        settings.beginGroup(QLatin1String(vykeys::kLastPlayWidgetGroup));
        settings.remove(QLatin1String(vykeys::kLastPlayWidgetLan));
        settings.remove(QLatin1String(vykeys::kLastPlayWidgetWan));
    }
    // The two passes cover LAN and then WAN. Afterwards bPressedLan is left false and saving is
    // turned off again.
    bSaveLastPlay = true;
    bPressedLan = true;
    slotCloseAllVideo();
    bPressedLan = false;
    slotCloseAllVideo();
    bSaveLastPlay = false;
}

void Widget::autoPlayLastLogin(QString strDevid, bool isLocalDevice)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    // Nothing replays unless the auto-play setting is true.
    if (!settings.value(QLatin1String(vykeys::kAutoPlayLastDevice)).toBool())
        return;
    settings.beginGroup(QLatin1String(vykeys::kLastPlayWidgetGroup));
    settings.beginGroup(QLatin1String(isLocalDevice ? vykeys::kLastPlayWidgetLan : vykeys::kLastPlayWidgetWan));
    if (settings.contains(strDevid)) {
        QStandardItemModel* model = isLocalDevice ? lanModel : wanModel;
        QStandardItem* item = findItemByDevid(strDevid, model);
        _DevInfo info;
        // Only an item with status 1 is reopened, through the same path as a double-click.
        if (item && vyItemRecord(item, info) && info.nStatus == 1) {
            if (isLocalDevice)
                on_treeView_lan_doubleClicked(item->index());
            else
                on_treeView_internet_doubleClicked(item->index());
        }
        // The entry is removed whether or not it played, so each saved camera is tried at most
        // once.
        settings.remove(strDevid);
    }
    settings.endGroup();
    settings.endGroup();
}
