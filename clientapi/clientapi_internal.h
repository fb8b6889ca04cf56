// Functions of the client API that only its own code and the layers below
// call: the client start, the login result gate and the frame hand-overs.
// The GUI includes clientapi.h and never this header.
#pragma once

#include "clientapi/clientapi.h"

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

}  // extern "C"
