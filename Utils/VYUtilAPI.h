// Clock, sleep, byte scrambler, token ids and the key=value settings file.
#pragma once

#include <stddef.h>

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

// Milliseconds on the monotonic clock: the base of every time-out and
// interval. Not a date; use the wall clock for values that leave the process.
u64 VYMSGetTick(void);
void VYSleep(int ms);
// Local wall-clock time as "YYYY-MM-DD hh:mm:ss", in a buffer of the calling
// thread that the next call overwrites.
const char* VYGetNow(void);

// One-byte XOR scrambler. The defaults are what every peer must share; they
// are not secrets. The link key scrambles session payloads and stream control
// texts, the text key EncodeStr/DecodeStr. The text key lies above 0x7F so
// that ASCII text never scrambles to a NUL.
enum { VY_LINK_KEY_DEFAULT = 0x5A, VY_TEXT_KEY_DEFAULT = 0xA7 };
int VYGetLinkKey(void);
void VYSetLinkKey(int key);
int VYGetTextKey(void);
void VYSetTextKey(int key);

// Scrambles `length` bytes in place with the low byte of `key` when mode >= 2;
// otherwise (or for a null buffer or a length <= 0) leaves them. Returns buffer.
char* EncodeBuf(char* buffer, int length, int key, u16 mode);
char* DecodeBuf(char* buffer, int length, int key, u16 mode);
char* EncodeStr(char* text);
char* DecodeStr(char* text);

// Two 16-bit numbers in one u32: high in the upper half, low in the lower.
u32 VYMakeTokenID(int high, int low);

// The host's WiFi is not driven from here: these answer 0 and do nothing.
int StartWifiAP(void);
int ScanWifiAP(void);
int GetWifiStatus(void);
int InitWifiAP(void);
void StopWifi(void);
u16 VYGetHPid(u32 token);
u16 VYGetLPid(u32 token);

// Settings file of "key=value" lines. conf_get copies the value of the first
// line that starts (after white space) with key"=" into buffer, cut to
// size - 1 bytes; null when missing. conf_set rewrites the file with every
// such line set to value (or dropped for a null value) and returns path, or
// null when it cannot.
char* conf_get(const char* path, const char* key, char* buffer, size_t size);
int conf_get_int(const char* path, const char* key);
const char* conf_set(const char* path, const char* key, const char* value);
const char* conf_set_int(const char* path, const char* key, int value);

#ifdef __cplusplus
}
#endif
