/*
 * Keeps two handler registries and routes incoming service data to them. WAN services live in a
 * vector keyed by type, each with a code and name that asc_put_code_name sets; asdispatch on the
 * WAN link looks a service up by code. LAN handlers sit in a fixed array whose code sign tells a
 * code-specific handler (positive) from an any-code handler (negative). A slot is replaced or
 * removed only when the caller names the handler it currently holds. LAN dispatch copies the array
 * under its lock and calls handlers outside it, stopping at the first negative result;
 * subscriptions are formatted as text and posted to the task queue.
 */
#include "framework/asc.h"

#include <stdio.h>
#include <stdlib.h>

#include <mutex>
#include <string>
#include <vector>

#include "Utils/VYLog.h"
#include "framework/cdef.h"
#include "framework/mque.h"
#include "framework/rsevents.h"

#define ASC_LOG(level, ...) LOG_Print(level, "asc", __func__, __LINE__, __VA_ARGS__)

namespace {

// Found by type on registration and by code or name on lookup; code equals type until
// asc_put_code_name changes it, and handler is null when only a name was put.
struct Service {
    int type;
    int code;
    std::string name;
    as_wan_handler handler;
};

struct LanEntry {
    int code;  // negative: any-code
    as_lan_handler specific;
    as_any_handler any;
};

std::mutex g_asc_mutex;
std::vector<Service> g_asc;

// Dispatch copies the list under this lock and calls after releasing it.
std::mutex g_asl_mutex;
LanEntry g_asl[AS_LAN_MAX_HANDLERS];
int g_n_asl = 0;

Service* find_type(int type) {
    for (Service& s : g_asc)
        if (s.type == type) return &s;
    return nullptr;
}

int lan_count_locked() { return g_n_asl; }

// The first slot of the same magnitude takes the new sign even when the held check then fails, and
// the search goes on. A held slot is replaced, or removed by moving the last slot into its place,
// which reorders dispatch; with no held slot a new one is appended. Returns the slot count, or 0
// when nothing changed. Example: registering -5 over {5, f, null} flips that slot to -5, fails the
// check and appends {-5, null, g}.
int as_regist(int code, as_lan_handler old_s, as_lan_handler new_s, as_any_handler old_a, as_any_handler new_a) {
    std::lock_guard<std::mutex> lock(g_asl_mutex);
    int magnitude = abs(code);
    for (int i = 0; i < g_n_asl; ++i) {
        LanEntry& e = g_asl[i];
        if (abs(e.code) != magnitude) continue;
        e.code = code;  // one kind per code
        bool held = code < 0 ? (e.any == old_a && !e.specific) : (e.specific == old_s && !e.any);
        if (!held) continue;
        if (code < 0 ? !new_a : !new_s) {
            g_asl[i] = g_asl[g_n_asl - 1];
            --g_n_asl;
        } else {
            e.specific = new_s;
            e.any = new_a;
        }
        return g_n_asl;
    }
    if ((code < 0 ? !new_a : !new_s) || g_n_asl >= AS_LAN_MAX_HANDLERS) return 0;
    g_asl[g_n_asl] = LanEntry{code, new_s, new_a};
    return ++g_n_asl;
}

int snapshot(LanEntry* out) {
    std::lock_guard<std::mutex> lock(g_asl_mutex);
    for (int i = 0; i < g_n_asl; ++i) out[i] = g_asl[i];
    return g_n_asl;
}

// An any-code handler gets the peer and the code; a specific handler gets its own code as its
// first argument when that code is above AS_LAN_PEER_FORM_MAX, and the peer otherwise.
int call_lan(const LanEntry& e, u32 peer, u32 code, char* data, u32 length) {
    if (e.any) return e.any(peer, code, data, length);
    if (!e.specific) return 0;
    u32 first = abs(e.code) > AS_LAN_PEER_FORM_MAX ? static_cast<u32>(abs(e.code)) : peer;
    return e.specific(first, length, data);
}

// Walks the copy from the last slot to the first without g_asl_mutex held, so a handler may
// register or unregister. Code 0 reaches every slot; otherwise a positive slot must match exactly
// while negative slots take any code. A negative handler result stops the walk and returns 1.
int lan_dispatch(u32 peer, u32 code, char* data, u32 length) {
    LanEntry entries[AS_LAN_MAX_HANDLERS];
    int n = snapshot(entries);
    for (int i = n - 1; i >= 0; --i) {
        const LanEntry& e = entries[i];
        if (code != 0 && e.code > 0 && static_cast<u32>(e.code) != code) continue;
        if (call_lan(e, peer, code, data, length) < 0) return 1;
    }
    return 0;
}

// A null path or event, or a code of 0 or less, posts nothing and returns 0. Code and value go as
// decimal texts, e.g. 12 and -1 as "12" and "-1", after a leading "0", and a null ends the list.
int post_subscription(tq_func func, int code, const char* path, const char* event, int value,
                      const char* extra) {
    if (!path || !event || code <= 0) return 0;
    char code_text[16];
    char value_text[16];
    snprintf(code_text, sizeof code_text, "%d", code);
    snprintf(value_text, sizeof value_text, "%d", value);
    return tq_post_system_v(0, func, nullptr, "0", code_text, path, event, value_text, extra,
                            static_cast<const char*>(nullptr))
               ? 1
               : 0;
}

}  // namespace

