// Renaming cameras: a LAN camera's alias is kept on this computer and shows
// at once; an account camera's alias changes when the service confirms it.
#include <QStandardItem>
#include <QStandardItemModel>

#include <cstring>

#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYModalRunner.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/devicemanage.h"

namespace {

bool isRecorder(const QStandardItem* item)
{
    _DevInfo info;
    return vyItemRecord(item, info) && std::strcmp(info.videoType, "vydvr") == 0;
}

QStandardItem* itemAt(QStandardItemModel* model, const QModelIndex& index)
{
    if (!model || index.row() < 0 || index.column() < 0 || index.model() != model)
        return nullptr;
    return model->itemFromIndex(index);
}

// The alias with what follows it in the old text: the channel suffix of a
// recorder, the state word of any camera.
QString renamedText(const QStandardItem* item, const QString& alias)
{
    const QString old = item->text();
    if (isRecorder(item)) {
        const int ch = old.lastIndexOf(QLatin1String("_CH"));
        if (ch >= 0)
            return alias + old.mid(ch);
    }
    const int br = old.indexOf(QLatin1Char('\n'));
    if (br < 0)
        return alias;
    const int end = old.indexOf(QLatin1Char('\n'), br + 1);
    return alias + QLatin1Char('\n') + old.mid(br + 1, end < 0 ? -1 : end - br - 1);
}

bool dialogActive(DeviceManage* dialog) { return dialog && dialog->isActiveWindow(); }

}  // namespace

void Widget::slotUpdateDevAlias()
{
    QStandardItem* item = itemAt(bPressedLan ? lanModel : wanModel, pressedIndex);
    if (!item)
        return;
    QString devid = item->toolTip();
    QString name = item->text().section(QLatin1Char('\n'), 0, 0);
    if (isRecorder(item)) {
        const int ch = name.lastIndexOf(QLatin1String("_CH"));
        if (ch >= 0)
            name = name.left(ch);
    }
    const bool lan = bPressedLan;
    ChangeDevAlias dialog;
    dialog.setDevid(devid, name, lan);
    // Only an account rename waits for an answer; it is remembered by id so
    // that moved rows cannot redirect it.
    if (!lan)
        strPendingRenameId = devid;
    const int accepted = runDialog(&dialog);
    if (accepted != 1) {
        if (!lan && strPendingRenameId == devid)
            strPendingRenameId.clear();
        return;
    }
    strPendingAlias = dialog.alias;
    if (!lan)
        return;
    // The tree may have been refreshed while the dialog ran: the items are
    // looked up again, every channel of the camera.
    const QList<QStandardItem*> items = findItemsByDevid(devid, lanModel);
    for (QStandardItem* each : items)
        changeItemAlias(each, strPendingAlias);
}

void Widget::changeItemAlias(QStandardItem* item, const QString& alias)
{
    if (!item)
        return;
    item->setText(renamedText(item, alias));
}

void Widget::slotChangeAlias(bool bFlag)
{
    if (bFlag)
        updateDevAliasSuccess();
    else
        updateDevAliasFail();
}

int Widget::updateDevAliasSuccess()
{
    QString devid;
    QString alias;
    if (!strPendingRenameId.isEmpty()) {
        if (!findItemsByDevid(strPendingRenameId, wanModel).isEmpty()) {
            devid = strPendingRenameId;
            alias = strPendingAlias;
            if (dialogActive(pDeviceManage))
                pDeviceManage->addDeviceListItem(devid, alias);
        }
    } else if (dialogActive(pDeviceManage)) {
        pDeviceManage->getDevidAlias(devid, alias);
        pDeviceManage->changeItemAlias();
    }
    if (!devid.isEmpty()) {
        const QList<QStandardItem*> items = findItemsByDevid(devid, wanModel);
        for (QStandardItem* item : items) {
            item->setText(renamedText(item, alias));
            _DevInfo info;
            if (!vyItemRecord(item, info))
                continue;
            vyCopyText(info.alias, alias);
            vySetItemRecord(item, info);
            changeDeviceInfo(devid, info, info.isLocal, unsigned(info.nChannel));
        }
    }
    strPendingRenameId.clear();
    return 1;
}

// The items keep their text; the user learns the rename did not happen.
int Widget::updateDevAliasFail()
{
    strPendingRenameId.clear();
    popMessageBox(QMessageBox::Warning, QString(), tr("Change camera alias failed!"), 1);
    return 1;
}
