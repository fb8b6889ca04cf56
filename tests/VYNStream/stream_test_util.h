// Recording session stand-in and packet builders for the stream tests.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include "Utils/VYRTSHead.h"
#include "Utils/VYUtilAPI.h"
#include "VYNStream/StreamWire.h"
#include "VYNStream/VYNStreamMsg.h"

namespace streamtest {

using Bytes = std::vector<char>;

struct Frame {
    u16 channel;
    Bytes bytes;
};

// Records everything both ends hand to their session.
struct Recorder : VYNStreamInMsg, VYNStreamOutMsg {
    std::vector<Bytes> sent;
    std::vector<u16> statuses;  // 16 left out: it comes with every step
    u32 alive = 0;
    std::vector<Frame> frames;
    u16 peerVersion = 0;

    void OnTranslateData(char* data, u16 len) override { sent.emplace_back(data, data + len); }
    void OnInStatusUpdate(u16 status) override { Status(status); }
    void OnOutStatusUpdate(u16 status) override { Status(status); }
    void OnReachOnePacket(u16 channel, _RTSHead& head, char* frame, u16 len) override {
        EXPECT_EQ(head.length, len);
        frames.push_back(Frame{channel, Bytes(frame, frame + len)});
    }
    void Status(u16 status) {
        if (status == 16)
            ++alive;
        else
            statuses.push_back(status);
    }

    // Texts of the control packets sent, unscrambled; data packets left out.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Bytes& p : sent) {
            if (p.size() < 14 || VYGetU16(p.data()) != 0) continue;
            Bytes text(p.begin() + 13, p.end());
            DecodeBuf(text.data(), static_cast<int>(text.size()), VYGetLinkKey(), peerVersion);
            texts.emplace_back(text.data(), strnlen(text.data(), text.size()));
        }
        return texts;
    }
    std::vector<Bytes> DataPackets() const {
        std::vector<Bytes> data;
        for (const Bytes& p : sent)
            if (p.size() >= 4 && VYGetU16(p.data()) != 0) data.push_back(p);
        return data;
    }
    void Clear() {
        sent.clear();
        statuses.clear();
        frames.clear();
        alive = 0;
    }
};

// A frame of `total` bytes, head included, with id and a payload pattern.
inline Bytes MakeFrame(u32 total, u32 id, u8 version = 2) {
    Bytes f(total);
    _RTSHead head;
    head.version = version;
    head.type = 4;
    head.length = static_cast<u16>(total);
    head.id = id;
    head.Pack(f.data());
    for (u32 i = VY_RTS_HEAD_SIZE; i < total; ++i) f[i] = static_cast<char>(id * 31 + i);
    return f;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A one-slice stream packet.
inline Bytes SlicePacket(u16 seq, u16 channel, const Bytes& slice) {
    Bytes p(4);
    VYPutU16(p.data(), seq);
    VYPutU16(p.data() + 2, vy_stream::RedBodyWord(false, channel, static_cast<u32>(4 + slice.size())));
    p.insert(p.end(), slice.begin(), slice.end());
    return p;
}

// A sub-block of an aggregated packet, with the length it claims.
inline Bytes SubBlock(u16 channel, const Bytes& slice, u32 claimed) {
    Bytes b(2);
    VYPutU16(b.data(), vy_stream::RedBodyWord(true, channel, claimed));
    b.insert(b.end(), slice.begin(), slice.end());
    return b;
}
inline Bytes SubBlock(u16 channel, const Bytes& slice) {
    return SubBlock(channel, slice, static_cast<u32>(slice.size() + 2));
}

inline Bytes AggregatedPacket(u16 seq, const Bytes& blocks) {
    Bytes p(4);
    VYPutU16(p.data(), seq);
    VYPutU16(p.data() + 2, vy_stream::RedBodyWord(true, 0, static_cast<u32>(4 + blocks.size())));
    p.insert(p.end(), blocks.begin(), blocks.end());
    return p;
}

}  // namespace streamtest
