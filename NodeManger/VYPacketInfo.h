// The send descriptor that the flat write functions hand to a node manager.
#pragma once

#include "Utils/VYTypes.h"

struct _VYPacketInfo {
    u16 nReserved;    // written 0, never read
    u16 nLevel;       // low 2 bits: the head's level
    u32 nVYID;        // the head's id: server 0, pipe id, or LAN service code / pipe
    u16 nPacketType;  // low 4 bits: the head's type
    u16 nBoatType;    // stream channel handed to the transport
};

static_assert(sizeof(_VYPacketInfo) == 12, "the descriptor is 12 bytes");