extern "C" {

int asc_init(void) { return 0; }

void asc_uninit(void) {
    for (;;) {
        LanEntry first;
        int before;
        {
            std::lock_guard<std::mutex> lock(g_asl_mutex);
            if (g_n_asl == 0) break;
            first = g_asl[0];
            before = g_n_asl;
        }
        if (first.code < 0)
            SysRegistASLan_0(-first.code, first.any, nullptr);
        else
            SysRegistASLan(first.code, first.specific, nullptr);
        // A code holding both kinds leaves an entry no unregistration
        // matches; drop it here or the loop never ends.
        std::lock_guard<std::mutex> lock(g_asl_mutex);
        if (g_n_asl == before && g_n_asl > 0) g_asl[0] = g_asl[--g_n_asl];
    }
    std::lock_guard<std::mutex> lock(g_asc_mutex);
    g_asc.clear();
    g_asc.shrink_to_fit();
}

// For a known type only the handler is replaced, null included, and 0 is returned. A new type with
// a null handler is not added; otherwise the new service starts with code equal to type and an
// empty name, returning 1.
int SysRegistAS(int type, as_wan_handler handler) {
    std::lock_guard<std::mutex> lock(g_asc_mutex);
    if (Service* s = find_type(type)) {
        s->handler = handler;
        return 0;
    }
    if (!handler) return 0;
    g_asc.push_back(Service{type, type, std::string(), handler});
    ASC_LOG(LOG_LEVEL_INFO, "%s: 'id=%d, name=%s' registered.", __func__, type, "");
    return 1;
}

// An unknown type gets a service without a handler, so a name can be put before SysRegistAS, which
// later fills in the handler without touching the code or name.
int asc_put_code_name(int type, int code, const char* name) {
    std::lock_guard<std::mutex> lock(g_asc_mutex);
    Service* s = find_type(type);
    if (!s) {
        g_asc.push_back(Service{type, type, std::string(), nullptr});
        s = &g_asc.back();
    }
    s->code = code;
    s->name = name ? name : "";
    return 0;
}

int asc_get_byname(const char* name, asc_info* out) {
    if (!name) return 0;
    std::lock_guard<std::mutex> lock(g_asc_mutex);
    for (const Service& s : g_asc)
        if (s.name == name) {
            if (out) *out = asc_info{s.type, s.code, s.handler};
            return 1;
        }
    return 0;
}

// When several services share a code, the first one in the list wins.
int asc_get_bycode(int code, asc_info* out) {
    std::lock_guard<std::mutex> lock(g_asc_mutex);
    for (const Service& s : g_asc)
        if (s.code == code) {
            if (out) *out = asc_info{s.type, s.code, s.handler};
            return 1;
        }
    return 0;
}

int SysRegistASLan(int code, as_lan_handler old_handler, as_lan_handler new_handler) {
    if (code < 1) {
        ASC_LOG(LOG_LEVEL_ERROR, "%s: asc invalid", __func__);
        return -1;
    }
    return as_regist(code, old_handler, new_handler, nullptr, nullptr);
}

int SysRegistASLan_0(int code, as_any_handler old_handler, as_any_handler new_handler) {
    if (code < 1) {
        ASC_LOG(LOG_LEVEL_ERROR, "%s: asc invalid", __func__);
        return -1;
    }
    return as_regist(-code, nullptr, nullptr, old_handler, new_handler);
}

int asc_lan_count(void) {
    std::lock_guard<std::mutex> lock(g_asl_mutex);
    return lan_count_locked();
}

// A zero length is dropped before either table is consulted. On the WAN link a negative handler
// result becomes 1; a link that is neither WAN nor LAN gets 0.
int asdispatch(DevClass* link, u32 peer, u32 code, char* data, u32 length) {
    if (length == 0) return 0;
    if (link == get_wan_cdef()) {
        asc_info found;
        if (!asc_get_bycode(static_cast<int>(code), &found) || !found.handler) return 0;
        return found.handler(length, data) < 0 ? 1 : 0;
    }
    if (link != get_lan_cdef()) return 0;
    return lan_dispatch(peer, code, data, length);
}

// Slots are matched by magnitude only, so an any-code slot registered for 5 gets code 5 here and
// nothing else; the peer is passed as 0.
int evt_local_asc(int code, char* text, u32 length) {
    if (code < 1 || length == 0) return 0;
    LanEntry entries[AS_LAN_MAX_HANDLERS];
    int n = snapshot(entries);
    for (int i = n - 1; i >= 0; --i) {
        if (abs(entries[i].code) != code) continue;
        if (call_lan(entries[i], 0, static_cast<u32>(code), text, length) < 0) return 1;
    }
    return 0;
}

int SysSubscribe(int code, const char* path, const char* event, int value, const char* extra) {
    return post_subscription(event_subscribe, code, path, event, value, extra);
}

// The extra text is dropped, so an unsubscription posts a null in its place.
int SysUnsubscribe(int code, const char* path, const char* event, int value, const char*) {
    return post_subscription(event_unsubscribe, code, path, event, value, nullptr);
}

}  // extern "C"
