// Logging facade. LOG_Print is the one diagnostic entry point of the lower
// layers; it discards every message unless a test installs a hook. dprint
// is the standard-error printer.
#pragma once

#include "Utils/VYTypes.h"

#if defined(__GNUC__)
#define VY_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define VY_PRINTF_LIKE(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { LOG_LEVEL_ERROR = 0, LOG_LEVEL_WARNING = 1, LOG_LEVEL_INFO = 2, LOG_LEVEL_DEBUG = 3 };

// Process-wide log level (initially LOG_LEVEL_DEBUG) and standard-error flag
// (initially 0). Read and written through the functions below.
extern int log_level;
extern int log_stderr;

void LOG_Print(int level, const char* file, const char* function, int line, const char* format, ...)
    VY_PRINTF_LIKE(5, 6);
void LOG_SetLevel(u16 level);
u16 LOG_GetLevel(void);

// Tests and test tools only: a hook that receives every LOG_Print line
// (formatted, cut to 511 bytes). None is set by default, so nothing is
// written; null removes it.
typedef void (*LOG_Hook)(int level, const char* file, const char* function, int line, const char* text);
void LOG_SetHook(LOG_Hook hook);

// Opens the system log under `name` (kept by pointer: it must outlive the log).
void LOG_Init(const char* name);
void LOG_UNInit(void);
void LOG_InitBroadCast(void);
void LOG_UnInitBroadCast(void);
void LOG_Foreground(void);
void LOG_Background(void);
int LOG_IsStderr(void);

void dprint(int level, const char* file, const char* function, int line, const char* format, ...)
    VY_PRINTF_LIKE(5, 6);
const char* level2txt(int level);

#ifdef __cplusplus
}
#endif
