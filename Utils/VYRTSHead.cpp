#include "Utils/VYRTSHead.h"

_RTSHead::_RTSHead() : version(2), level(0), type(3), seq(0), forward(0), route(0), length(VY_RTS_HEAD_SIZE), id(0) {}

void _RTSHead::Pack(char out[VY_RTS_HEAD_SIZE]) const {
    const u16 word = static_cast<u16>(seq | (forward << 12) | (route << 13));
    u8* o = reinterpret_cast<u8*>(out);
    o[0] = static_cast<u8>(version | (level << 2) | (type << 4));
    o[1] = static_cast<u8>(word);
    o[2] = static_cast<u8>(word >> 8);
    o[3] = static_cast<u8>(length);
    o[4] = static_cast<u8>(length >> 8);
    o[5] = static_cast<u8>(id);
    o[6] = static_cast<u8>(id >> 8);
    o[7] = static_cast<u8>(id >> 16);
    o[8] = static_cast<u8>(id >> 24);
}

void _RTSHead::Unpack(const char in[VY_RTS_HEAD_SIZE]) {
    const u8* b = reinterpret_cast<const u8*>(in);
    version = b[0] & 0x3;
    level = (b[0] >> 2) & 0x3;
    type = (b[0] >> 4) & 0xF;
    const u16 word = static_cast<u16>(b[1] | (b[2] << 8));
    seq = word & 0xFFF;
    forward = (word >> 12) & 0x1;
    route = (word >> 13) & 0x7;
    length = static_cast<u16>(b[3] | (b[4] << 8));
    id = static_cast<u32>(b[5]) | (static_cast<u32>(b[6]) << 8) | (static_cast<u32>(b[7]) << 16) |
         (static_cast<u32>(b[8]) << 24);
}
