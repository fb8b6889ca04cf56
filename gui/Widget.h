/*
 * Declares the main window as both a QWidget and a VYThread, so one object owns the form and also
 * runs ThreadMain on a thread of its own. The client API enters through static functions that take
 * a void* user pointer, and each has a member function with the same parameter list. Many signals
 * have the same parameters as a slot of the same theme, such as signalUpdateAVI and slotUpdateAVI.
 * State that other threads touch is held in std::atomic members or behind the VYCritSection locks.
 * Everything else belongs to the GUI thread.
 */
#pragma once
// The program's one main window: the form with its sixteen video tiles and
// two device trees, the menus, the dialogs while they run, talk and listen,
// the two databases it writes, its timers, the locks it shares with the
// client API's threads, and a worker thread of its own.

#include <QAudio>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QModelIndex>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>

#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"
#include "gui/VYAnswerWait.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYGuiRecords.h"
#include "gui/VYSettingsAnswer.h"

// These types are only declared here because the class holds them by pointer, which keeps their
// headers out of every file that includes this one.
class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QStandardItem;
class QStandardItemModel;

class ConfigureNetwork;
class DeviceManage;
class RepletQIODevice;
class SDDownloadDialog;
class VYAlarmInfoDao;
class VYAudioInput;
class VYAudioOutput;
class VYLocalRecordInfoDao;
class VYPlayWidget;
class preferences;

namespace Ui {
class Widget;
}

// QWidget must stay the first base because moc requires the QObject-derived class to come first
// for Q_OBJECT to work; VYThread supplies the thread whose body is ThreadMain.
class Widget : public QWidget, public VYThread {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    // By the bridge header's rule, the destructor detaches the static callbacks and waits for any
    // that already reached this window. It must do this before the members those callbacks use are
    // torn down.
    ~Widget() override;

    // Construction steps, each run once by the constructor.
    void initParameter();
    void initarrWidgetPlay();
    int initTreeModel();
    void initCustomContextMenu();
    void initInterface();
    void widgetConnect();
    void destroyCustomContextMenu();
    void destroyTreeModel();
    void allocationRecords();
    void initPreference();
    // The overload with a page number lets a caller open the preferences at a given page; the
    // other takes no page.
    void initPreference(const int& page);

    // Client side: callbacks, worker, data rate.
    long initCAMT();
    // These are static with a leading void* so the client API can hold them as plain function
    // pointers, which a non-static member function cannot be.
    static void vyLanCallBack(void* user, const char* devid, const char* video, int handle, int count,
                              int status, const char* audio);
    static void vyMiedDataCallBack(void* user, const char* callid, unsigned instance, char* data, int length,
                                   short resolution, short codec, short bits, short frameType, short fragment);
    static void vySystemCallBack(void* user, int code, char* text, int length);
    static void vyAudioDataCallBack(void* user, unsigned instance, char* data, int length);
    static void vyWifiSsidCallBack(void* user, const char* list, int count);
    // It takes its user pointer as context. Its values reach handleAlarmInfoCallback and
    // signalAlarmInfo, which share its code, device id and two integers.
    static void vyAlarmInfoCallback(void* context, int code, const char* devid, int a, int b);
    // The member counterparts of the static callbacks: each has its static twin's parameters,
    // including the user pointer, and returns int.
    int LanDataCallBack(void* user, const char* devid, const char* video, int handle, int count, int status,
                        const char* audio);
    int VyMiedDataCallBack(void* user, const char* callid, unsigned instance, char* data, int length,
                           short resolution, short codec, short bits, short frameType, short fragment);
    int VYSystemCallBack(void* user, int code, char* text, int length);
    int VYAudioDataCallBack(void* user, unsigned instance, char* data, int length);

    // Tile layouts and bookkeeping.
    int changePlayMode(int oldMode, int newMode);
    void exchangeWindows(int a, int b);
    int getPlayWidget();
    int findPlayWidget(QString callid);
    void addCallidWithWidget(QString callid, int tile);
    int getPlayCount();
    // Sets three toggles at once, in the order record, listen, speak.
    void setButtonChecked(const bool& record, const bool& listen, const bool& speak);

    // Live video.
    int CloseLan(QStandardItem* item, bool isLocal);
    void closeAllVideo();

    // Device trees.
    void addModelItems(QStandardItemModel* model, _DevInfo& info, int state, int row);
    void changeItemIcon(QStandardItem* item, int state, int reload, bool isLocal, unsigned channel);
    // devid is a non-const reference in both finders, so a temporary QString cannot be passed; the
    // caller needs a named variable.
    QStandardItem* findItemByDevid(QString& devid, QStandardItemModel* model);
    // The list form returns matches as a QList, while the single form returns one item pointer.
    QList<QStandardItem*> findItemsByDevid(QString& devid, QStandardItemModel* model);
    int findInsertRow(int mode);

