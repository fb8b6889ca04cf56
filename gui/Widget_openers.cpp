// Commands on one camera as a whole (factory defaults, reboot, the alarm
// e-mail and FTP settings asked of it) and the openers of the settings and
// tool dialogs, the help document and the status line.
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLanguage.h"
#include "gui/VYModalRunner.h"
#include "gui/VYOpener.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsAnswer.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/dialogs/adddevice.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/motiondetection.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/sddownloaddialog.h"
#include "gui/dialogs/updatepwd.h"
#include "gui/dialogs/videoparameter.h"
#include "gui/dialogs/videosearch.h"
#include "gui/dialogs/vyalarmlogdialog.h"
#include "ui_Widget.h"

namespace {

// The client API writes its cached texts into buffers of this size.
constexpr int kSysInfoSize = 1024;
// Request kinds: each is sent to the camera and handed to settingsWait.await, and the matching
// answer slot accepts a reply only for the same kind.
constexpr int kAlarmRequest = 200;
constexpr int kFtpRequest = 201;

// Null for a null model, an invalid index or an index from another model, so a pressedIndex left
// by the other tree never yields an item here.
QStandardItem* itemAt(QStandardItemModel* model, const QModelIndex& index)
{
    if (!model || !index.isValid() || index.model() != model)
        return nullptr;
    return model->itemFromIndex(index);
}

// devid may fill its whole array without a terminating NUL; strnlen keeps the read inside the
// array.
QString idOf(const _DevInfo& info)
{
    return QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid))));
}

// The cached text of a kind, NUL-terminated whatever was written.
QByteArray lanSysInfo(int kind, const QByteArray& devid)
{
    // The buffer starts zero-filled and its last byte is forced to NUL, so the strnlen below
    // always stops inside it even if the call wrote all 1024 bytes. A negative result gives an
    // empty array rather than whatever was written.
    QByteArray buffer(kSysInfoSize, '\0');
    const int r = GetLanSysInfo(buffer.data(), kind, devid.constData());
    buffer[kSysInfoSize - 1] = '\0';
    if (r < 0)
        return QByteArray();
    return QByteArray(buffer.constData(), int(::strnlen(buffer.constData(), kSysInfoSize)));
}

// Null when selectWidget is outside 0..VY_TILE_COUNT-1, the slot is empty or the tile is not
// playing.
VYPlayWidget* selectedPlayingTile()
{
    if (selectWidget < 0 || selectWidget >= VY_TILE_COUNT)
        return nullptr;
    VYPlayWidget* tile = arrWidgetPlay[selectWidget];
    return tile && tile->m_widgetInfo.bPlaying ? tile : nullptr;
}

template <class T>
void deleteAndClear(T*& p)
{
    // Nulling the member makes the next opener's null test construct a fresh dialog, so each
    // opening starts from new state.
    delete p;
    p = nullptr;
}

}  // namespace

// ---- factory defaults and reboot ---------------------------------------------

void Widget::slotRestoreDevice()
{
    // Restore acts only on LAN items, found through pressedIndex in lanModel; the item's tooltip
    // names the camera in the question, and only a result of 0 from the box sends the command.
    QStandardItem* item = itemAt(lanModel, pressedIndex);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    const QString question =
        tr("%1 parameter configuration and camera password will be reset, Are you sure to restore the factory "
           "settings?")
            .arg(item->toolTip());
    if (popMessageBox(QMessageBox::Question, QString(), question, 2) == 0)
        DoLocalMonRestorationParam(info.iHandle, 0, info.nChannel);
}

void Widget::slotRestartLanDevice()
{
    QStandardItem* item = itemAt(lanModel, pressedIndex);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    const QString id = idOf(info);
    // The reboot call takes the camera's MAC, derived from the cached DevIP text; without a MAC
    // the user is not even asked.
    const QString mac = vyMacOfNetworkText(QString::fromLatin1(lanSysInfo(LanInfoKind::DevIP, id.toLatin1())));
    if (mac.isEmpty())
        return;
    if (popMessageBox(QMessageBox::Question, QString(), tr("Are you sure you want to reboot the camera %1?").arg(id),
                      2) != 0)
        return;
    DoLocalMonResetSystem(info.iHandle, mac.toLocal8Bit().constData());
    // The tree is refreshed straight after the reboot is sent.
    slotRefresh();
}

