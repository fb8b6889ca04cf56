// The account's cameras: the device list the service sends after sign-in,
// cameras going online and offline, and adding, removing and changing the
// password of a camera.
#include <QMessageBox>
#include <QMetaObject>
#include <QStandardItem>
#include <QStandardItemModel>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYModalRunner.h"
#include "gui/VYWanDevText.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/dialogs/adddevice.h"
#include "gui/dialogs/changewpwd.h"
#include "gui/dialogs/devicemanage.h"
#include "ui_Widget.h"

namespace {

// A device counts as a recorder only when its videoType text equals "vydvr" exactly; recorders are
// kept out of the offline replay table used by procOffLineDev and procOnLineDev.
bool isRecorder(const _DevInfo& info) { return std::strcmp(info.videoType, "vydvr") == 0; }

// Builds the key for offlinePlayTable by appending a suffix chosen by kind. For example, devid
// "A1" with kind 2 gives "A1&WAN", kind 1 gives "A1&LAN", and any other kind gives "A1&ERROR".
QString offlineKey(const QString& devid, int kind)
{
    switch (kind) {
    case 1: return devid + QStringLiteral("&LAN");
    case 2: return devid + QStringLiteral("&WAN");
    default: return devid + QStringLiteral("&ERROR");
    }
}

// The account item at index; null for an index of the LAN tree.
QStandardItem* accountItemAt(QStandardItemModel* model, const QModelIndex& index)
{
    // An invalid index, or one that belongs to another model such as the LAN tree's, gives null.
    // Callers then return without acting on a press in the wrong tree.
    if (!model || index.row() < 0 || index.column() < 0 || index.model() != model)
        return nullptr;
    return model->itemFromIndex(index);
}

_DevInfo recordOrDefault(const QStandardItem* item)
{
    // The result of vyItemRecord is ignored, so an item without a record yields whatever a
    // default-constructed _DevInfo holds after the call.
    _DevInfo info;
    vyItemRecord(item, info);
    return info;
}

}  // namespace

// Runs on the thread of the system callback: no widget is touched here.
int Widget::procWanData(QString text)
{
    VYWanDevText d;
    // Text that does not parse returns -1 and emits nothing.
    if (!parseWanDevText(text, &d))
        return -1;
    // Fields that the parsed text does not carry start as: no handle (-1), no tile (-1), not
    // playing, not local.
    _DevInfo info;
    info.bPlaying = false;
    info.iHandle = -1;
    info.nChannel = 0;
    info.iPermission = 0;
    info.isLocal = false;
    info.iWidget = -1;
    vyCopyText(info.videoType, d.videoType);
    info.iFormId = d.formId;
    vyCopyText(info.alias, d.alias);
    vyCopyText(info.devid, d.devid);
    info.nCount = d.count;
    info.iType = d.type;
    vyCopyText(info.audioType, d.audioType);
    info.iAdmin = d.admin;
    info.nStatus = d.status;
    info.iPopedom = d.popedom;

    // strnlen is bounded by the array size, so a devid that fills the array without a NUL still
    // gives at most that many characters.
    const QString id = QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid))));
    emit signalAddDevice(id, info, false);
    // Only admin devices (iAdmin 1) are added to the device manage list. The lambda is queued to
    // this object's thread, so the dialog pointer is read there, and the lambda does nothing
    // unless that dialog is the active window.
    if (info.iAdmin == 1) {
        const QString alias = QString::fromLocal8Bit(info.alias, int(::strnlen(info.alias, sizeof(info.alias))));
        QMetaObject::invokeMethod(
            this,
            [this, id, alias] {
                if (pDeviceManage && pDeviceManage->isActiveWindow())
                    pDeviceManage->addDeviceListItem(id, alias);
            },
            Qt::QueuedConnection);
    }
    return 0;
}

