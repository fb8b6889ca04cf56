// Control-packet writers and the sorting of received datagrams, byte for byte.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "netfactory/VYCmdWriter.h"
#include "netfactory/VYTransportPacket.h"

namespace {

// Formats each byte as two upper-case hex digits, with a space before every byte but the first, so
// the bytes 0x00 0xD0 come out as "00 D0". The four-char buffer holds " XX" and its NUL.
std::string Hex(const char* bytes, size_t length) {
    std::string out;
    char two[4];
    for (size_t i = 0; i < length; ++i) {
        snprintf(two, sizeof(two), i ? " %02X" : "%02X", static_cast<unsigned char>(bytes[i]));
        out += two;
    }
    return out;
}

// Reverses Hex. It skips spaces and reads each following pair of characters as one base-16 byte,
// so "00 D0" becomes the two bytes 0x00 and 0xD0. The tables below always write whole pairs.
std::string Unhex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(strtol(text.substr(i, 2).c_str(), nullptr, 16)));
        i += 2;
    }
    return out;
}

// Records what the writers hand to the raw send.
class RawSendLog : public VYNetInter {
public:
    // One call to the raw send: the address it was given and a copy of its bytes.
    struct Sent {
        std::string ip;
        u16 port;
        std::string bytes;
    };
    // Grows in call order, so a test can tell how many datagrams a writer produced.
    std::vector<Sent> sent;

    void StatusUpdate(u32, u32, u16, const std::string&, u16, u32) override {}
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override {
        sent.push_back({ip, port, std::string(data, length)});
    }
    void ReachOnePacket(u16, _RTSHead&, char*, u16, const char*, u16) override {}
};

VYCmdPacket AB() {
    VYCmdPacket p;
    p.SetParam("a", std::string("b"));  // bencode "d1:a1:be", 8 bytes
    return p;
}

}  // namespace

// In the expected bytes, the control head starts at offset 4. Taking "ack, bare" as the example,
// 23 01 is index 0x123 and 09 00 is the length 9. 07 00 00 00 is own id 7, low byte first. The
// "bytes" case adds three payload bytes, so its length field reads 0C.
TEST(CmdWriter, FormsAndPayloadVariantsByteForByte) {
    struct Case {
        const char* name;
        u16 index;  // what a form-A writer is given; form B writes 0
        bool formA;
        u32 ownId;
        u8 type;
        VYControlPayload payload;
        const char* expected;
    };
    const Case cases[] = {
        {"ack, bare", 0x123, true, 7, VYTP_ACK, {}, "00 00 D0 00 A2 23 01 09 00 07 00 00 00"},
        {"probe, bare", 0x123, true, 7, VYTP_STATUS, {}, "00 00 D0 00 62 23 01 09 00 07 00 00 00"},
        {"form B writes index 0", 0x123, false, 7, VYTP_OK, {}, "00 00 D0 00 92 00 00 09 00 07 00 00 00"},
        {"index keeps 12 bits", 0xF123, true, 0, VYTP_QUIT, {}, "00 00 D0 00 C2 23 01 09 00 00 00 00 00"},
        {"bytes", 5, true, 0x01020304, VYTP_TRY, VYControlPayload::Bytes("abc", 3),
         "00 00 00 01 82 05 00 0C 00 04 03 02 01 61 62 63"},
        {"null bytes are no payload", 5, true, 7, VYTP_TRY, VYControlPayload::Bytes(nullptr, 3),
         "00 00 D0 00 82 05 00 09 00 07 00 00 00"},
        {"text, no NUL", 1, true, 7, VYTP_TEST, VYControlPayload::Text(AB()),
         "00 00 50 01 B2 01 00 11 00 07 00 00 00 64 31 3A 61 31 3A 62 65"},
        {"sub-code and text", 0, false, 7, VYTP_OCMD, VYControlPayload::SubCode(VY_SYS_REG_FAIL, AB()),
         "00 00 70 01 32 00 00 13 00 07 00 00 00 4F 01 64 31 3A 61 31 3A 62 65"},
    };
    // A fresh log for each case means size 1 proves that each writer sends exactly one datagram.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawSendLog raw;
        // Only form A takes an index. Form B has no index parameter, and the table shows it
        // writing 0 there.
        const int rc = c.formA ? VYSendCmdPacketA(raw, c.ownId, "10.0.0.9", 2627, c.index, c.type, c.payload)
                               : VYSendCmdPacketB(raw, c.ownId, "10.0.0.9", 2627, c.type, c.payload);
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(raw.sent.size(), 1u);
        EXPECT_EQ(raw.sent[0].ip, "10.0.0.9");
        EXPECT_EQ(raw.sent[0].port, 2627);
        EXPECT_EQ(Hex(raw.sent[0].bytes.data(), raw.sent[0].bytes.size()), c.expected);
    }
}