// ---- alarm e-mail and FTP settings -------------------------------------------

void Widget::slotAlarmSettings()
{
    // bPressedLan picks both the model and the API: a LAN request also passes the handle, an
    // account request only the id. The call's result is only logged; the dialog opens later, when
    // the answer reaches slotAlarmSettingsBack.
    QStandardItem* item = itemAt(bPressedLan ? lanModel : wanModel, pressedIndex);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    const QString id = idOf(info);
    const int r = bPressedLan ? vybGetLANInfo(info.devid, info.iHandle, kAlarmRequest, 0, 0)
                              : vybGetWANInfo(info.devid, kAlarmRequest);
    qDebug() << "slotAlarmSettings" << r;
    settingsWait.await(kAlarmRequest, id, bPressedLan, tr("Waiting for the alarm settings of camera %1...").arg(id));
}

namespace {

// The item an answer is about, when it was asked for; text becomes what the
// dialog reads (an account answer loses its trailing "devid=" item).
QStandardItem* answeredItem(Widget& w, int kind, QString& devid, bool isLocal, QString& text)
{
    // An account answer carries the camera id inside its text; the split overwrites devid and cuts
    // the text down to the body, and an answer that does not split is dropped.
    if (!isLocal) {
        QString body;
        if (!vySplitAccountAnswer(text, &devid, &body))
            return nullptr;
        text = body;
    }
    // Unless settingsWait reports this kind, id and side as answered, the reply is ignored and no
    // dialog opens.
    if (devid.isEmpty() || !w.settingsWait.answered(kind, devid, isLocal))
        return nullptr;
    return w.findItemByDevid(devid, isLocal ? w.lanModel : w.wanModel);
}

}  // namespace

void Widget::slotAlarmSettingsBack(QString strDevid, bool isLocalDevice, QString strInfo)
{
    // strDevid and strInfo are rewritten by answeredItem before the dialog reads them.
    QStandardItem* item = answeredItem(*this, kAlarmRequest, strDevid, isLocalDevice, strInfo);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    AlarmConfig dialog;
    dialog.setAlarmInfo(strDevid, info.iHandle, isLocalDevice, strInfo);
    runDialog(&dialog);
}

void Widget::slotSDCardSet()
{
    QStandardItem* item = itemAt(bPressedLan ? lanModel : wanModel, pressedIndex);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    // Unlike the alarm request, the id here is the item's tooltip, and it must pass the SD card
    // capability test before anything is sent.
    const QString id = item->toolTip();
    if (!CheckIDOpt(id.toLocal8Bit().constData(), VY_OPT_SDCARD)) {
        ui->label_log->setText(tr("Camera not supported!"));
        return;
    }
    const QByteArray latin = id.toLatin1();
    // The LAN result is discarded and the account result only logged; the reply arrives in
    // slotSDCardDataBack under kFtpRequest.
    if (bPressedLan)
        vybGetLANInfo(latin.constData(), info.iHandle, kFtpRequest, 0, 0);
    else
        qDebug() << "slotSDCardSet" << vybGetWANInfo(latin.constData(), kFtpRequest);
    settingsWait.await(kFtpRequest, id, bPressedLan, tr("Waiting for the SD card settings of camera %1...").arg(id));
}

void Widget::slotSDCardDataBack(QString strDevid, bool isLocalDevice, QString strInfo)
{
    QStandardItem* item = answeredItem(*this, kFtpRequest, strDevid, isLocalDevice, strInfo);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    // The handle is converted to unsigned for the dialog's constructor.
    SDCardConfigure dialog(strDevid, unsigned(info.iHandle), this);
    dialog.setFTPInfo(strInfo, isLocalDevice);
    runDialog(&dialog);
}

