// The client API answers on its own threads. Everything that touches a
// widget, a model, a setting or a database is handed to the GUI thread as a
// queued signal; frames go straight into the tile's locked queue; the
// monitor requests that follow a login run on the window's worker thread.
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItem>
#include <QStandardItemModel>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/RepletQIODevice.h"
#include "gui/VYAlarmInfoDao.h"
#include "gui/VYAudioFactory.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetBridge.h"
#include "gui/WidgetRecord.h"
#include "gui/dialogs/configurenetwork.h"
#include "ui_Widget.h"

namespace {

// The system callback's texts end in a NUL, but its length argument is not
// their size for every code: 0 with the monitor registration's "1", the
// answer's item count with a device of the account list. Read up to the
// NUL, within a bound no answer comes near.
constexpr std::size_t kMaxSystemText = 64 * 1024;

// A null text gives an empty array. Otherwise the bytes run up to the first NUL or the bound, so
// "1" followed by NUL gives "1" whatever the length argument said.
QByteArray systemText(const char* text)
{
    if (!text)
        return QByteArray();
    return QByteArray(text, int(::strnlen(text, kMaxSystemText)));
}

// Callbacks running right now. Counted before the window pointer is read,
// so that once the pointer is cleared and the count drops to zero no
// callback still holds the window.
std::atomic<int> g_callbacksInFlight{0};

// Counts one running callback for the scope's lifetime, including early returns. Copying is
// deleted so that each scope is counted exactly once.
struct CallbackScope {
    CallbackScope() { g_callbacksInFlight.fetch_add(1); }
    ~CallbackScope() { g_callbacksInFlight.fetch_sub(1); }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

}  // namespace

// Clears g_pWidget only if it still points at window, then yields until every callback scope has
// ended. It must not be called from inside one of these callbacks, because that callback's own
// scope would keep the count above zero.
void vyDetachCallbacks(Widget* window)
{
    Widget* expected = window;
    g_pWidget.compare_exchange_strong(expected, nullptr);
    while (g_callbacksInFlight.load() != 0)
        std::this_thread::yield();
}

// The client API calls back on its own threads; nothing reaches a window
// that is gone or going.
void Widget::vyLanCallBack(void* user, const char* devid, const char* video, int handle, int count, int status,
                           const char* audio)
{
    // The scope is entered before g_pWidget is read, which is what lets vyDetachCallbacks wait it
    // out. Reports with a null devid are dropped.
    CallbackScope scope;
    if (Widget* w = g_pWidget; w && devid)
        w->LanDataCallBack(user, devid, video, handle, count, status, audio);
}

void Widget::vyMiedDataCallBack(void* user, const char* callid, unsigned instance, char* data, int length,
                                short resolution, short codec, short bits, short frameType, short fragment)
{
    CallbackScope scope;
    // A null data pointer is passed on only with the CallFailed length, which carries a failure
    // rather than a frame.
    if (Widget* w = g_pWidget; w && (data || length == ClientCode::CallFailed))
        w->VyMiedDataCallBack(user, callid, instance, data, length, resolution, codec, bits, frameType, fragment);
}

void Widget::vySystemCallBack(void* user, int code, char* text, int length)
{
    CallbackScope scope;
    if (Widget* w = g_pWidget)
        w->VYSystemCallBack(user, code, text, length);
}

void Widget::vyAudioDataCallBack(void* user, unsigned instance, char* data, int length)
{
    CallbackScope scope;
    if (Widget* w = g_pWidget)
        w->VYAudioDataCallBack(user, instance, data, length);
}

void Widget::vyWifiSsidCallBack(void*, const char* list, int count)
{
    CallbackScope scope;
    Widget* w = g_pWidget;
    // QByteArray copies the list up to its NUL, so the queued signal does not keep the client
    // API's pointer.
    if (w && !w->bClosing && list && count != 0)
        emit w->signalWifiSsid(QByteArray(list), count);
}

// The context is only trusted while it is still the live window.
void Widget::vyAlarmInfoCallback(void* context, int code, const char* devid, int a, int b)
{
    CallbackScope scope;
    fprintf(stderr, "==============\n");
    Widget* w = g_pWidget;
    // The alarm callback alone is registered with this as its context, and it emits only if that
    // context is still the window in g_pWidget.
    if (context && context == w && !w->bClosing)
        emit w->signalAlarmInfo(code, QString::fromLatin1(devid ? devid : ""), a, b);
}

long Widget::initCAMT()
{
    qDebug() << "initCAMT: worker";
    StartVYThread();
    qDebug() << "initCAMT: LAN";
    // Every callback but the alarm one is registered with a null context and reaches the window
    // through g_pWidget.
    vy_InitLAN(nullptr, &Widget::vyLanCallBack);
    qDebug() << "initCAMT: LAN refresh";
    vy_LanRefresh();
    qDebug() << "initCAMT: callbacks";
    vy_InitVideo(nullptr, &Widget::vyMiedDataCallBack);
    vy_InitWAN(nullptr, &Widget::vySystemCallBack);
    vy_InitAudio(nullptr, &Widget::vyAudioDataCallBack);
    InitGetWifiSid(nullptr, &Widget::vyWifiSsidCallBack);
    InitAlarmInfo(this, &Widget::vyAlarmInfoCallback);
    qDebug() << "initCAMT: auto login";
    // Every callback is registered before autoLogin is called.
    autoLogin();
    qDebug() << "initCAMT: data rate";
    slotDataRate();
    // The rate label is filled once at start-up and then every 3000 ms; slotDataRate resets the
    // byte count on each tick.
    dataRateTimer.start(3000);
    return 0;
}

int Widget::LanDataCallBack(void*, const char* devid, const char* video, int handle, int count, int status,
                            const char* audio)
{
    if (bClosing)
        return -1;
    // The id is bounded to one less than the devid array, so vyCopyText below gets the same text
    // the id is built from.
    const QString id = QString::fromLatin1(devid, int(::strnlen(devid, sizeof(_DevInfo::devid) - 1)));
    const QString videoText = QString::fromLatin1(video ? video : "");
    // The settings text holds a password: only the numbers are logged.
    if (id == QLatin1String("305") || id == QLatin1String("306")) {
        qDebug() << "LanDataCallBack" << id << videoText << handle << count << status;
        const QString info = QString::fromLocal8Bit(audio ? audio : "");
        if (id == QLatin1String("305"))
            emit signalAlarmSettingsBack(videoText, true, info);
        else
            emit signalSDCardDataBack(videoText, true, info);
        return 1;
    }

    QString alias;
    {
        // A LAN alias is stored in the settings under the devid; a device with no stored alias
        // shows its id.
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.beginGroup(QLatin1String(vykeys::kLanAliasGroup));
        alias = settings.value(id).toString();
    }
    if (alias.isEmpty())
        alias = id;

    _DevInfo info;
    info.iHandle = handle;
    // Status 1 and 2 both become 1; any other status is kept. A count of 0 becomes 1.
    info.nStatus = (status == 1 || status == 2) ? 1 : status;
    info.nCount = count == 0 ? 1 : count;
    info.nChannel = 0;
    info.isLocal = true;
    vyCopyText(info.videoType, video);
    vyCopyText(info.audioType, audio);
    vyCopyText(info.devid, devid);
    vyCopyText(info.alias, alias);
    emit signalAddDevice(id, info, true);
    return 1;
}

int Widget::VyMiedDataCallBack(void*, const char* callid, unsigned instance, char* data, int length,
                               short resolution, short codec, short bits, short frameType, short fragment)
{
    if (bClosing)
        return -1;
    // For this code the length carries the failure and there is no frame, so only the call id
    // travels, bounded to 103 characters like the lookup below.
    if (length == ClientCode::CallFailed) {
        // The tile's failure now, as if its wait for a picture had run out.
        if (callid)
            emit signalLanCallFailed(QString::fromLatin1(callid, int(::strnlen(callid, 103))));
        return 0;
    }
    // A call id with no tile gives -1; the frame is then dropped, but its bytes are still counted
    // below.
    const int tile = callid ? findPlayWidget(QString::fromLatin1(callid, int(::strnlen(callid, 103)))) : -1;
    if (tile >= 0 && tile < VY_TILE_COUNT && arrWidgetPlay[tile] && length > 0) {
        _CamtData frame;
        frame.nResolution = resolution;
        frame.nCodec = codec;
        frame.nBits = bits;
        frame.nFrameType = frameType;
        frame.nFragment = fragment;
        frame.nReserved = 0;
        frame.nLen = length;
        frame.nPlayState = 4;
        frame.nInstance = instance;
        frame.pData = static_cast<char*>(std::malloc(std::size_t(length)));
        bool record = false;
        {
            // A frame is recorded only while its tile is recording and the tile's recorded call id
            // matches this frame's call id.
            VYAutoLock lock(&m_recordLock);
            record = m_recordInfo[tile].bRecording &&
                     m_recordInfo[tile].callid == QLatin1String(callid, int(::strnlen(callid, 103)));
        }
        if (record)
            emit signalUpdateAVI(QByteArray(data, length), frameType, tile, fragment);
        if (frame.pData) {
            std::memcpy(frame.pData, data, std::size_t(length));
            vyCopyText(frame.callid, callid);
            arrWidgetPlay[tile]->setCamtVData(frame);
        }
    }
    // Every positive length is counted, whether or not a tile took the frame.
    if (length > 0)
        iRecvBytes.fetch_add(length);
    return 1;
}

int Widget::VYSystemCallBack(void*, int code, char* text, int)
{
    if (bClosing)
        return -1;
    const QByteArray bytes = systemText(text);
    auto popUp = [this](const char* message) {
        emit signalPopMessageBox(QMessageBox::Warning, tr(message), 1);
    };
    // The command is stored before the event is set, and ThreadMain reads iThreadCmd after it
    // wakes.
    auto wakeWorker = [this](int command) {
        iThreadCmd = command;
        workerEvent.SetVYEvent();
    };
    switch (code) {
    case 0:
        // Code 0 is the success of whichever account action is pending: mode 2 retrieve password,
        // 1 register, 0 login, and login wakes the worker to register the monitor. The mode then
        // becomes 3, so a later code 0 does nothing.
        if (iAccountMode == 2)
            emit signalRetrievePwd(1);
        else if (iAccountMode == 1)
            emit signalRegister(1);
        else if (iAccountMode == 0)
            wakeWorker(0);
        iAccountMode = 3;
        break;
    case 1:
        if (iAccountMode == 2)
            emit signalRetrievePwd(0);
        else if (iAccountMode == 0)
            emit loginfailed();
        iAccountMode = 3;
        break;
    case 4: emit signalChangePassword(1); break;
    case 5: emit signalChangePassword(0); break;
    case 9: emit signalRegister(0); break;
    case 101:
        // Monitor registration: "1" wakes the worker, which emits loginsuccessed and asks for the
        // device list; "2" shows a warning; any other text is ignored.
        if (bytes == "1")
            wakeWorker(101);
        else if (bytes == "2")
            popUp(QT_TR_NOOP("Regist monitor fail."));
        break;
    case 102:
        // Each code 102 callback carries one device of the account list.
        if (text)
            procWanData(QString::fromLocal8Bit(bytes));
        break;
    case 103: {
        // Only a result of 1 wakes the worker, which asks for the device list again.
        const int r = procAddDevInfo(QString::fromLatin1(bytes));
        if (r == 0)
            popUp(QT_TR_NOOP("The camera already exists!"));
        else if (r == 2)
            popUp(QT_TR_NOOP("The input camera ID does not exist."));
        else if (r == 1)
            wakeWorker(103);
        break;
    }
    case 104: emit signalDeviceOnOffLine(QString::fromLatin1(bytes), true); break;
    case 105:
    case 106: emit signalWanSysCall(code, QString::fromLocal8Bit(bytes)); break;
    case 108: emit signalDeviceOnOffLine(QString::fromLatin1(bytes), false); break;
    case 112:
        // Any text but "1" or "0" is ignored.
        if (bytes == "1")
            emit signalChangeAlias(true);
        else if (bytes == "0")
            emit signalChangeAlias(false);
        break;
    case 113:
        if (bytes == "1")
            emit removeDevSuccessed();
        break;
    // Any text but "1" counts as a failure.
    case 114: emit addDeviceSuccessed(bytes == "1"); break;
    case 115: emit changeManagePwdSuccessed(bytes == "1", 2); break;
    case 116: emit changeManagePwdSuccessed(bytes == "1", 1); break;
    case 305: emit signalAlarmSettingsBack(QString(), false, QString::fromLocal8Bit(bytes)); break;
    case 306: emit signalSDCardDataBack(QString(), false, QString::fromLocal8Bit(bytes)); break;
    default: break;
    }
    return 1;
}

int Widget::VYAudioDataCallBack(void*, unsigned, char* data, int length)
{
    if (bClosing)
        return -1;
    // listenWidget is read once, so the range check and the recording lookup use the same tile.
    const int t = listenWidget;
    if (t >= 0 && t < VY_TILE_COUNT && data && length > 0) {
        bool record = false;
        {
            VYAutoLock lock(&m_recordLock);
            record = m_recordInfo[t].bRecording && m_recordInfo[t].bWithAudio;
        }
        if (record)
            emit signalUpdateAviAudio(QByteArray(data, length), t);
    }
    // listenLock guards pAudioOutput and pListenDevice. A stopped output asks the GUI thread to
    // start it, and a chunk is written only when the output is not stopped.
    VYAutoLock lock(&listenLock);
    if (pAudioOutput && pAudioOutput->state() == QAudio::StoppedState)
        emit signalStartListen();
    if (pAudioOutput && pAudioOutput->state() != QAudio::StoppedState && pListenDevice && data && length > 0)
        pListenDevice->listenWriteData(data, length);
    return 1;
}

int Widget::VYWifiSsidCallBack(QByteArray list, int count)
{
    if (bClosing || !pConfigureNetwork || !pConfigureNetwork->isActiveWindow() || count == 0 || list.isEmpty())
        return -1;
    // A copy the dialog can read up to QByteArray's terminating NUL.
    QByteArray text = list;  // terminated copy the dialog may read to its end
    pConfigureNetwork->addSsidInfo(text.data(), count);
    return 0;
}

void Widget::handleAlarmInfoCallback(int code, QString devid, int a, int b)
{
    qDebug() << "handleAlarmInfoCallback" << code << devid << a << b;
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The user name is stored only while stacked page 1 is current; otherwise an empty name is
    // stored.
    const QString user = ui->stackedWidget->currentIndex() == 1 ? strUserName : QString();
    if (pAlarmDao)
        pAlarmDao->add(devid.toUtf8().constData(), now.toUtf8().constData(), user.toUtf8().constData(),
                       tr("detection alarm").toUtf8().constData());
    for (QStandardItemModel* model : {lanModel, wanModel}) {
        QStandardItem* item = findItemByDevid(devid, model);
        if (!item)
            continue;
        const QVariant data = item->data(Qt::UserRole + 1);
        // Only a value whose type is exactly _DevInfo gives a tile number.
        if (!data.canConvert<_DevInfo>() || data.userType() != qMetaTypeId<_DevInfo>())
            continue;
        const int tile = data.value<_DevInfo>().iWidget;
        if (tile >= 0 && tile < VY_TILE_COUNT && arrWidgetPlay[tile])
            arrWidgetPlay[tile]->receiveNewAlarm();
    }
}

void Widget::ThreadMain()
{
    // The loop runs the current command, then waits for the next wake; it ends only when
    // bWorkerRun turns false.
    while (bWorkerRun) {
        switch (iThreadCmd.load()) {
        case 0:
            // Command 0 registers the monitor; a negative result shows the same warning as a code
            // 101 "2" answer.
            if (vy_RegionMonServer() < 0)
                emit signalPopMessageBox(QMessageBox::Warning, tr("Regist monitor fail."), 1);
            else
                emit signalCAMTLog(tr("Registering..."));
            break;
        case 101:
            emit loginsuccessed();
            vy_GetItem(0);
            break;
        case 103: vy_GetItem(0); break;
        default: break;
        }
        workerEvent.WaitVYEvent(0);
    }
}

void Widget::slotDataRate()
{
    static QString lastLog;
    static quint16 sameCount = 0;
    static bool first = true;

    // exchange reads and resets in one step, so bytes added by callbacks in between are kept for
    // the next tick. For example, 307200 bytes gives 307200 / 3072 = 100.
    const unsigned n = unsigned(iRecvBytes.exchange(0));
    ui->label_dataRate->setText(tr("Data Rate: %1 Kbps  ").arg(n / 3072u));

    const QString current = ui->label_log->text();
    // What a running wait awaits stays until it ends.
    if (VYAnswerWait::anyWaiting()) {
        sameCount = 0;
        lastLog = current;
        return;
    }
    if (first) {
        lastLog = current;
        first = false;
    }
    // A text is cleared on the second tick after the one that first saw it, if it stays unchanged.
    // The statics are shared by every Widget.
    if (current == lastLog) {
        if (++sameCount >= 2) {
            ui->label_log->clear();
            sameCount = 0;
            lastLog = QString();
        }
    } else {
        sameCount = 0;
        lastLog = current;
    }
}

void Widget::slotPopMessageBox(QMessageBox::Icon icon, QString infomation, int flag)
{
    // The box always gets an empty title.
    popMessageBox(icon, QString(), infomation, unsigned(flag));
}
