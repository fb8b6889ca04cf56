// The main window's construction, its connection tables, the preferences
// dialog and the teardown.
#include "gui/Widget.h"
#include "gui/WidgetBridge.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaType>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStandardItemModel>

#include "clientapi/clientapi.h"
#include "gui/QLabelClicked.h"
#include "gui/RepletQIODevice.h"
#include "gui/VYAlarmInfoDao.h"
#include "gui/VYAudioFactory.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLocalRecordInfoDao.h"
#include "gui/VYModalRunner.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/preferences.h"
#include "ui_Widget.h"

namespace {

// Deleting and nulling in one step means a later teardown step finds null, and deleting null does
// nothing.
template <class T>
void deleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

// Opens one of the window's databases; null when it cannot be opened.
template <class Dao>
Dao* openDatabase(const QString& path)
{
    auto* dao = new Dao;
    // init returns -1 on failure; any other value keeps the object.
    if (dao->init(path.toUtf8().constData()) == -1) {
        delete dao;  // its connection closes with it
        return nullptr;
    }
    return dao;
}

}  // namespace

Widget::Widget(QWidget* parent) : QWidget(parent, Qt::WindowFlags()), VYThread(), ui(new Ui::Widget)
{
    ui->setupUi(this);
    // Qt 5's QComboBox reports text changes as editTextChanged only; wired
    // here, with the slots connected by name, so the saved accounts loaded
    // while building reach the handler too.
    connect(ui->comboBox_userName, &QComboBox::editTextChanged, this,
            &Widget::on_comboBox_userName_textChanged);
    setAttribute(Qt::WA_MouseTracking);
    ui->pB_help->setEnabled(false);
    // Waits for a camera's answer say there what they wait for.
    VYAnswerWait::setStatusLabel(ui->label_log);

    strWindowTitle = QLatin1String(kProgramName) + QStringLiteral(" V8.F.03.26");
    setWindowTitle(strWindowTitle);

    setFocus(Qt::OtherFocusReason);

    // bInitializing is set only while the parameters, tiles, trees and menus are built. It is
    // cleared before initInterface and widgetConnect run.
    bInitializing = true;
    setAttribute(Qt::WA_DeleteOnClose);
    // initParameter must run first, because it nulls the model and menu pointers that
    // initTreeModel and initCustomContextMenu test before creating them.
    initParameter();
    // The tiles must be in place before initCustomContextMenu, which uses arrWidgetPlay[n] as the
    // parent of each tile menu.
    initarrWidgetPlay();
    initTreeModel();
    initCustomContextMenu();

    bInitializing = false;
    // initInterface runs before widgetConnect, so restoring the split mode and the first-use
    // defaults happens before the window's own signal-to-slot connections exist.
    initInterface();
    widgetConnect();
    qDebug() << "Widget";
}

void Widget::initParameter()
{
    // Every flag and pointer gets its start value here. The destructor and the init methods decide
    // by testing these pointers for null.
    bWorkerRun = true;
    bClosing = false;
    bKeyAccept = true;
    bKeyMoving = false;
    bSaveLastPlay = false;
    bPressedLan = true;
    iCurrentWidget = -1;
    iThreadCmd = -1;
    iUserIndex = -1;
    iRecvBytes = 0;
    iAccountMode = 3;
    iCallType = 4;
    pressedIndex = QModelIndex();
    pendingIndex = QModelIndex();
    pSDDownloadDialog = nullptr;
    lanModel = wanModel = nullptr;
    lanTreeMenu = wanTreeMenu = logoutMenu = nullptr;
    pMoveToPresetMenu = pSetPresetMenu = pPTZSpeedMenu = nullptr;
    for (QMenu*& menu : widgetMenus)
        menu = nullptr;
    pConfigureNetwork = nullptr;
    pDeviceManage = nullptr;
    pPreferences = nullptr;
    pAudioInput = nullptr;
    pAudioOutput = nullptr;
    pSpeakDevice = pListenDevice = nullptr;

    QSettings settings(vyOrgnizationName, vyApplicationName);
    const QVariant pen = settings.value(vykeys::kPenColor);
    QColor colour(Qt::black);
    // An absent pen-colour key reads as a null variant, and the pen stays black.
    if (!pen.isNull())
        colour = pen.value<QColor>();
    idtimePen = QPen(colour);

    auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z0-9]*")), this);
    ui->comboBox_userName->setValidator(validator);
    if (QLineEdit* edit = ui->comboBox_userName->lineEdit())
        edit->setMaxLength(kLoginUserMax);  // the name is Latin-1 letters and digits: one byte each
    ui->lineEdit_passwd->setMaxLength(kLoginTextMax);

    iPlayMode = 16;
    wanCallHash.clear();

    // The folder is created before either database is opened, so their files can be made there. A
    // database that still fails to open leaves its pointer null.
    if (!QDir(userInfoDir).exists())
        QDir().mkpath(userInfoDir);
    pRecordDao = openDatabase<VYLocalRecordInfoDao>(QStringLiteral("%1/VYRecordSqlite.db").arg(userInfoDir));
    pAlarmDao = openDatabase<VYAlarmInfoDao>(QStringLiteral("%1/VYAlarmInfo.db").arg(userInfoDir));
}

