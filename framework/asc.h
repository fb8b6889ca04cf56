// Service codes: the service table (WAN handlers by type, codes and names
// from the login answer) and the LAN handler list, and delivery to both.
#pragma once

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct DevClass;

enum {
    AS_RSC = 100,
    AS_CLIENT = 337,
    AS_LANEVENT = 555,
    AS_LAN_MAX_HANDLERS = 32,
    AS_LAN_PEER_FORM_MAX = 0x6fff,
};

typedef int (*as_wan_handler)(u32 length, char* data);
// Specific code: (peer, length, data); above 0x6fff the entry's code takes
// the peer's place.
typedef int (*as_lan_handler)(u32 peer, u32 length, char* data);
// Any-code: (peer, code, data, length).
typedef int (*as_any_handler)(u32 peer, u32 code, char* data, u32 length);

typedef struct asc_info {
    int AsType;
    int AsCode;
    as_wan_handler handler;
} asc_info;

int asc_init(void);
void asc_uninit(void);

// 1 when a new entry was made, 0 otherwise (replaced, or null for a new type).
int SysRegistAS(int type, as_wan_handler handler);
int asc_put_code_name(int type, int code, const char* name);
// Copies the first matching entry into *out: 1 when found, else 0.
int asc_get_byname(const char* name, asc_info* out);
int asc_get_bycode(int code, asc_info* out);

// Add (old null), replace (old, new) or remove (old, null new). Returns the
// handler count, 0 when nothing was added, -1 for a code below 1.
int SysRegistASLan(int code, as_lan_handler old_handler, as_lan_handler new_handler);
int SysRegistASLan_0(int code, as_any_handler old_handler, as_any_handler new_handler);
int asc_lan_count(void);

// link: get_wan_cdef() or get_lan_cdef(). 1 when a handler consumed the
// message (returned a negative value), else 0.
int asdispatch(struct DevClass* link, u32 peer, u32 code, char* data, u32 length);
int evt_local_asc(int code, char* text, u32 length);

// Post one task to the framework's queue; 1 when posted.
int SysSubscribe(int code, const char* path, const char* event, int value, const char* extra);
int SysUnsubscribe(int code, const char* path, const char* event, int value, const char* unused);

#ifdef __cplusplus
}
#endif