int Widget::procAddDevInfo(QString text)
{
    // VYSystemCallBack reads the result as 0 for an existing camera, 2 for an unknown id and 1 for
    // an added one.
    return parseAddDevResult(text);
}

void Widget::slotDeviceOnOffLine(QString strBuf, bool OnLineFlag)
{
    // Offline reports arriving here are never skipped, because skip is always false.
    if (OnLineFlag)
        procOnLineDev(strBuf);
    else
        procOffLineDev(strBuf, false);
}

void Widget::addOfflineDev(const QString& devid, int kind, int value)
{
    // A second call with the same devid and kind overwrites the stored value; procOffLineDev
    // stores the tile number here.
    offlinePlayTable[offlineKey(devid, kind)] = value;
}

bool Widget::delOnlineDev(const QString& devid, int kind)
{
    // True only if an entry existed, so this call both tests for and consumes the pending replay.
    return offlinePlayTable.remove(offlineKey(devid, kind)) > 0;
}

int Widget::procOnLineDev(QString devid)
{
    // The same lock as procOffLineDev, so online and offline reports for a device never
    // interleave.
    VYAutoLock lock(&onOffLineLock);
    const QList<QStandardItem*> items = findItemsByDevid(devid, wanModel);
    for (QStandardItem* item : items) {
        if (!item)
            continue;
        _DevInfo info = recordOrDefault(item);
        // Items whose record has nStatus 2 are left exactly as they are.
        if (info.nStatus == 2)
            continue;
        info.nStatus = 1;
        // When findInsertRow(1) gives -1 here, the item is kept unchanged rather than replaced.
        if (findInsertRow(1) == -1)
            continue;

        const QString text = item->text();
        const int br = text.indexOf(QLatin1Char('\n'));
        // Keeps the first line of the text and replaces the rest. For example, "Cam\noffline"
        // becomes "Cam\n" followed by tr("online"), and a text without a line break gains the
        // second line.
        auto* fresh = new QStandardItem((br < 0 ? text : text.left(br)) + QLatin1Char('\n') + tr("online"));
        fresh->setToolTip(item->toolTip());
        fresh->setForeground(item->foreground());
        fresh->setIcon(item->icon());
        vySetItemRecord(fresh, info);
        changeDeviceInfo(devid, info, false, unsigned(info.nChannel));

        // The row is taken once the old item is gone, so that an item that
        // stood above the first offline one still lands just above it.
        wanModel->removeRow(item->row());
        int row = findInsertRow(1);
        // With no row found, the item is appended at the end of the tree.
        if (row < 0)
            row = wanModel->rowCount();
        wanModel->insertRow(row, fresh);

        // A non-recorder that had a WAN entry stored when it went offline has that entry removed,
        // and the double-click handler is run on the new item's index.
        if (!isRecorder(info) && delOnlineDev(devid, 2))
            on_treeView_internet_doubleClicked(fresh->index());
    }
    return 0;
}

int Widget::procOffLineDev(QString devid, bool skip)
{
    // An empty devid or skip returns -1 and changes nothing.
    if (devid.isEmpty() || skip)
        return -1;
    {
        // wanCallLock is held only around the hash removal and released before onOffLineLock is
        // taken, so this method never holds both locks at once.
        VYAutoLock lock(&wanCallLock);
        wanCallHash.remove(devid);
    }
    VYAutoLock lock(&onOffLineLock);
    const QList<QStandardItem*> items = findItemsByDevid(devid, wanModel);
    for (QStandardItem* item : items) {
        if (!item)
            continue;
        _DevInfo info = recordOrDefault(item);
        // For an item with nStatus 2, the tile number of a non-recorder is stored under kind 2
        // before the close. procOnLineDev finds it there when the device returns.
        if (info.nStatus == 2) {
            if (!isRecorder(info))
                addOfflineDev(devid, 2, info.iWidget);
            CloseLan(item, false);
            // The close cleared the tile and call ids; the old copy would
            // bring them back.
            info = recordOrDefault(item);
        }
        info.nStatus = 0;
        info.bPlaying = false;
        info.iPermission = 0;
        vySetItemRecord(item, info);
        changeDeviceInfo(devid, info, false, unsigned(info.nChannel));
        // The old row goes, and addModelItems builds a new one from the reset record.
        wanModel->removeRow(item->row());
        addModelItems(wanModel, info, 0, 0);
    }
    return 0;
}