    // Account device list.
    int procWanData(QString text);
    int procAddDevInfo(QString text);
    int procOnLineDev(QString devid);
    int procOffLineDev(QString devid, bool skip);
    void addOfflineDev(const QString& devid, int kind, int value);
    bool delOnlineDev(const QString& devid, int kind);

    // Recording.
    bool beginRecord(const int& tile);
    bool stopRecord(const int& tile);
    // The audio is passed as a raw pointer and length along with the tile whose recording it
    // belongs to.
    void setAviAudio(const char* data, int length, int tile);
    // Asks the free-space probe declared with the recorder, which tests can replace through
    // setFreeSpaceProbe; the probe reports false when the free space is unknown.
    bool getFreeSpace(const QString& folder);

    // Login and saved accounts.
    void initUserLoginInfo();
    int changeUserLoginInfo(QString user);
    // Runs on every change of the user-name text (editTextChanged).
    void on_comboBox_userName_textChanged(QString text);
    int autoLogin();
    void setLoginEnable(bool enable);

    // Talk and listen.
    int openSpeak(int tile);
    int openListen(int tile);
    int closeSpeak(int tile);
    int closeListen(int tile);
    int startSpeak();
    int stopSpeak();
    int stopListen();
    int initSpeakAudioAsPCM();
    // Its one bool parameter is unnamed in this declaration.
    int initListenAudioAsPCM(bool);

    // PTZ: one overload per shape of client API function.
    void PTZControl(int (*wan)(const char*, int, int), int (*lan)(int, int, int), int value);
    // This overload differs from the one above only in the LAN function's first parameter, which
    // is unsigned rather than int. A caller passing a function whose type matches neither exactly
    // may get an ambiguous call.
    void PTZControl(int (*wan)(const char*, int, int), int (*lan)(unsigned, int, int), int value);
    void PTZControl(int (*wan)(const char*, int, int, int), int (*lan)(int, int, int, int), int value1,
                    int value2);
    // Here the value is a short, and it is passed as the second argument of both functions.
    void PTZControl(int (*wan)(const char*, short, int), int (*lan)(int, short, int), short value);
    // These fill the three PTZ submenus, whose actions match the eight move-to-preset slots, the
    // eight set-preset slots and the ten speed slots below.
    void addMoveToPresetActions(QMenu* menu);
    void addSetPresetActions(QMenu* menu);
    void addSetPTZActions(QMenu* menu);

    // Maintenance and dialogs.
    void netWorkConfigure(const int& tab);

    // Context menus.
    void addMenuActions(QMenu* menu);
    void addLabelMenuActions(QMenu* menu);
    void popWidgetMenu(int select_widget);
    // Enables or disables the given actions in place; type chooses which of them are affected.
    int enableActions(QList<QAction*>& actions, int type, bool enable);

    // Window behaviour.
    int clearWanWidget();
    void setWigetVisible(bool visible);
    void setSplitChecked(int count);

    // Aliases.
    void changeItemAlias(QStandardItem* item, const QString& alias);
    int updateDevAliasSuccess();
    int updateDevAliasFail();

