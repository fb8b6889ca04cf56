/*
 * Moves the head between its bit fields and the 9-byte wire form; Unpack undoes Pack's shifts
 * using masks of each field's width.
 */
#include "Utils/VYRTSHead.h"

#include "Utils/VYByteOrder.h"

_RTSHead::_RTSHead() : version(2), level(0), type(3), seq(0), forward(0), route(0), length(VY_RTS_HEAD_SIZE), id(0) {}

void _RTSHead::Pack(char out[VY_RTS_HEAD_SIZE]) const {
    const u16 word = static_cast<u16>(seq | (forward << 12) | (route << 13));
    // For the default head, 2 | 0 << 2 | 3 << 4 makes byte 0 equal to 0x32.
    out[0] = static_cast<char>(version | (level << 2) | (type << 4));
    VYPutU16(out + 1, word);
    VYPutU16(out + 3, length);
    VYPutU32(out + 5, id);
}

void _RTSHead::Unpack(const char in[VY_RTS_HEAD_SIZE]) {
    const u8 first = static_cast<u8>(in[0]);
    version = first & 0x3;
    level = (first >> 2) & 0x3;
    type = (first >> 4) & 0xF;
    const u16 word = VYGetU16(in + 1);
    seq = word & 0xFFF;
    forward = (word >> 12) & 0x1;
    route = (word >> 13) & 0x7;
    length = VYGetU16(in + 3);
    id = VYGetU32(in + 5);
}