void Widget::addDevice()
{
    AddDevice dialog;
    runDialog(&dialog);
}

void Widget::removeDevice()
{
    // A press in the LAN tree gives null, and nothing happens.
    QStandardItem* item = accountItemAt(wanModel, pressedIndex);
    if (!item)
        return;
    const _DevInfo info = recordOrDefault(item);
    const QString id = QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid))));
    QMessageBox box;
    box.setText(tr("Confirm to delete the selected camera %1?").arg(id));
    // Plain text, so characters in the id are never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // Any answer but Yes, including closing the box, cancels before anything is closed.
    if (runDialog(&box) != QMessageBox::Yes)
        return;
    // Remembered by id, as the answer finds the items: rows may move first.
    QString tip = item->toolTip();
    // The tooltip serves as the devid; every item of the device, one per channel, is closed before
    // the delete request goes out.
    const QList<QStandardItem*> items = findItemsByDevid(tip, wanModel);
    for (QStandardItem* each : items)
        CloseLan(each, false);
    // Set before the request, so removeDevSuccess finds it when the service answers code 113 with
    // "1".
    strPendingRemoveId = tip;
    DoWanDeleteDev(info.devid, 0);
}

void Widget::removeDevSuccess()
{
    // With no pending id, an unexpected success answer removes nothing.
    if (strPendingRemoveId.isEmpty())
        return;
    QString devid = strPendingRemoveId;
    const QList<QStandardItem*> items = findItemsByDevid(devid, wanModel);
    if (items.isEmpty())
        return;
    // A tile keeps a pointer to its item: video opened since the question
    // closes before the item goes.
    for (QStandardItem* item : items) {
        if (recordOrDefault(item).bPlaying)
            CloseLan(item, false);
    }
    for (QStandardItem* item : items) {
        _DevInfo info;
        // An item without a record is treated as channel 0.
        const int channel = vyItemRecord(item, info) ? info.nChannel : 0;
        RemoveLANMapDevInfo(devid, false, channel);
        wanModel->removeRow(item->row());
    }
    // The pending id is cleared only once every row has gone.
    strPendingRemoveId.clear();
}

void Widget::slotChangeAccessPWD()
{
    QStandardItem* item = accountItemAt(wanModel, pressedIndex);
    if (!item)
        return;
    // The dialog is given the tooltip, which is the devid.
    auto* dialog = new ChangeWPwd(item->toolTip());
    _DevInfo info;
    // Devices without a record, or with any admin value but 1, open the dialog with its hidden
    // flag set.
    if (!vyItemRecord(item, info) || info.iAdmin != 1)
        dialog->setHidenFlag(true);
    runDialog(dialog);
    delete dialog;
}

void Widget::addDeviceSuccess(bool bFlag)
{
    // Only a failure is reported; a success shows nothing.
    if (!bFlag)
        popMessageBox(QMessageBox::Information, QString(), tr("Failed to add camera!"), 1);
}

void Widget::changeManagePwdSuccess(bool bFlag, unsigned iFlag)
{
    QString message;
    // VYSystemCallBack passes 1 for code 116 (management) and 2 for code 115 (watch); any other
    // flag shows no message.
    if (iFlag == 1)
        message = bFlag ? tr("Management password change success!") : tr("Change the management password failed!");
    else if (iFlag == 2)
        message = bFlag ? tr("Watch password change success!") : tr("Change the watch password failed!");
    if (!message.isEmpty())
        popMessageBox(QMessageBox::Information, QString(), message, 1);
}
