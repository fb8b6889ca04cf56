// Camera parameter commands: video parameters, alarms, motion areas, SD-card
// recording settings, reset, restore and reboot. No answer is awaited; after
// a send the new value goes into the cached description (or presence), so
// that the settings dialogs read it back at once.
#include <string.h>

#include <string>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "framework/asc.h"

using namespace clientapi_detail;

namespace {

// One parameter command. The key orders after "MainCmd" are part of each
// message's format: F the node, V the value, C "channel", D "devid".
struct Param {
    int main_cmd;
    const char* key;    // the value's key
    const char* wan;    // key order of the WAN form
    const char* lan;    // key order of the LAN form
    const char* cache;  // the description key the value updates
};

// The LAN orders differ per command and never hold 'D'. For example, kContrast is sent as ftN,
// devParam, devid, channel on the WAN and as devParam, ftN, channel on the LAN. Resolution updates
// the cached "bitrate", which GetLanSysInfo reads back as enc.
constexpr Param kStream{110, "Reselution", "FVCD", "FCV", "Reselution"};
constexpr Param kResolution{217, "Reselution", "FVDC", "FVC", "bitrate"};
constexpr Param kRate{111, "rate", "FVDC", "FVC", "rate"};
constexpr Param kSensitivity{154, "Sensitivity", "FVDC", "FVC", "Sensitivity"};
constexpr Param kContrast{168, "devParam", "FVDC", "VFC", "contrast"};
constexpr Param kExposure{169, "devParam", "FVDC", "FVC", "exposure"};
constexpr Param kSaturation{170, "devParam", "FVDC", "VCF", "saturation"};
constexpr Param kBrightness{171, "devParam", "FVDC", "VCF", "brightness"};
constexpr Param kHue{172, "devParam", "FVDC", "VCF", "hue"};
constexpr Param kSharpness{173, "devParam", "FVDC", "VCF", "sharpness"};
constexpr Param kFrequency{210, "devParam", "VDCF", "VCF", "frequency"};

// Keys are added in the order of the letters, and any other letter is skipped. With a LAN order
// the devid argument is unused.
Dict* Build(const Param& p, const char* order, const char* devid, int value, int channel) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", p.main_cmd);
    for (const char* k = order; *k; ++k) {
        switch (*k) {
            case 'F': DictSetStr(dict, "ftN", kCommandNode); break;
            case 'V': DictSetInt(dict, p.key, value); break;
            case 'C': DictSetInt(dict, "channel", channel); break;
            case 'D': DictSetStr(dict, "devid", devid); break;
            default: break;
        }
    }
    return dict;
}

// A null devid sends nothing. The cached description of devid changes only when the send did not
// return -1, so after a failed send the dialogs still read the old value.
int Wan(const Param& p, const char* devid, int value, int channel) {
    if (!devid) return -1;
    int result = SendToMonitor(Build(p, p.wan, devid, value, channel));
    if (result != -1) SetLanParam(nullptr, value, devid, p.cache);
    return result;
}

// A handle of 0 would reconfigure every camera on the LAN.
int Lan(const Param& p, int handle, const char* devid, int value, int channel) {
    // On the LAN the camera is reached by handle alone; the cache is updated only when a devid is
    // also given.
    if (handle <= 0) return -1;
    int result = SendMessageLan(handle, AS_RSC, Build(p, p.lan, nullptr, value, channel));
    if (result != -1 && devid) SetLanParam(nullptr, value, devid, p.cache);
    return result;
}

Dict* Sub(int main_cmd, int sub) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", main_cmd);
    DictSetInt(dict, "SubCmd", sub);
    return dict;
}

// Ownership of dict always passes: it is destroyed here when the handle is rejected, and by
// SendMessageLan otherwise.
int ToCamera(int handle, u32 code, Dict* dict) {
    if (handle <= 0) {
        DictDestroy(dict);
        return -1;
    }
    return SendMessageLan(handle, code, dict);
}

// {218, sub, ["devid",] "devParam", "ftN"}: the audio and thermal alarms.
Dict* Alarm(int sub, const char* devid, int value) {
    // The audio alarm uses SubCmd 241 and the thermal one 242; both carry the value under
    // "devParam".
    Dict* dict = Sub(218, sub);
    DictSetStr(dict, "devid", devid);
    DictSetInt(dict, "devParam", value);
    DictSetStr(dict, "ftN", kCommandNode);
    return dict;
}

// Decodes a cached text, lets `change` edit it and stores it again.
bool Reencode(std::string& text, const std::function<void(Dict*)>& change) {
    // text is replaced only when it parses and the edited dictionary encodes to a non-empty text.
    // On either failure it is left as it was and false is returned.
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict || !DictAssign(dict, text.data(), text.size())) {
        DictDestroy(dict);
        return false;
    }
    change(dict);
    std::string encoded = EncodeMessage(dict);
    DictDestroy(dict);
    if (encoded.empty()) return false;
    text = encoded;
    return true;
}

