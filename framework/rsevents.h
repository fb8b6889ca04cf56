// The event tree: resources named by dotted paths, each node holding, per
// event name, its subscribers; plus the subscriptions made without a path.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum { EVT_MAX_PARTS = 32, EVT_MAX_EMIT_PATH = 255 };

typedef struct evt_filter {
    int peer;
    int code;
} evt_filter;

typedef int (*evt_lock_fn)(void);
// Delivers one event text to one subscriber; with a filter, only to the
// subscriber whose peer and code equal it. Called after the tree's lock is
// released, so it may subscribe, emit and block.
typedef int (*evt_emit_fn)(const evt_filter* filter, int peer, int code, const char* text);
typedef int (*evt_match_fn)(const char* condition, const char* text);

typedef struct evt_entry evt_entry;

// Null hooks get defaults (no lock, an emitter that does nothing). Returns
// the emitter in use.
evt_emit_fn evt_init(evt_lock_fn lock, evt_lock_fn unlock, evt_emit_fn emitter);

// Adds the subscriber unless one with the same peer, code and match exists.
// A null or empty path subscribes to the event name everywhere. Null without
// an event name.
evt_entry* RsSubscribeEvent(int peer, int code, const char* path, const char* event, evt_match_fn match,
                            const char* condition);
int RsUnsubscribeEvent(int peer, int code, const char* path, const char* event);  // keeps everything; 0
// Returns the number of subscribers whose match accepted the text.
int RsEmitEvent(const char* path, const char* event, const char* text, evt_emit_fn emitter,
                const evt_filter* filter);

// Tests only: the tree and the event list as at start (the hooks stay).
// Entries returned before are gone.
void evt_reset(void);

// Timed-task forms: (peer, code, path, event), (peer, code, path [, event]),
// (path, event, text).
void event_subscribe(int due, void* user, unsigned count, char** args);
void event_unsubscribe(int due, void* user, unsigned count, char** args);
void event_emit(int due, void* user, unsigned count, char** args);

#ifdef __cplusplus
}
#endif