// The largest payload fills a 4095-byte datagram. That is 4 leading bytes plus the 4091 that the
// length field FB 0F holds, read low byte first.
TEST(CmdWriter, RefusesAPayloadTheLengthFieldCannotHold) {
    RawSendLog raw;
    const std::string largest(VY_CTRL_MAX_PAYLOAD, 'x');
    ASSERT_EQ(VYSendCmdPacketB(raw, 7, "127.0.0.1", 1, VYTP_TEST,
                               VYControlPayload::Bytes(largest.data(), largest.size())),
              0);
    ASSERT_EQ(raw.sent.size(), 1u);
    EXPECT_EQ(raw.sent[0].bytes.size(), 4095u);
    EXPECT_EQ(Hex(raw.sent[0].bytes.data(), 9), "00 00 F0 FF B2 00 00 FB 0F");

    // One byte over makes the writer return -1 and send nothing, even though form A is used here.
    const std::string over(VY_CTRL_MAX_PAYLOAD + 1, 'x');
    EXPECT_EQ(VYSendCmdPacketA(raw, 7, "127.0.0.1", 1, 3, VYTP_TEST,
                               VYControlPayload::Bytes(over.data(), over.size())),
              -1);
    EXPECT_EQ(raw.sent.size(), 1u);  // nothing more sent

    // The three 'z' bytes are already there so the test can show that a failed encode empties the
    // output rather than leaving old bytes in it.
    std::vector<char> out(3, 'z');
    EXPECT_FALSE(VYEncodeHeadPacket(_RTSHead(), over.data(), over.size(), out));
    EXPECT_TRUE(out.empty());
}

// Every head field is copied as set. Length 100 shows up as 64 00 even though the payload is three
// bytes. Id 9 shows up as 09 00 00 00, and "xyz" follows as 78 79 7A.
TEST(CmdWriter, CallersHeadTravelsUnchanged) {
    _RTSHead head;
    head.version = 2;
    head.level = 2;
    head.type = VYTP_RTP;
    head.seq = 0xABC;
    head.forward = 1;
    head.route = 5;
    head.length = 100;  // not the payload's: still written as given
    head.id = 9;
    std::vector<char> out;
    ASSERT_TRUE(VYEncodeHeadPacket(head, "xyz", 3, out));
    EXPECT_EQ(Hex(out.data(), out.size()), "00 00 00 01 4A BC BA 64 00 09 00 00 00 78 79 7A");
}