void Widget::initarrWidgetPlay()
{
    // The order of this table fixes each tile's number: widget_play_1 becomes tile 0 and
    // widget_play_16 becomes tile 15.
    VYPlayWidget* const tiles[VY_TILE_COUNT] = {
        ui->widget_play_1,  ui->widget_play_2,  ui->widget_play_3,  ui->widget_play_4,
        ui->widget_play_5,  ui->widget_play_6,  ui->widget_play_7,  ui->widget_play_8,
        ui->widget_play_9,  ui->widget_play_10, ui->widget_play_11, ui->widget_play_12,
        ui->widget_play_13, ui->widget_play_14, ui->widget_play_15, ui->widget_play_16};
    for (int n = 0; n < VY_TILE_COUNT; ++n) {
        arrWidgetPlay[n] = tiles[n];
        arrGridWidget[n] = tiles[n];
    }
    for (int n = 0; n < VY_TILE_COUNT; ++n) {
        VYPlayWidget* tile = arrWidgetPlay[n];
        if (!tile)
            continue;
        tile->m_iWidgetNum = n;
        tile->m_widgetInfo.iWidgetNum = n;
        tile->m_pGridLayout = ui->gridLayout_5;
    }
    // Registered before any tile signal is connected, so arguments of the GUI record types can be
    // carried through queued delivery between threads.
    vyRegisterGuiMetaTypes();
    for (VYPlayWidget* tile : arrWidgetPlay) {
        if (!tile)
            continue;
        connect(tile, &VYPlayWidget::signalMouseEnter, this, &Widget::slotMouseDraged);
        connect(tile, &VYPlayWidget::signalRecord, this, &Widget::on_pB_record_clicked);
        connect(tile, &VYPlayWidget::signalSpeak, this, &Widget::on_pB_speak_clicked);
        connect(tile, &VYPlayWidget::signalListen, this, &Widget::on_pB_listenIn_clicked);
        connect(tile, &VYPlayWidget::signalKeyPressed, this, &Widget::slotKeyPressed);
        connect(tile, &VYPlayWidget::signalKeyReleased, this, &Widget::slotKeyReleased);
        connect(tile, &VYPlayWidget::signalDropEvent, this, &Widget::slotDragPlay);
        // qOverload selects the int overload, because slotPlayTimeOut has more than one.
        connect(tile, &VYPlayWidget::signalPlayTimeOut, this, qOverload<int>(&Widget::slotPlayTimeOut));
        connect(tile, &VYPlayWidget::signalClicked, this, &Widget::slotMatchItem);
        connect(tile, &VYPlayWidget::signalCAMTLog, this, &Widget::slotCAMTLog);
        connect(tile, &VYPlayWidget::signalLanDeviceOffline, this, &Widget::slotLanDeviceOffline);
    }
}

int Widget::initTreeModel()
{
    // Each model and menu is created only when its pointer is null, so calling these methods again
    // reuses the objects instead of making new ones. The tree view is the model's parent.
    if (!wanModel)
        wanModel = new QStandardItemModel(0, 1, ui->treeView_internet);
    if (!lanModel)
        lanModel = new QStandardItemModel(0, 1, ui->treeView_lan);
    ui->treeView_internet->setModel(wanModel);
    ui->treeView_lan->setModel(lanModel);
    ui->treeView_internet->setHeaderHidden(true);
    ui->treeView_lan->setHeaderHidden(true);
    return 1;
}

