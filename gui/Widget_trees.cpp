// The LAN and account device trees: one flat item per device channel,
// mirroring the device registry; refreshing never drops a playing item.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYSettingsKeys.h"
#include "gui/VYTileView.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "ui_Widget.h"

namespace {

const QColor kPlayingColour(7, 126, 255);

bool isRecorder(const _DevInfo& info) { return std::strcmp(info.videoType, "vydvr") == 0; }

}  // namespace

// Creates one item per channel 0 to nCount-1 of the announced device. A channel already in the
// registry only gets its registry entry rewritten, so repeated announcements add no duplicate
// items. strDevID is ignored: the id is read from rDevInfo.devid up to its first NUL, or the whole
// buffer if there is none. A count of 0 or less adds nothing.
void Widget::slotAddDevice(QString strDevID, DevInfo rDevInfo, bool isLocalDevice)
{
    const int n = rDevInfo.nCount;
    if (n <= 0)
        return;
    QString id = QString::fromLatin1(rDevInfo.devid, int(::strnlen(rDevInfo.devid, sizeof(rDevInfo.devid))));
    Q_UNUSED(strDevID);
    for (int i = 0; i < n; ++i) {
        // The channel is written into the record before each lookup, so both the item record and
        // the registry entry carry it. For example, nCount 4 yields channels 0, 1, 2 and 3.
        rDevInfo.nChannel = i;
        _DevInfo existing;
        if (FindLANMapDevInfo(id, existing, rDevInfo.isLocal, unsigned(i), 0)) {
            AddLANMapDevInfo(id, rDevInfo, rDevInfo.isLocal, 1, unsigned(i));
            continue;
        }
        // The tree is chosen by the record's own isLocal flag. The isLocalDevice parameter only
        // travels with signalAutoPlay.
        addModelItems(rDevInfo.isLocal ? lanModel : wanModel, rDevInfo, rDevInfo.nStatus, 0);
        AddLANMapDevInfo(id, rDevInfo, rDevInfo.isLocal, 1, unsigned(i));
        // Auto-play is asked only for channels that were not in the registry yet, and never for
        // recorder entries.
        if (!isRecorder(rDevInfo))
            emit signalAutoPlay(id, isLocalDevice);
    }
}

// The item text is the alias, then for recorders a 1-based channel suffix (channel 0 shows _CH1),
// then a second line for states 0 and 1; state 2 adds no status line. The tooltip holds the device
// id, and the find functions below match items by it.
void Widget::addModelItems(QStandardItemModel* model, _DevInfo& info, int state, int row)
{
    if (!model)
        return;
    QString text = QString::fromLocal8Bit(info.alias, int(::strnlen(info.alias, sizeof(info.alias))));
    if (isRecorder(info))
        text += QStringLiteral("_CH%1").arg(info.nChannel + 1);
    if (state == 0)
        text += QLatin1Char('\n') + tr("offline");
    else if (state == 1)
        text += QLatin1Char('\n') + tr("online");

    const QString id = QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid))));
    auto* item = new QStandardItem(text);
    item->setToolTip(id);
    item->setForeground(QBrush(state == 2 ? kPlayingColour : QColor(0, 0, 0)));
    vySetItemRecord(item, info);
    // In the account tree, states 1 and 2 are inserted at row clamped to 0..rowCount, so row 0
    // puts them on top. Offline account items and every LAN item are appended at the bottom.
    if (model == wanModel && (state == 1 || state == 2))
        model->insertRow(qBound(0, row, model->rowCount()), item);
    else
        model->appendRow(item);
    slotSetItemIcon(item, id, info.isLocal, unsigned(info.nChannel));
}

// Account thumbnails are also keyed by the login user name read from the settings store. LAN
// thumbnails use an empty user. A missing or empty path falls back to the bundled default image.
void Widget::slotSetItemIcon(QStandardItem* item, const QString& strDevid, bool isLocalDevice, unsigned iChannel)
{
    if (!item)
        return;
    const QString folder = userInfoDir + QStringLiteral("/ItemIcons");
    // Creates the icon folder if it is absent, so a later thumbnail write has somewhere to land.
    QDir().mkpath(folder);
    QString user;
    if (!isLocalDevice)
        user = QSettings(vyOrgnizationName, vyApplicationName).value(QLatin1String(vykeys::kCurrentLoginUserName)).toString();
    QString path = vytile::thumbnailPath(folder, isLocalDevice, user, strDevid, iChannel);
    if (path.isEmpty() || !QFile::exists(path))
        path = QStringLiteral(":/images/default.png");
    item->setIcon(QIcon(path));
}

