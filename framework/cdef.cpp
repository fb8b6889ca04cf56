/*
 * Keeps the registry of driver classes, the built-in null, WAN-pipe and LAN-pipe classes, the pool
 * of LAN pipe ids, and the output hooks through which framework messages leave. SysRegisterDev
 * stores a class and gives it local_device_callback, so data and events the class raises become
 * resource events or posts to a session. cdef_resources_present announces every registered class
 * and name, and cdef_res_control routes control text to the class that owns a full name. cdef_init
 * must run before the pipe classes are used, because it fills them in. Until fw_set_output
 * installs hooks, sends return -1 and posts are dropped.
 */
#include "framework/cdef.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <bitset>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Utils/VYLog.h"
#include "Utils/cpacket.h"
#include "framework/rsevents.h"
#include "framework/strutils.h"

// Tags each log line with the module "cdef", the calling function and the line.
#define CDEF_LOG(level, ...) LOG_Print(level, "cdef", __func__, __LINE__, __VA_ARGS__)

namespace {

// Each null entry point ignores its arguments and returns 0 or null, so a class copied from g_null
// can be called through any of its first nine entries; convert stays null.
int null_irq(dev_event_cb) { return 0; }
const char* null_text() { return nullptr; }
int null_open(const char*, const char*, int*) { return 0; }
int null_close(int) { return 0; }
int null_event(const char*, int, const char*) { return 0; }
int null_write(int, const char*, int, u64) { return 0; }
int null_read(int, char*, int, int*) { return 0; }

// Filled in by cdef_init; g_wan and g_lan start as copies of g_null and replace only a few
// entries.
DevClass g_null;
DevClass g_wan;
DevClass g_lan;

// Guards g_device. A class's resource id is its index, and entries are only appended or cleared
// all at once, so ids stay stable between clears.
std::recursive_mutex g_cdef_mutex;
std::vector<DevClass*> g_device;

std::mutex g_output_mutex;
fw_output g_output{nullptr, nullptr, nullptr};

// Returns a copy, so the hooks are called without g_output_mutex held and a concurrent
// fw_set_output cannot change them mid-call.
fw_output output() {
    std::lock_guard<std::mutex> lock(g_output_mutex);
    return g_output;
}

int send_out(u32 destination, u32 code, const char* data, u32 length, u32 flags) {
    fw_output out = output();
    // Returns -1 when no send hook is installed.
    return out.send ? out.send(destination, code, data, length, flags) : -1;
}

// In-use LAN pipe ids and the rotating candidate. Used from the command
// queue's thread only.
std::bitset<65536> g_pipes;
// Ids below LAN_PIPE_FIRST are never handed out.
u16 g_candidate = LAN_PIPE_FIRST;

// Wraps 65535 back to 1024.
u16 next_candidate(u16 id) { return id == LAN_PIPE_LAST ? LAN_PIPE_FIRST : static_cast<u16>(id + 1); }

// Takes a copy under the lock so callers can iterate and call into classes without holding the
// registry lock.
std::vector<DevClass*> snapshot() {
    std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
    return g_device;
}

// Needs both subResource and event in the text; otherwise nothing is emitted. Always returns 0.
int emit_pipe_event(const char* text) {
    if (!text) return 0;
    Dict* dict = DictCreate(text, strlen(text));
    const char* resource = DictGetStr(dict, "subResource");
    const char* event = DictGetStr(dict, "event");
    if (resource && event) RsEmitEvent(resource, event, text, nullptr, nullptr);
    DictDestroy(dict);
    return 0;
}

// Parses base, formats the statements, merges them with DictUpdate and encodes the result with
// DictEncode. Returns DictEncode's count, or 0 on any failure.
int vbemerge(char* out, size_t size, const char* base, const char* format, va_list ap) {
    if (!out || size == 0 || !base || !format) return 0;
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict) return 0;
    if (!DictAssign(dict, base, strlen(base))) {
        CDEF_LOG(LOG_LEVEL_ERROR, "DictCreate: %s", base);
        DictDestroy(dict);
        return 0;
    }
    va_list copy;
    va_copy(copy, ap);
    // Measures the text on a copy, because ap is consumed by the second vsnprintf; e.g.
    // "event=%s;" with "x" gives n=8 and a 9-byte buffer.
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    int written = 0;
    // An empty format result or a formatting error leaves written at 0.
    if (n > 0) {
        std::vector<char> statements(static_cast<size_t>(n) + 1);
        vsnprintf(statements.data(), statements.size(), format, ap);
        if (DictUpdate(dict, statements.data(), static_cast<size_t>(n))) written = DictEncode(out, size, dict);
    }
    DictDestroy(dict);
    return written;
}

}  // namespace

