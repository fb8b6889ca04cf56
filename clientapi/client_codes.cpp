// The command-code tables: one number per camera setting, routed to the
// LAN or WAN command that changes it, and the two settings requests by code.
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"

namespace {

// A LAN row: what it runs and whether its result is passed back (the other
// rows run their command and return -1).
struct LanRow {
    // The setting code looked up by vybSetLANInfo; the first matching row wins.
    int code;
    bool passes;
    // Every row takes the same five arguments and uses only the ones its command needs, so devid
    // may be null for rows that ignore it.
    int (*run)(const char* devid, int handle, const char* text, int value, int channel);
};

// There is no passes flag: vybSetWANInfo returns every row's result.
struct WanRow {
    int code;
    int (*run)(const char* devid, const char* text, int value, int channel);
};

// The LAN forms of the alarms carry no device id: the row, which has it,
// keeps the cached description in step with what was sent, as the
// parameter commands do.
int Cached(int result, const char* devid, const char* key, int value) {
    // Any result other than -1 counts as sent. For example, a result of 0 for code 202 with value
    // 1 records 1 under "audioAlarm".
    if (result != -1) SetLanParam(nullptr, value, devid, key);
    return result;
}

// The LAN and WAN tables send opposite values for zoom (5, 6) and aperture (8, 9).
const LanRow kLan[] = {
    {1, true, [](const char*, int h, const char*, int, int c) { return vy_LanSetPTZ(h, 3, c); }},
    {2, true, [](const char*, int h, const char*, int, int c) { return vy_LanSetPTZ(h, 4, c); }},
    {3, true, [](const char*, int h, const char*, int, int c) { return vy_LanSetPTZ(h, 1, c); }},
    {4, true, [](const char*, int h, const char*, int, int c) { return vy_LanSetPTZ(h, 2, c); }},
    {5, false, [](const char*, int h, const char*, int, int c) { return vy_LanSetFU(h, 0, c); }},
    {6, false, [](const char*, int h, const char*, int, int c) { return vy_LanSetFU(h, 1, c); }},
    {7, true, [](const char*, int h, const char*, int, int c) { return vy_LanSetPTZ(h, 0, c); }},
    {8, false, [](const char*, int h, const char*, int, int c) { return vy_LanAperture(h, 0, c); }},
    {9, false, [](const char*, int h, const char*, int, int c) { return vy_LanAperture(h, 1, c); }},
    {50, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetBrightnessLevel(h, d, v, c); }},
    {51, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetHueLevel(h, d, v, c); }},
    {52, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetCamContrastLevel(h, d, v, c); }},
    {53, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetCamSaturationLevel(h, d, v, c); }},
    {54, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonUpdateStream(h, d, v, c); }},
    {56, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonUpdateResolution(h, d, v, c); }},
    {57, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonDevRate(h, d, v, c); }},
    {59, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonAlarmSensitivity(h, d, v, c); }},
    {60, false, [](const char*, int h, const char*, int v, int c) { return vy_LanAutoControl(h, v, c); }},
    {61, true, [](const char*, int h, const char*, int, int c) { return DoLocalVideoReversal(h, 1, c); }},
    {62, true, [](const char*, int h, const char*, int, int c) { return DoLocalVideoReversal(h, 2, c); }},
    {63, true, [](const char*, int h, const char*, int v, int c) { return vy_LanPreset(h, 2, v, c); }},
    {64, true, [](const char*, int h, const char*, int v, int c) { return vy_LanPreset(h, 1, v, c); }},
    {65, false, [](const char*, int h, const char*, int v, int c) { return DoLocalMonLptSpeed(h, v, c); }},
    {66, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetCamExposureLevel(h, d, v, c); }},
    {67, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetSharpnessLevel(h, d, v, c); }},
    {70, false, [](const char* d, int h, const char*, int v, int c) { return DoLocalMonSetFrequency(h, d, v, c); }},
    {107, false, [](const char*, int h, const char*, int v, int c) {
         // The reset's own result is dropped, and the row returns -1 whatever it does.
         DoLocalMonRestParam(h, v, c);
         return -1;
     }},
    {109, false, [](const char*, int h, const char*, int v, int c) { return DoLocalMonRestorationParam(h, v, c); }},
    {200, true, [](const char* d, int h, const char* t, int, int) { return vy_DoLocalMonSetAlarmEmail(h, d, t, 0); }},
    {201, true, [](const char* d, int h, const char* t, int, int) { return vy_DoLocalSetFtpInfo(h, d, t, 0); }},
    {202, true, [](const char* d, int h, const char*, int v, int) {
         // The command gets only the handle and value; the cache update uses the devid that the
         // row holds.
         return Cached(DoLocalMonSetAudioAlarm(h, v), d, "audioAlarm", v);
     }},
    {203, true, [](const char* d, int h, const char*, int v, int) {
         return Cached(DoLocalMonSetThermalAlarm(h, v), d, "ThermalAlarm", v);
     }},
};

