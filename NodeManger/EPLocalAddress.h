// The host's own IPv4 addresses and the private-address test of the WAN
// node manager.
#pragma once

#include <string>
#include <vector>

#include "netfactory/VYNetRecords.h"

// Appends the dotted IPv4 address of every interface that is up and is not a
// loopback, in the order the system lists them. -1 when the interfaces
// cannot be read (nothing appended), else 0.
int CollectLocalAddresses(std::vector<std::string>& out);

// True for 10.0.0.0/8, 172.16.0.0/16 and 192.168.0.0/16. Of the 172 range
// only 172.16.x.x counts. A text that is not a dotted address is not private.
bool IsLanIP(const std::string& text);

// The wildcard address on a port, for the node's own endpoints.
_VYHOSTInfo AnyAddress(u16 port, u16 protocol);
