// Prints every camera command the client writes, LAN and WAN, one line per
// write as "<label> <lan|wan> <destination> <code> <hex of the text>" (or
// "<label> none <result>" when nothing left), for command_golden.py to decode
// and compare. Runs on the fake network with a fixed login id.
#include <stdio.h>
#include <string.h>

#include <chrono>
#include <string>
#include <thread>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "forms_support.h"

namespace {

using forms::Bencode;
using forms::Hex;
using forms::Wait;

// Matches AsCode=4001 in the service answer below and is printed first, so the decoder knows which
// code monitor writes carry.
constexpr u16 kMonitorCode = 4001;

// Drains the fake so queued writes land, then prints each one under label. LAN lines give the
// destination and the packet's nVYID. WAN lines split off the first two bytes as a low-byte-first
// code and print the rest in hex. A WAN write shorter than two bytes is counted but not printed,
// so it still suppresses the "none" line. Clearing afterwards keeps each label's writes separate.
void Flush(const char* label, int result) {
    fake_net::Drain();
    int printed = 0;
    for (const fake_net::Write& w : fake_net::Writes()) {
        if (w.lan) {
            printf("%s lan %u %u %s\n", label, static_cast<unsigned>(w.destination),
                   static_cast<unsigned>(w.info.nVYID), Hex(w.bytes).c_str());
        } else if (w.bytes.size() >= 2) {
            unsigned code = static_cast<unsigned char>(w.bytes[0]) | static_cast<unsigned char>(w.bytes[1]) << 8;
            printf("%s wan 0 %u %s\n", label, code, Hex(w.bytes.substr(2)).c_str());
        }
        ++printed;
    }
    if (printed == 0) printf("%s none %d\n", label, result);
    fake_net::ClearWrites();
}

// A monitor answer as it arrives on the WAN.
void Answer(const char* text) {
    // The copy gives a writable buffer. The size passed counts the terminating NUL, which
    // std::string keeps after its last character. Any reply is cleared so it is not printed under
    // the next label.
    std::string copy = text;
    OnMonReceiveDataBuf(static_cast<int>(copy.size() + 1), &copy[0]);
    fake_net::ClearWrites();
}

}  // namespace