// Each case pairs a receive path with bytes and gives the expected kind, drop reason, data offset
// and length. Offset and length are compared only when the datagram is kept.
TEST(Classify, SortsByPathAndNeverReachesPastWhatArrived) {
    const std::string bare = "00 00 D0 00 A2 23 01 09 00 07 00 00 00";
    const std::string withText = "00 00 50 01 B2 01 00 11 00 07 00 00 00 64 31 3A 61 31 3A 62 65";
    const std::string rtpControl = "00 00 D0 00 42 00 00 09 00 07 00 00 00";
    const std::string version0 = "00 00 D0 00 20 00 00 09 00 07 00 00 00";
    // sequence 5, channel 2, length 10
    const std::string stream = "05 00 A4 00 01 02 03 04 05 06";
    struct Case {
        const char* name;
        std::string bytes;
        VYRecvPath path;
        VYDatagramKind kind;
        VYDropReason reason;
        // Control packets are expected to start 4 bytes in, past the leading bytes. Stream data is
        // expected to start at the first byte.
        size_t offset;  // of data in bytes
        u16 length;
    };
    // Two worked cuts of withText. The first 38 hex characters give 13 bytes, only 9 past offset
    // 4, but the length field says 17, so the datagram is dropped. The first 50 characters give 17
    // bytes, so a broadcast keeps the 13 that arrived after offset 4. The first 35 characters give
    // 12 bytes, which leaves 8 past offset 4, less than a 9-byte head, so even a broadcast drops
    // it.
    const std::vector<Case> cases = {
        {"three bytes", "00 00 D0", VYRECV_WAN, VYDG_DROP, VYDROP_SHORT, 0, 0},
        {"bare control", bare, VYRECV_WAN, VYDG_CONTROL, VYDROP_NONE, 4, 9},
        {"bytes beyond the length field are not read", withText + " EE EE", VYRECV_LAN, VYDG_CONTROL, VYDROP_NONE,
         4, 17},
        {"length field beyond the datagram", withText.substr(0, 38), VYRECV_WAN, VYDG_DROP, VYDROP_TRUNCATED, 0, 0},
        {"length field beyond the frame", withText.substr(0, 38), VYRECV_TCP, VYDG_DROP, VYDROP_TRUNCATED, 0, 0},
        {"broadcast cuts to what arrived", withText.substr(0, 50), VYRECV_BROADCAST, VYDG_CONTROL, VYDROP_NONE, 4,
         13},
        {"broadcast cut below a head", withText.substr(0, 35), VYRECV_BROADCAST, VYDG_DROP, VYDROP_TRUNCATED, 0, 0},
        {"sequence 0, length 12 is stream data", "00 00 C0 00 01 02 03 04 05 06 07 08", VYRECV_WAN, VYDG_STREAM,
         VYDROP_NONE, 0, 12},
        {"aggregated flag does not unmake a control packet", "00 00 DB 00 A2 23 01 09 00 07 00 00 00", VYRECV_WAN,
         VYDG_CONTROL, VYDROP_NONE, 4, 9},
        {"stream", stream, VYRECV_WAN, VYDG_STREAM, VYDROP_NONE, 0, 10},
        {"stream length 0", "05 00 04 00", VYRECV_LAN, VYDG_DROP, VYDROP_BAD_LENGTH, 0, 0},
        {"stream shorter than its prefix", "05 00 34 00 00", VYRECV_TCP, VYDG_DROP, VYDROP_BAD_LENGTH, 0, 0},
        {"WAN channel 4", "05 00 A8 00 01 02 03 04 05 06", VYRECV_WAN, VYDG_STREAM, VYDROP_NONE, 0, 10},
        {"WAN channel 5", "05 00 AA 00 01 02 03 04 05 06", VYRECV_WAN, VYDG_DROP, VYDROP_CHANNEL, 0, 0},
        {"LAN makes no channel test", "05 00 AE 00 01 02 03 04 05 06", VYRECV_LAN, VYDG_STREAM, VYDROP_NONE, 0, 10},
        {"LAN refuses RTP control packets", rtpControl, VYRECV_LAN, VYDG_DROP, VYDROP_CONTROL_RTP, 0, 0},
        {"WAN queues RTP control packets", rtpControl, VYRECV_WAN, VYDG_CONTROL, VYDROP_NONE, 4, 9},
        {"broadcast takes no stream data", stream, VYRECV_BROADCAST, VYDG_DROP, VYDROP_NOT_CONTROL, 0, 0},
        {"multicast takes no stream data", stream, VYRECV_MULTICAST, VYDG_DROP, VYDROP_NOT_CONTROL, 0, 0},
        {"multicast refuses version 0", version0, VYRECV_MULTICAST, VYDG_DROP, VYDROP_VERSION, 0, 0},
        {"others pass version 0", version0, VYRECV_BROADCAST, VYDG_CONTROL, VYDROP_NONE, 4, 9},
    };
    // Each case runs under its name, so a failing expectation names the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Unhex(c.bytes);
        // A copy of exactly the bytes that arrived, so ASan sees any read past them.
        std::vector<char> arrived(bytes.begin(), bytes.end());
        const VYDatagram d = VYClassifyDatagram(arrived.data(), arrived.size(), c.path);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.reason, c.reason);
        // A dropped datagram exposes no data, so only its kind and reason are checked.
        if (c.kind == VYDG_DROP) continue;
        // Pointer equality shows that the result points into the caller's buffer at the expected
        // offset and is not a copy.
        EXPECT_EQ(d.data, arrived.data() + c.offset);
        EXPECT_EQ(d.length, c.length);
    }
}

// These decoded fields match the positions in the CmdWriter table: seq 0x123 from 23 01, length 9,
// id 7.
TEST(Classify, ControlPacketHeadIsDecoded) {
    const std::string bytes = Unhex("00 00 D0 00 A2 23 01 09 00 07 00 00 00");
    const VYDatagram d = VYClassifyDatagram(bytes.data(), bytes.size(), VYRECV_WAN);
    ASSERT_EQ(d.kind, VYDG_CONTROL);
    EXPECT_EQ(d.head.type, VYTP_ACK);
    EXPECT_EQ(d.head.version, 2);
    EXPECT_EQ(d.head.seq, 0x123);
    EXPECT_EQ(d.head.length, 9);
    EXPECT_EQ(d.head.id, 7u);

    // The stream bytes differ from the earlier stream case only in FF FF and in A5 instead of A4.
    // They read as the highest sequence, 0xFFFF, with the aggregated flag set and channel and
    // length unchanged.
    const std::string stream = Unhex("FF FF A5 00 01 02 03 04 05 06");
    const VYDatagram s = VYClassifyDatagram(stream.data(), stream.size(), VYRECV_WAN);
    ASSERT_EQ(s.kind, VYDG_STREAM);
    EXPECT_EQ(s.seq, 0xFFFF);
    EXPECT_EQ(s.red.aggregated, 1);
    EXPECT_EQ(s.red.channel, 2);
    EXPECT_EQ(s.red.length, 10);
}

// A null buffer is reported as short even though a length of 100 is given.
TEST(Classify, NullBufferIsShort) {
    EXPECT_EQ(VYClassifyDatagram(nullptr, 100, VYRECV_WAN).reason, VYDROP_SHORT);
}
