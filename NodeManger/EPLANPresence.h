// The client's LAN presence announcement text and the pieces it is made of.
#pragma once

#include <time.h>

#include <string>

#include "Utils/VYTypes.h"

// Local time's offset from UTC in seconds at `now`, as announced under "TIME":
// the local broken-down time and the UTC broken-down time (daylight-saving
// flag clear) both converted back with mktime, the second taken from the first.
int LocalUTCOffset(time_t now);

// The client's announcement before the node manager adds "Prot" and "MacIP":
// TIME, endTime, MainCmd=LocalData, userType=vyclient, status=1, in compact form.
std::string ComposeLANPresence(time_t now);

// A non-negative random number for the instance tag, from the process's
// OS-seeded source, so that two clients started together never share a tag.
u32 RandomTagNumber();
