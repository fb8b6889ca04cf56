// Every form in which the GUI and its dialogs call the client API, one line
// per call site form, with arguments of the types those callers hold
// (QByteArray::data() gives char*, handles come as int or unsigned, absent
// texts as null). Compiled with warnings as errors and linked against each
// implementation of the API, so a changed declaration breaks here first.
#include "call_forms.h"

#include "clientapi/clientapi.h"

namespace {

void OnLanDev(void*, const char*, const char*, int, int, int, const char*) {}
void OnVideo(void*, const char*, unsigned, char*, int, short, short, short, short, short) {}
void OnWanSys(void*, int, char*, int) {}
void OnAudio(void*, unsigned, char*, int) {}
void OnWifiSid(void*, const char*, int) {}
void OnAlarm(void*, int, const char*, int, int) {}
void OnSdFile(void*, int, char*, int) {}
void OnSdData(void*, unsigned, char*, int, short, short, short, short) {}
void OnAny(int, char*, int, int) {}

// The main window hands the WAN and LAN twin of a camera command to one
// routine by pointer; these are the shapes it takes them in.
using WanOne = int (*)(const char*, int, int);
using LanOne = int (*)(int, int, int);
using WanTwo = int (*)(const char*, int, int, int);
using LanTwo = int (*)(int, int, int, int);
using WanShort = int (*)(const char*, short, int);
using LanShort = int (*)(int, short, int);

int Twins(WanOne wan, LanOne lan, const char* devid, unsigned handle, int value, int channel) {
    return wan(devid, value, channel) + lan(static_cast<int>(handle), value, channel);
}
int Twins(WanTwo wan, LanTwo lan, const char* devid, unsigned handle, int a, int b,
          int channel) {
    return wan(devid, a, b, channel) + lan(static_cast<int>(handle), a, b, channel);
}
int Twins(WanShort wan, LanShort lan, const char* devid, unsigned handle, short value,
          int channel) {
    return wan(devid, value, channel) + lan(static_cast<int>(handle), value, channel);
}

}  // namespace