    // State shared by the Parts of the main window; GUI thread unless said.
    Ui::Widget* ui = nullptr;
    QStandardItemModel* lanModel = nullptr;
    QStandardItemModel* wanModel = nullptr;
    QMenu* lanTreeMenu = nullptr;
    QMenu* wanTreeMenu = nullptr;
    // One context menu per tile, matching the sixteen on_widget_play_N_customContextMenuRequested
    // slots.
    QMenu* widgetMenus[VY_TILE_COUNT] = {};
    QMenu* logoutMenu = nullptr;
    QMenu* pMoveToPresetMenu = nullptr;
    QMenu* pSetPresetMenu = nullptr;
    QMenu* pPTZSpeedMenu = nullptr;
    VYPlayWidget* arrGridWidget[VY_TILE_COUNT] = {};
    ConfigureNetwork* pConfigureNetwork = nullptr;
    DeviceManage* pDeviceManage = nullptr;
    SDDownloadDialog* pSDDownloadDialog = nullptr;
    preferences* pPreferences = nullptr;
    VYAudioInput* pAudioInput = nullptr;
    VYAudioOutput* pAudioOutput = nullptr;
    RepletQIODevice* pSpeakDevice = nullptr;
    RepletQIODevice* pListenDevice = nullptr;
    VYLocalRecordInfoDao* pRecordDao = nullptr;
    VYAlarmInfoDao* pAlarmDao = nullptr;
    // The timers are held by value, so they are created and destroyed with the window itself.
    QTimer loginTimer;
    QTimer dataRateTimer;
    QTimer recordBlinkTimer;
    VYCritSection onOffLineLock;
    VYCritSection listenLock;
    VYCritSection callidWidgetLock;
    VYCritSection wanCallLock;
    // By the recorder's rule, this is the lock under which bRecording, bWithAudio and callid of
    // any m_recordInfo entry may change, because the client API's callbacks read them.
    VYCritSection m_recordLock;
    // workerEvent and iThreadCmd are shared with ThreadMain's thread; iThreadCmd is atomic for
    // that reason and starts at -1.
    VYEvent workerEvent;
    std::atomic<int> iThreadCmd{-1};
    // Read by the client API's threads.
    std::atomic<bool> bWorkerRun{true};
    std::atomic<bool> bClosing{false};
    std::atomic<int> iRecvBytes{0};
    // These plain flags and the fields below them are not atomic, so by the comment above they are
    // touched only on the GUI thread.
    bool bInitializing = false;
    bool bSaveLastPlay = false;
    bool bKeyAccept = true;
    bool bKeyMoving = false;
    bool bPressedLan = true;
    bool bAutoLogin = false;
    bool bSavePassword = false;
    int iCurrentWidget = -1;
    int iUserIndex = -1;
    int iPlayMode = 16;
    // These start values are used as they stand; 16 for iPlayMode matches the largest tile layout.
    int iAccountMode = 3;
    int iCallType = 4;
    QString strUserName;
    QString strPassword;
    QString strRetrieveUser;
    QString strRetrieveEmail;
    QString strPendingAlias;
    QString strPendingPassword;  // new login password until its change is answered
    QString strPendingRemoveId;  // account camera whose removal awaits its answer
    QString strPendingRenameId;  // account camera whose rename awaits its answer
    // Like the two hashes below, it maps a string key to an int. Unlike them, it has no lock named
    // beside it.
    QHash<QString, int> offlinePlayTable;
    QHash<QString, int> callidWidgetHash;  // callidWidgetLock
    QHash<QString, int> wanCallHash;       // wanCallLock
    QModelIndex pressedIndex;
    QModelIndex wanCallIndex;
    QModelIndex pendingIndex;
    VYAnswerWait settingsWait;  // alarm e-mail and FTP settings asked for

signals:
    // Most signals carry plain values such as QString, QByteArray and int, along with Qt and
    // project types like QMessageBox::Icon and DevInfo.
    void removeDevSuccessed();
    void loginfailed();
    void loginsuccessed();
    void signalChangePassword(int iRet);
    void signalWanSysCall(int command, QString strBuf);
    void addDeviceSuccessed(bool bFlag);
    void changeManagePwdSuccessed(bool bFlag, uint iFlag);
    void signalRegister(int iRet);
    void signalRetrievePwd(int iRet);
    // Its channel is uint and its device id a QString by value, while slotSetItemIcon takes
    // unsigned and a const reference; both spell the same types for Qt's signature matching.
    void signalSetItemIcon(QStandardItem* item, QString strDevid, bool isLocalDevice, uint iChannel);
    void signalPopMessageBox(QMessageBox::Icon icon, QString infomation, int flag);
    void signalCAMTLog(QString log);
    void signalAudioFailed(AudioOrVideo106 aType);
    void signalStartListen();
    void signalDeviceOnOffLine(QString strBuf, bool OnLineFlag);
    void signalAddDevice(QString strDevID, DevInfo rDevInfo, bool isLocalDevice);
    void signalChangeAlias(bool bFlag);
    void signalUpdateAVI(QByteArray videoData, short nFrameType, int iNum, short bitFlag);
    void signalAutoPlay(QString strDevid, bool isLocalDevice);
    void signalAlarmSettingsBack(QString strDevid, bool isLocalDevice, QString strInfo);
    void signalSDCardDataBack(QString strDevid, bool isLocalDevice, QString strInfo);
    void signalUpdateAviAudio(QByteArray data, int tile);
    void signalAlarmInfo(int code, QString devid, int a, int b);
    void signalWifiSsid(QByteArray list, int count);
    void signalLanCallFailed(QString callid);

public slots:
    // Preferences.
    void slotSetTrayIcon(const bool&);

    // Callback bridge.
    int VYWifiSsidCallBack(QByteArray list, int count);
    void handleAlarmInfoCallback(int code, QString devid, int a, int b);
    void slotDataRate();
    void slotPopMessageBox(QMessageBox::Icon icon, QString infomation, int flag);

