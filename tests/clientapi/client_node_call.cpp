// The "call" and "info" commands of client_node: any camera command of the
// client API by name, its arguments as words ("null" for a null text), and
// GetLanSysInfo's settings texts.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clientapi/clientapi.h"
#include "node_args.h"
#include "support/say.h"

namespace {

using node::Args;

using Call = std::function<int(Args&)>;

// Maps each camera command's name to a call that reads its words in parameter order. Each value
// goes into a named local first, since the order in which a call's arguments are evaluated is
// unspecified in C++. For example, "call vy_Preset dev1 2 5 0" reads d=dev1, t=2, p=5 and then 0.
const std::map<std::string, Call>& Calls() {
    // A function-local static is built on first use and shared by every later "call" command.
    static const std::map<std::string, Call> calls = {
        {"vy_SetPTZ", [](Args& a) { auto d = a.S(); int v = a.I(); return vy_SetPTZ(d, v, a.I()); }},
        {"vy_LanSetPTZ", [](Args& a) { int h = a.I(); int v = a.I(); return vy_LanSetPTZ(h, v, a.I()); }},
        {"vy_SetFU", [](Args& a) { auto d = a.S(); int v = a.I(); return vy_SetFU(d, v, a.I()); }},
        {"vy_LanSetFU", [](Args& a) { int h = a.I(); int v = a.I(); return vy_LanSetFU(h, v, a.I()); }},
        {"vy_AutoControl", [](Args& a) { auto d = a.S(); int v = a.I(); return vy_AutoControl(d, v, a.I()); }},
        {"vy_LanAutoControl", [](Args& a) { int h = a.I(); int v = a.I(); return vy_LanAutoControl(h, v, a.I()); }},
        {"vy_Preset", [](Args& a) { auto d = a.S(); int t = a.I(); int p = a.I(); return vy_Preset(d, t, p, a.I()); }},
        {"vy_LanPreset",
         [](Args& a) { int h = a.I(); int t = a.I(); int p = a.I(); return vy_LanPreset(h, t, p, a.I()); }},
        {"vy_Aperture", [](Args& a) { auto d = a.S(); int v = a.I(); return vy_Aperture(d, v, a.I()); }},
        {"vy_LanAperture", [](Args& a) { int h = a.I(); int v = a.I(); return vy_LanAperture(h, v, a.I()); }},
        {"DoMonLptSpeed", [](Args& a) { auto d = a.S(); int v = a.I(); return DoMonLptSpeed(d, v, a.I()); }},
        {"DoLocalMonLptSpeed", [](Args& a) { int h = a.I(); int v = a.I(); return DoLocalMonLptSpeed(h, v, a.I()); }},
        {"DoWanVideoReversal",
         [](Args& a) { auto d = a.S(); short v = static_cast<short>(a.I()); return DoWanVideoReversal(d, v, a.I()); }},
        {"DoLocalVideoReversal",
         [](Args& a) { int h = a.I(); short v = static_cast<short>(a.I()); return DoLocalVideoReversal(h, v, a.I()); }},
        {"SetLanDevIP", [](Args& a) { int m = a.I(); int h = a.I(); return SetLanDevIP(m, h, a.S()); }},
        {"DoLanGetWifiSid", [](Args& a) { int h = a.I(); auto mac = a.S(); return DoLanGetWifiSid(h, mac, a.I()); }},
        {"SetLanWifi", [](Args& a) { int m = a.I(); int o = a.I(); int h = a.I(); return SetLanWifi(m, o, h, a.S()); }},
        {"SetLanSysInfo",
         [](Args& a) { int h = a.I(); int c = a.I(); auto t = a.S(); return SetLanSysInfo(h, c, t, a.I()); }},
        {"SetWanSysInfo",
         [](Args& a) { int c = a.I(); auto id = a.S(); auto t = a.S(); return SetWanSysInfo(c, id, t, a.I()); }},
        {"GetWanSysDevInfo", [](Args&) { return GetWanSysDevInfo(); }},
        {"DoMonRestParam", [](Args& a) { auto d = a.S(); int v = a.I(); return DoMonRestParam(d, v, a.I()); }},
        {"DoLocalMonRestParam",
         [](Args& a) { int h = a.I(); int v = a.I(); DoLocalMonRestParam(h, v, a.I()); return 0; }},
        {"DoLocalMonRestorationParam",
         [](Args& a) { int h = a.I(); int v = a.I(); return DoLocalMonRestorationParam(h, v, a.I()); }},
        {"DoMonDevResystem", [](Args& a) { auto d = a.S(); return DoMonDevResystem(d, a.I()); }},
        {"DoLocalMonResetSystem", [](Args& a) { int h = a.I(); return DoLocalMonResetSystem(h, a.S()); }},
        {"DoMonSetAudioAlarm", [](Args& a) { auto d = a.S(); return DoMonSetAudioAlarm(d, a.I()); }},
        {"DoLocalMonSetAudioAlarm", [](Args& a) { int h = a.I(); return DoLocalMonSetAudioAlarm(h, a.I()); }},
        {"DoMonSetThermalAlarm", [](Args& a) { auto d = a.S(); return DoMonSetThermalAlarm(d, a.I()); }},
        {"DoLocalMonSetThermalAlarm", [](Args& a) { int h = a.I(); return DoLocalMonSetThermalAlarm(h, a.I()); }},
        {"DoLocalMonSetAlarmRng",
         [](Args& a) {
             // Seven words in this order: handle, devid, count, text, sensitivity, the next
             // integer, then the last, each read before the call so the order holds.
             int h = a.I();
             auto d = a.S();
             int count = a.I();
             auto text = a.S();
             int sens = a.I();
             int res = a.I();
             // The word order here must match the order of the parameters; swapping two reads
             // shifts every word that follows.
             return DoLocalMonSetAlarmRng(h, d, count, text, sens, res, a.I());
         }},
        {"DoLocalMonFormatSD", [](Args& a) { int h = a.I(); return DoLocalMonFormatSD(h, a.I()); }},
        {"DoLocalMonSetSdParam",
         [](Args& a) { int h = a.I(); auto d = a.S(); return DoLocalMonSetSdParam(h, d, a.S()); }},
    };
    // The map is returned by reference so the find and the end() comparison below refer to the
    // same object.
    return calls;
}

// The parameter commands: WAN (devid, value, channel), LAN (handle, devid,
// value, channel).
using WanParam = int (*)(const char*, int, int);
using LanParam = int (*)(int, const char*, int, int);
// These WAN commands share one signature, so plain function pointers replace lambdas; the words
// are devid, value, channel, as in "call DoMonDevRate dev1 25 0".
const std::map<std::string, WanParam> kWanParams = {
    {"DoMonUpdateStream", DoMonUpdateStream},           {"DoMonUpdateResolution", DoMonUpdateResolution},
    {"DoMonDevRate", DoMonDevRate},                     {"DoMonAlarmSensitivity", DoMonAlarmSensitivity},
    {"DoMonSetCamContrastLevel", DoMonSetCamContrastLevel}, {"DoMonSetCamExposureLevel", DoMonSetCamExposureLevel},
    {"DomMonSetCamSaturationLevel", DomMonSetCamSaturationLevel}, {"DoMonSetBrightnessLevel", DoMonSetBrightnessLevel},
    {"DoMonSetHueLevel", DoMonSetHueLevel},             {"DoMonSetSharpnessLevel", DoMonSetSharpnessLevel},
    {"DoMonSetFrequency", DoMonSetFrequency}};
// The LAN commands take the handle first: "call DoLocalMonDevRate 3 dev1 25 0" gives handle 3,
// devid dev1, value 25, channel 0.
const std::map<std::string, LanParam> kLanParams = {
    {"DoLocalMonUpdateStream", DoLocalMonUpdateStream},
    {"DoLocalMonUpdateResolution", DoLocalMonUpdateResolution},
    {"DoLocalMonDevRate", DoLocalMonDevRate},
    {"DoLocalMonAlarmSensitivity", DoLocalMonAlarmSensitivity},
    {"DoLocalMonSetCamContrastLevel", DoLocalMonSetCamContrastLevel},
    {"DoLocalMonSetCamExposureLevel", DoLocalMonSetCamExposureLevel},
    {"DoLocalMonSetCamSaturationLevel", DoLocalMonSetCamSaturationLevel},
    {"DoLocalMonSetBrightnessLevel", DoLocalMonSetBrightnessLevel},
    {"DoLocalMonSetHueLevel", DoLocalMonSetHueLevel},
    {"DoLocalMonSetSharpnessLevel", DoLocalMonSetSharpnessLevel},
    {"DoLocalMonSetFrequency", DoLocalMonSetFrequency}};

}  // namespace

