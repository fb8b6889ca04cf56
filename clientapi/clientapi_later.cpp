// Calls the client does not serve yet: each refuses (-1) or does nothing.
// The features that serve them replace their entries here one by one.
#include "clientapi/clientapi_internal.h"

extern "C" {

// No parameter is named, so nothing passed in is read: a null device text or a value out of any
// range gets the same -1 as any other call. Each pair of calls differs only in its first argument,
// a text in the plain form and an int in the Lan or Local form.
int vy_SetPTZ(const char*, int, int) { return -1; }
int vy_LanSetPTZ(int, int, int) { return -1; }
int vy_SetFU(const char*, int, int) { return -1; }
int vy_LanSetFU(int, int, int) { return -1; }
int vy_AutoControl(const char*, int, int) { return -1; }
int vy_LanAutoControl(int, int, int) { return -1; }
int vy_Preset(const char*, int, int, int) { return -1; }
int vy_LanPreset(int, int, int, int) { return -1; }
int vy_Aperture(const char*, int, int) { return -1; }
int vy_LanAperture(int, int, int) { return -1; }
int DoMonLptSpeed(const char*, int, int) { return -1; }
int DoLocalMonLptSpeed(int, int, int) { return -1; }
int DoWanVideoReversal(const char*, short, int) { return -1; }
int DoLocalVideoReversal(int, short, int) { return -1; }
// The char buffer is never written, so it keeps whatever it held; a caller must test for -1 before
// reading it.
int GetLanSysInfo(char*, int, const char*) { return -1; }
int SetLanDevIP(int, int, const char*) { return -1; }
int DoLanGetWifiSid(int, const char*, int) { return -1; }
int SetLanWifi(int, int, int, const char*) { return -1; }
int SetLanSysInfo(int, int, const char*, int) { return -1; }
int SetWanSysInfo(int, const char*, const char*, int) { return -1; }
// No request is made, so no answer to this call is passed to any GUI callback from here.
int GetWanSysDevInfo(void) { return -1; }
int DoMonUpdateStream(const char*, int, int) { return -1; }
int DoLocalMonUpdateStream(int, const char*, int, int) { return -1; }
int DoMonUpdateResolution(const char*, int, int) { return -1; }
int DoLocalMonUpdateResolution(int, const char*, int, int) { return -1; }
int DoMonDevRate(const char*, int, int) { return -1; }
int DoLocalMonDevRate(int, const char*, int, int) { return -1; }
int DoMonAlarmSensitivity(const char*, int, int) { return -1; }
int DoLocalMonAlarmSensitivity(int, const char*, int, int) { return -1; }
int DoMonSetCamContrastLevel(const char*, int, int) { return -1; }
int DoLocalMonSetCamContrastLevel(int, const char*, int, int) { return -1; }
int DoMonSetCamExposureLevel(const char*, int, int) { return -1; }
int DoLocalMonSetCamExposureLevel(int, const char*, int, int) { return -1; }
int DomMonSetCamSaturationLevel(const char*, int, int) { return -1; }
int DoLocalMonSetCamSaturationLevel(int, const char*, int, int) { return -1; }
int DoMonSetBrightnessLevel(const char*, int, int) { return -1; }
int DoLocalMonSetBrightnessLevel(int, const char*, int, int) { return -1; }
int DoMonSetHueLevel(const char*, int, int) { return -1; }
int DoLocalMonSetHueLevel(int, const char*, int, int) { return -1; }
int DoMonSetSharpnessLevel(const char*, int, int) { return -1; }
int DoLocalMonSetSharpnessLevel(int, const char*, int, int) { return -1; }
int DoMonSetFrequency(const char*, int, int) { return -1; }
int DoLocalMonSetFrequency(int, const char*, int, int) { return -1; }
int DoMonRestParam(const char*, int, int) { return -1; }
// This one returns void, unlike DoLocalMonRestorationParam below, so its caller gets no -1 to tell
// it that nothing was sent.
void DoLocalMonRestParam(int, int, int) {}
int DoLocalMonRestorationParam(int, int, int) { return -1; }
int DoMonDevResystem(const char*, int) { return -1; }
int DoLocalMonResetSystem(int, const char*) { return -1; }
int DoMonSetAudioAlarm(const char*, int) { return -1; }
int DoLocalMonSetAudioAlarm(int, int) { return -1; }
int DoMonSetThermalAlarm(const char*, int) { return -1; }
int DoLocalMonSetThermalAlarm(int, int) { return -1; }
int DoLocalMonSetAlarmRng(int, const char*, int, const char*, int, int, int) { return -1; }
int DoLocalMonFormatSD(int, int) { return -1; }
int DoLocalMonSetSdParam(int, const char*, const char*) { return -1; }
int vybSetLANInfo(const char*, int, int, const char*, int, int) { return -1; }
int vybSetWANInfo(const char*, int, const char*, int, int) { return -1; }
int vybGetLANInfo(const char*, int, int, int, int) { return -1; }
int vybGetWANInfo(const char*, int, int, int) { return -1; }
// The alarm e-mail and FTP calls, set and get, LAN and WAN, all send nothing, so none of them
// leads to a settings answer for OnAlarmEmailInfo or OnFtpInfo.
int vy_DoLocalMonSetAlarmEmail(int, const char*, const char*, int) { return -1; }
int vy_DoLocalSetFtpInfo(int, const char*, const char*, int) { return -1; }
int vy_DoMonSetAlarmEmail(const char*, const char*, int) { return -1; }
int vy_DoSetFtpInfo(const char*, const char*, int) { return -1; }
int vy_DoLocalGetAlarmEmail(int) { return -1; }
int vy_DoLocalGetFtpInfo(int) { return -1; }
int vy_DoGetAlarmEmail(const char*) { return -1; }
int vy_DoGetFtpInfo(const char*) { return -1; }
// The device-list and sharing calls refuse before any account request is formed, so the account's
// device list stays as it was.
int DoWanAddDev(const char*, const char*, const char*, int) { return -1; }
int DoWanAddMyDev(const char*, int) { return -1; }
int DoWanDeleteDev(const char*, int) { return -1; }
int DoWanUpdateDevName(const char*, const char*, int) { return -1; }
int DoMonUpdatePasswd(const char*, const char*, int) { return -1; }
int DoSetAccessPswd(const char*, const char*, int, int) { return -1; }
int DoGetDevShareList(const char*, int) { return -1; }
int DoDeldevShareUser(const char*, const char*, int) { return -1; }
int DoWanShareDevAny(const char*, const char*, int, int) { return -1; }
int DoWanAddDevAny(const char*, const char*, int) { return -1; }
int DoRegistrationUser(const char*, const char*, const char*, const char*) { return -1; }
int DoFindUserPasswd(const char*, const char*, const char*) { return -1; }
// Refused here; the password change that is actually sent is
// clientapi_detail::ChangeLoginPassword.
int SysUpdatePasswd(const char*) { return -1; }
int DoSetWanInfo(const char*, const char*, int) { return -1; }
int DoWebVideoInfo(const char*, const char*) { return -1; }
int DoGetWanInfo(const void*, const char*) { return -1; }
// As with GetLanSysInfo, the buffer meant for the user name is left untouched.
int DoGetUserName(char*) { return -1; }
// Both return void, so the caller cannot learn that the change was not sent.
void DoMonDevResolution(const char*, int, int) {}
void DoMonStreamCbrOrVbr(const char*, int, int) {}

// Handlers the LAN and WAN dispatch reach before their features exist.
void OnAlarmEmailInfo(Dict*, int) {}
// Both handlers ignore the dictionary and the mode, so a settings answer (237) reaches neither
// LanDevCallBack (mode 0) nor WanSysCallBack (mode 1).
void OnFtpInfo(Dict*, int) {}

}  // extern "C"