    // Tile layouts.
    void on_pB_splitScreen_1_clicked();
    void on_pB_splitScreen_4_clicked();
    void on_pB_splitScreen_6_clicked();
    void on_pB_splitScreen_9_clicked();
    void on_pB_splitScreen_16_clicked();
    // The dragged tile arrives as an int, as it does for slotDragPlay, slotPlayTimeOut and
    // slotLanDeviceOffline.
    void slotMouseDraged(int iNum);

    // Live video.
    void on_treeView_lan_doubleClicked(QModelIndex index);
    void on_treeView_internet_doubleClicked(QModelIndex index);
    void on_treeView_lan_pressed(QModelIndex index);
    void on_treeView_internet_pressed(QModelIndex index);
    void slotDragPlay(int iNum);
    void slotWanSysCall(int command, QString strBuf);
    // The tree item the failed or successful play came from is passed by pointer with its result
    // codes.
    void playFailed(int command, int iBuf, int type, QStandardItem* item);
    void playSuccess(int wanType, QStandardItem* item);
    void slotPlayTimeOut(int iNum);
    void slotLanCallFailed(const QString& callid);
    void slotLanDeviceOffline(int iNum);
    // WidgetInfo arrives by value.
    void slotMatchItem(WidgetInfo rWidgetInfo);
    void slotWidgetPlay();
    void closeWidgetByItem();
    void slotCloseAllVideo();
    void autoPlayLastLogin(QString strDevid, bool isLocalDevice);

    // Device trees.
    void slotAddDevice(QString strDevID, DevInfo rDevInfo, bool isLocalDevice);
    void slotSetItemIcon(QStandardItem* item, const QString& strDevid, bool isLocalDevice, unsigned iChannel);
    void slotRefresh();
    void wanRefrush();

    // Account device list.
    void slotDeviceOnOffLine(QString strBuf, bool OnLineFlag);
    void addDevice();
    void removeDevice();
    void slotChangeAccessPWD();
    void removeDevSuccess();
    void addDeviceSuccess(bool bFlag);
    void changeManagePwdSuccess(bool bFlag, unsigned iFlag);

    // Recording.
    void on_pB_record_clicked();
    void slotUpdateAVI(QByteArray videoData, short nFrameType, int iNum, short bitFlag);
    void slotUpdateAviAudio(QByteArray data, int tile);
    void slotUpdateRecordIcon();
    void slotResolutionChanged(int tile);

    // Login and saved accounts.
    void on_comboBox_userName_currentIndexChanged(int index);
    void on_lineEdit_passwd_textChanged(QString text);
    void on_checkBox_autoLogin_stateChanged(int state);
    void on_checkBox_savePasswd_stateChanged(int state);
    void on_pushButton_login_clicked();
    void loginSuccess();
    void loginFailed();
    void slotTimeOut();
    void clickedLogout();
    void slotLogout();
    void clickedRegister();
    void clickedForgetPwd();
    void slotRegister(int iRet);
    void slotRetrievePwd(int iRet);
    void slotChangePassword(int iRet);
    void slotClearLoginInfo();

    // Talk and listen.
    void on_pB_speak_clicked();
    void on_pB_listenIn_clicked();
    void startListen();
    // It takes the same AudioOrVideo106 value that signalAudioFailed carries.
    void slotCloseSpeak(AudioOrVideo106 aType);
    void stateChanged(QAudio::State state);

