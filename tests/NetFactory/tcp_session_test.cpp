// Framed TCP sessions on loopback: framing under arbitrary splits, partial
// writes to a slow reader, many sessions on the one poll thread, and the
// control packets a session handles itself.
#include <gtest/gtest.h>

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "NetFactory/VYTCPSession.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYTransportPacket.h"
#include "tcp_test_util.h"

using tcptest::FactoryScope;
using tcptest::TCPPair;
using tcptest::WaitFor;

namespace {

// Body of frame `index`, `size` bytes, reproducible at both ends.
char FrameByte(u32 index, u32 j) { return static_cast<char>((index * 131u + j * 7u + (j >> 8)) & 0xFF); }

std::string FrameBody(u32 index, u32 size) {
    std::string body(size, '\0');
    char* p = &body[0];
    for (u32 j = 0; j < size; ++j) p[j] = FrameByte(index, j);
    return body;
}

// Checked in place: the receive callbacks run for megabytes of frames.
bool IsFrameBody(u32 index, const char* data, u32 size) {
    for (u32 j = 0; j < size; ++j)
        if (data[j] != FrameByte(index, j)) return false;
    return true;
}

std::string Framed(const std::string& body) {
    std::string out(2, '\0');
    VYPutU16(&out[0], static_cast<u16>(body.size()));
    return out + body;
}

// Sizes from 1 to 65533, spread evenly over their logarithm, both ends included.
std::vector<u32> FrameSizes(size_t count, u32 seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(0.0, std::log(65533.0));
    std::vector<u32> sizes;
    sizes.push_back(1);
    sizes.push_back(65533);
    while (sizes.size() < count) sizes.push_back(std::max<u32>(1, static_cast<u32>(std::exp(exponent(random)))));
    return sizes;
}

// Everything a session tells its owner.
class Recorder : public VYTCPSessionMessage {
public:
    struct Packet {
        u32 session;
        u16 tag;
        _RTSHead head;
        std::string bytes;
    };

    void OnTCPReceiveDataBuf(u32 session, u16 tag, _RTSHead& head, char* data, u16 length) override {
        std::lock_guard<std::mutex> guard(lock);
        packets.push_back({session, tag, head, std::string(data, length)});
    }
    void OnTCPReceiveDataBuf(u32 session, u32, char* data, u16 length) override {
        if (onRaw) {
            onRaw(session, data, length);
            return;
        }
        std::lock_guard<std::mutex> guard(lock);
        raw.emplace_back(data, length);
    }
    void OnTCPDisconnected(u32, u32) override { ++disconnects; }

    size_t PacketCount() {
        std::lock_guard<std::mutex> guard(lock);
        return packets.size();
    }
    Packet PacketAt(size_t i) {
        std::lock_guard<std::mutex> guard(lock);
        return packets.at(i);
    }
    size_t RawCount() {
        std::lock_guard<std::mutex> guard(lock);
        return raw.size();
    }

    std::function<void(u32, const char*, u16)> onRaw;
    std::mutex lock;
    std::vector<Packet> packets;
    std::vector<std::string> raw;
    std::atomic<int> disconnects{0};
};

// Reads whole frames from a plain descriptor.
class FrameReader {
public:
    explicit FrameReader(int fd) : fd_(fd) {}
    // The next frame's body; false when none came within ms.
    bool Next(std::string& body, int ms = 120000, size_t chunk = 65536) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (buffer_.size() >= 2) {
                const size_t length = VYGetU16(buffer_.data());
                if (buffer_.size() >= 2 + length) {
                    body = buffer_.substr(2, length);
                    buffer_.erase(0, 2 + length);
                    return true;
                }
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            pollfd entry = {fd_, POLLIN, 0};
            if (poll(&entry, 1, 10) <= 0) continue;
            std::string piece(chunk, '\0');
            const ssize_t got = recv(fd_, &piece[0], piece.size(), 0);
            if (got <= 0) return false;
            buffer_.append(piece.data(), static_cast<size_t>(got));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

void WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        ASSERT_GT(n, 0);
        sent += static_cast<size_t>(n);
    }
}

class TCPSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scope_.started()); }
    FactoryScope scope_;
};

}  // namespace