// The same seven keys, in this order, are read from the settings text, sent to the camera and
// written into the cached presence, where SDInfo reads them back.
constexpr const char* kSdKeys[] = {"SDRecQC", "MoveRec", "OutMoveRec", "AutoRec", "LoopWrite", "Splite", "sdAudioMux"};

}  // namespace

extern "C" {

// The first argument is ignored; a null devid or key changes nothing.
void SetLanParam(void*, int value, const char* devid, const char* key) {
    if (!devid || !key) return;
    ChangeDescription(devid, [&](std::string& text) {
        return Reencode(text, [&](Dict* dict) { DictSetInt(dict, key, value); });
    });
}

// Each pair shares one Param: the WAN form addresses the camera by devid through the monitor
// service, and the LAN form by its handle.
int DoMonUpdateStream(const char* d, int v, int c) { return Wan(kStream, d, v, c); }
int DoLocalMonUpdateStream(int h, const char* d, int v, int c) { return Lan(kStream, h, d, v, c); }
int DoMonUpdateResolution(const char* d, int v, int c) { return Wan(kResolution, d, v, c); }
int DoLocalMonUpdateResolution(int h, const char* d, int v, int c) { return Lan(kResolution, h, d, v, c); }
int DoMonDevRate(const char* d, int v, int c) { return Wan(kRate, d, v, c); }
int DoLocalMonDevRate(int h, const char* d, int v, int c) { return Lan(kRate, h, d, v, c); }
int DoMonAlarmSensitivity(const char* d, int v, int c) { return Wan(kSensitivity, d, v, c); }
int DoLocalMonAlarmSensitivity(int h, const char* d, int v, int c) { return Lan(kSensitivity, h, d, v, c); }
int DoMonSetCamContrastLevel(const char* d, int v, int c) { return Wan(kContrast, d, v, c); }
int DoLocalMonSetCamContrastLevel(int h, const char* d, int v, int c) { return Lan(kContrast, h, d, v, c); }
int DoMonSetCamExposureLevel(const char* d, int v, int c) { return Wan(kExposure, d, v, c); }
int DoLocalMonSetCamExposureLevel(int h, const char* d, int v, int c) { return Lan(kExposure, h, d, v, c); }
int DomMonSetCamSaturationLevel(const char* d, int v, int c) { return Wan(kSaturation, d, v, c); }
int DoLocalMonSetCamSaturationLevel(int h, const char* d, int v, int c) { return Lan(kSaturation, h, d, v, c); }
int DoMonSetBrightnessLevel(const char* d, int v, int c) { return Wan(kBrightness, d, v, c); }
int DoLocalMonSetBrightnessLevel(int h, const char* d, int v, int c) { return Lan(kBrightness, h, d, v, c); }
int DoMonSetHueLevel(const char* d, int v, int c) { return Wan(kHue, d, v, c); }
int DoLocalMonSetHueLevel(int h, const char* d, int v, int c) { return Lan(kHue, h, d, v, c); }
int DoMonSetSharpnessLevel(const char* d, int v, int c) { return Wan(kSharpness, d, v, c); }
int DoLocalMonSetSharpnessLevel(int h, const char* d, int v, int c) { return Lan(kSharpness, h, d, v, c); }
int DoMonSetFrequency(const char* d, int v, int c) { return Wan(kFrequency, d, v, c); }
int DoLocalMonSetFrequency(int h, const char* d, int v, int c) { return Lan(kFrequency, h, d, v, c); }

// There is no devid check here. The LAN form below sends "channel" in place of "devid", and
// neither form touches the cache.
int DoMonRestParam(const char* devid, int, int) {
    Dict* dict = Sub(218, 230);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "ftN", kCommandNode);
    return SendToMonitor(dict);
}

void DoLocalMonRestParam(int handle, int, int channel) {
    Dict* dict = Sub(218, 230);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "ftN", kCommandNode);
    // The send result is dropped; a rejected handle still destroys the message.
    ToCamera(handle, AS_RSC, dict);
}

// Restore uses MainCmd 236 with SubCmd 239 and, unlike the LAN reset, returns the send result.
int DoLocalMonRestorationParam(int handle, int, int channel) {
    Dict* dict = Sub(236, 239);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "ftN", kCommandNode);
    return ToCamera(handle, AS_RSC, dict);
}

