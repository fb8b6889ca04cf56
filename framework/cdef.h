// Driver classes: the registry of the classes that implement a session
// chain's nodes, the built-in pipe and null classes, LAN pipe ids, the
// callback through which classes raise data and events, and the
// announcement of this client's resources after a login.
#pragma once

#include <stddef.h>

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct DevClass;
typedef int (*dev_event_cb)(struct DevClass* cls, const char* descriptor, char* data, int length);

// Ten entry points; the order is the interface.
typedef struct DevClass {
    void* reserved;
    int (*SetIRQEventCallback)(dev_event_cb callback);
    const char* (*Retrieve)(void);       // "type.instance,type.instance"
    const char* (*GetObjectInfo)(void);  // compact text with at least "Type"
    int (*Open)(const char* fullname, const char* args, int* threading);  // 0 or -1: failed
    int (*Close)(int instance);
    int (*DoEvent)(const char* name, int id, const char* text);
    int (*Write)(int instance, const char* data, int length, u64 flags);
    int (*Read)(int instance, char* buffer, int size, int* flags);
    // Optional. *consumed holds the input length; with a null out the class
    // sets *size to the converted size, otherwise converts into out (*size
    // bytes) and may lower *consumed to keep a tail for the next input.
    // Negative: failed.
    int (*convert)(int instance, const char* data, int* consumed, char* out, int* size, u64* flags);
} DevClass;

enum {
    CDEF_RESOURCE_BASE = 0x7000,
    LAN_PIPE_FIRST = 1024,
    LAN_PIPE_LAST = 65535,
    CDEF_EVENT_BUF = 4096,
    CDEF_PRESENT_BUF = 512,
    CDEF_MAX_NAMES = 512,
};

// Where the framework's messages leave. The framework start wires these to
// its senders and session control; null entries drop.
typedef struct fw_output {
    int (*send)(u32 destination, u32 code, const char* data, u32 length, u32 flags);
    int (*post_data)(DevClass* cls, int xfd, const char* data, int length, int flags);
    int (*post_event)(DevClass* cls, int xfd, const char* text, int flags);
} fw_output;
void fw_set_output(const fw_output* output);  // null clears

int cdef_init(const char* directory);
void cdef_uninit(void);

void SysRegisterDev(DevClass* cls);
void SysUnregisterDev(void);
int cdef_resource_id(const DevClass* cls);  // 0x7000 + position, -1 when not registered

DevClass* get_null_cdef(void);
DevClass* get_wan_cdef(void);
DevClass* get_lan_cdef(void);
int is_network_dev(const DevClass* cls);

DevClass* cdef_find_by_fullname(const char* fullname);

u32 lan_pipe_alloc(void);  // 0 when none is free
void lan_pipe_free(u32 id);

int local_device_callback(DevClass* cls, const char* descriptor, char* data, int length);
void cdef_resources_present(void* a, void* b);
int cdef_res_control(const char* job, const char* text, int length);

// Base text (either form) with the formatted compact statements merged in,
// bencoded into out. 0 when the base does not parse, the statements are
// empty or the result does not fit in size.
int bemerge(char* out, size_t size, const char* base, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

int vpipe_write(int pipe, const char* data, int length, u64 flags);
int vpipe_DoEvent(const char* name, int id, const char* text);
int lan_pipe_DoEvent(const char* name, int id, const char* text);

#ifdef __cplusplus
}
#endif
