// Test side of the recording client API. Every function of
// clientapi/clientapi.h records its call as one line "name(a,b,...)": texts in
// double quotes with their exact bytes, null pointers as null, integers in
// decimal, other non-null pointers (user pointers, callbacks, audio bytes)
// as ptr, fn and bytes, output buffers as buf. Call-id buffers are written
// first and logged with the id they received. Callbacks registered through
// the API are fired from the fake's own thread, as the real API fires them
// from its network threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace clientapi_fake {

// Forgets calls, results, texts and the call-id counter, and clears every
// callback slot (waiting for a running callback to return).
void Reset();

std::vector<std::string> Calls();
// The calls, each line ended by "\n".
std::string CallText();
void ClearCalls();
// Waits until at least `count` calls are recorded in all.
bool WaitForCalls(std::size_t count,
                  std::chrono::milliseconds deadline = std::chrono::seconds(10));

// What the named function returns from now on, in place of its default (the
// success value of a real call). Throws std::invalid_argument for a name the
// API does not have.
void SetResult(const std::string& function, int result);
// The text GetLanSysInfo writes for the kind and device (cut to 1023 bytes).
void SetLanSysInfo(int kind, const std::string& devid, const std::string& text);
// The call id written into the last call-id buffer ("" before any).
std::string LastCallId();
// Copies of the chunks given to vy_AudioData, oldest first.
std::vector<std::string> AudioChunks();

// Firing: each call copies its arguments and queues the callback for the
// fake's firing thread, then returns; callbacks run there one after another
// in the order queued, each only when its slot is registered when it runs.
// A null text or data pointer stays null. Texts are handed over in buffers
// of at least `length` bytes, as the real API's fixed buffers are.
void FireLanDev(const char* devid, const char* video, int handle, int count, int status,
                const char* audio);
void FireVideo(const char* callid, unsigned instance, const char* payload, int length,
               short resolution, short codec, short bits, short frameType, short fragment);
void FireWanSys(int code, const char* text, int length);
void FireAudio(unsigned instance, const char* data, int length);
void FireWifiSid(const char* list, int count);
void FireAlarm(int code, const char* devid, int a, int b);
void FireSdFile(int code, const char* entry, int remaining);
void FireSdData(unsigned id, const char* data, int length, short resolution, short codec,
                short bits, short kind);
void FireAny(int code, const char* text, int length, int lParam);

// Waits until every queued callback has run and returned.
bool Drain(std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace clientapi_fake
