// The framework's timed task queue (one worker thread running tasks in due
// order) and the response list (deferred calls run after a lock is released).
#pragma once

#include <stddef.h>

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tq tq_t;

// due: due time minus run time in ms; 1 or more when the task runs early
// because its queue stops or it was cancelled. args are the copied strings.
typedef void (*tq_func)(int due, void* user, unsigned count, char** args);
typedef int (*tq_pred)(void* data, tq_func func, void* user, unsigned count, char** args);

tq_t* tq_create(void);
// Runs what is due, runs every later task early, ends the worker and frees q.
void tq_destroy(tq_t* q);
// Strings end with a null. The handle is valid until the task has run; null
// when nothing was posted (no function, no memory, or the queue is stopping).
void* tq_post_v(tq_t* q, int delay, tq_func func, void* user, ...);
void* tq_post(tq_t* q, int delay, tq_func func, void* user, unsigned count, const char* const* strings);
// Posts and waits until the task has run. Null without waiting when the
// task was not posted or when called on the queue's own worker thread.
void* tq_send(tq_t* q, int delay, tq_func func, void* user, ...);
// Removes the pending tasks the predicate selects and runs them early, in
// due order, on the worker thread.
void tq_cancel_if(tq_t* q, tq_pred pred, void* data);

// The framework's own queue, started and stopped by the thread that starts
// and stops the framework. No pointer to it leaves the queue's code, since
// the queue may be freed under a pointer a thread took: every post goes
// through tq_post_system. Start: -1 when one runs already or none can be
// made. Stop: refuses new posts, waits for those under way, then runs what
// is left early and frees the queue.
int tq_system_start(void);
void tq_system_stop(void);
// tq_post to the framework's own queue, safe from threads that may run while
// the framework stops; null when there is none.
void* tq_post_system(int delay, tq_func func, void* user, unsigned count, const char* const* strings);
// The same, with the strings as in tq_post_v.
void* tq_post_system_v(int delay, tq_func func, void* user, ...);

typedef struct response_rec {
    void* ptr;
    i32 value;
    u64 wide;
} response_rec;
typedef void (*response_fn)(response_rec* rec);
typedef struct response_item {
    response_fn func;
    response_rec rec;
} response_item;
typedef struct response_list {
    u32 count;
    u32 capacity;
    response_item* items;
} response_list;

// Index of the appended item; 0 and nothing appended for a null function;
// -1 when memory runs out.
int append_response(response_list* list, response_fn func, const response_rec* rec);
// Calls every item in order, then empties the list; returns the calls made.
int respond(response_list* list);

#ifdef __cplusplus
}
#endif
