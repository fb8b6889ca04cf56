// The GUI callbacks of the client API printed one line each, the same way
// for the real library (client_node) and for the recording fake
// (fake_node), so that clientapi_contract compares the two line for line:
//   LANDEV <devid> <video> <handle> <count> <status> <audio>
//   WAN <code> <text> <length>
//   WIFI <list> <count>
//   ALARM <code> <devid> <a> <b>
//   SDFILE <code> <entry> <remaining>
// A null text prints as "(null)"; a byte below 0x20, 0x7f and "\" as \xNN.
// Passwords of settings texts and answers print as "md5:<hex>". A WAN text
// whose buffer is shorter than its length is followed by " [buffer N]", the
// bytes that may be read (ASan builds tell; other builds print nothing).
#pragma once

#include <string>

namespace callback_lines {

// The password items of a settings text ("pwd", "ftppswd") and the "Psw" of
// a bencoded answer, each replaced by the MD5 of its value.
std::string SecretsHidden(const char* text);

void Lan(void*, const char* devid, const char* video, int handle, int count, int status,
         const char* audio);
void Wan(void*, int code, char* text, int length);
void Wifi(void*, const char* list, int count);
void Alarm(void*, int code, const char* devid, int a, int b);
void SdFile(void*, int code, char* entry, int remaining);

}  // namespace callback_lines
