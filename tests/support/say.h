// One-line reports of the multi-process test programs: a harness reads
// their stdout line by line, so each report is written whole and flushed.
#pragma once

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <mutex>
#include <string>

#include "Utils/VYLog.h"

inline std::mutex& SayMutex() {
    static std::mutex m;
    return m;
}

inline void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void Say(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) vsnprintf(&line[0], line.size() + 1, format, ap);
    va_end(ap);
    line += '\n';
    // One write: a library's own printf on another thread cannot split it.
    std::lock_guard<std::mutex> lock(SayMutex());
    fputs(line.c_str(), stdout);
    fflush(stdout);
}

// A peer's text as one printable line: cut at its NUL, line breaks blanked.
inline std::string Line(const char* data, size_t length) {
    std::string out(data, strnlen(data, length));
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

// The lower layers' warnings and errors as "LOG <level> <function>: <text>"
// lines, so that a harness can show why a message went missing.
inline void SayLog(int level, const char*, const char* function, int, const char* text) {
    if (level > LOG_LEVEL_WARNING) return;
    Say("LOG %s %s: %s", level2txt(level), function, Line(text, strlen(text)).c_str());
}
inline void SayLogs() { LOG_SetHook(SayLog); }