// Here "id" names the device rather than the login; a null devid sends nothing.
int DoMonDevResystem(const char* devid, int) {
    if (!devid) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 502);
    DictSetStr(dict, "id", devid);
    return SendToMonitor(dict);
}

// To every LAN device: a camera whose address does not fit this network can
// be reached no other way. Only the one named by "MacIP" reboots.
int DoLocalMonResetSystem(int, const char* mac) {
    if (!mac) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    // MainCmd is sent as a text here, not as a number.
    DictSetStr(dict, "MainCmd", "ResetSystem");
    DictSetStr(dict, "MacIP", mac);
    return SendMessageLan(0, AS_RSC, dict);
}

int DoMonSetAudioAlarm(const char* devid, int value) {
    if (!devid) return -1;
    return SendToMonitor(Alarm(241, devid, value));
}

// The LAN alarm forms pass no devid and leave the cache as it is.
int DoLocalMonSetAudioAlarm(int handle, int value) { return ToCamera(handle, AS_RSC, Alarm(241, nullptr, value)); }

int DoMonSetThermalAlarm(const char* devid, int value) {
    if (!devid) return -1;
    return SendToMonitor(Alarm(242, devid, value));
}

int DoLocalMonSetThermalAlarm(int handle, int value) { return ToCamera(handle, AS_RSC, Alarm(242, nullptr, value)); }

int DoLocalMonSetAlarmRng(int handle, const char* devid, int count, const char* text, int sensitivity,
                          int resolution, int) {
    if (handle <= 0) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    // With count n, the pairs pointX0/pointY0 up to pointX(n-1)/pointY(n-1) are read from text, or
    // from an empty dictionary when text is null. A count of 0 or less sends no points.
    if (count > 0) {
        Dict* areas = text ? DictCreate(text, strlen(text)) : DictCreate(nullptr, 0);
        for (int i = 0; i < count; ++i) {
            std::string x = "pointX" + std::to_string(i);
            std::string y = "pointY" + std::to_string(i);
            DictSetInt(dict, x.c_str(), DictGetInt(areas, x.c_str()));
            DictSetInt(dict, y.c_str(), DictGetInt(areas, y.c_str()));
        }
        DictDestroy(areas);
    }
    DictSetInt(dict, "MainCmd", 218);
    DictSetInt(dict, "SubCmd", 232);
    // "index" carries the count, which AlarmRngInfo later reads back; it shows points only for
    // counts 1 to 3.
    DictSetInt(dict, "index", count);
    DictSetInt(dict, "Reselution", resolution);
    DictSetInt(dict, "Sensitivity", sensitivity);
    DictSetStr(dict, "ftN", kCommandNode);
    std::string message = EncodeMessage(dict);
    DictDestroy(dict);
    if (message.empty()) return -1;
    // Sent as an encoded text so that the same text can be cached below.
    int result = SendTextLan(handle, AS_RSC, message);
    if (result != -1 && devid) {
        ChangeDescription(devid, [&](std::string& cached) {
            return Reencode(cached, [&](Dict* desc) {
                DictSetInt(desc, "Sensitivity", sensitivity);
                // The whole sent message is cached as "alertInfo", and AlarmRngInfo parses it back
                // through Nested.
                DictSetStr(desc, "alertInfo", message.c_str());
            });
        });
    }
    return result;
}

int DoLocalMonFormatSD(int handle, int) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 121);
    // Formatting goes out with AS_CLIENT, not AS_RSC like the parameter commands.
    return ToCamera(handle, AS_CLIENT, dict);
}

int DoLocalMonSetSdParam(int handle, const char* devid, const char* text) {
    if (handle <= 0 || !text) return -1;
    Dict* settings = DictCreate(text, strlen(text));
    int values[sizeof kSdKeys / sizeof kSdKeys[0]];
    // The values are taken before settings is destroyed, so the later cache edit needs only this
    // array.
    for (size_t i = 0; i < sizeof kSdKeys / sizeof kSdKeys[0]; ++i) values[i] = DictGetInt(settings, kSdKeys[i]);
    DictDestroy(settings);
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 227);
    for (size_t i = 0; i < sizeof kSdKeys / sizeof kSdKeys[0]; ++i) DictSetInt(dict, kSdKeys[i], values[i]);
    int result = SendMessageLan(handle, AS_CLIENT, dict);
    if (result != -1 && devid) {
        // The SD settings live in the cached presence, not the description, which is where SDInfo
        // reads them.
        ChangePresence(devid, [&](std::string& cached) {
            return Reencode(cached, [&](Dict* presence) {
                for (size_t i = 0; i < sizeof kSdKeys / sizeof kSdKeys[0]; ++i)
                    DictSetInt(presence, kSdKeys[i], values[i]);
            });
        });
    }
    return result;
}

}  // extern "C"