int CallEveryForm() {
    char devidBytes[] = "VYCAM0001";
    char* devid = devidBytes;        // a device id as QByteArray::data() gives it
    const char* constDevid = "VYCAM0002";
    char video[] = "H264";
    char recorder[] = "vydvr";
    char callid[40] = {};
    char info[1024] = {};
    char userName[128] = {};
    char chunk[480] = {};
    char text[] = "mac=00:11:22:33:44:55;";  // a settings text as the dialogs build it
    int handle = 7;
    unsigned uhandle = 7;
    int channel = 0;
    void* window = &handle;  // the main window or a dialog as user pointer
    int sum = 0;

    // Start-up of the main window, and the SD download dialog's registrations.
    sum += vy_InitLAN(nullptr, OnLanDev);
    sum += vy_LanRefresh();
    sum += vy_InitVideo(nullptr, OnVideo);
    sum += vy_InitWAN(nullptr, OnWanSys);
    sum += vy_InitAudio(nullptr, OnAudio);
    sum += InitGetWifiSid(nullptr, OnWifiSid);
    sum += InitAlarmInfo(window, OnAlarm);
    sum += InitSdFile(window, OnSdFile);
    sum += vy_InitSdData(window, OnSdData);
    sum += InitSdFile(window, nullptr);
    sum += vy_InitSdData(window, nullptr);
    sum += InitAny(OnAny);

    // Login, account service and the worker thread's requests.
    sum += vy_StartLogin("alice", "secret", "login.example.net");
    sum += vy_RegionMonServer();
    sum += vy_GetItem(0);
    sum += DoRegistrationUser("alice", "secret", "alice@example.net", "login.example.net");
    sum += DoFindUserPasswd("alice", "alice@example.net", "login.example.net");
    sum += SysUpdatePasswd("newsecret");

    // Live video, talk and listen.
    sum += vy_DoLanInvite(callid, handle, video, channel);
    sum += vy_DoLanInvite(callid, handle, recorder, 2);
    sum += vy_DoInvite(callid, devid, video, channel);
    sum += vy_DoLanAudioSayInvite(callid, handle, 0, 0, channel);
    sum += vy_DoWanAudioSayInvite(callid, devid, 0, video, channel);
    sum += vy_DoLanAudioInvite(callid, handle, 0, video, channel);
    sum += vy_DoWanAudioInvite(callid, devid, 0, video, channel);
    sum += vy_AudioData(chunk, 480, 0);
    sum += vy_AudioData(chunk, 80, 0);
    sum += vy_DoLanClose(callid);
    sum += vy_DoMonCloseDialog(devid, callid);

    // PTZ through the twin routine, one line per shape.
    sum += Twins(vy_SetPTZ, vy_LanSetPTZ, devid, uhandle, 3, channel);
    sum += Twins(vy_AutoControl, vy_LanAutoControl, devid, uhandle, 3, channel);
    sum += Twins(vy_SetFU, vy_LanSetFU, devid, uhandle, 1, channel);
    sum += Twins(vy_Aperture, vy_LanAperture, devid, uhandle, 0, channel);
    sum += Twins(DoMonLptSpeed, DoLocalMonLptSpeed, constDevid, uhandle, 10, channel);
    sum += Twins(vy_Preset, vy_LanPreset, devid, uhandle, 2, 5, channel);
    sum += Twins(DoWanVideoReversal, DoLocalVideoReversal, constDevid, uhandle, short(1),
                 channel);

    // Maintenance commands of the device menus.
    sum += GetLanSysInfo(info, LanInfoKind::DevIP, constDevid);
    sum += DoLocalMonRestorationParam(handle, 0, channel);
    sum += DoLocalMonResetSystem(handle, "00:11:22:33:44:55");
    sum += vybGetLANInfo(devid, handle, CommandCode::AlarmEmail, 0, 0);
    sum += vybGetWANInfo(devid, CommandCode::FtpUpload);
    sum += DoWanDeleteDev(devid, 0);

    // Video parameters dialog.
    sum += GetLanSysInfo(info, LanInfoKind::VideoParam, devid);
    sum += vybSetLANInfo(devid, handle, CommandCode::Sharpness, nullptr, 40, channel);
    sum += vybSetLANInfo(devid, handle, CommandCode::ResetVideoParams, nullptr, 0, channel);
    sum += vybSetWANInfo(devid, CommandCode::AudioAlarm, nullptr, 2, channel);
    sum += DoMonSetSharpnessLevel(devid, 40, channel);
    sum += DoMonSetHueLevel(devid, 41, channel);
    sum += DoMonSetBrightnessLevel(devid, 42, channel);
    sum += DoMonSetCamExposureLevel(devid, 43, channel);
    sum += DomMonSetCamSaturationLevel(devid, 44, channel);
    sum += DoMonSetCamContrastLevel(devid, 45, channel);
    sum += DoMonUpdateResolution(devid, 9, channel);
    sum += DoMonSetFrequency(devid, 50, channel);
    sum += DoMonDevRate(devid, 25, channel);
    sum += DoMonUpdateStream(devid, 512, channel);
    sum += DoMonAlarmSensitivity(devid, 5, channel);
    sum += DoMonRestParam(devid, 0, channel);

    // Alarm e-mail, SD card and FTP, network and motion-area dialogs.
    sum += vybSetLANInfo(devid, handle, CommandCode::AlarmEmail, text, 0, 0);
    sum += vybSetWANInfo(devid, CommandCode::FtpUpload, text, 0, 0);
    sum += GetLanSysInfo(info, LanInfoKind::SDInfo, devid);
    sum += DoLocalMonSetSdParam(handle, devid, text);
    sum += DoLocalMonFormatSD(handle, 0);
    sum += GetLanSysInfo(info, LanInfoKind::DevWifi, devid);
    sum += SetLanDevIP(2, handle, text);
    sum += DoLanGetWifiSid(handle, devid, 0);
    sum += SetLanWifi(1, 1, handle, text);
    sum += GetLanSysInfo(info, LanInfoKind::AlarmRng, devid);
    sum += DoLocalMonSetAlarmRng(handle, devid, 0, "NULL", 5, 1, channel);

    // SD-card download dialog.
    sum += DoLanReadSdData(handle, 1, 10, 0);
    sum += DoLocalMonDeletePhoto(handle, 0, "rec0001");
    sum += DoLanDowSdData(callid, handle, "rec0001.vyv", 0);

    // Camera management dialogs.
    sum += DoWanAddDev(devid, "door", "", 0);
    sum += DoWanAddMyDev(text, 0);
    sum += DoMonUpdatePasswd(devid, "manage", 0);
    sum += DoSetAccessPswd(devid, "watch", 3, 0);
    sum += DoWanUpdateDevName(devid, "Gar\xe9n \"2\"", 0);  // local 8-bit bytes, logged as they are
    sum += DoMonDevResystem(devid, 0);

    // The rest of the API, which no GUI code calls: each once.
    sum += SetLanSysInfo(handle, 108, text, 0);
    sum += SetWanSysInfo(107, devid, nullptr, 0);
    sum += GetWanSysDevInfo();
    sum += DoLocalMonUpdateStream(handle, devid, 512, channel);
    sum += DoLocalMonUpdateResolution(handle, devid, 9, channel);
    sum += DoLocalMonDevRate(handle, devid, 25, channel);
    sum += DoLocalMonAlarmSensitivity(handle, devid, 5, channel);
    sum += DoLocalMonSetCamContrastLevel(handle, devid, 45, channel);
    sum += DoLocalMonSetCamExposureLevel(handle, devid, 43, channel);
    sum += DoLocalMonSetCamSaturationLevel(handle, devid, 44, channel);
    sum += DoLocalMonSetBrightnessLevel(handle, devid, 42, channel);
    sum += DoLocalMonSetHueLevel(handle, devid, 41, channel);
    sum += DoLocalMonSetSharpnessLevel(handle, devid, 40, channel);
    sum += DoLocalMonSetFrequency(handle, devid, 60, channel);
    DoLocalMonRestParam(handle, 0, channel);
    sum += DoMonSetAudioAlarm(devid, 2);
    sum += DoLocalMonSetAudioAlarm(handle, 2);
    sum += DoMonSetThermalAlarm(devid, 1);
    sum += DoLocalMonSetThermalAlarm(handle, 1);
    sum += vy_DoLocalMonSetAlarmEmail(handle, devid, text, 0);
    sum += vy_DoLocalSetFtpInfo(handle, devid, text, 0);
    sum += vy_DoMonSetAlarmEmail(devid, text, 0);
    sum += vy_DoSetFtpInfo(devid, text, 0);
    sum += vy_DoLocalGetAlarmEmail(handle);
    sum += vy_DoLocalGetFtpInfo(handle);
    sum += vy_DoGetAlarmEmail(devid);
    sum += vy_DoGetFtpInfo(devid);
    sum += DoGetDevShareList(devid, 1);
    sum += DoDeldevShareUser("bob", devid, 2);
    sum += DoWanShareDevAny(devid, "bob", 3, 4);
    sum += DoWanAddDevAny(devid, "secret", 5);
    sum += DoSetWanInfo(devid, text, 0);
    sum += DoWebVideoInfo(text, devid);
    sum += DoGetWanInfo(devid, text);
    sum += DoGetUserName(userName);
    DoMonDevResolution(devid, 3, channel);
    DoMonStreamCbrOrVbr(devid, 1, channel);
    sum += DoMonSDReadData(devid, 1, 10, 0);
    sum += DoMonDeletePhoto(devid, 12, "rec0002");
    sum += DoMonDowSdData(callid, devid, "rec0002.vyv", 0);
    sum += HandupSD();

    // Shut-down of the main window.
    sum += vy_QuitCamt();
    sum += vy_UnInitLAN();
    return sum;
}