extern "C" {

void fw_set_output(const fw_output* out) {
    std::lock_guard<std::mutex> lock(g_output_mutex);
    // A null pointer clears all three hooks.
    g_output = out ? *out : fw_output{nullptr, nullptr, nullptr};
}

// The directory argument is unused. The WAN class gets its own DoEvent and Write, and the LAN
// class gets only its own DoEvent.
int cdef_init(const char*) {
    {
        std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
        g_device.clear();
    }
    g_null = DevClass{nullptr, null_irq, null_text, null_text, null_open, null_close, null_event, null_write,
                      null_read, nullptr};
    g_wan = g_null;
    g_wan.DoEvent = vpipe_DoEvent;
    g_wan.Write = vpipe_write;
    g_lan = g_null;
    g_lan.DoEvent = lan_pipe_DoEvent;
    return 0;
}

void cdef_uninit(void) {
    std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
    g_device.clear();
    g_device.shrink_to_fit();
}

void SysRegisterDev(DevClass* cls) {
    if (!cls) return;
    {
        std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
        g_device.push_back(cls);
        // The callback is installed while the lock is held, so the class is already in the
        // registry before it can raise anything.
        if (cls->SetIRQEventCallback) cls->SetIRQEventCallback(local_device_callback);
    }
    const char* info = cls->GetObjectInfo ? cls->GetObjectInfo() : nullptr;
    const char* names = cls->Retrieve ? cls->Retrieve() : nullptr;
    CDEF_LOG(LOG_LEVEL_INFO, "%s: GetObjectInfo: %s\n\t\tRetrieve: %s", __func__, info ? info : "(null)",
             names ? names : "(null)");
}

void SysUnregisterDev(void) {}

// For example, the third registered class gets 0x7002.
int cdef_resource_id(const DevClass* cls) {
    std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
    for (size_t i = 0; i < g_device.size(); ++i)
        if (g_device[i] == cls) return CDEF_RESOURCE_BASE + static_cast<int>(i);
    return -1;
}

DevClass* get_null_cdef(void) { return &g_null; }
DevClass* get_wan_cdef(void) { return &g_wan; }
DevClass* get_lan_cdef(void) { return &g_lan; }
int is_network_dev(const DevClass* cls) { return cls == &g_wan || cls == &g_lan; }

// Matches by substring within each class's Retrieve list and returns the first registered class
// that contains fullname.
DevClass* cdef_find_by_fullname(const char* fullname) {
    if (!fullname || !*fullname) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(g_cdef_mutex);
    for (DevClass* cls : g_device) {
        const char* names = cls->Retrieve ? cls->Retrieve() : nullptr;
        if (names && strstr(names, fullname)) return cls;
    }
    return nullptr;
}

// Scans from the rotating candidate and marks and returns the first free id. The candidate moves
// past the returned id, so a freed id is not reused at once. After a full circle with no free id
// it returns 0.
u32 lan_pipe_alloc(void) {
    u16 start = g_candidate;
    do {
        u16 id = g_candidate;
        g_candidate = next_candidate(g_candidate);
        if (!g_pipes.test(id)) {
            g_pipes.set(id);
            return id;
        }
    } while (g_candidate != start);
    return 0;
}

void lan_pipe_free(u32 id) {
    // Ids outside 1024..65535 are ignored.
    if (id >= LAN_PIPE_FIRST && id <= LAN_PIPE_LAST) g_pipes.reset(id);
}

int bemerge(char* out, size_t size, const char* base, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vbemerge(out, size, base, format, ap);
    va_end(ap);
    return n;
}

// MainCmd 15 subscribes the class, by its resource id, to the named event. Otherwise, when both
// subResource and event are present, the data is merged into event text with MainCmd 17, emitted,
// and posted to the session when FD is 1 or more. Without them the raw data goes to that FD.
// Always returns 0.
int local_device_callback(DevClass* cls, const char* descriptor, char* data, int length) {
    if (!cls || !descriptor || !data || length <= 0) return 0;
    Dict* desc = DictCreate(nullptr, 0);
    if (!desc || !DictAssign(desc, descriptor, strlen(descriptor))) {
        DictDestroy(desc);
        return 0;
    }
    int command = DictGetInt(desc, "MainCmd");
    std::string resource = DictGetStrEx(desc, "subResource", "");
    std::string event = DictGetStrEx(desc, "event", "");
    // Checked apart from the string copies, because the "" default cannot tell a missing key from
    // an empty one.
    bool has_resource = DictGetStr(desc, "subResource") != nullptr;
    bool has_event = DictGetStr(desc, "event") != nullptr;
    int fd = DictGetInt(desc, "FD");
    int flag = DictGetInt(desc, "Flag");
    DictDestroy(desc);

    if (command == 15) {
        int id = cdef_resource_id(cls);
        if (has_resource && has_event && id >= 0)
            RsSubscribeEvent(0, id, resource.c_str(), event.c_str(), nullptr, nullptr);
        return 0;
    }
    fw_output out = output();
    if (has_event && has_resource) {
        std::unique_ptr<char, decltype(&free)> body(string_make(data, data + length), free);
        if (!body) return 0;
        char merged[CDEF_EVENT_BUF];
        int n = bemerge(merged, sizeof merged, body.get(), "event=%s;MainCmd=%d;subResource=%s;", event.c_str(),
                        17, resource.c_str());
        if (n <= 0) return 0;
        RsEmitEvent(resource.c_str(), event.c_str(), merged, nullptr, nullptr);
        if (fd >= 1 && out.post_event) out.post_event(cls, fd, merged, flag);
    } else if (fd >= 1 && out.post_data) {
        out.post_data(cls, fd, data, length, flag);
    }
    return 0;
}

// For each class whose info text has a Type, sends one eventResOnline message to destination 0
// with code 100, then one short message for each comma-separated name from Retrieve. Classes
// without info or Type are skipped.
void cdef_resources_present(void*, void*) {
    // Sent outside the registry lock: a send may block.
    for (DevClass* cls : snapshot()) {
        const char* info = cls->GetObjectInfo ? cls->GetObjectInfo() : nullptr;
        const char* names = cls->Retrieve ? cls->Retrieve() : nullptr;
        if (!info || !*info) continue;
        Dict* dict = DictCreate(info, strlen(info));
        // Type is copied into a local buffer before DictDestroy, because it is used afterwards.
        char type[128] = {0};
        const char* found = DictGetStr(dict, "Type");
        if (found) snprintf(type, sizeof type, "%s", found);
        DictDestroy(dict);
        if (!found) continue;

        char text[CDEF_PRESENT_BUF];
        int n = bemerge(text, sizeof text, info, "MainCmd=%d;event=eventResOnline;subResource=%s;", 17, type);
        send_out(0, 100, text, static_cast<u32>(n > 0 ? n : 0), 0);

        if (!names) continue;
        // The split runs on a private copy, so the class's own name string is left untouched.
        char* copy = stringdup(names);
        if (!copy) continue;
        std::vector<char*> pieces(CDEF_MAX_NAMES);
        int count = string_split(copy, pieces.data(), CDEF_MAX_NAMES, ',');
        for (int i = 0; i < count; ++i) {
            int len = snprintf(text, sizeof text, "MainCmd=%d;event=eventResOnline;subResource=%s;resouce=%s;", 17,
                               type, pieces[i]);
            if (len < 0) continue;
            // snprintf reports the untruncated length, so it is clamped to what text holds; e.g.
            // 600 becomes 511.
            if (len >= static_cast<int>(sizeof text)) len = sizeof text - 1;
            send_out(0, 100, text, static_cast<u32>(len), 0);
        }
        free(copy);
    }
}

// Takes a terminated copy of the length-bounded text, reads ftN and FD, finds the owning class by
// full name and hands it the whole text. Always returns 0.
int cdef_res_control(const char*, const char* text, int length) {
    if (!text || length <= 0) return 0;
    std::unique_ptr<char, decltype(&free)> terminated(string_make(text, text + length), free);
    if (!terminated) return 0;
    Dict* dict = DictCreate(terminated.get(), static_cast<size_t>(length));
    std::string fullname = DictGetStrEx(dict, "ftN", "");
    int fd = DictGetInt(dict, "FD");
    DictDestroy(dict);
    DevClass* cls = cdef_find_by_fullname(fullname.c_str());
    if (cls && cls->DoEvent) cls->DoEvent(fullname.c_str(), fd, terminated.get());
    return 0;
}

// The pipe id becomes the message code. When bits 16 to 23 of flags are zero they are set to 4;
// e.g. flags 0x1 becomes 0x40001. A negative length is sent as 0.
int vpipe_write(int pipe, const char* data, int length, u64 flags) {
    u32 word = static_cast<u32>(flags);
    if ((word & 0xff0000u) == 0) word |= 4u << 16;
    return send_out(0, static_cast<u32>(pipe), data, static_cast<u32>(length > 0 ? length : 0), word);
}

// Both pipe classes only re-emit the control text as a resource event.
int vpipe_DoEvent(const char*, int, const char* text) { return emit_pipe_event(text); }
int lan_pipe_DoEvent(const char*, int, const char* text) { return emit_pipe_event(text); }

}  // extern "C"
