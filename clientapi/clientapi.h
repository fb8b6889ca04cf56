// The device client API as the GUI sees it: flat functions that send
// requests and return at once, and the callbacks through which every answer,
// frame and status comes back. This header is the GUI's only way into the
// layers below; it pulls in no other header.
//
// Callbacks run on framework or network threads, never on the GUI thread,
// and must return quickly. A registration with a null callback clears its
// slot and returns -1; once a registration or clearing has returned, the old
// callback is neither running nor entered again.
#pragma once


// Code passed to WanSysCallBack (and to the sharing callback of InitAny).
// Codes below 101 come with a null text and length 0.
struct WanSysCode {
    enum : int {
        Accepted = 0,        // login, registration or password retrieval accepted
        Refused = 1,         // wrong user name or password; unknown user on retrieval
        Refused2 = 2,
        LinkFailed = 3,      // never reaches the GUI
        PasswordChanged = 4,
        PasswordRefused = 5,
        LinkUp = 6,          // never reaches the GUI
        AccountAnswer26 = 7,
        Refused8 = 8,
        NameExists = 9,      // registration refused
        Refused10 = 10,
        AccountAnswer28Set = 11,
        AccountAnswer28Unset = 12,
        Internal14 = 14,     // never reaches the GUI
        MonRegistered = 101, // text "1" registered, "2" refused
        TreeItem = 102,      // WanTreeItemText
        DevAdded = 103,      // DevAddResultText, length 2048
        DevOnline = 104,     // text: the device id
        CallResult = 105,    // CallResultText
        InviteStatus = 106,  // CallResultText
        DevOffline = 108,    // text: the device id
        ShareUser = 109,     // ShareUserText or "0"; length: users still to come
        ShareRemoved = 110,  // "1" or "0"
        ShareAdded = 111,    // ShareUserText or "0"
        DevRenamed = 112,    // "1" or "0"
        DevRemoved = 113,
        MyDevAdded = 114,
        AccessPswdSet = 115,
        ManagePswdSet = 116,
        AlarmEmailInfo = 305,  // AlarmEmailInfoText
        FtpInfo = 306,         // FtpInfoText
        SettingsAnswer = 401,  // the whole answer text, length = its "lParam"
    };
};

// Codes of the other callbacks and the device ids LanDevCallBack uses for
// answers that are not a device's presence.
struct ClientCode {
    enum : int {
        Alarm = 302,   // AlarmInfoCallBack: a camera's motion alarm
        SdFile = 304,  // SdFileCallBack: one SD-card file entry
        SdEnd = -110,  // SdMDataCallBack length: the camera ended the download, all it sent arrived
        SdCut = -111,  // SdMDataCallBack length: the download ended otherwise (lost link, time-out)
        CallFailed = -112,  // MDataCallBack length: the LAN call of that call id failed here
    };
};
// Longest texts vy_StartLogin (and the registration and password retrieval)
// take, in bytes: the login buffers hold 127 and a terminator, and the user
// name goes out behind a 7-byte login-id prefix. Longer texts are refused
// with -1.
inline constexpr int kLoginUserMax = 120;
inline constexpr int kLoginTextMax = 127;

inline constexpr char kLanDevWifiList[] = "301";
inline constexpr char kLanDevAlarmEmail[] = "305";
inline constexpr char kLanDevFtp[] = "306";

// Second argument of GetLanSysInfo: which cached settings text to write.
struct LanInfoKind {
    enum : int {
        DevIP = 201,       // DevIPInfoText
        SDInfo = 202,      // SDInfoText
        VideoParam = 203,  // VideoParamInfoText
        DevWifi = 204,     // DevWifiInfoText
        AlertSens = 205,   // "sens=%d;"
        DevType = 206,     // "devtype=%d;"
        AlarmRng = 207,    // AlarmRngInfoText
    };
};

