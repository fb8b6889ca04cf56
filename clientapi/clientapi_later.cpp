// Calls the client does not serve yet: each refuses (-1) or does nothing.
// The features that serve them replace their entries here one by one.
#include "clientapi/clientapi_internal.h"

extern "C" {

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
int GetLanSysInfo(char*, int, const char*) { return -1; }
int SetLanDevIP(int, int, const char*) { return -1; }
int DoLanGetWifiSid(int, const char*, int) { return -1; }
int SetLanWifi(int, int, int, const char*) { return -1; }
int SetLanSysInfo(int, int, const char*, int) { return -1; }
int SetWanSysInfo(int, const char*, const char*, int) { return -1; }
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
int DoLanReadSdData(int, int, int, int) { return -1; }
int DoLocalMonDeletePhoto(int, int, const char*) { return -1; }
int DoLanDowSdData(char*, int, const char*, int) { return -1; }
int DoMonSDReadData(const char*, int, int, int) { return -1; }
int DoMonDeletePhoto(const char*, int, const char*) { return -1; }
int DoMonDowSdData(char*, const char*, const char*, int) { return -1; }

// Handlers the LAN and WAN dispatch reach before their features exist.
void OnReLocalMonSDReadData(Dict*, const char*, u32) {}
void CallbackSdDataServer(unsigned, const char*, int, int) {}
int ISIframe(const char*, int) { return -1; }

}  // extern "C"