// ---- network and SD card ------------------------------------------------------

void Widget::slotSetNetwork() { netWorkConfigure(0); }
// Tab 0 of the network dialog; the track-routes button opens tab 1.
void Widget::on_pB_lanSetting_clicked() { netWorkConfigure(0); }
void Widget::on_pB_trackRoutes_clicked() { netWorkConfigure(1); }

void Widget::netWorkConfigure(const int& tab)
{
    // Uses the LAN tree's current index, not pressedIndex; a row or column below 0 or a missing
    // model means nothing is selected.
    const QModelIndex index = ui->treeView_lan->currentIndex();
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    QStandardItem* item = itemAt(lanModel, index);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    const QString id = item->toolTip();
    // Built without a parent only when no dialog is held; it is deleted at the end, so normally a
    // new one is built every time.
    if (!pConfigureNetwork)
        pConfigureNetwork = new ConfigureNetwork(id, unsigned(info.iHandle), nullptr);
    pConfigureNetwork->setCurrentTableWidget(tab);

    const QByteArray latin = id.toLatin1();
    // Both texts come from the client API's cache for this id; each is cut at its first NUL, and
    // an empty array is passed when the lookup fails.
    QByteArray text = lanSysInfo(LanInfoKind::DevIP, latin);
    qDebug() << "ip:" << text;
    pConfigureNetwork->setDevIPInfo(text.data());
    text = lanSysInfo(LanInfoKind::DevWifi, latin);
    pConfigureNetwork->setDevWifiInfo(text.data());

    runDialog(pConfigureNetwork);
    // Read before the dialog is deleted, since the flag lives in it.
    if (pConfigureNetwork->isWifiConfigure())
        popMessageBox(QMessageBox::Information, QString(),
                      tr("WiFi configuration success, please unplug the network cable."), 1);
    deleteAndClear(pConfigureNetwork);
}

void Widget::slotSDCardDownload()
{
    QStandardItem* item = itemAt(bPressedLan ? lanModel : wanModel, pressedIndex);
    _DevInfo info;
    if (!item || !vyItemRecord(item, info))
        return;
    // Parented to this window but deleted right after its modal run.
    if (!pSDDownloadDialog)
        pSDDownloadDialog = new SDDownloadDialog(item->toolTip(), info.iHandle, bPressedLan, this);
    runDialog(pSDDownloadDialog);
    deleteAndClear(pSDDownloadDialog);
}

// ---- status line ----------------------------------------------------------------

void Widget::slotCAMTLog(const QString& log) { ui->label_log->setText(log); }

// ---- dialogs of the selected tile -------------------------------------------------

void Widget::on_pB_setParameter_clicked()
{
    VYPlayWidget* tile = selectedPlayingTile();
    _DevInfo info;
    if (!tile || !tile->m_widgetInfo.pItem || !vyItemRecord(tile->m_widgetInfo.pItem, info))
        return;
    // Account cameras need iPermission 3; LAN cameras are not checked.
    if (!info.isLocal && info.iPermission != 3) {
        emit signalCAMTLog(tr("Permission denied"));
        return;
    }
    const _WidgetInfo& play = tile->m_widgetInfo;
    VideoParameter dialog;
    // An empty devid is passed as null, and account cameras get handle 0.
    dialog.setVideoPareameter(selectWidget, play.devid[0] ? play.devid : nullptr, info.isLocal ? play.iHandle : 0,
                              info.isLocal, unsigned(info.nChannel));
    // The resolution signal is connected only for this run and disconnected right after, before
    // the dialog on the stack is destroyed.
    connect(&dialog, &VideoParameter::signalResolutionChanged, this, &Widget::slotResolutionChanged);
    runDialog(&dialog);
    disconnect(&dialog, nullptr, this, nullptr);
}

