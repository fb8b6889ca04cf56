/*
 * Limits peer-triggered lines with one process-wide token bucket, created on first use and
 * replaced by the reset. VYPeerDiag asks the bucket for admission, reports any lines held back,
 * then prints the cut text.
 */
#include "Utils/VYDiag.h"

#include <stdio.h>

#include <memory>

#include "Utils/VYUtilAPI.h"

VYDiagLimiter::VYDiagLimiter(u32 perSecond, u32 burst)
    : m_perSecond(perSecond), m_burst(burst), m_tokensMilli(static_cast<u64>(burst) * 1000) {}

bool VYDiagLimiter::Admit(u64 nowMs, u32& held) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_started && nowMs > m_lastMs) {
        const u64 cap = static_cast<u64>(m_burst) * 1000;
        const u64 gained = (nowMs - m_lastMs) * m_perSecond;
        // Adds the elapsed milliseconds times the rate, in thousandths of a token, capped at the
        // burst. Comparing the gain against cap minus current avoids overflowing the sum. Example:
        // at rate 5, 400 ms gains 2000, which is two tokens.
        m_tokensMilli = gained >= cap - m_tokensMilli ? cap : m_tokensMilli + gained;
    }
    // The clock only moves forward: an earlier nowMs neither refills the bucket nor rewinds it.
    if (!m_started || nowMs > m_lastMs) m_lastMs = nowMs;
    m_started = true;
    if (m_tokensMilli < 1000) {
        ++m_held;
        return false;
    }
    m_tokensMilli -= 1000;
    held = m_held;
    m_held = 0;
    return true;
}

namespace {

std::mutex g_limiterLock;
std::shared_ptr<VYDiagLimiter> g_limiter;

// Callers get their own shared_ptr, so a concurrent reset cannot free a bucket still in use.
std::shared_ptr<VYDiagLimiter> Limiter() {
    std::lock_guard<std::mutex> guard(g_limiterLock);
    if (!g_limiter) g_limiter = std::make_shared<VYDiagLimiter>(VY_DIAG_PER_SECOND, VY_DIAG_BURST);
    return g_limiter;
}

}  // namespace

void VYPeerDiag(const char* prefix, const char* text, size_t length) {
    u32 held = 0;
    if (!Limiter()->Admit(VYMSGetTick(), held)) return;
    if (held > 0) fprintf(stderr, "(%u similar lines left out)\n", held);
    // Example: a length of 200 prints 128 bytes followed by "...".
    const bool cut = length > VY_DIAG_PEER_TEXT_MAX;
    fprintf(stderr, "%s%.*s%s\n", prefix ? prefix : "", static_cast<int>(cut ? VY_DIAG_PEER_TEXT_MAX : length),
            text ? text : "", cut ? "..." : "");
}

void VYPeerDiagReset() {
    std::lock_guard<std::mutex> guard(g_limiterLock);
    g_limiter = std::make_shared<VYDiagLimiter>(VY_DIAG_PER_SECOND, VY_DIAG_BURST);
}
