// A deterministic simulated link between one stream sender and one stream
// receiver: loss, duplication, reordering (random delays) in both directions,
// a millisecond clock of its own, frames generated per channel from a seed
// and checked on arrival by index and by an MD5 of everything delivered.
// The sender steps every millisecond, or, as the stream-session manager's
// checker does, only when it says it has something to do and after each
// frame queued or control message that gives it work now.
#pragma once

#include <nettle/md5.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "Utils/VYRTSHead.h"
#include "VYNStream/StreamControl.h"
#include "VYNStream/StreamWire.h"
#include "VYNStream/VYNStreamIn.h"
#include "VYNStream/VYNStreamOut.h"

namespace streamsim {

struct LinkConfig {
    double loss = 0;       // chance that a packet is dropped
    double duplicate = 0;  // chance that a packet that gets through arrives twice
    double reorder = 0;    // chance that a packet is held back and overtaken
    u32 delay = 1;         // ms, every packet
    u32 maxExtraDelay = 0; // ms, drawn for a held-back packet
};

// Packet buffers that both directions reuse.
using BufferPool = std::vector<std::vector<char>>;

// One direction of the link.
class Link {
public:
    Link(const LinkConfig& config, u64 seed, BufferPool& spare) : m_config(config), m_rng(seed), m_spare(spare) {}

    // False when the packet is dropped.
    bool Send(const char* data, u16 len, u32 now) {
        if (Chance(m_config.loss)) return false;
        const int copies = Chance(m_config.duplicate) ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            u32 due = now + m_config.delay;
            if (m_config.maxExtraDelay > 0 && Chance(m_config.reorder))
                due += std::uniform_int_distribution<u32>(1, m_config.maxExtraDelay)(m_rng);
            std::vector<char> bytes;
            if (!m_spare.empty()) {
                bytes = std::move(m_spare.back());
                m_spare.pop_back();
            }
            bytes.assign(data, data + len);
            m_queue.push(Item{due, m_order++, std::move(bytes)});
        }
        return true;
    }

    // The next packet due at `now`, in due order. `out`'s old buffer is kept
    // for a later packet: a fresh buffer per packet made most of the run's
    // time go to the allocator.
    bool PopDue(u32 now, std::vector<char>& out) {
        if (m_queue.empty() || m_queue.top().due > now) return false;
        if (out.capacity() > 0) m_spare.push_back(std::move(out));
        out = std::move(const_cast<Item&>(m_queue.top()).bytes);
        m_queue.pop();
        return true;
    }

    bool Empty() const { return m_queue.empty(); }

private:
    struct Item {
        u32 due;
        u64 order;
        std::vector<char> bytes;
        bool operator<(const Item& o) const { return due != o.due ? due > o.due : order > o.order; }
    };

    bool Chance(double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }

    LinkConfig m_config;
    std::mt19937_64 m_rng;
    std::priority_queue<Item> m_queue;
    BufferPool& m_spare;
    u64 m_order = 0;
};

// Frame sizes, head included: mostly small, some up to the largest a ring takes.
inline u32 DrawFrameSize(std::mt19937_64& rng) {
    const u32 pick = std::uniform_int_distribution<u32>(0, 999)(rng);
    if (pick < 920) return std::uniform_int_distribution<u32>(9, 1200)(rng);
    if (pick < 990) return std::uniform_int_distribution<u32>(1201, 16000)(rng);
    return std::uniform_int_distribution<u32>(16001, 65534)(rng);
}

inline void FillPayload(std::vector<char>& payload, u64 seed) {
    u64 x = seed * 0x9E3779B97F4A7C15ull + 1;
    char* p = payload.data();
    const size_t n = payload.size();
    for (size_t i = 0; i < n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        memcpy(p + i, &x, n - i < 8 ? n - i : 8);
    }
}

struct Stats {
    u64 dataSent = 0;     // data packets handed to the link, resends included
    u64 controlSent = 0;  // control packets of both ends
    u64 resends = 0;      // data packets sent with a sequence already sent
    u32 seqWraps = 0;
    std::vector<u32> lossToResendMs;  // from a data packet's loss to its next sending
    u64 steps = 0;                    // periodic steps of the sender
};

// What one end handed to the link, and when.
struct WireRecord {
    u32 at;
    bool fromSender;
    std::vector<char> bytes;
    bool operator==(const WireRecord& o) const { return at == o.at && fromSender == o.fromSender && bytes == o.bytes; }
};

// Sender on side A, receiver on side B; control texts flow both ways.
class StreamSim {
public:
    struct Options {
        LinkConfig link;
        u64 seed = 1;
        u32 framesPerChannel = 25000;
        u16 channels = 4;
        u16 peerVersion = 2;
        bool digest = true;  // MD5 of both sides; frames are checked by index either way
        std::function<u32(std::mt19937_64&)> frameSize = DrawFrameSize;
        u32 frameIntervalMs = 0;     // one frame per channel this often; 0: whenever a ring takes one
        bool sleepingSteps = false;  // step only when due (NextStepIn) or given work
        bool recordWire = false;
    };