void Widget::on_pB_detectionArea_clicked()
{
    VYPlayWidget* tile = selectedPlayingTile();
    if (!tile)
        return;
    // Only the main H.264 stream carries the motion grid.
    if (std::strcmp(tile->m_widgetInfo.videoType, "H264") != 0) {
        ui->label_log->setText(tr("Camera not supported!"));
        return;
    }
    _DevInfo info;
    if (!tile->m_widgetInfo.pItem || !vyItemRecord(tile->m_widgetInfo.pItem, info))
        return;
    if (!info.isLocal && info.iPermission != 3) {
        emit signalCAMTLog(tr("Permission denied"));
        return;
    }
    // The tile's current frame and its resolution value are handed to the dialog.
    QImage image;
    unsigned resolution = 0;
    tile->getCurrentImage(image, resolution);
    const QString id = QString::fromLatin1(tile->m_widgetInfo.devid);
    // Created on the heap with this window as parent and deleted once its modal run ends.
    auto* dialog = new MotionDetection(tile->m_widgetInfo.iHandle, id, resolution, this, image);
    dialog->channel = info.nChannel;
    runDialog(dialog);
    delete dialog;
}

// ---- account dialogs ------------------------------------------------------------

void Widget::on_pB_changePasswd_clicked()
{
    // Needs a logged-in account name and a stacked page other than 0.
    if (strUserName.isEmpty() || ui->stackedWidget->currentIndex() == 0)
        return;
    UpdatePwd dialog(strPassword);
    runDialog(&dialog);
    // Held until the service confirms the change (slotChangePassword).
    QString fresh;
    // The new password is kept pending only when the dialog reports 1.
    if (dialog.getUpdateInfo(fresh) == 1)
        strPendingPassword = fresh;
}

void Widget::on_pB_addDevice_clicked()
{
    AddDevice dialog;
    runDialog(&dialog);
}

void Widget::on_pB_setting_clicked() { initPreference(); }

void Widget::on_pB_cameraManager_clicked()
{
    if (!pDeviceManage)
        pDeviceManage = new DeviceManage;
    {
        // The map lock is held only while names are copied into the dialog and is released before
        // the modal run, so the map is not locked while the dialog shows.
        VYAutoLock lock(&g_LanMapCritSec);
        for (auto it = g_LanMAPDevInfo.cbegin(); it != g_LanMAPDevInfo.cend(); ++it) {
            const _DevInfo& info = it.value();
            // Lists only account cameras whose iAdmin is 1; LAN entries in the map are skipped.
            if (info.isLocal || info.iAdmin != 1)
                continue;
            pDeviceManage->addDeviceListItem(
                QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof(info.devid)))),
                QString::fromLocal8Bit(info.alias, int(::strnlen(info.alias, sizeof(info.alias)))));
        }
    }
    runDialog(pDeviceManage);
    deleteAndClear(pDeviceManage);
}

void Widget::on_pB_wanSetting_clicked() { on_pB_cameraManager_clicked(); }

void Widget::on_pB_alarmLog_clicked()
{
    VYAlarmLogDialog dialog;
    runDialog(&dialog);
}

void Widget::on_pB_videoSearch_clicked()
{
    VideoSearch dialog;
    runDialog(&dialog);
}

void Widget::on_pB_lanTool_clicked() { slotRefresh(); }

// ---- help --------------------------------------------------------------------------

void Widget::on_pB_help_clicked()
{
    // A stored language outside 1..VY_LANGUAGE_COUNT, including the 0 that toInt gives for a
    // missing key, ends the call silently. Language 1 opens help/<arrLanguage[0]>.pdf beside the
    // executable.
    const int language = QSettings(vyOrgnizationName, vyApplicationName).value(vykeys::kSysLanguage).toInt();
    if (language < 1 || language > VY_LANGUAGE_COUNT)
        return;
    const QString folder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/help")).absolutePath();
    const QString path = QStringLiteral("%1/%2.pdf").arg(folder, QLatin1String(arrLanguage[language - 1]));
    qDebug() << "file path is" << path;
    if (QFileInfo::exists(path))
        openExternal(path);
    else
        popMessageBox(QMessageBox::Information, QString(), tr("The file %1 does not exist.").arg(path), 1);
}