void Widget::initCustomContextMenu()
{
    if (!wanTreeMenu)
        wanTreeMenu = new QMenu(ui->treeView_internet);
    if (!lanTreeMenu)
        lanTreeMenu = new QMenu(ui->treeView_lan);
    if (!logoutMenu)
        logoutMenu = new QMenu(ui->label_logout);
    // Each menu is cleared before its actions are added, so calling this method again does not
    // duplicate the entries.
    for (QMenu* menu : {wanTreeMenu, lanTreeMenu, logoutMenu}) {
        menu->clear();
        addMenuActions(menu);
    }
    for (int n = 0; n < VY_TILE_COUNT; ++n) {
        if (!widgetMenus[n])
            widgetMenus[n] = new QMenu(arrWidgetPlay[n]);
        addLabelMenuActions(widgetMenus[n]);
    }
    if (!pMoveToPresetMenu)
        pMoveToPresetMenu = new QMenu(ui->pB_moveToPreset);
    if (!pSetPresetMenu)
        pSetPresetMenu = new QMenu(ui->pB_setPreset);
    if (!pPTZSpeedMenu)
        pPTZSpeedMenu = new QMenu(ui->pB_PTZSpeed);
    pMoveToPresetMenu->clear();
    pSetPresetMenu->clear();
    pPTZSpeedMenu->clear();
    addMoveToPresetActions(pMoveToPresetMenu);
    addSetPresetActions(pSetPresetMenu);
    addSetPTZActions(pPTZSpeedMenu);
}

void Widget::initInterface()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->pB_changePasswd->setEnabled(false);
    ui->pB_addDevice->setEnabled(false);
    ui->pB_wanSetting->setEnabled(false);
    ui->pB_cameraManager->setEnabled(false);
    // Pressed while signed out, the account buttons say why nothing opens.
    explainDisabledPress(ui->pB_changePasswd, [this] { slotCAMTLog(tr("Sign in first to change the password.")); });
    explainDisabledPress(ui->pB_cameraManager, [this] { slotCAMTLog(tr("Sign in first to manage your cameras.")); });
    ui->label_logout->hide();

    initUserLoginInfo();

    QSettings settings(vyOrgnizationName, vyApplicationName);
    // Any stored mode other than 1, 6, 9 or 16, including 0 from an absent key, falls back to four
    // tiles.
    switch (settings.value(vykeys::kLastPlayMode).toInt()) {
    case 1: on_pB_splitScreen_1_clicked(); break;
    case 6: on_pB_splitScreen_6_clicked(); break;
    case 9: on_pB_splitScreen_9_clicked(); break;
    case 16: on_pB_splitScreen_16_clicked(); break;
    default: on_pB_splitScreen_4_clicked(); break;
    }

    const bool hideTool = settings.value(vykeys::kHideTool, false).toBool();
    const int firstUse = settings.value(vykeys::kFirstUse, 0).toInt();
    // A FIRST_USE of 0, which is also what an absent key reads, marks the first start. The toolbar
    // is then hidden, and the hidden state, the first-use flag and an alarm video time of 10 are
    // written, so later starts take the first branch.
    if (firstUse != 0) {
        ui->tabWidget->setCurrentIndex(settings.value(vykeys::kLastTabIndex, 0).toInt());
        // The tooltip names what pressing the button will do, so a hidden toolbar offers to show
        // it.
        const QString tip = hideTool ? tr("Show Toolbar") : tr("Hide Toolbar");
        if (hideTool)
            ui->widget->hide();
        ui->pB_lanHideTool->setChecked(hideTool);
        ui->pB_hideTool->setChecked(hideTool);
        ui->pB_lanHideTool->setToolTip(tip);
        ui->pB_hideTool->setToolTip(tip);
    } else {
        ui->widget->hide();
        ui->pB_lanHideTool->setChecked(true);
        ui->pB_hideTool->setChecked(true);
        settings.setValue(vykeys::kHideTool, true);
        settings.setValue(vykeys::kFirstUse, 1);
        settings.setValue(vykeys::kAlarmVideoTime, 10);
        ui->pB_lanHideTool->setToolTip(tr("Show Toolbar"));
        ui->pB_hideTool->setToolTip(tr("Show Toolbar"));
        ui->tabWidget->setCurrentIndex(0);
    }
}

