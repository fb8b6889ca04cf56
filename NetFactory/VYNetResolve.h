// Host names to dotted IPv4 text, and the camera service's fallback server:
// a name that carries the service's domain fragment but does not resolve is
// sent to the fallback address instead.
#pragma once

#include <string>

// True for text that is a dotted-decimal IPv4 address.
bool VYIsDottedIPv4(const std::string& text);

// A dotted address is taken as it stands; a name is looked up and gives its
// first IPv4 address. Empty when the name does not resolve.
std::string VYResolveIPv4(const std::string& host);

// True for the texts that name no peer: empty, "0.0.0.0", "255.255.255.255".
bool VYIsUnusableAddress(const std::string& dotted);

// The two settings. Both empty by default, which turns the fallback off.
void VYSetServiceFallback(const std::string& domainFragment, const std::string& serverAddress);

// The fallback server address when host contains the domain fragment and a
// fallback is set; otherwise empty.
std::string VYServiceFallbackFor(const std::string& host);

// Where a TCP connect to host goes: its address, or the fallback server
// when it does not resolve to a usable address but carries the domain
// fragment (fallback is then true); empty when neither.
std::string VYTCPConnectAddress(const std::string& host, bool& fallback);