// Items that have children are left untouched. State 2 only recolours the item and keeps its
// status word. The icon is reloaded only when reload is 1, with the tooltip used as the device id.
void Widget::changeItemIcon(QStandardItem* item, int state, int reload, bool isLocal, unsigned channel)
{
    if (!item || item->hasChildren())
        return;
    item->setForeground(QBrush(state == 2 ? kPlayingColour : QColor(0, 0, 0)));
    QString text = item->text();
    if (state == 0)
        item->setText(text.replace(tr("online"), tr("offline")));
    else if (state == 1)
        item->setText(text.replace(tr("offline"), tr("online")));
    if (reload == 1)
        slotSetItemIcon(item, item->toolTip(), isLocal, channel);
}

namespace {

// Drops every item that does not play; a playing one reads online again.
void keepPlayingItems(QStandardItemModel* model, const QString& online)
{
    // r only advances past kept or null rows. After removeRows the next item moves into row r and
    // is checked at the same index. An item with no record counts as not playing and is dropped.
    int r = 0;
    while (r < model->rowCount()) {
        QStandardItem* item = model->item(r, 0);
        if (!item) {
            ++r;
            continue;
        }
        _DevInfo info;
        if (!vyItemRecord(item, info) || info.nStatus != 2) {
            model->removeRows(r, 1);
            continue;
        }
        const QString text = item->text();
        const int br = text.indexOf(QLatin1Char('\n'));
        // Keeps the text before the first line break and replaces the status line. An item with no
        // break gets the status appended on a new line.
        item->setText((br < 0 ? text : text.left(br)) + QLatin1Char('\n') + online);
        ++r;
    }
}

}  // namespace

// Empties the registry and drops every LAN item that is not playing, then starts a new LAN search.
// With no tile selected, the tree's current index is cleared too.
void Widget::slotRefresh()
{
    ClearLanMapDevInfoByRefresh();
    if (lanModel)
        keepPlayingItems(lanModel, tr("online"));
    vy_LanRefresh();
    if (selectWidget == -1)
        ui->treeView_lan->setCurrentIndex(QModelIndex());
}

void Widget::wanRefrush()
{
    if (!wanModel)
        return;
    keepPlayingItems(wanModel, tr("online"));
    // k is the number of kept playing items. Each online entry is inserted at k, so online entries
    // sit below the playing ones in reverse registry order. For example, online A then B gives
    // [playing..., B, A].
    const int k = wanModel->rowCount();
    // The registry lock is held for the whole walk, including the item building.
    VYAutoLock lock(&g_LanMapCritSec);
    for (auto it = g_LanMAPDevInfo.begin(); it != g_LanMAPDevInfo.end(); ++it) {
        // The entry is copied, so addModelItems' non-const reference never reaches the map.
        // Entries with status 2 are not re-added, because their items survived the pruning.
        _DevInfo entry = it.value();
        if (entry.isLocal)
            continue;
        if (entry.nStatus == 0)
            addModelItems(wanModel, entry, 0, 0);
        else if (entry.nStatus == 1)
            addModelItems(wanModel, entry, 1, k);
    }
}

// Returns the first item whose tooltip equals devid. The search ends with nullptr at the first row
// that has no item.
QStandardItem* Widget::findItemByDevid(QString& devid, QStandardItemModel* model)
{
    if (devid.isEmpty() || !model)
        return nullptr;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStandardItem* item = model->item(r, 0);
        if (!item)
            return nullptr;
        if (item->toolTip() == devid)
            return item;
    }
    return nullptr;
}

// Collects every matching item, for example one per channel of a recorder. Null rows are skipped
// instead of ending the search.
QList<QStandardItem*> Widget::findItemsByDevid(QString& devid, QStandardItemModel* model)
{
    QList<QStandardItem*> found;
    if (devid.isEmpty() || !model)
        return found;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStandardItem* item = model->item(r, 0);
        if (item && item->toolTip() == devid)
            found << item;
    }
    return found;
}

// Mode 0 gives the end of the account tree. Any other mode gives the row of the first offline
// item, so [online, online, offline] yields 2. It returns -1 when there is no offline item or no
// model.
int Widget::findInsertRow(int mode)
{
    if (!wanModel)
        return -1;
    if (mode == 0)
        return wanModel->rowCount();
    for (int r = 0; r < wanModel->rowCount(); ++r) {
        _DevInfo info;
        if (vyItemRecord(wanModel->item(r, 0), info) && info.nStatus == 0)
            return r;
    }
    return -1;
}