    explicit StreamSim(const Options& options)
        : m_opt(options),
          m_aToB(options.link, options.seed * 2 + 1, m_spare),
          m_bToA(options.link, options.seed * 2 + 2, m_spare),
          m_senderPort(this),
          m_receiverPort(this),
          m_out(&m_senderPort, options.channels, 100, 200),
          m_in(&m_receiverPort, 4, 200, 100),
          m_channels(options.channels) {
        m_out.SetDstPotoVer(options.peerVersion);
        m_in.SetDstPotoVer(options.peerVersion);
        m_out.SetPauseFunction([this](int ms) { m_now += static_cast<u32>(ms); });
        m_out.Run(0);
        m_in.Run(0);
        for (u16 c = 0; c < m_channels; ++c) {
            m_tx[c].rng.seed(options.seed * 16 + c);
            md5_init(&m_tx[c].digest);
            md5_init(&m_rx[c].digest);
        }
    }

    // Runs until every frame has arrived, or `limitMs` of simulated time or
    // a broken stream. True when every frame arrived.
    bool Run(u32 limitMs) {
        const u32 end = m_now + limitMs;
        while (m_now < end && !m_failed && !AllDelivered()) {
            const bool told = DeliverDue();
            if (!m_opt.sleepingSteps || told || m_due <= m_now) {
                m_out.CheckNStreamOut(m_now);
                ++m_stats.steps;
                const u32 in = m_out.NextStepIn(m_now);
                m_due = in == VYNStreamOut::kNoStepDue ? ~0u : m_now + std::max<u32>(in, 1);
            }
            if (Produce()) m_due = std::min(m_due, m_now + 1);
            ++m_now;
        }
        return !m_failed && AllDelivered();
    }

    bool DigestsMatch() {
        for (u16 c = 0; c < m_channels; ++c) {
            u8 a[MD5_DIGEST_SIZE], b[MD5_DIGEST_SIZE];
            md5_digest(&m_tx[c].digest, sizeof a, a);
            md5_digest(&m_rx[c].digest, sizeof b, b);
            if (memcmp(a, b, sizeof a) != 0) return false;
        }
        return true;
    }

    const Stats& GetStats() const { return m_stats; }
    const std::vector<WireRecord>& Wire() const { return m_wire; }
    const std::string& Failure() const { return m_failure; }
    u32 Now() const { return m_now; }
    u64 BytesDelivered() const { return m_bytesDelivered; }

private:
    struct Tx {
        std::mt19937_64 rng;
        u32 next = 0;  // index of the frame waiting to be queued
        bool ready = false;
        std::vector<char> payload;
        md5_ctx digest;
    };
    struct Rx {
        u32 next = 0;  // index of the frame expected next
        md5_ctx digest;
    };

    bool AllDelivered() const {
        for (u16 c = 0; c < m_channels; ++c)
            if (m_rx[c].next < m_opt.framesPerChannel) return false;
        return true;
    }

    void Fail(const std::string& why) {
        if (!m_failed) m_failure = why;
        m_failed = true;
    }

    // True when a control message gave the sender work now.
    bool DeliverDue() {
        std::vector<char>& packet = m_packet;
        bool told = false;
        while (m_bToA.PopDue(m_now, packet)) {
            TakeControl(packet, nullptr);
            told |= m_out.NextStepIn(m_now) == 0;
        }
        while (m_aToB.PopDue(m_now, packet)) {
            if (VYGetU16(packet.data()) == 0 && packet.size() >= 13)
                TakeControl(packet, &m_in);
            else
                m_in.SetDataBuf(packet.data(), static_cast<u16>(packet.size()), m_now);
        }
        return told;
    }

    void TakeControl(std::vector<char>& packet, VYNStreamIn* in) {
        if (packet.size() < 14) return Fail("short control packet");
        vy_stream::DispatchStreamControl(packet.data() + 13, static_cast<u16>(packet.size() - 13),
                                         m_opt.peerVersion, in ? nullptr : &m_out, in);
    }

