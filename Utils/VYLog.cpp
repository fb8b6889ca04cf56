/*
 * Keeps the log level and the standard-error flag as globals accessed atomically. LOG_Print output
 * goes only to an installed hook, and without one every message is dropped before it is formatted.
 * dprint writes straight to standard error with the process id, level and place. LOG_Init opens
 * the system log, but LOG_Print never writes to it.
 */
#include "Utils/VYLog.h"

#include <stdarg.h>
#include <stdio.h>
#include <syslog.h>
#include <unistd.h>

int log_level = LOG_LEVEL_DEBUG;
int log_stderr = 0;

// The two globals are plain ints for callers that read them directly; our
// own accesses are atomic so that setting the level from any thread is safe.
static int load(const int* v) { return __atomic_load_n(v, __ATOMIC_RELAXED); }
static void store(int* v, int x) { __atomic_store_n(v, x, __ATOMIC_RELAXED); }

static LOG_Hook g_hook = nullptr;

void LOG_SetHook(LOG_Hook hook) { __atomic_store_n(&g_hook, hook, __ATOMIC_RELEASE); }

void LOG_Print(int level, const char* file, const char* function, int line, const char* format, ...) {
    // The acquire load pairs with the release store in LOG_SetHook, so a hook installed on another
    // thread is seen in full.
    LOG_Hook hook = __atomic_load_n(&g_hook, __ATOMIC_ACQUIRE);
    if (!hook || !format) return;
    char text[512];
    va_list ap;
    va_start(ap, format);
    // Longer messages are cut to 511 bytes plus the NUL; only a negative result from vsnprintf
    // drops the message.
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0) return;
    hook(level, file ? file : "", function ? function : "", line, text);
}

// Stored without a range check; LOG_Print never consults the level.
void LOG_SetLevel(u16 level) { store(&log_level, level); }
u16 LOG_GetLevel(void) { return static_cast<u16>(load(&log_level)); }

void LOG_Init(const char* name) {
    openlog(name, LOG_PID, LOG_DAEMON);
    setlogmask(LOG_UPTO(LOG_DEBUG));
}

void LOG_UNInit(void) {}
void LOG_InitBroadCast(void) {}
void LOG_UnInitBroadCast(void) {}
void LOG_Foreground(void) { store(&log_stderr, 1); }
void LOG_Background(void) { store(&log_stderr, 0); }
int LOG_IsStderr(void) { return load(&log_stderr); }

const char* level2txt(int level) {
    switch (level) {
    case LOG_LEVEL_ERROR: return "ERROR";
    case LOG_LEVEL_WARNING: return "WARNING";
    case LOG_LEVEL_INFO: return "INFO";
    case LOG_LEVEL_DEBUG: return "DEBUG";
    // An unknown level gives an empty name.
    default: return "";
    }
}

void dprint(int level, const char* file, const char* function, int line, const char* format, ...) {
    fprintf(stderr, "(%i) %s: %s (%s:%i): ", static_cast<int>(getpid()), level2txt(level),
            file ? file : "", function ? function : "", line);
    if (format) {
        va_list ap;
        va_start(ap, format);
        vfprintf(stderr, format, ap);
        va_end(ap);
    }
    // Flushed so that each line appears at once even when standard error is buffered.
    fflush(stderr);
}
