// Name resolution of the WAN transport, with the service's fallback server
// and the process-wide flag that stops lookups once a service name failed.
#pragma once

#include <string>

// The dotted address to use for host, or empty when there is none:
// - before any fallback: the name's first IPv4 address; when that is
//   unusable, or preferFallback is set, a host carrying the service domain
//   fragment gets the fallback server address and lookups stop for good;
// - after a fallback: no lookup; the fallback address for a host with the
//   fragment, empty for any other.
std::string VYWanResolve(const std::string& host, bool preferFallback);

// True once a service name has fallen back (never cleared).
bool VYWanDNSError();
