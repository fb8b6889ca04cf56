// Framework start and stop, the link callbacks given to the overlay, the
// send primitives, and the login to the camera service.
#pragma once

#include <stddef.h>

#include "MeshRelay/MeshRelay.h"
#include "Utils/VYTypes.h"
#include "framework/cdef.h"
#include "netfactory/VYNetCodes.h"

#ifdef __cplusplus
extern "C" {
#endif

// Framework results: WanSysCode 0 to 12.
typedef void (*sys_callback)(int code, char* text, int length);

enum {
    SYS_FLAGS_CONTROL = 0x30000,  // type 3, boat 0, level 0
    // The overlay's head length is a u16 holding the 9-byte head too.
    FW_MAX_PAYLOAD = 65526,
    FW_LAN_COMPACT_MAX = 4096,
    FW_PRESENCE_MAX = 2048,
    FW_UUID_FIELD = 24,
    FW_UUID_SIZE = 33,
    FW_GUEST_SIZE = 32,
};

enum { AS_AAA = 999 };  // the account service; 333-335 are the login codes

// Session control's side of the framework; null entries do nothing. Set
// before SysInit.
typedef struct fw_session {
    int (*init)(void);
    void (*uninit)(void);
    void (*wan_data)(u32 id, u16 type, char* data, u16 length);
    void (*lan_data)(u16 who, u16 channel, u16 type, char* data, u16 length);
    void (*wan_clean)(void);
    int (*is_low_version)(u32 peer);  // a LAN neighbour that reads only the compact form
    int (*post_data)(DevClass* cls, int xfd, const char* data, int length, int flags);
    int (*post_event)(DevClass* cls, int xfd, const char* text, int flags);
} fw_session;
void fw_set_session(const fw_session* session);

int SysInit(sys_callback callback);
void SysExit(void);
int LanNetworking(int on);
int sys_wan_state(void);
int sys_lan_state(void);

void on_wan_callback(u32 id, u16 type, u16 len, char* data);
void on_lan_callback(u16 who, u16 channel, u16 type, u16 len, char* data);

// flags: bits 0-7 level, 8-15 boat type, 16-23 packet type (0 means 3).
// Destination 0 is the WAN, else a LAN peer. -1 on refusal.
int sendasc(u32 destination, u32 code, const char* data, u32 length, u32 flags);
int wansend(u32 code, const char* data, u32 length, const _VYPacketInfo* info);
int lansend(u32 destination, u32 code, const char* data, u32 length, const _VYPacketInfo* info);
int NetSend(const char* name, const char* data, u32 length);
int NetSendLan(u32 device, u32 code, const char* data, u32 length);

char* GetUUID(char* buffer, const char* prefix);  // buffer of FW_UUID_SIZE
char* GetGuestUser(char* buffer, size_t size);
void LanPresent(const char* text, u32 length);
u16 SysAddLanEP(const char* host, u16 port);
u32 ipv4(void);
void cbignore(int code, char* text, int length);

int evt_mutex_lock(void);
int evt_mutex_unlock(void);
struct evt_filter;
int evt_emit_func(const struct evt_filter* filter, int peer, int code, const char* text);

// Login.
int SysLogin(const char* user, const char* password, const char* extra, const char* host, u16 port,
             const char* options);
void SysLogout(void);
int DoSysUpdatePasswd(const char* user, const char* old_password, const char* new_password);
void SysVer(const char* version, const char* type);
void sign_new(int due, void* user, unsigned count, char** args);
void sign_in(int due, void* user, unsigned count, char** args);
void sign_end(int due, void* user, unsigned count, char** args);
void wan_disconnect(int due, void* user, unsigned count, char** args);
// Non-null when the payload was a login answer (334, 335), handled here alone.
const void* on_login_resp(u32 code, u32 length, char* data);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <functional>
#include <string>

// Sends to a LAN peer without waiting for its link. A link that is up takes
// the send at once: send()'s result. Otherwise the link is opened and the
// send held (a few seconds at most, a bounded number) and 0 returned: it goes
// out on the framework's worker once the link is up, in the order sent, and
// `failed` (may be empty) is told there when it never will (the try failed,
// its time ran out, send() failed or the LAN stopped). -1 at once when the
// LAN is off, the peer is unknown, a try to it failed a moment ago or too
// much is held.
int LanSendLinked(u32 peer, const std::string& key, std::function<int()> send, std::function<void()> failed);
// Held sends with this key are dropped, unsent and unreported. Sends held
// with an empty key are never dropped, and an empty key drops nothing.
void LanSendCancel(const std::string& key);
#endif