TEST_F(TCPSessionTest, FramesSurviveArbitrarySplits) {
    const std::vector<u32> sizes = FrameSizes(5000, 7);
    const auto fds = TCPPair();
    Recorder owner;
    std::atomic<size_t> next(0);
    std::atomic<size_t> wrong(0);
    owner.onRaw = [&](u32, const char* data, u16 length) {
        const size_t i = next++;
        if (i >= sizes.size() || length != sizes[i] || !IsFrameBody(static_cast<u32>(i), data, length))
            ++wrong;
    };
    VYTCPSession session(&owner, fds.second, 1, 0, 0, true);

    // The writer cuts the byte stream at random points and pauses now and then,
    // so the session sees frames split across reads and several in one read.
    const int one = 1;
    setsockopt(fds.first, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::string stream;
    for (size_t i = 0; i < sizes.size(); ++i) stream += Framed(FrameBody(static_cast<u32>(i), sizes[i]));
    std::mt19937 random(11);
    size_t at = 0;
    while (at < stream.size()) {
        const size_t piece = std::min<size_t>(stream.size() - at, 1 + random() % (random() % 4 == 0 ? 3 : 90000));
        WriteAll(fds.first, stream.substr(at, piece));
        at += piece;
        if (random() % 64 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_TRUE(WaitFor([&] { return next.load() == sizes.size(); }, 30000)) << next.load();
    EXPECT_EQ(wrong.load(), 0u);
    EXPECT_EQ(owner.disconnects.load(), 0);
    close(fds.first);
}

// A 4 KB send buffer against a reader that first reads nothing and then
// reads slowly: the queue fills to its bound, sends beyond it are refused,
// partial writes resume where they stopped, and every accepted frame arrives.
TEST_F(TCPSessionTest, SlowReaderLosesNothing) {
    const auto fds = TCPPair();
    Recorder owner;
    VYTCPSession session(&owner, fds.first, 1, 0, 0, true);
    const int small = 4096;
    ASSERT_EQ(setsockopt(fds.first, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small)), 0);

    const std::vector<u32> sizes = FrameSizes(1500, 3);  // about 9 MB, twice the queue's bound
    size_t accepted = 0;
    while (accepted < sizes.size()) {
        const std::string body = FrameBody(static_cast<u32>(accepted), sizes[accepted]);
        if (session.SendData(body.data(), static_cast<u16>(body.size())) != 0) break;
        ++accepted;
    }
    ASSERT_LT(accepted, sizes.size()) << "the queue never filled";
    EXPECT_GE(accepted, 10u);
    const std::string tooLong(VYTCPSession::kBodyMax + 1, 'x');
    EXPECT_EQ(session.SendData(tooLong.data(), static_cast<u16>(tooLong.size())), -1);
    EXPECT_EQ(session.SendData(tooLong.data(), 0), -1);
    EXPECT_EQ(session.SendData(nullptr, 10), -1);

    // Now a slow reader, while the rest is queued as room appears.
    std::atomic<bool> done(false);
    std::thread sender([&] {
        size_t i = accepted;
        while (i < sizes.size() && !done.load()) {
            const std::string body = FrameBody(static_cast<u32>(i), sizes[i]);
            if (session.SendData(body.data(), static_cast<u16>(body.size())) == 0)
                ++i;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    FrameReader reader(fds.second);
    size_t wrong = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        std::string body;
        if (!reader.Next(body, 30000, 1500)) {
            ADD_FAILURE() << "frame " << i << " missing";
            break;
        }
        if (body.size() != sizes[i] || !IsFrameBody(static_cast<u32>(i), body.data(), sizes[i])) ++wrong;
        if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    done = true;
    sender.join();
    EXPECT_EQ(wrong, 0u);
    EXPECT_FALSE(session.IsDisconnected());
    EXPECT_EQ(owner.disconnects.load(), 0);
    close(fds.second);
}

TEST_F(TCPSessionTest, SixtyFourConnectionsShareThePollThread) {
    const int kConnections = 64;
    const u32 kFrames = 60;
    Recorder owner;
    std::mutex lock;
    std::map<u32, u32> received;  // session id to frames seen in order
    std::atomic<int> wrong(0);
    owner.onRaw = [&](u32 id, const char* data, u16 length) {
        std::lock_guard<std::mutex> guard(lock);
        const u32 i = received[id]++;
        if (!IsFrameBody(id * 1000 + i, data, length)) ++wrong;
    };
    // Both ends of every connection are sessions; ids 1..128, the peer of 2k+1 is 2k+2.
    std::vector<std::unique_ptr<VYTCPSession>> sessions;
    for (int c = 0; c < kConnections; ++c) {
        const auto fds = TCPPair();
        sessions.emplace_back(new VYTCPSession(&owner, fds.first, 2 * c + 1, 0, 0, true));
        sessions.emplace_back(new VYTCPSession(&owner, fds.second, 2 * c + 2, 0, 0, true));
    }
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&, t] {
            std::mt19937 random(t);
            for (size_t s = t; s < sessions.size(); s += 4) {
                const u32 peer = (s % 2 == 0) ? static_cast<u32>(s + 2) : static_cast<u32>(s);
                for (u32 i = 0; i < kFrames; ++i) {
                    const std::string body = FrameBody(peer * 1000 + i, 1 + random() % 6000);
                    while (sessions[s]->SendData(body.data(), static_cast<u16>(body.size())) != 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
        });
    }
    for (std::thread& t : senders) t.join();
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> guard(lock);
            if (received.size() != sessions.size()) return false;
            for (const auto& r : received)
                if (r.second != kFrames) return false;
            return true;
        },
        120000));  // two loaded cores take over 20 s
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(owner.disconnects.load(), 0);
}

namespace {

// A session on one end, the test speaking raw frames on the other.
class SessionLink : public TCPSessionTest {
protected:
    void Open(bool loginAnswers, u32 ownId = 0, u32 peerId = 0) {
        const auto fds = TCPPair();
        peer_ = fds.second;
        session_.reset(new VYTCPSession(&owner_, fds.first, 3, ownId, peerId, false, loginAnswers));
        reader_.reset(new FrameReader(peer_));
    }
    void TearDown() override {
        session_.reset();
        if (peer_ != -1) close(peer_);
    }
    // A control packet from the peer: type, head id, payload.
    void Send(u8 type, u32 id, const std::string& payload = std::string()) {
        std::vector<char> packet;
        ASSERT_TRUE(VYEncodeControlPacket(type, 0, id, payload.data(), payload.size(), packet));
        WriteAll(peer_, Framed(std::string(packet.begin(), packet.end())));
    }
    static std::string SubCode(u16 code, const std::string& rest = std::string()) {
        std::string out(2, '\0');
        VYPutU16(&out[0], code);
        return out + rest;
    }
    // Something sent afterwards that always reaches the owner: once it is
    // there, everything sent before it has been handled.
    void Fence() {
        const size_t before = owner_.PacketCount();
        Send(VYTP_OCMD, 9, SubCode(VY_SRV_ROUTER, "fence"));
        ASSERT_TRUE(WaitFor([&] { return owner_.PacketCount() > before; }));
    }

    Recorder owner_;
    std::unique_ptr<VYTCPSession> session_;
    std::unique_ptr<FrameReader> reader_;
    int peer_ = -1;
};

}  // namespace

TEST_F(SessionLink, LoginAnswersStartAndEndTheStream) {
    Open(true);
    std::string id(4, '\0');
    VYPutU32(&id[0], 4242);
    Send(VYTP_OCMD, 7, SubCode(VY_SYS_REG_OK, id));
    ASSERT_TRUE(WaitFor([&] { return owner_.PacketCount() == 1; }));
    EXPECT_EQ(session_->GetOwnID(), 4242u);
    EXPECT_TRUE(session_->HasStream());
    const Recorder::Packet ok = owner_.PacketAt(0);
    EXPECT_EQ(ok.tag, 0);
    EXPECT_EQ(ok.head.type, VYTP_OCMD);
    EXPECT_EQ(ok.bytes.size(), 15u);  // head, sub-code and id, as received

    // This side answers with VYTP_OK from its new id.
    std::string body;
    ASSERT_TRUE(reader_->Next(body));
    EXPECT_EQ(body, std::string("\x00\x00\xD0\x00\x92\x00\x00\x09\x00\x92\x10\x00\x00", 13));

    Send(VYTP_OCMD, 7, SubCode(VY_SYS_REG_FAIL, "d1:ai1ee"));
    ASSERT_TRUE(WaitFor([&] { return owner_.PacketCount() == 2; }));
    EXPECT_EQ(session_->GetOwnID(), 0u);
    EXPECT_FALSE(session_->HasStream());

    // Own id 0: the peer's VYTP_OK starts nothing, and is not passed on.
    Send(VYTP_OK, 7);
    Fence();
    EXPECT_FALSE(session_->HasStream());
    EXPECT_EQ(owner_.PacketCount(), 3u);
}

TEST_F(SessionLink, AcceptedSessionsIgnoreLoginAnswers) {
    Open(false, 5);
    std::string id(4, '\0');
    VYPutU32(&id[0], 4242);
    Send(VYTP_OCMD, 7, SubCode(VY_SYS_REG_OK, id));
    ASSERT_TRUE(WaitFor([&] { return owner_.PacketCount() == 1; }));
    EXPECT_EQ(session_->GetOwnID(), 5u);
    EXPECT_FALSE(session_->HasStream());

    Send(VYTP_OK, 7);  // with an own id the peer's stream is answered
    Fence();
    EXPECT_TRUE(session_->HasStream());
}

TEST_F(SessionLink, FramesTheSessionDropsOrKeeps) {
    Open(true);
    // An empty frame is dropped and the next one still arrives.
    WriteAll(peer_, std::string(2, '\0'));
    // A stream event has no business on a TCP link.
    Send(VYTP_EVENT, 7, "ICMD=1;");
    // Sequence 0 with a red body of 12 is stream data, not a control packet;
    // without a stream session it is dropped.
    std::string shortBody(12, '\0');
    VYPutU16(&shortBody[2], _VYRedBody(0, 0, 12).Pack());
    WriteAll(peer_, Framed(shortBody));
    // A command without its sub-code is dropped.
    Send(VYTP_OCMD, 7, "x");
    // Aggregated flag on a control packet: still a control packet.
    std::vector<char> flagged;
    const std::string router = SubCode(VY_SRV_ROUTER, "d7:MainCmdi5ee");
    VYEncodeControlPacket(VYTP_OCMD, 0, 8, router.data(), router.size(), flagged);
    flagged[2] |= 1;
    WriteAll(peer_, Framed(std::string(flagged.begin(), flagged.end())));
    ASSERT_TRUE(WaitFor([&] { return owner_.PacketCount() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(owner_.PacketCount(), 1u);
    EXPECT_EQ(owner_.PacketAt(0).head.id, 8u);
    EXPECT_EQ(owner_.PacketAt(0).bytes, std::string(flagged.begin() + 4, flagged.end()));
    EXPECT_EQ(owner_.disconnects.load(), 0);

    // A length beyond the largest frame ends the connection, reported once.
    WriteAll(peer_, std::string("\xFF\xFF\x00\x00", 4));
    ASSERT_TRUE(WaitFor([&] { return owner_.disconnects.load() == 1; }));
    EXPECT_TRUE(session_->IsDisconnected());
    EXPECT_EQ(session_->SendData("x", 1), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(owner_.disconnects.load(), 1);
}

TEST_F(SessionLink, PacketsWrittenWithoutAStream) {
    Open(true, 7, 9);
    // The caller's head leaves unchanged when there is no stream session.
    _RTSHead head;
    head.type = VYTP_INBAND;
    head.seq = 0x123;
    head.level = 1;
    head.length = 9 + 3;
    head.id = 55;
    EXPECT_EQ(session_->SendNetData(9, 2, head, "abc", 3, false), 0);
    std::string body;
    ASSERT_TRUE(reader_->Next(body));
    std::vector<char> expected;
    VYEncodeHeadPacket(head, "abc", 3, expected);
    EXPECT_EQ(body, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(session_->SendNetData(9, 2, "abc", 3, false), -1);  // headless needs a stream

    // The release notice: sub-code and a 20-byte text, 35 bytes in all.
    VYCmdPacket packet;
    packet.SetParam("Notes", std::string("123456789"));  // d5:Notes9:123456789e
    ASSERT_EQ(packet.PacketToString().size(), 20u);
    EXPECT_EQ(session_->SendCmdPacket(VYTP_OCMD, VY_SYS_REG_FAIL, packet), 0);
    ASSERT_TRUE(reader_->Next(body));
    ASSERT_EQ(body.size(), 35u);
    _VYRedBody red;
    red.Unpack(VYGetU16(body.data() + 2));
    EXPECT_EQ(red.length, 35);
    _RTSHead written;
    written.Unpack(body.data() + 4);
    EXPECT_EQ(written.length, 31);
    EXPECT_EQ(written.type, VYTP_OCMD);
    EXPECT_EQ(written.id, 7u);
    EXPECT_EQ(VYGetU16(body.data() + 13), VY_SYS_REG_FAIL);
}

// A sender waiting in a full stream must not hold up the poll thread when
// the peer restarts its stream: the old stream is stopped and the sender
// returns.
TEST_F(SessionLink, StreamRestartReleasesAWaitingSender) {
    Open(false, 5);
    Send(VYTP_OK, 7);
    Fence();
    ASSERT_TRUE(session_->HasStream());

    std::atomic<bool> returned(false), restarted(false);
    std::atomic<int> sent(0);
    std::thread sender([&] {
        // Nothing drives the stream, so its ring fills and a send waits.
        std::string payload(4000, 'p');
        _RTSHead head;
        head.type = VYTP_OCMD;
        head.length = static_cast<u16>(9 + payload.size());
        for (int i = 0; i < 100 && !restarted; ++i) {
            session_->SendNetData(7, 0, head, payload.data(), static_cast<u16>(payload.size()), true);
            ++sent;
        }
        returned = true;
    });
    // Waits until the sends stop coming: the sender is held in a full ring.
    int last = -1;
    for (int quiet = 0; quiet < 5 && !returned; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        quiet = sent.load() == last ? quiet + 1 : 0;
        last = sent.load();
    }
    EXPECT_FALSE(returned.load());
    restarted = true;
    Send(VYTP_OK, 7);  // the peer starts over
    Fence();           // the poll thread went on at once
    EXPECT_TRUE(WaitFor([&] { return returned.load(); }, 30000));
    sender.join();
}

// Pipes opened before the peer's stream starts (or before it restarts) still
// let media through once it runs; other pipes do not.
TEST_F(SessionLink, OpenPipesOutliveTheStreamSession) {
    Open(false, 5);
    session_->AddPipeToDstID(7, 44);
    Send(VYTP_OK, 7);
    Fence();
    ASSERT_TRUE(session_->HasStream());

    auto sendMedia = [&](u32 pipe) {
        _RTSHead head;
        head.type = VYTP_RTP;
        head.id = pipe;
        head.length = 9 + 5;
        EXPECT_EQ(session_->SendNetData(7, 1, head, "media", 5, false), 0);
        session_->CheckTCPSessionEX();
    };
    std::string body;
    sendMedia(45);
    EXPECT_FALSE(reader_->Next(body, 100));
    sendMedia(44);
    ASSERT_TRUE(reader_->Next(body));
    EXPECT_NE(VYGetU16(body.data()), 0);  // a stream packet: it carries a sequence
    EXPECT_NE(body.find("media"), std::string::npos);
}