    // PTZ.
    void on_pB_up_pressed();
    void on_pB_up_released();
    void on_pB_down_pressed();
    void on_pB_down_released();
    void on_pB_left_pressed();
    void on_pB_left_released();
    void on_pB_right_pressed();
    void on_pB_right_released();
    void slotPTZLeft();
    void slotPTZRight();
    void slotPTZUp();
    void slotPTZDown();
    void on_pB_roundCruise_clicked();
    void on_pB_levelCruise_clicked();
    void on_pB_verticalCruise_clicked();
    // Eight presets, one slot each, because an action's triggered signal carries no preset number.
    void slotMoveToPreset1();
    void slotMoveToPreset2();
    void slotMoveToPreset3();
    void slotMoveToPreset4();
    void slotMoveToPreset5();
    void slotMoveToPreset6();
    void slotMoveToPreset7();
    void slotMoveToPreset8();
    void slotSetPreset1();
    void slotSetPreset2();
    void slotSetPreset3();
    void slotSetPreset4();
    void slotSetPreset5();
    void slotSetPreset6();
    void slotSetPreset7();
    void slotSetPreset8();
    // Ten speed slots, one per entry of pPTZSpeedMenu.
    void slotSetSpeed1();
    void slotSetSpeed2();
    void slotSetSpeed3();
    void slotSetSpeed4();
    void slotSetSpeed5();
    void slotSetSpeed6();
    void slotSetSpeed7();
    void slotSetSpeed8();
    void slotSetSpeed9();
    void slotSetSpeed10();
    void on_pB_flipVertical_clicked();
    void on_pB_mirrorFace_clicked();
    void on_pB_opticalZoomAdd_clicked();
    void on_pB_opticalZoomSubtract_clicked();
    void on_pB_apertureadd_clicked();
    void on_pB_apertureSubtract_clicked();
    void on_pB_moveToPreset_clicked();
    void on_pB_setPreset_clicked();
    void on_pB_PTZSpeed_clicked();
    void on_pB_digitalZoomAdd_clicked();
    void on_pB_digitalZoomSubtract_clicked();
    void on_pB_snapshot_clicked();
    // The key slots take the QKeyEvent by pointer, like the protected keyPressEvent and
    // keyReleaseEvent overrides.
    void slotKeyPressed(QKeyEvent* event);
    void slotKeyReleased(QKeyEvent* event);

    // Maintenance and dialog openers.
    void slotRestoreDevice();
    void slotRestartLanDevice();
    void slotAlarmSettings();
    void slotAlarmSettingsBack(QString strDevid, bool isLocalDevice, QString strInfo);
    void slotSetNetwork();
    void on_pB_lanSetting_clicked();
    void on_pB_trackRoutes_clicked();
    void slotSDCardDownload();
    void slotSDCardSet();
    void slotSDCardDataBack(QString strDevid, bool isLocalDevice, QString strInfo);
    void slotCAMTLog(const QString& log);
    void on_pB_setParameter_clicked();
    void on_pB_detectionArea_clicked();
    void on_pB_changePasswd_clicked();
    void on_pB_addDevice_clicked();
    void on_pB_setting_clicked();
    void on_pB_help_clicked();
    void on_pB_cameraManager_clicked();
    void on_pB_wanSetting_clicked();
    void on_pB_alarmLog_clicked();
    void on_pB_videoSearch_clicked();
    void on_pB_lanTool_clicked();

    // Context menus.
    void on_treeView_lan_customContextMenuRequested(QPoint pos);
    void on_treeView_internet_customContextMenuRequested(QPoint pos);
    void on_widget_play_1_customContextMenuRequested(QPoint pos);
    void on_widget_play_2_customContextMenuRequested(QPoint pos);
    void on_widget_play_3_customContextMenuRequested(QPoint pos);
    void on_widget_play_4_customContextMenuRequested(QPoint pos);
    void on_widget_play_5_customContextMenuRequested(QPoint pos);
    void on_widget_play_6_customContextMenuRequested(QPoint pos);
    void on_widget_play_7_customContextMenuRequested(QPoint pos);
    void on_widget_play_8_customContextMenuRequested(QPoint pos);
    void on_widget_play_9_customContextMenuRequested(QPoint pos);
    void on_widget_play_10_customContextMenuRequested(QPoint pos);
    void on_widget_play_11_customContextMenuRequested(QPoint pos);
    void on_widget_play_12_customContextMenuRequested(QPoint pos);
    void on_widget_play_13_customContextMenuRequested(QPoint pos);
    void on_widget_play_14_customContextMenuRequested(QPoint pos);
    void on_widget_play_15_customContextMenuRequested(QPoint pos);
    void on_widget_play_16_customContextMenuRequested(QPoint pos);

    // Window behaviour.
    void on_pB_fullScreen_clicked();
    void enterFullScreen();
    void exitFullScreen();
    void closeWidget();
    void on_pB_lanCWidget_clicked();
    void on_pB_wanCWidget_clicked();
    void on_pB_lanHideTool_clicked(bool checked);
    void on_pB_hideTool_clicked(bool checked);
    void on_stackedWidget_currentChanged(int index);
    void slotLangSwitcher(int iLang);
    // This overload takes no argument, beside the const bool& one among the preferences slots.
    void slotSetTrayIcon();

    // Aliases.
    void slotUpdateDevAlias();
    void slotChangeAlias(bool bFlag);

protected:
    // These are QWidget's event hooks, overridden so the window sees mouse presses, keys, closing
    // and state changes.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // VYThread's entry point; it runs on the window's own thread, not the GUI thread, so it may
    // touch only the atomics, workerEvent and the lock-guarded members.
    void ThreadMain() override;
};
