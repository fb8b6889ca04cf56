// Functions of the client API that only its own code and the layers below
// call: the client start, the login result gate and the frame hand-overs.
// The GUI includes clientapi.h and never this header.
#pragma once

#include <atomic>
#include <string>

#include "Utils/VYTypes.h"
#include "clientapi/clientapi.h"

struct DevClass;
struct Dict;

extern "C" {

// Starts the client: mode 1 LAN, any other WAN. Returns 1.
int ClientSysInit(int mode);
// The system callback given to the framework: passes results to the GUI
// while the login gate is open.
void SysReceiveDataBuf(int code, char* text, int length);
void CallbackFunForLogin(int code);
// `count` random decimal digits, no terminator.
void randseqNumber(char* buffer, int count, int seed);

void CallbackDataServer(const char* callid, unsigned instance, char* frame, int length);
void CallbackAudioDataServer(unsigned instance, char* data, int length);
void CallbackSdDataServer(unsigned instance, const char* data, int length, int type);
// 1 key frame, 0 other frame, -1 nothing recognised.
int ISIframe(const char* payload, int length);

// Codec names of a WAN device type; each output holds at least 7 bytes.
void GetDevType(char* video, char* audio, int type);

// The WAN handler of service type 337. Always 0.
int OnMonReceiveDataBuf(int length, char* data);
// Acknowledges an invite answer (141) with 142; the flag is not read.
void OnMonInviteResult(int flag, Dict* answer);

// The LAN handler of code 337 and of presence texts. Always 0.
int OnLocalreceiveDataBuf(u32 peer, u32 length, char* data);
void OnReLocalDevInfo(Dict* dict, const char* text, u32 peer);
void OnReGetLanInfo(Dict* dict);
// Filled in by the SD-card and settings features.
void OnReLocalMonSDReadData(Dict* dict, const char* text, u32 peer);
// A settings answer (237): mode 0 from the LAN to LanDevCallBack, 1 from
// the WAN to WanSysCallBack.
void OnAlarmEmailInfo(Dict* dict, int mode);
void OnFtpInfo(Dict* dict, int mode);

// Driver-class loaders, each handing its class to `reg`.
typedef void (*dev_register_fn)(DevClass* cls);
int video_RSLoadObjects(dev_register_fn reg);
int audio_RSLoadObjects(dev_register_fn reg);
int audio_say_RSLoadObjects(dev_register_fn reg);
int SD_RSLoadObjects(dev_register_fn reg);

// The SD record parser: feeds one write of the current transfer. -1 refused.
int TransRecordData(int instance, const char* data, int length);

}  // extern "C"

namespace clientapi_detail {

// Made at client start, emptied at its stop.
void CreateCaches();
void DestroyCaches();

// The device caches (device id to text), under their one lock. Empty when
// absent or before the client started.
std::string CachedPresence(const std::string& devid);
std::string CachedDescription(const std::string& devid);

// The trace form of a received text: password values masked.
std::string MaskedText(const char* text, size_t length);
// Replaces a device's cached description text.
void StoreDescription(const std::string& devid, const std::string& text);

// One SD-card file-list answer ("Count" entries) to SdFileCallBack: entries
// of size 0 are not passed on; "remaining" counts the passed-on entries
// still to come; (304, null, 0) once when none is passed on.
void SdFileList(Dict* answer);

// The login id of the last login ("" before any).
std::string LoginId();
// Replaces the login id, for tests that need fixed request texts.
void SetLoginId(const std::string& id);

// Lets framework results through to the GUI again, as a login does.
void OpenResultGate();
// Starts the framework's WAN side unless this process already did.
void StartWanOnce();
// Asks the account service to change the login password to `fresh`, which
// becomes the login password once the change is answered with code 4.
// The send result.
int ChangeLoginPassword(const char* fresh);

// Control permission: 0 allows the WAN PTZ and flip commands, 6 withdraws
// them. Reset by every WAN video invite.
extern std::atomic<u16> g_permissions;

// Bencodes the request, sends it to the monitor service and destroys it.
// NetSend's result, -1 when nothing could be written.
int SendToMonitor(Dict* dict);

// The video input a camera or recorder is asked for.
std::string VideoInputName(const char* video_type, int channel);
bool IsRecorder(const char* video_type);

// The chains the LAN calls dial; "" when they cannot be written.
std::string LanVideoChain(int handle, const char* sid, const char* callid, const char* video_type, int channel);
std::string LanListenChain(int handle, const char* sid);
std::string LanTalkChain(int handle, const char* sid);

// Where the SD parser hands its frames: (id, payload, length, type). Tests
// replace it; null restores CallbackSdDataServer.
typedef void (*sd_frame_sink)(unsigned id, const char* data, int length, int type);
void SetSdFrameSink(sd_frame_sink sink);
// The pause before each SD frame is handed on (1000 us); the fuzzer sets 0.
void SetSdFramePause(int microseconds);

// The chain an SD download dials; "" when it cannot be written.
std::string LanSdChain(int handle, const char* sid, const char* file, int lParam);
// A download dialled under this call id, remembered until its sink opens.
void SdDialled(const char* callid);
// The GUI ends a call: nothing of that download reaches the GUI from now
// on. Returns once a delivery in progress has returned.
void SdCallClosed(const char* callid);

// The talk ring's state, for tests: (chunk size, chunks waiting).
void TalkRingState(int* slot_size, int* waiting);

}  // namespace clientapi_detail
