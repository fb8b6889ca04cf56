/*
 * Resolves a WAN host name and can fall back to a service address when the lookup fails or is not
 * wanted. gbDNSError is set by the first fallback, is shared by the whole process and is never
 * cleared, so every later call skips the lookup.
 */
#include "NetFactory/VYWanResolve.h"

#include <atomic>

#include "NetFactory/VYNetResolve.h"
#include "Utils/VYLog.h"

namespace {

std::atomic<bool> gbDNSError(false);

std::string UseFallback(const std::string& fallback) {
    LOG_Print(LOG_LEVEL_ERROR, "VYUDPCenter", __func__, __LINE__, "Dst host ip. use default");
    gbDNSError = true;
    return fallback;
}

std::string NoAddress() {
    LOG_Print(LOG_LEVEL_ERROR, "VYUDPCenter", __func__, __LINE__, "Dst host ip invalidate.");
    return std::string();
}

}  // namespace

std::string VYWanResolve(const std::string& host, bool preferFallback) {
    const std::string fallback = VYServiceFallbackFor(host);
    // After a fallback there is no lookup: a host with a fallback gets it again, and any other
    // host gets an empty result and a log.
    if (gbDNSError) return fallback.empty() ? NoAddress() : UseFallback(fallback);

    const std::string resolved = VYResolveIPv4(host);
    const bool usable = !VYIsUnusableAddress(resolved);
    if (usable && !preferFallback) return resolved;
    // With preferFallback set, an existing fallback wins even over a usable lookup result.
    if (!fallback.empty()) return UseFallback(fallback);
    // Never 0.0.0.0 or the broadcast address: the send would reach this
    // host or every host instead of failing.
    return usable ? resolved : NoAddress();
}

bool VYWanDNSError() { return gbDNSError; }
