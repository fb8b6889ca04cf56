// Pan/tilt head and lens: seven commands, each with a WAN form through the
// monitor service (by device id) and a LAN form straight to the camera (by
// its LAN handle). No answer is awaited.
#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "framework/asc.h"

using namespace clientapi_detail;

namespace {

// While control is withdrawn the WAN head and picture commands stay unsent.
bool ControlWithdrawn() { return g_permissions.load() == 6; }

Dict* Message(int main_cmd) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", main_cmd);
    return dict;
}

// A LAN command with a handle of 0 would reach every camera on the LAN.
int ToCamera(int handle, Dict* dict) {
    if (handle <= 0) {
        DictDestroy(dict);
        return -1;
    }
    return SendMessageLan(handle, AS_RSC, dict);
}

// MainCmd, one value, "channel", then "devid" (WAN only) and the node.
Dict* ValueChannel(int main_cmd, const char* key, int value, int channel, const char* devid) {
    Dict* dict = Message(main_cmd);
    DictSetInt(dict, key, value);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "ftN", kCommandNode);
    return dict;
}

Dict* SubValueChannel(int sub, const char* key, int value, int channel, const char* devid) {
    Dict* dict = Message(218);
    DictSetInt(dict, "SubCmd", sub);
    DictSetInt(dict, key, value);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "ftN", kCommandNode);
    return dict;
}

}  // namespace

extern "C" {

int vy_SetPTZ(const char* devid, int direction, int channel) {
    if (ControlWithdrawn()) return -1;
    return SendToMonitor(ValueChannel(116, "ControlPT", direction, channel, devid));
}

int vy_LanSetPTZ(int handle, int direction, int channel) {
    return ToCamera(handle, ValueChannel(116, "ControlPT", direction, channel, nullptr));
}

int vy_SetFU(const char* devid, int zoom, int channel) {
    if (ControlWithdrawn()) return -1;
    return SendToMonitor(ValueChannel(118, "Focus", zoom, channel, devid));
}

int vy_LanSetFU(int handle, int zoom, int channel) {
    return ToCamera(handle, ValueChannel(118, "Focus", zoom, channel, nullptr));
}

int vy_AutoControl(const char* devid, int value, int channel) {
    if (ControlWithdrawn()) return -1;
    return SendToMonitor(ValueChannel(211, "devParam", value, channel, devid));
}

int vy_LanAutoControl(int handle, int value, int channel) {
    return ToCamera(handle, ValueChannel(211, "devParam", value, channel, nullptr));
}

// The two preset forms differ in order: "devParam" before "channel" on the WAN.
int vy_Preset(const char* devid, int resType, int preset, int channel) {
    if (ControlWithdrawn()) return -1;
    Dict* dict = Message(218);
    DictSetInt(dict, "SubCmd", 226);
    DictSetInt(dict, "resType", resType);
    DictSetInt(dict, "devParam", preset);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "ftN", kCommandNode);
    return SendToMonitor(dict);
}

int vy_LanPreset(int handle, int resType, int preset, int channel) {
    Dict* dict = Message(218);
    DictSetInt(dict, "SubCmd", 226);
    DictSetInt(dict, "resType", resType);
    DictSetInt(dict, "channel", channel);
    DictSetInt(dict, "devParam", preset);
    DictSetStr(dict, "ftN", kCommandNode);
    return ToCamera(handle, dict);
}

int vy_Aperture(const char* devid, int value, int channel) {
    if (ControlWithdrawn()) return -1;
    return SendToMonitor(SubValueChannel(228, "devParam", value, channel, devid));
}

int vy_LanAperture(int handle, int value, int channel) {
    return ToCamera(handle, SubValueChannel(228, "devParam", value, channel, nullptr));
}

// The speed is not gated by the control permission.
int DoMonLptSpeed(const char* devid, int speed, int channel) {
    if (!devid) return -1;
    Dict* dict = Message(202);
    DictSetInt(dict, "ControlPT", speed);
    DictSetStr(dict, "devid", devid);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "ftN", kCommandNode);
    return SendToMonitor(dict);
}

int DoLocalMonLptSpeed(int handle, int speed, int channel) {
    return ToCamera(handle, ValueChannel(202, "ControlPT", speed, channel, nullptr));
}

int DoWanVideoReversal(const char* devid, short value, int channel) {
    if (ControlWithdrawn() || value == 0 || !devid) return -1;
    Dict* dict = Message(193);
    DictSetStr(dict, "ftN", kCommandNode);
    DictSetInt(dict, "devParam", value);
    DictSetStr(dict, "devid", devid);
    DictSetInt(dict, "channel", channel);
    return SendToMonitor(dict);
}

int DoLocalVideoReversal(int handle, short value, int channel) {
    if (value == 0) return -1;
    Dict* dict = Message(193);
    DictSetStr(dict, "ftN", kCommandNode);
    DictSetInt(dict, "devParam", value);
    DictSetInt(dict, "channel", channel);
    return ToCamera(handle, dict);
}

}  // extern "C"