void Widget::widgetConnect()
{
    vyRegisterGuiMetaTypes();
    // QMessageBox::Icon is registered by name so that signalPopMessageBox can carry it through
    // queued delivery.
    qRegisterMetaType<QMessageBox::Icon>("QMessageBox::Icon");

    connect(this, &Widget::loginfailed, this, &Widget::loginFailed);
    connect(this, &Widget::loginsuccessed, this, &Widget::loginSuccess);
    connect(this, &Widget::signalChangePassword, this, &Widget::slotChangePassword);
    connect(this, &Widget::signalWanSysCall, this, &Widget::slotWanSysCall);
    connect(&loginTimer, &QTimer::timeout, this, &Widget::slotTimeOut);
    connect(this, &Widget::removeDevSuccessed, this, &Widget::removeDevSuccess);
    connect(this, &Widget::addDeviceSuccessed, this, &Widget::addDeviceSuccess);
    connect(this, &Widget::changeManagePwdSuccessed, this, &Widget::changeManagePwdSuccess);
    connect(ui->label_forgetPasswd, &QLabelClicked::clicked, this, &Widget::clickedForgetPwd);
    connect(ui->label_register, &QLabelClicked::clicked, this, &Widget::clickedRegister);
    connect(ui->label_logout, &QLabelClicked::clicked, this, &Widget::clickedLogout);
    connect(this, &Widget::signalSetItemIcon, this, &Widget::slotSetItemIcon);
    connect(this, &Widget::signalCAMTLog, this, &Widget::slotCAMTLog);
    connect(this, &Widget::signalPopMessageBox, this, &Widget::slotPopMessageBox);
    connect(this, &Widget::signalAudioFailed, this, &Widget::slotCloseSpeak);
    connect(this, &Widget::signalStartListen, this, &Widget::startListen);
    connect(&dataRateTimer, &QTimer::timeout, this, &Widget::slotDataRate);
    connect(this, &Widget::signalRetrievePwd, this, &Widget::slotRetrievePwd);
    connect(this, &Widget::signalRegister, this, &Widget::slotRegister);
    connect(this, &Widget::signalDeviceOnOffLine, this, &Widget::slotDeviceOnOffLine);
    connect(this, &Widget::signalAddDevice, this, &Widget::slotAddDevice);
    connect(this, &Widget::signalChangeAlias, this, &Widget::slotChangeAlias);
    connect(&recordBlinkTimer, &QTimer::timeout, this, &Widget::slotUpdateRecordIcon);
    connect(this, &Widget::signalUpdateAVI, this, &Widget::slotUpdateAVI);
    connect(this, &Widget::signalUpdateAviAudio, this, &Widget::slotUpdateAviAudio);
    // Queued delivery makes auto-play start from the event loop after the emitting code has
    // returned, not inside it.
    connect(this, &Widget::signalAutoPlay, this, &Widget::autoPlayLastLogin, Qt::QueuedConnection);
    connect(this, &Widget::signalAlarmSettingsBack, this, &Widget::slotAlarmSettingsBack);
    connect(this, &Widget::signalSDCardDataBack, this, &Widget::slotSDCardDataBack);
    connect(this, &Widget::signalAlarmInfo, this, &Widget::handleAlarmInfoCallback);
    connect(this, &Widget::signalWifiSsid, this, &Widget::VYWifiSsidCallBack);
    connect(this, &Widget::signalLanCallFailed, this, &Widget::slotLanCallFailed);
}

void Widget::initPreference()
{
    if (!pPreferences)
        pPreferences = new preferences;
    // Each call builds the dialog if needed, connects it, runs it, then disconnects and deletes
    // it, so afterwards the pointer is null again and no signal of the dialog reaches this window.
    connect(pPreferences, &preferences::signalLangSwitch, this, &Widget::slotLangSwitcher);
    connect(pPreferences, &preferences::signalClearLoginInfo, this, &Widget::slotClearLoginInfo);
    connect(pPreferences, &preferences::signalSetTrayIcon, this,
            qOverload<const bool&>(&Widget::slotSetTrayIcon));
    runDialog(pPreferences);
    disconnect(pPreferences, nullptr, this, nullptr);
    deleteAndClear(pPreferences);
}