    // Offers every channel's next frames until its ring refuses one, or
    // one frame per interval; true when one was queued.
    bool Produce() {
        if (m_opt.frameIntervalMs > 0 && m_now % m_opt.frameIntervalMs != 0) return false;
        bool queued = false;
        for (u16 c = 0; c < m_channels; ++c) {
            Tx& tx = m_tx[c];
            for (u32 n = 0; tx.next < m_opt.framesPerChannel && (m_opt.frameIntervalMs == 0 || n < 1); ++n) {
                if (!tx.ready) {
                    const u32 size = m_opt.frameSize(tx.rng);
                    tx.payload.resize(size - VY_RTS_HEAD_SIZE);
                    FillPayload(tx.payload, (static_cast<u64>(c) << 32) | tx.next);
                    tx.ready = true;
                }
                _RTSHead head;
                head.type = 4;
                head.level = 0;
                head.length = static_cast<u16>(tx.payload.size() + VY_RTS_HEAD_SIZE);
                head.id = tx.next;
                if (!m_out.PushDataBuf(c, head, tx.payload.data(), static_cast<int>(tx.payload.size()))) break;
                if (m_opt.digest) {
                    char packed[VY_RTS_HEAD_SIZE];
                    head.Pack(packed);
                    md5_update(&tx.digest, sizeof packed, reinterpret_cast<const u8*>(packed));
                    md5_update(&tx.digest, tx.payload.size(), reinterpret_cast<const u8*>(tx.payload.data()));
                }
                tx.ready = false;
                ++tx.next;
                queued = true;
            }
        }
        return queued;
    }

    // Data and queries leave the sender for side B.
    void SenderOut(char* data, u16 len) {
        if (m_opt.recordWire) m_wire.push_back(WireRecord{m_now, true, std::vector<char>(data, data + len)});
        const u16 seq = VYGetU16(data);
        if (seq == 0) {
            ++m_stats.controlSent;
        } else if (seq == vy_stream::SeqNext(m_lastNewSeq)) {
            if (seq == 1 && m_lastNewSeq != 0) ++m_stats.seqWraps;
            m_lastNewSeq = seq;
            m_lostAt.erase(seq);  // a loss of the previous round that needed no resend
            ++m_stats.dataSent;
        } else {
            ++m_stats.dataSent;
            ++m_stats.resends;
            auto lost = m_lostAt.find(seq);
            if (lost != m_lostAt.end()) {
                m_stats.lossToResendMs.push_back(m_now - lost->second);
                m_lostAt.erase(lost);
            }
        }
        if (!m_aToB.Send(data, len, m_now) && seq != 0) m_lostAt.emplace(seq, m_now);
    }

    void ReceiverOut(char* data, u16 len) {
        if (m_opt.recordWire) m_wire.push_back(WireRecord{m_now, false, std::vector<char>(data, data + len)});
        ++m_stats.controlSent;
        m_bToA.Send(data, len, m_now);
    }

    void OnStatus(const char* end, u16 status) {
        if (status != 16) Fail(std::string(end) + " status " + std::to_string(status));
    }

    void OnFrame(u16 channel, const _RTSHead& head, const char* frame, u16 len) {
        if (channel >= m_channels) return Fail("frame on channel " + std::to_string(channel));
        Rx& rx = m_rx[channel];
        if (head.id != rx.next || head.length != len)
            return Fail("channel " + std::to_string(channel) + ": frame " + std::to_string(head.id) +
                        " where " + std::to_string(rx.next) + " was due");
        if (m_opt.digest) md5_update(&rx.digest, len, reinterpret_cast<const u8*>(frame));
        m_bytesDelivered += len;
        ++rx.next;
    }

    struct SenderPort : VYNStreamOutMsg {
        explicit SenderPort(StreamSim* sim) : sim(sim) {}
        void OnOutStatusUpdate(u16 status) override { sim->OnStatus("sender", status); }
        void OnTranslateData(char* data, u16 len) override { sim->SenderOut(data, len); }
        StreamSim* sim;
    };
    struct ReceiverPort : VYNStreamInMsg {
        explicit ReceiverPort(StreamSim* sim) : sim(sim) {}
        void OnInStatusUpdate(u16 status) override { sim->OnStatus("receiver", status); }
        void OnTranslateData(char* data, u16 len) override { sim->ReceiverOut(data, len); }
        void OnReachOnePacket(u16 channel, _RTSHead& head, char* frame, u16 len) override {
            sim->OnFrame(channel, head, frame, len);
        }
        StreamSim* sim;
    };

    Options m_opt;
    BufferPool m_spare;  // before the links, which hold it
    Link m_aToB;
    Link m_bToA;
    SenderPort m_senderPort;
    ReceiverPort m_receiverPort;
    VYNStreamOut m_out;
    VYNStreamIn m_in;
    u16 m_channels;
    u32 m_now = 1000;
    u32 m_due = 0;  // when the sleeping sender steps next
    bool m_failed = false;
    std::string m_failure;
    Tx m_tx[4];
    Rx m_rx[4];
    Stats m_stats;
    u16 m_lastNewSeq = 0;
    std::map<u16, u32> m_lostAt;
    u64 m_bytesDelivered = 0;
    std::vector<WireRecord> m_wire;
    std::vector<char> m_packet;  // the packet being delivered; its buffer goes back to its link
};

}  // namespace streamsim