// "call <function> <args...>" prints "RESULT call <function> <result>" (or
// "RESULT call <function> unknown"); "info <kind> <devid>" prints
// "INFO <kind> <result> <text>". False for any other command.
bool CameraCommand(const std::string& command, std::istringstream& words) {
    // "info" is handled before "call", and neither goes through Args.
    if (command == "info") {
        int kind = 0;
        std::string devid;
        words >> kind >> devid;
        // GetLanSysInfo writes its settings text here, and it is printed after the result, as the
        // INFO line's last field.
        char out[1024];
        int r = GetLanSysInfo(out, kind, devid.c_str());
        Say("INFO %d %d %s", kind, r, out);
        return true;
    }
    if (command != "call") return false;
    std::string name;
    words >> name;
    Args args(words);
    // All three tables are searched, and the lambdas take precedence over the WAN table, which in
    // turn comes before the LAN table.
    auto call = Calls().find(name);
    auto wan = kWanParams.find(name);
    auto lan = kLanParams.find(name);
    if (call != Calls().end()) {
        Say("RESULT call %s %d", name.c_str(), call->second(args));
    } else if (wan != kWanParams.end()) {
        // The devid and value are read into locals first, so the channel is taken from the third
        // word.
        auto d = args.S();
        int v = args.I();
        Say("RESULT call %s %d", name.c_str(), wan->second(d, v, args.I()));
    } else if (lan != kLanParams.end()) {
        // The handle, devid and value are read in order into locals, and the channel is read last
        // in the call.
        int h = args.I();
        auto d = args.S();
        int v = args.I();
        Say("RESULT call %s %d", name.c_str(), lan->second(h, d, v, args.I()));
    } else {
        // An unknown name is still taken by this handler, so main prints this line and tries no
        // other command.
        Say("RESULT call %s unknown", name.c_str());
    }
    // True means the command was handled even when its name was unknown.
    return true;
}
