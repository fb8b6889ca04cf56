// Diagnostics that a peer can trigger (bad input read off the wire): a flood
// of bad input must not flood the log. At most a few lines a second go to
// standard error, the first of a burst always, and the peer's text in them
// is cut short; how many lines were held back is told with the next one.
#pragma once

#include <stddef.h>

#include <mutex>

#include "Utils/VYTypes.h"

// A token bucket on a clock the caller passes in.
class VYDiagLimiter {
public:
    VYDiagLimiter(u32 perSecond, u32 burst);
    // True when a line may go out at `nowMs`; `held` is then set to the
    // lines refused since the last one that went out.
    bool Admit(u64 nowMs, u32& held);

private:
    std::mutex m_lock;
    u32 m_perSecond;
    u32 m_burst;
    u64 m_tokensMilli;  // tokens times 1000
    u64 m_lastMs = 0;
    bool m_started = false;
    u32 m_held = 0;
};

enum : size_t { VY_DIAG_PEER_TEXT_MAX = 128 };
enum : u32 { VY_DIAG_PER_SECOND = 5, VY_DIAG_BURST = 5 };

// Writes "<prefix><text>\n" to standard error, the text cut to
// VY_DIAG_PEER_TEXT_MAX bytes (marked "..."), within the process's limit.
void VYPeerDiag(const char* prefix, const char* text, size_t length);
// Tests: a fresh limit, as at the start of the process.
void VYPeerDiagReset();