int main() {
    fake_net::Install();
    vy_InitLAN(nullptr, [](void*, const char*, const char*, int, int, int, const char*) {});
    vy_StartLogin("bob", "secret", "127.0.0.1");
    if (!Wait([] { return std::string(fake_net::LastHost().host) == "127.0.0.1"; })) return 3;
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    if (!fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return !w.empty(); })) return 4;
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "SEQ", 0);
    DictSetStr(answer, "ValueN0", Bencode(entry).c_str());
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Bencode(answer)), false);
    fake_net::Drain();
    // Set after the login exchange so every command below carries the same id, "123456$bob", from
    // run to run.
    clientapi_detail::SetLoginId("123456$bob");
    fake_net::ClearWrites();
    printf("monitor-code %u\n", static_cast<unsigned>(kMonitorCode));

    // d names the device for WAN commands and h is the LAN peer handle for the Lan and Local
    // forms.
    const char* d = "cam1";
    const int h = 7;
    // PTZ.
    Flush("SetPTZ", vy_SetPTZ(d, 3, 0));
    Flush("LanSetPTZ", vy_LanSetPTZ(h, 3, 0));
    Flush("SetFU", vy_SetFU(d, 1, 2));
    Flush("LanSetFU", vy_LanSetFU(h, 1, 2));
    Flush("AutoControl", vy_AutoControl(d, 3, 0));
    Flush("LanAutoControl", vy_LanAutoControl(h, 3, 0));
    Flush("Preset", vy_Preset(d, 2, 5, 0));
    Flush("LanPreset", vy_LanPreset(h, 2, 5, 0));
    Flush("Aperture", vy_Aperture(d, 1, 0));
    Flush("LanAperture", vy_LanAperture(h, 1, 0));
    Flush("LptSpeed", DoMonLptSpeed(d, 10, 1));
    Flush("LocalLptSpeed", DoLocalMonLptSpeed(h, 10, 1));
    Flush("VideoReversal", DoWanVideoReversal(d, 2, 0));
    Flush("LocalVideoReversal", DoLocalVideoReversal(h, 1, 0));

    // Parameters.
    Flush("UpdateStream", DoMonUpdateStream(d, 512, 1));
    Flush("LocalUpdateStream", DoLocalMonUpdateStream(h, d, 512, 1));
    Flush("UpdateResolution", DoMonUpdateResolution(d, 9, 1));
    Flush("LocalUpdateResolution", DoLocalMonUpdateResolution(h, d, 9, 1));
    Flush("DevRate", DoMonDevRate(d, 25, 1));
    Flush("LocalDevRate", DoLocalMonDevRate(h, d, 25, 1));
    Flush("AlarmSensitivity", DoMonAlarmSensitivity(d, 5, 1));
    Flush("LocalAlarmSensitivity", DoLocalMonAlarmSensitivity(h, d, 5, 1));
    Flush("Contrast", DoMonSetCamContrastLevel(d, 45, 1));
    Flush("LocalContrast", DoLocalMonSetCamContrastLevel(h, d, 45, 1));
    Flush("Exposure", DoMonSetCamExposureLevel(d, 43, 1));
    Flush("LocalExposure", DoLocalMonSetCamExposureLevel(h, d, 43, 1));
    Flush("Saturation", DomMonSetCamSaturationLevel(d, 44, 1));
    Flush("LocalSaturation", DoLocalMonSetCamSaturationLevel(h, d, 44, 1));
    Flush("Brightness", DoMonSetBrightnessLevel(d, 42, 1));
    Flush("LocalBrightness", DoLocalMonSetBrightnessLevel(h, d, 42, 1));
    Flush("Hue", DoMonSetHueLevel(d, 41, 1));
    Flush("LocalHue", DoLocalMonSetHueLevel(h, d, 41, 1));
    Flush("Sharpness", DoMonSetSharpnessLevel(d, 40, 1));
    Flush("LocalSharpness", DoLocalMonSetSharpnessLevel(h, d, 40, 1));
    Flush("Frequency", DoMonSetFrequency(d, 60, 1));
    Flush("LocalFrequency", DoLocalMonSetFrequency(h, d, 60, 1));

    // Maintenance, alarms, motion areas, SD card.
    Flush("RestParam", DoMonRestParam(d, 4, 1));
    // The call's result is not printed here. The label gets a fixed 0, which shows only if nothing
    // was written.
    DoLocalMonRestParam(h, 4, 1);
    Flush("LocalRestParam", 0);
    Flush("LocalRestorationParam", DoLocalMonRestorationParam(h, 4, 1));
    Flush("DevResystem", DoMonDevResystem(d, 0));
    Flush("LocalResetSystem", DoLocalMonResetSystem(h, "00:11:22:33:44:55"));
    Flush("AudioAlarm", DoMonSetAudioAlarm(d, 2));
    Flush("LocalAudioAlarm", DoLocalMonSetAudioAlarm(h, 2));
    Flush("ThermalAlarm", DoMonSetThermalAlarm(d, 1));
    Flush("LocalThermalAlarm", DoLocalMonSetThermalAlarm(h, 1));
    Flush("AlarmRng2", DoLocalMonSetAlarmRng(h, d, 2, "pointX0=65538;pointY0=1310740;pointX1=3;", 6, 1, 0));
    Flush("AlarmRng0", DoLocalMonSetAlarmRng(h, d, 0, "NULL", 5, 3, 0));
    Flush("FormatSD", DoLocalMonFormatSD(h, 0));
    Flush("SdParam", DoLocalMonSetSdParam(h, d, "MoveRec=1;sdAudioMux=1;Splite=15;SDRecQC=2;AutoRec=0;"));

    // Network, WiFi and the combined settings.
    Flush("DevIP-dhcp", SetLanDevIP(1, h, "ip=10.0.0.9;mac=00:11:22:33:44:55;newmac=00:11:22:33:44:66;"));
    Flush("DevIP-static",
          SetLanDevIP(2, h, "ip=10.0.0.9;netwet=10.0.0.1;netmask=255.0.0.0;dns=10.0.0.2;mac=00:11:22:33:44:55;"
                            "newmac=00:11:22:33:44:66;"));
    Flush("WifiSid", DoLanGetWifiSid(h, "00:11:22:33:44:55", 9));
    Flush("Wifi-closed", SetLanWifi(2, 0, h, "sid=home;pswd=k3y;mac=00:11:22:33:44:55;"));
    Flush("Wifi-dhcp", SetLanWifi(1, 1, h, "entype=xAES;sid=home^scolonnet;stype=WPA2PSK;option=1;keytype=0;"
                                           "pswd=k3y;mac=00:11:22:33:44:55;"));
    Flush("Wifi-static", SetLanWifi(2, 1, h, "entype=TKIP;sid=home;stype=WPA-X;pswd=k3y;mac=00:11:22:33:44:55;"
                                             "ip=10.0.0.9;netmask=255.0.0.0;netwet=10.0.0.1;dns=10.0.0.2;"));
    Flush("Wifi-nodns", SetLanWifi(2, 1, h, "entype=NONE;sid=home;stype=WEP;mac=00:11:22:33:44:55;ip=10.0.0.9;"
                                            "netmask=255.0.0.0;netwet=10.0.0.1;"));
    Flush("Wifi-plain", SetLanWifi(1, 1, h, "sid=home;stype=WPAPSK;mac=m;"));
    Flush("Wifi-other", SetLanWifi(1, 1, h, "sid=home;stype=OPEN;mac=m;"));
    Flush("LanSysInfo107", SetLanSysInfo(h, 107, nullptr, 0));
    Flush("LanSysInfo108", SetLanSysInfo(h, 108, "move=1;outmove=0;auto=1;loopwr=1;splite=10;audio=1;", 0));
    Flush("WanSysInfo107", SetWanSysInfo(107, d, nullptr, 0));
    Flush("WanSysInfo108", SetWanSysInfo(108, d, "move=1;auto=1;", 0));

    // Refused before anything is sent.
    Flush("r-LanSetPTZ", vy_LanSetPTZ(0, 3, 0));
    Flush("r-LanSetFU", vy_LanSetFU(0, 1, 0));
    Flush("r-LanAutoControl", vy_LanAutoControl(-1, 3, 0));
    Flush("r-LanPreset", vy_LanPreset(0, 2, 5, 0));
    Flush("r-LanAperture", vy_LanAperture(0, 1, 0));
    Flush("r-LocalLptSpeed", DoLocalMonLptSpeed(0, 10, 0));
    Flush("r-LocalVideoReversal", DoLocalVideoReversal(0, 1, 0));
    Flush("r-LocalVideoReversal0", DoLocalVideoReversal(h, 0, 0));
    Flush("r-VideoReversal0", DoWanVideoReversal(d, 0, 0));
    Flush("r-VideoReversalNull", DoWanVideoReversal(nullptr, 1, 0));
    Flush("r-LptSpeedNull", DoMonLptSpeed(nullptr, 10, 0));
    Flush("r-HueNull", DoMonSetHueLevel(nullptr, 41, 0));
    Flush("r-StreamNull", DoMonUpdateStream(nullptr, 1, 0));
    Flush("r-FrequencyNull", DoMonSetFrequency(nullptr, 50, 0));
    Flush("r-DevResystemNull", DoMonDevResystem(nullptr, 0));
    Flush("r-AudioAlarmNull", DoMonSetAudioAlarm(nullptr, 1));
    Flush("r-ThermalAlarmNull", DoMonSetThermalAlarm(nullptr, 1));
    Flush("r-LocalUpdateStream", DoLocalMonUpdateStream(0, d, 1, 0));
    Flush("r-LocalUpdateResolution", DoLocalMonUpdateResolution(0, d, 9, 0));
    Flush("r-LocalDevRate", DoLocalMonDevRate(0, d, 25, 0));
    Flush("r-LocalAlarmSensitivity", DoLocalMonAlarmSensitivity(0, d, 5, 0));
    Flush("r-LocalContrast", DoLocalMonSetCamContrastLevel(0, d, 1, 0));
    Flush("r-LocalExposure", DoLocalMonSetCamExposureLevel(0, d, 1, 0));
    Flush("r-LocalSaturation", DoLocalMonSetCamSaturationLevel(0, d, 1, 0));
    Flush("r-LocalBrightness", DoLocalMonSetBrightnessLevel(0, d, 1, 0));
    Flush("r-LocalHue", DoLocalMonSetHueLevel(0, d, 1, 0));
    Flush("r-LocalSharpness", DoLocalMonSetSharpnessLevel(0, d, 1, 0));
    Flush("r-LocalFrequency", DoLocalMonSetFrequency(0, d, 50, 0));
    // As above, a fixed -1 is printed instead of the call's result.
    DoLocalMonRestParam(0, 0, 0);
    Flush("r-LocalRestParam", -1);
    Flush("r-LocalRestorationParam", DoLocalMonRestorationParam(0, 0, 0));
    Flush("r-LocalAudioAlarm", DoLocalMonSetAudioAlarm(0, 1));
    Flush("r-LocalThermalAlarm", DoLocalMonSetThermalAlarm(0, 1));
    Flush("r-AlarmRng", DoLocalMonSetAlarmRng(0, d, 0, "NULL", 5, 1, 0));
    Flush("r-FormatSD", DoLocalMonFormatSD(0, 0));
    Flush("r-SdParam", DoLocalMonSetSdParam(0, d, "MoveRec=1;"));
    Flush("r-ResetSystemNull", DoLocalMonResetSystem(h, nullptr));
    Flush("r-DevIPNull", SetLanDevIP(1, h, nullptr));
    Flush("r-WifiHandle", SetLanWifi(1, 1, 0, "sid=home;mac=m;"));
    Flush("r-WifiNull", SetLanWifi(1, 1, h, nullptr));
    Flush("r-WifiNoSid", SetLanWifi(1, 1, h, "stype=WEP;mac=m;"));
    Flush("r-LanSysInfo", SetLanSysInfo(h, 109, "stream=1;rate=30;enc=1;", 0));
    Flush("r-LanSysInfo108Null", SetLanSysInfo(h, 108, nullptr, 0));
    Flush("r-LanSysInfoHandle", SetLanSysInfo(0, 107, nullptr, 0));
    Flush("r-WanSysInfo", SetWanSysInfo(110, d, "rate=5;", 0));
    Flush("r-WanSysDevInfo", GetWanSysDevInfo());

    // The control permission: withdrawn by a call answer with popedom 1,
    // given back by the next WAN video invite and by a push 206 with popedom 3.
    Answer("d7:MainCmd3:1414:Flag1:12:To4:cam110:authstatus1:27:popedom1:1e");
    printf("permissions %d\n", clientapi_detail::g_permissions.load());
    Flush("p-SetPTZ", vy_SetPTZ(d, 1, 0));
    Flush("p-SetFU", vy_SetFU(d, 1, 0));
    Flush("p-AutoControl", vy_AutoControl(d, 3, 0));
    Flush("p-Preset", vy_Preset(d, 2, 5, 0));
    Flush("p-Aperture", vy_Aperture(d, 1, 0));
    Flush("p-VideoReversal", DoWanVideoReversal(d, 1, 0));
    Flush("p-LptSpeed", DoMonLptSpeed(d, 4, 0));
    Flush("p-LanSetPTZ", vy_LanSetPTZ(h, 1, 0));
    char callid[40];
    vy_DoInvite(callid, d, "H264", 0);
    fake_net::Drain();
    fake_net::ClearWrites();
    Flush("p-invite-SetPTZ", vy_SetPTZ(d, 2, 0));
    Answer("d7:MainCmd3:1414:Flag1:12:To4:cam110:authstatus1:27:popedom1:2e");
    Flush("p-again-SetPTZ", vy_SetPTZ(d, 2, 0));
    Answer("d7:MainCmd3:2067:popedom1:3e");
    Flush("p-push-SetPTZ", vy_SetPTZ(d, 4, 0));
    // Pushes every printed line out before the client is shut down, so the decoder reads complete
    // output.
    fflush(stdout);
    // Logs out before stopping the LAN side.
    vy_QuitCamt();
    vy_UnInitLAN();
    return 0;
}