void Widget::initPreference(const int& page)
{
    // Here the connections are made only for a newly created dialog, and the page is chosen before
    // the dialog runs.
    if (!pPreferences) {
        pPreferences = new preferences;
        connect(pPreferences, &preferences::signalLangSwitch, this, &Widget::slotLangSwitcher);
        connect(pPreferences, &preferences::signalClearLoginInfo, this, &Widget::slotClearLoginInfo);
        connect(pPreferences, &preferences::signalSetTrayIcon, this,
                qOverload<const bool&>(&Widget::slotSetTrayIcon));
    }
    pPreferences->setCurrentInterface(page);
    runDialog(pPreferences);
    disconnect(pPreferences, nullptr, this, nullptr);
    deleteAndClear(pPreferences);
}

// The tray switch of the preferences dialog reaches this slot, and nothing happens.
void Widget::slotSetTrayIcon(const bool&) {}

void Widget::allocationRecords()
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    // The open tab is read back by initInterface on the next start, once the first-use flag is
    // set.
    settings.setValue(vykeys::kLastLogin, ui->comboBox_userName->currentText());
    settings.setValue(vykeys::kLastTabIndex, ui->tabWidget->currentIndex());
}

void Widget::destroyCustomContextMenu()
{
    auto drop = [](QMenu*& menu) {
        // The menu's actions are cleared before the menu itself is deleted.
        if (menu) {
            menu->clear();
            deleteAndClear(menu);
        }
    };
    drop(wanTreeMenu);
    drop(lanTreeMenu);
    drop(logoutMenu);
    for (QMenu*& menu : widgetMenus)
        drop(menu);
    drop(pMoveToPresetMenu);
    drop(pSetPresetMenu);
    drop(pPTZSpeedMenu);
}

void Widget::destroyTreeModel()
{
    if (wanModel)
        wanModel->clear();
    deleteAndClear(wanModel);
    if (lanModel)
        lanModel->clear();
    deleteAndClear(lanModel);
}

Widget::~Widget()
{
    // The flags are set first, so the worker loop sees the window closing once it is woken.
    bWorkerRun = false;
    bClosing = true;
    // The client's threads may still be inside a callback.
    vyDetachCallbacks(this);
    // The event wakes the worker so that it sees bWorkerRun false and leaves; WaitForVYThread then
    // blocks until it has finished.
    workerEvent.SetVYEvent();
    WaitForVYThread();

    // Logout and the LAN shutdown run only after the worker has stopped and the callbacks are
    // detached.
    slotLogout();
    vy_UnInitLAN();
    // A mark in the log: no callback may speak after it.
    qDebug() << "~Widget: LAN closed";
    if (dataRateTimer.isActive())
        dataRateTimer.stop();

    // Menus and models are freed here, but the tiles are only un-listed: they are child widgets
    // and go with the window's widget tree.
    destroyCustomContextMenu();
    destroyTreeModel();

    deleteAndClear(pAudioInput);
    deleteAndClear(pAudioOutput);
    deleteAndClear(pSpeakDevice);
    deleteAndClear(pListenDevice);
    deleteAndClear(pConfigureNetwork);
    deleteAndClear(pPreferences);
    deleteAndClear(pDeviceManage);

    // Deleting the DAOs closes their databases; a pointer left null by a failed open is deleted
    // with no effect.
    deleteAndClear(pRecordDao);
    deleteAndClear(pAlarmDao);

    ClearLANMAPDevInfo();
    for (VYPlayWidget*& tile : arrWidgetPlay)
        tile = nullptr;

    // allocationRecords reads the user-name box and the tab widget, so it must run before ui is
    // deleted.
    allocationRecords();
    // Deleting ui frees only the generated helper; the widgets it points to are children of this
    // window and are destroyed by ~QWidget.
    deleteAndClear(ui);

    // The static callbacks must not find a window that is going.
    if (g_pWidget == this)
        g_pWidget = nullptr;
}
