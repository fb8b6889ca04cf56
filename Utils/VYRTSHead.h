// The 9-byte head in front of every transport packet and overlay message.
// Fields are held as bit fields of their wire widths; the wire form is
// written and read only by Pack/Unpack (little-endian, bit 0 the least
// significant).
#pragma once

#include "Utils/VYTypes.h"

enum { VY_RTS_HEAD_SIZE = 9 };

struct _RTSHead {
    u8 version : 2;  // byte 0, bits 0-1
    u8 level : 2;    // byte 0, bits 2-3: delivery level
    u8 type : 4;     // byte 0, bits 4-7: packet type
    u16 seq : 12;    // bytes 1-2, bits 0-11
    u16 forward : 1; // bytes 1-2, bit 12
    u16 route : 3;   // bytes 1-2, bits 13-15
    u16 length;      // bytes 3-4: head and payload together
    u32 id;          // bytes 5-8

    _RTSHead();  // version 2, level 0, type 3, seq 0, forward 0, route 0, length 9, id 0

    void Pack(char out[VY_RTS_HEAD_SIZE]) const;
    void Unpack(const char in[VY_RTS_HEAD_SIZE]);
};