// Third argument of vybSetLANInfo, second of vybSetWANInfo. The LAN and WAN
// tables send opposite values for the zoom and aperture pairs (5/6, 8/9).
struct CommandCode {
    enum : int {
        PtzUp = 1,
        PtzDown = 2,
        PtzLeft = 3,
        PtzRight = 4,
        Zoom5 = 5,
        Zoom6 = 6,
        PtzStop = 7,
        Aperture8 = 8,
        Aperture9 = 9,
        Brightness = 50,
        Hue = 51,
        Contrast = 52,
        Saturation = 53,
        Stream = 54,
        Resolution = 56,
        FrameRate = 57,
        MotionSensitivity = 59,
        AutoControl = 60,
        FlipVertical = 61,
        Mirror = 62,
        PresetGo = 63,
        PresetStore = 64,
        PtzSpeed = 65,
        Exposure = 66,
        Sharpness = 67,
        Frequency = 70,
        ResetVideoParams = 107,
        FactoryDefaults = 109,  // LAN only
        Reboot = 110,           // WAN only
        AlarmEmail = 200,
        FtpUpload = 201,
        AudioAlarm = 202,
        ThermalAlarm = 203,
    };
};

extern "C" {

// A device presence (devid, video and audio codec names, LAN handle, channel
// count, status), the WiFi list when no WifiSidCallBack is registered
// ("301", list, 0, 0, 0, null), or a LAN settings answer ("305"/"306", the
// device id, 0, 0, 0, the settings text).
typedef void (*LanDevCallBack)(void* user, const char* devid, const char* video, int handle,
                               int count, int status, const char* audio);
// One video frame after its 16-bit media header, with the header's fields.
// The payload is valid only during the call. A null payload with length
// ClientCode::CallFailed (all else 0): the LAN call could not be set up and
// has ended.
typedef void (*MDataCallBack)(void* user, const char* callid, unsigned instance, char* payload,
                              int length, short resolution, short codec, short bits,
                              short frameType, short fragment);
typedef void (*WanSysCallBack)(void* user, int code, char* text, int length);
typedef void (*AudioDataCallBack)(void* user, unsigned instance, char* data, int length);
// A WiFi list with its network count, then (null, 0) once.
typedef void (*WifiSidCallBack)(void* user, const char* list, int count);
// Code 302 with the device id and two zeros.
typedef void (*AlarmInfoCallBack)(void* user, int code, const char* devid, int a, int b);
// Code 304 with one file entry and the entries still to come; (304, null, 0)
// for an empty page.
typedef void (*SdFileCallBack)(void* user, int code, char* entry, int remaining);
// One SD-card record frame; (id, null, -110, 0, 0, 0, 0) ends the download
// as the camera ended it, (id, null, -111, 0, 0, 0, 0) ends it cut short.
typedef void (*SdMDataCallBack)(void* user, unsigned id, char* data, int length, short resolution,
                                short codec, short bits, short kind);
// The share answers 109, 110 and 111 in place of WanSysCallBack; lParam is
// the answer's "lParam" for 110 and 0 otherwise.
typedef void (*AnyCallBack)(int code, char* text, int length, int lParam);

// Start, stop and callbacks. vy_InitLAN also starts the client in LAN mode.
int vy_InitLAN(void* user, LanDevCallBack callback);
int vy_InitVideo(void* user, MDataCallBack callback);
int vy_InitWAN(void* user, WanSysCallBack callback);
int vy_InitAudio(void* user, AudioDataCallBack callback);
int InitGetWifiSid(void* user, WifiSidCallBack callback);  // 1 when stored
int InitAlarmInfo(void* user, AlarmInfoCallBack callback);
int InitSdFile(void* user, SdFileCallBack callback);  // 1 when stored
int vy_InitSdData(void* user, SdMDataCallBack callback);
int vy_StartLogin(const char* user, const char* password, const char* host);  // 1 at once
int vy_QuitCamt(void);
int vy_UnInitLAN(void);

// LAN discovery.
int vy_LanRefresh(void);

// Monitor service, live video, listening and talking. Call-id buffers hold
// at least 40 bytes. The trailing ints and pointers of the audio invites and
// of vy_AudioData are not read.
int vy_RegionMonServer(void);
int vy_GetItem(int unused);
int vy_DoInvite(char* callid, const char* devid, const char* videoType, int channel);
int vy_DoWanAudioInvite(char* callid, const char* devid, int unused1 = 0,
                        const void* unused2 = nullptr, int unused3 = 0);
int vy_DoWanAudioSayInvite(char* callid, const char* devid, int unused1 = 0,
                           const void* unused2 = nullptr, int unused3 = 0);
int vy_DoMonCloseDialog(const char* devid, const char* callid);
int vy_DoLanInvite(char* callid, int handle, const char* videoType, int channel);
int vy_DoLanAudioInvite(char* callid, int handle, int unused1 = 0, const void* unused2 = nullptr,
                        int unused3 = 0);
int vy_DoLanAudioSayInvite(char* callid, int handle, int unused1 = 0, int unused2 = 0,
                           int unused3 = 0);
int vy_DoLanClose(const char* callid);
int vy_AudioData(const char* chunk, int size, int unused = 0);

// PTZ: WAN forms by device id, LAN forms by LAN handle.
int vy_SetPTZ(const char* devid, int direction, int channel);
int vy_LanSetPTZ(int handle, int direction, int channel);
int vy_SetFU(const char* devid, int zoom, int channel);
int vy_LanSetFU(int handle, int zoom, int channel);
int vy_AutoControl(const char* devid, int value, int channel);
int vy_LanAutoControl(int handle, int value, int channel);
int vy_Preset(const char* devid, int resType, int preset, int channel);
int vy_LanPreset(int handle, int resType, int preset, int channel);
int vy_Aperture(const char* devid, int value, int channel);
int vy_LanAperture(int handle, int value, int channel);
int DoMonLptSpeed(const char* devid, int speed, int channel);
int DoLocalMonLptSpeed(int handle, int speed, int channel);
int DoWanVideoReversal(const char* devid, short value, int channel);
int DoLocalVideoReversal(int handle, short value, int channel);

// Settings cache, wired network and WiFi. `out` of GetLanSysInfo holds 1024
// bytes.
int GetLanSysInfo(char* out, int kind, const char* devid);
int SetLanDevIP(int mode, int handle, const char* text);
int DoLanGetWifiSid(int handle, const char* mac, int lParam);
int SetLanWifi(int mode, int isopen, int handle, const char* text);
int SetLanSysInfo(int handle, int code, const char* text, int extra);
int SetWanSysInfo(int code, const char* id, const char* text, int extra);
int GetWanSysDevInfo(void);

// Camera parameters: WAN (devid, value, channel), LAN (handle, devid, value,
// channel); the LAN devid only names the cached description to update.
int DoMonUpdateStream(const char* devid, int value, int channel);
int DoLocalMonUpdateStream(int handle, const char* devid, int value, int channel);
int DoMonUpdateResolution(const char* devid, int value, int channel);
int DoLocalMonUpdateResolution(int handle, const char* devid, int value, int channel);
int DoMonDevRate(const char* devid, int value, int channel);
int DoLocalMonDevRate(int handle, const char* devid, int value, int channel);
int DoMonAlarmSensitivity(const char* devid, int value, int channel);
int DoLocalMonAlarmSensitivity(int handle, const char* devid, int value, int channel);
int DoMonSetCamContrastLevel(const char* devid, int value, int channel);
int DoLocalMonSetCamContrastLevel(int handle, const char* devid, int value, int channel);
int DoMonSetCamExposureLevel(const char* devid, int value, int channel);
int DoLocalMonSetCamExposureLevel(int handle, const char* devid, int value, int channel);
int DomMonSetCamSaturationLevel(const char* devid, int value, int channel);
int DoLocalMonSetCamSaturationLevel(int handle, const char* devid, int value, int channel);
int DoMonSetBrightnessLevel(const char* devid, int value, int channel);
int DoLocalMonSetBrightnessLevel(int handle, const char* devid, int value, int channel);
int DoMonSetHueLevel(const char* devid, int value, int channel);
int DoLocalMonSetHueLevel(int handle, const char* devid, int value, int channel);
int DoMonSetSharpnessLevel(const char* devid, int value, int channel);
int DoLocalMonSetSharpnessLevel(int handle, const char* devid, int value, int channel);
int DoMonSetFrequency(const char* devid, int value, int channel);
int DoLocalMonSetFrequency(int handle, const char* devid, int value, int channel);

// Reset, reboot, alarms, motion areas, SD card format and recording settings.
int DoMonRestParam(const char* devid, int value, int channel);
void DoLocalMonRestParam(int handle, int value, int channel);
int DoLocalMonRestorationParam(int handle, int value, int channel);
int DoMonDevResystem(const char* devid, int extra);
int DoLocalMonResetSystem(int handle, const char* mac);
int DoMonSetAudioAlarm(const char* devid, int value);
int DoLocalMonSetAudioAlarm(int handle, int value);
int DoMonSetThermalAlarm(const char* devid, int value);
int DoLocalMonSetThermalAlarm(int handle, int value);
int DoLocalMonSetAlarmRng(int handle, const char* devid, int count, const char* text,
                          int sensitivity, int resolution, int channel);
int DoLocalMonFormatSD(int handle, int extra);
int DoLocalMonSetSdParam(int handle, const char* devid, const char* text);

// Settings by command code, and the alarm e-mail and FTP settings.
int vybSetLANInfo(const char* devid, int handle, int code, const char* text, int value,
                  int channel);
int vybSetWANInfo(const char* devid, int code, const char* text, int value, int channel);
int vybGetLANInfo(const char* devid, int handle, int code, int unused1 = 0, int unused2 = 0);
int vybGetWANInfo(const char* devid, int code, int unused1 = 0, int unused2 = 0);
int vy_DoLocalMonSetAlarmEmail(int handle, const char* devid, const char* text, int extra);
int vy_DoLocalSetFtpInfo(int handle, const char* devid, const char* text, int extra);
int vy_DoMonSetAlarmEmail(const char* devid, const char* text, int extra);
int vy_DoSetFtpInfo(const char* devid, const char* text, int extra);
int vy_DoLocalGetAlarmEmail(int handle);
int vy_DoLocalGetFtpInfo(int handle);
int vy_DoGetAlarmEmail(const char* devid);
int vy_DoGetFtpInfo(const char* devid);

// Account and device management.
int DoWanAddDev(const char* devid, const char* alias, const char* accessPassword, int lParam);
int DoWanAddMyDev(const char* text, int lParam);
int DoWanDeleteDev(const char* devid, int lParam);
int DoWanUpdateDevName(const char* devid, const char* name, int lParam);
int DoMonUpdatePasswd(const char* devid, const char* password, int extra);
int DoSetAccessPswd(const char* devid, const char* password, int popedom, int lParam);
int DoGetDevShareList(const char* devid, int lParam);
int DoDeldevShareUser(const char* friendId, const char* devid, int lParam);
int DoWanShareDevAny(const char* devid, const char* userId, int popedom, int lParam);
int DoWanAddDevAny(const char* devid, const char* password, int lParam);
int DoRegistrationUser(const char* user, const char* password, const char* email,
                       const char* host);
int DoFindUserPasswd(const char* user, const char* email, const char* host);
int SysUpdatePasswd(const char* newPassword);
int InitAny(AnyCallBack callback);
int DoSetWanInfo(const char* devid, const char* text, int value);
int DoWebVideoInfo(const char* text, const char* devid);
int DoGetWanInfo(const void* any, const char* text);
int DoGetUserName(char* out);  // `out` holds 128 bytes
void DoMonDevResolution(const char* devid, int value, int channel);
void DoMonStreamCbrOrVbr(const char* devid, int value, int channel);

// SD-card list, download and delete.
int DoLanReadSdData(int handle, int page, int pageSize, int lParam);
int DoLocalMonDeletePhoto(int handle, int recId, const char* recName);
int DoLanDowSdData(char* callid, int handle, const char* recFile, int lParam);
int DoMonSDReadData(const char* devid, int page, int pageSize, int lParam);
int DoMonDeletePhoto(const char* devid, int recId, const char* recName);
int DoMonDowSdData(char* callid, const char* devid, const char* recFile, int lParam);
int HandupSD(void);

}  // extern "C"