// Covers the same codes as kLan except that 109 is LAN-only and 110 WAN-only. Code 107 here
// returns the reset's result, whereas the LAN row returns -1.
const WanRow kWan[] = {
    {1, [](const char* d, const char*, int, int c) { return vy_SetPTZ(d, 3, c); }},
    {2, [](const char* d, const char*, int, int c) { return vy_SetPTZ(d, 4, c); }},
    {3, [](const char* d, const char*, int, int c) { return vy_SetPTZ(d, 1, c); }},
    {4, [](const char* d, const char*, int, int c) { return vy_SetPTZ(d, 2, c); }},
    {5, [](const char* d, const char*, int, int c) { return vy_SetFU(d, 1, c); }},
    {6, [](const char* d, const char*, int, int c) { return vy_SetFU(d, 0, c); }},
    {7, [](const char* d, const char*, int, int c) { return vy_SetPTZ(d, 0, c); }},
    {8, [](const char* d, const char*, int, int c) { return vy_Aperture(d, 1, c); }},
    {9, [](const char* d, const char*, int, int c) { return vy_Aperture(d, 0, c); }},
    {50, [](const char* d, const char*, int v, int c) { return DoMonSetBrightnessLevel(d, v, c); }},
    {51, [](const char* d, const char*, int v, int c) { return DoMonSetHueLevel(d, v, c); }},
    {52, [](const char* d, const char*, int v, int c) { return DoMonSetCamContrastLevel(d, v, c); }},
    {53, [](const char* d, const char*, int v, int c) { return DomMonSetCamSaturationLevel(d, v, c); }},
    {54, [](const char* d, const char*, int v, int c) { return DoMonUpdateStream(d, v, c); }},
    {56, [](const char* d, const char*, int v, int c) { return DoMonUpdateResolution(d, v, c); }},
    {57, [](const char* d, const char*, int v, int c) { return DoMonDevRate(d, v, c); }},
    {59, [](const char* d, const char*, int v, int c) { return DoMonAlarmSensitivity(d, v, c); }},
    {60, [](const char* d, const char*, int v, int c) { return vy_AutoControl(d, v, c); }},
    {61, [](const char* d, const char*, int, int c) { return DoWanVideoReversal(d, 1, c); }},
    {62, [](const char* d, const char*, int, int c) { return DoWanVideoReversal(d, 2, c); }},
    {63, [](const char* d, const char*, int v, int c) { return vy_Preset(d, 2, v, c); }},
    {64, [](const char* d, const char*, int v, int c) { return vy_Preset(d, 1, v, c); }},
    {65, [](const char* d, const char*, int v, int c) { return DoMonLptSpeed(d, v, c); }},
    {66, [](const char* d, const char*, int v, int c) { return DoMonSetCamExposureLevel(d, v, c); }},
    {67, [](const char* d, const char*, int v, int c) { return DoMonSetSharpnessLevel(d, v, c); }},
    {70, [](const char* d, const char*, int v, int c) { return DoMonSetFrequency(d, v, c); }},
    {107, [](const char* d, const char*, int v, int c) { return DoMonRestParam(d, v, c); }},
    {110, [](const char* d, const char*, int, int) { return DoMonDevResystem(d, 0); }},
    {200, [](const char* d, const char* t, int, int) { return vy_DoMonSetAlarmEmail(d, t, 0); }},
    {201, [](const char* d, const char* t, int, int) { return vy_DoSetFtpInfo(d, t, 0); }},
    {202, [](const char* d, const char*, int v, int) { return DoMonSetAudioAlarm(d, v); }},
    {203, [](const char* d, const char*, int v, int) { return DoMonSetThermalAlarm(d, v); }},
};

}  // namespace

extern "C" {

// Searches the table in order, and an unknown code gives -1. A row with passes false still runs
// its command but returns -1, so code 50 sets the brightness yet reports -1, while code 1 returns
// what vy_LanSetPTZ returns.
int vybSetLANInfo(const char* devid, int handle, int code, const char* text, int value, int channel) {
    for (const LanRow& row : kLan) {
        if (row.code != code) continue;
        int result = row.run(devid, handle, text, value, channel);
        return row.passes ? result : -1;
    }
    return -1;
}

int vybSetWANInfo(const char* devid, int code, const char* text, int value, int channel) {
    // Every WAN row sends devid, so a null one is refused before the lookup.
    if (!devid) return -1;
    for (const WanRow& row : kWan)
        if (row.code == code) return row.run(devid, text, value, channel);
    return -1;
}

// Only the alarm e-mail (200) and FTP (201) settings can be requested; the device id and the last
// two arguments are ignored.
int vybGetLANInfo(const char*, int handle, int code, int, int) {
    if (code == 200) return vy_DoLocalGetAlarmEmail(handle);
    if (code == 201) return vy_DoLocalGetFtpInfo(handle);
    return -1;
}

// devid is passed on without a null check here, unlike vybSetWANInfo.
int vybGetWANInfo(const char* devid, int code, int, int) {
    if (code == 200) return vy_DoGetAlarmEmail(devid);
    if (code == 201) return vy_DoGetFtpInfo(devid);
    return -1;
}

}  // extern "C"
