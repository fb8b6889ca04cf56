/*
 * Takes stream data packets in arrival order and delivers them in sequence order. An in-order
 * packet is delivered at once. A packet beyond a gap is copied into a slot (seq % 500), and the
 * sequences skipped are flagged missing. The packet that fills the gap start triggers PopBackSeq,
 * which delivers the held run that follows. m_nLastSeq is the highest sequence accounted for, and
 * m_nBTSeq is the first still missing. Loss reports, acknowledgements and query answers are built
 * as VYCmdPackets and sent through the session as control packets. Delivery goes through
 * PushValidata, which splits aggregated bodies into per-channel reassembly.
 */
#include "VYNStream/VYNStreamIn.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>

#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "VYNStream/StreamWire.h"

using namespace vy_stream;

namespace {

const int kCmdAck = 1;
const int kCmdLoss = 2;
const u16 kCmdQuery = 29;

#define IN_LOG(level, ...) LOG_Print(level, __FILE__, __func__, __LINE__, __VA_ARGS__)

}  // namespace

// The channel count is capped at 4, the size of m_chan. peerId is not used.
VYNStreamIn::VYNStreamIn(VYNStreamInMsg* session, u16 channels, u32 ownId, u32 /*peerId*/)
    : m_session(session),
      m_channels(channels > kChannels ? static_cast<u16>(kChannels) : channels),
      m_nLastSeq(0),
      m_nBTSeq(kSeqNone),
      m_nValidSeq(0),
      m_ackSteps(0),
      m_repeatCount(0),
      m_running(false),
      m_tcp(false),
      m_peerVersion(0),
      m_ownId(ownId) {}

VYNStreamIn::~VYNStreamIn() { m_running = false; }

// The size argument is ignored; every channel's reassembly starts empty.
bool VYNStreamIn::Run(u16 /*size*/) {
    m_running = true;
    for (NStreamChannel& channel : m_chan) channel.Reset();
    return true;
}

bool VYNStreamIn::SetDataBuf(char* packet, u16 len) {
    return SetDataBuf(packet, len, static_cast<u32>(VYMSGetTick()));
}

bool VYNStreamIn::SetDataBuf(char* packet, u16 len, u32 tick) {
    // The length word is the red body at bytes 2..3. A null packet or one shorter than the prefix
    // gives 0 and is refused. Bytes past that length are ignored.
    const u16 length = (packet && len >= VY_TP_PREFIX_SIZE) ? RedBodyOf(VYGetU16(packet + 2)).length : 0;
    if (!m_running || length < VY_TP_PREFIX_SIZE || length > len) {
        IN_LOG(LOG_LEVEL_ERROR, "Err VYNStreamIn::SetDataBuf len = %d\n", len);
        return false;
    }
    PushReceDataBuf(packet, length, tick);
    return true;
}

void VYNStreamIn::PushReceDataBuf(char* packet, u16 len, u32 tick) {
    const u16 seq = VYGetU16(packet);
    const u16 word = VYGetU16(packet + 2);
    const _VYRedBody rb = RedBodyOf(word);
    char* body = packet + VY_TP_PREFIX_SIZE;
    const u16 bodyLen = static_cast<u16>(len - VY_TP_PREFIX_SIZE);

    // Sequence 0 carries one frame outside the ordering: it is delivered at once, with no
    // acknowledgement and no effect on any sequence state.
    if (seq == 0) {
        // One frame outside the sequence; its head must lie inside the packet.
        if (bodyLen < VY_RTS_HEAD_SIZE) return;
        _RTSHead head;
        head.Unpack(body);
        if (head.length < VY_RTS_HEAD_SIZE || head.length > bodyLen) return;
        if (m_session) m_session->OnReachOnePacket(rb.channel, head, body, head.length);
        return;
    }

    // The last sequence is advanced to the expected one up front. Every path on which seq did not
    // advance it steps it back with SeqPrev.
    const u32 expected = SeqNext(m_nLastSeq);
    m_nLastSeq = static_cast<u16>(expected);
    SetSeqTime(seq, tick);
    const bool gap = m_nBTSeq != kSeqNone;

    if (seq == expected && !gap) {
        AckPacket(seq);
        PushValidata(seq, rb.channel, body, bodyLen, rb.aggregated);
        return;
    }
    // The packet fills the gap start: it is delivered, the held run after it follows, and the gap
    // moves to the next missing sequence or closes.
    if (seq == m_nBTSeq && m_flags[seq % kWindow].state == kMissing) {
        m_flags[seq % kWindow].state = kUnknown;
        PushValidata(seq, rb.channel, body, bodyLen, rb.aggregated);
        m_nBTSeq = PopBackSeq(SeqNext(seq));
        if (expected != seq) m_nLastSeq = static_cast<u16>(SeqPrev(m_nLastSeq));
        return;
    }

    // The counter is incremented on every packet that reaches here. While a gap is open, each
    // fifth such packet re-sends the loss report from the gap start.
    if (++m_repeatCount == kLossRepeat && gap) {
        LostPacket(m_nBTSeq);
        m_repeatCount = 0;
    }
    // Packets before the window start (duplicates or old ones) or 500 or more steps past it are
    // dropped. The advance of m_nLastSeq is undone.
    const u32 windowStart = gap ? m_nBTSeq : expected;
    if ((!gap && SeqBefore(seq, expected)) || (gap && SeqBefore(seq, m_nBTSeq)) ||
        SeqSteps(windowStart, seq) >= kWindow) {
        m_nLastSeq = static_cast<u16>(SeqPrev(m_nLastSeq));
        return;
    }

    Hold(seq, word, body, bodyLen);
    m_flags[seq % kWindow] = {kHeld, seq};
    // No gap yet: the gap opens at the expected sequence, which is flagged missing.
    if (!gap) {
        m_nBTSeq = expected;
        m_flags[expected % kWindow] = {kMissing, static_cast<u16>(expected)};
    }
    // The packet jumped ahead. For example, with last 10 and packet 14, sequences 11..13 are
    // flagged missing, reported, and last becomes 14.
    if (SeqAfter(seq, expected)) {
        SetLostFlag(expected, seq);
        LostPacket(expected);
        m_nLastSeq = seq;
    } else if (SeqBefore(seq, expected)) {
        LostPacket(m_nBTSeq);
        m_nLastSeq = static_cast<u16>(SeqPrev(m_nLastSeq));
    }
    m_repeatCount = 0;
    AckPacket(seq);
}

// Each slot is keyed by seq % 500. used is cleared first, so a failed allocation leaves the slot
// empty. The buffer is grown to at least 1024 bytes and otherwise reused.
void VYNStreamIn::Hold(u16 seq, u16 redBody, const char* body, u16 size) {
    HeldPacket& held = m_held[seq % kWindow];
    held.used = false;
    if (held.capacity < size) {
        // Room for a full packet, so that later packets of this slot fit.
        const u16 capacity = std::max<u16>(size, 1024);
        held.data.reset(new (std::nothrow) char[capacity]);
        held.capacity = held.data ? capacity : 0;
        // Without a copy the sequence counts as missing when its turn comes.
        if (!held.data) return;
    }
    if (size > 0) memcpy(held.data.get(), body, size);
    held.size = size;
    held.seq = seq;
    held.redBody = redBody;
    held.used = true;
}

// Delivers the held packets from `from` on; returns the next missing
// sequence, or kSeqNone when nothing is missing any more.
u32 VYNStreamIn::PopBackSeq(u32 from) {
    // Walks at most one window. It stops at the first missing flag, which it returns, or at an
    // unknown flag, which gives kSeqNone. A held flag whose slot is empty or was overwritten by
    // another sequence is turned into a missing one.
    u32 s = from;
    for (u32 step = 0; step < kWindow; ++step, s = SeqNext(s)) {
        if (s > kSeqLast) s = 1;
        SeqFlag& flag = m_flags[s % kWindow];
        if (flag.state == kMissing) return flag.seq;
        if (flag.state != kHeld) return kSeqNone;
        HeldPacket& held = m_held[s % kWindow];
        if (!held.used || held.seq != s) {
            flag.state = kMissing;
            return flag.seq;
        }
        held.used = false;
        flag.state = kUnknown;
        const _VYRedBody rb = RedBodyOf(held.redBody);
        PushValidata(held.seq, rb.channel, held.data.get(), held.size, rb.aggregated);
    }
    return kSeqNone;
}

void VYNStreamIn::SetLostFlag(u32 from, u32 to) {
    // Marks from up to but not including to. It does nothing when from is not before to, and it
    // marks at most 499 slots.
    if (!SeqBefore(from, to)) {
        IN_LOG(LOG_LEVEL_DEBUG, "Lost Start = %u end = %u.", from, to);
        return;
    }
    u32 s = from;
    for (u32 marked = 0; marked < kWindow - 1 && s % kWindow != to % kWindow; ++marked, s = SeqNext(s))
        m_flags[s % kWindow] = {kMissing, static_cast<u16>(s)};
}

u32 VYNStreamIn::GetSeqConLostCnt(u32 from) const {
    // Counts consecutive missing flags from `from`; 0 when the first is not missing, and also when
    // all 500 are.
    u32 s = from;
    for (u32 n = 0; n < kWindow; ++n, s = SeqNext(s))
        if (m_flags[s % kWindow].state != kMissing) return n;
    return 0;
}

// Names each missing sequence from the gap start through the last sequence as LostSEQ_0, LostSEQ_1
// and so on, up to 36 of them. The stored seq must match, so flags left from an earlier lap of the
// slot are skipped.
u16 VYNStreamIn::SetLostPacket(VYCmdPacket& message) const {
    if (m_nBTSeq == kSeqNone) return 0;
    u16 keys = 0;
    char name[24];
    u32 s = m_nBTSeq;
    for (u32 step = 0; step < kWindow && !SeqAfter(s, m_nLastSeq); ++step, s = SeqNext(s)) {
        if (keys == kMaxLostKeys) {
            IN_LOG(LOG_LEVEL_DEBUG, "Lost Many Packet![%u:%d].", m_nBTSeq, m_nLastSeq);
            break;
        }
        const SeqFlag& flag = m_flags[s % kWindow];
        if (flag.state != kMissing || flag.seq != s) continue;
        snprintf(name, sizeof name, "LostSEQ_%d", keys++);
        message.SetParam(name, static_cast<int>(s));
    }
    return keys;
}

void VYNStreamIn::LostPacket(u32 from) {
    const u32 count = GetSeqConLostCnt(from);
    if (count == 0) {
        IN_LOG(LOG_LEVEL_DEBUG, "no lost ? bt = %u,nSeq = %d, syseq = %u", m_nBTSeq, m_nLastSeq, from);
        return;
    }
    VYCmdPacket report;
    report.SetParam("ICMD", kCmdLoss);
    report.SetParam("SEQ", static_cast<int>(from));
    report.SetParam("Count", static_cast<int>(count));
    // Flag 1 marks a report that begins at the gap start.
    if (from == m_nBTSeq) report.SetParam("Flag", 1);
    NotifyStreamInMessage(report);
}

void VYNStreamIn::AckPacket(u32 seq) {
    if (m_tcp) return;
    // The counter starts at 0, so the first call sends an acknowledgement and the next four only
    // raise keep-alive. The 1st, 6th and 11th calls send.
    if (m_ackSteps++ % kAckEvery != 0) {
        RaiseStatus(VYNETS_KEEPLIVE);
        return;
    }
    VYCmdPacket ack;
    ack.SetParam("ICMD", kCmdAck);
    // While a gap is open, the acknowledgement names the gap start instead of seq and lists the
    // missing sequences.
    if (m_nBTSeq != kSeqNone) {
        seq = m_nBTSeq;
        ack.SetParam("Flag", 1);
        const u16 keys = SetLostPacket(ack);
        ack.SetParam("Count", static_cast<int>(keys));
    }
    ack.SetParam("SEQ", static_cast<int>(seq));
    ack.SetParam("TIME", GetSeqTime(seq));
    NotifyStreamInMessage(ack);
    RaiseStatus(VYNETS_KEEPLIVE);
}

// Sequence 5k+5 records its first arrival as the end of its group. Any other sequence records the
// group's first arrival as its start, under the key 5k+5: seq 7 uses slot 10.
void VYNStreamIn::SetSeqTime(u32 seq, u32 tick) {
    if (seq % 5 == 0) {
        GroupTime& group = m_times[seq % kWindow];
        if (!group.endSet) {
            group.end = tick;
            group.endSet = true;
        }
        return;
    }
    GroupTime& group = m_times[(5 * (seq / 5) + 5) % kWindow];
    if (!group.startSet) {
        group.start = tick;
        group.startSet = true;
    } else if (group.endSet && tick > group.end) {
        group.end = tick;
    }
}

// Only multiples of 5 have a time. Reading it clears the group, so each group is reported once;
// for example, start 1000 and end 1040 give 40.
i32 VYNStreamIn::GetSeqTime(u32 seq) {
    if (seq % 5 != 0) return 0;
    GroupTime& group = m_times[seq % kWindow];
    if (!group.startSet || !group.endSet) return 0;
    group.startSet = group.endSet = false;
    return static_cast<i32>(group.end - group.start);
}

void VYNStreamIn::PushValidata(u16 seq, u16 channel, char* data, u16 len, bool aggregated) {
    if (!data || len == 0) {
        IN_LOG(LOG_LEVEL_DEBUG, "PushData malloc buf Null.");
        return;
    }
    // A sequence not after the last delivered one is dropped, so each sequence is delivered at
    // most once.
    if (!SeqAfter(seq, m_nValidSeq)) return;
    m_nValidSeq = seq;
    if (!aggregated) {
        // A non-aggregated body for a channel at or past the channel count is dropped without a
        // log.
        if (channel < m_channels) m_chan[channel].Append(channel, data, len, m_session);
        return;
    }
    // An aggregated body is a run of sub-blocks, each a 2-byte red body whose length includes
    // those 2 bytes. For example, lengths 4 and 6 in 10 bytes give payloads of 2 and 4. A bad
    // sub-block raises a stream error and drops the rest, while earlier sub-blocks stay delivered.
    for (u32 off = 0; off < len;) {
        const _VYRedBody sub = len - off >= kSubHeader ? RedBodyOf(VYGetU16(data + off)) : _VYRedBody();
        if (sub.length <= kSubHeader || sub.length > len - off || sub.channel >= m_channels) {
            IN_LOG(LOG_LEVEL_ERROR, " MCUReceiver::OnPacketError \n");
            RaiseStatus(VYNETS_STREAMERR);
            return;
        }
        m_chan[sub.channel].Append(sub.channel, data + off + kSubHeader, sub.length - kSubHeader, m_session);
        off += sub.length;
    }
}

void VYNStreamIn::DoEventMessage(const char* text, u16 len) {
    if (!text || len == 0) return;
    DoEventMessage(VYCmdPacket(std::string(text, strnlen(text, len))));
}

// Only the last-sequence query is handled. If both ends agree on the last sequence and no gap is
// open, a plain acknowledgement with Flag 1 is sent.
void VYNStreamIn::DoEventMessage(const VYCmdPacket& message) {
    const u16 cmd = message.GetParam("ICMD");
    if (cmd != kCmdQuery) {
        IN_LOG(LOG_LEVEL_ERROR, "In stream error..<%d>", cmd);
        return;
    }
    const u16 last = message.GetParam("SEQ");
    const u16 guard = message.GetParam("GUARDSEQ");
    const u16 current = m_nLastSeq;
    VYCmdPacket answer;
    answer.SetParam("ICMD", kCmdAck);
    if (current == last && m_nBTSeq == kSeqNone) {
        answer.SetParam("SEQ", static_cast<int>(last));
        answer.SetParam("TIME", GetSeqTime(last));
        answer.SetParam("Flag", 1);
        NotifyStreamInMessage(answer);
        return;
    }
    // GUARDSEQ after the gap start means the sender has moved past sequences still missing here,
    // so only a warning status is raised.
    if (guard != 0 && m_nBTSeq != kSeqNone && SeqAfter(guard, m_nBTSeq)) {
        // The sender has given up packets that are still missing here.
        IN_LOG(LOG_LEVEL_ERROR, "SO WARING.[%d:%u]", guard, m_nBTSeq);
        RaiseStatus(VYNETS_WARN);
        return;
    }
    if (SeqAfter(current, last)) {
        IN_LOG(LOG_LEVEL_DEBUG, "no Lost rec seq [%d:%d]", current, last);
        return;
    }
    // For example, current 20 and last 23 open or extend the gap at 21 and flag 21..23 missing;
    // the exclusive end is SeqNext(last).
    if (current != last) {
        // The tail up to the sender's last packet never arrived.
        const u32 first = SeqNext(current);
        if (m_nBTSeq == kSeqNone) m_nBTSeq = first;
        m_nLastSeq = last;
        SetLostFlag(first, SeqNext(last));
    }
    answer.SetParam("SEQ", static_cast<int>(m_nBTSeq));
    answer.SetParam("TIME", GetSeqTime(m_nBTSeq));
    const u16 keys = SetLostPacket(answer);
    answer.SetParam("Count", static_cast<int>(keys));
    answer.SetParam("Flag", 1);
    NotifyStreamInMessage(answer);
}

// Nothing is sent over TCP or without a session. The packet is built into the reused m_control,
// and a zero length, meaning the text did not fit, sends nothing.
void VYNStreamIn::NotifyStreamInMessage(const VYCmdPacket& message) {
    if (m_tcp || !m_session) return;
    const size_t n = BuildControlPacket(message.PacketToCompactString(), m_ownId, m_peerVersion, m_control);
    if (n > 0) m_session->OnTranslateData(m_control.data(), static_cast<u16>(n));
}

void VYNStreamIn::RaiseStatus(u16 status) {
    if (m_session) m_session->OnInStatusUpdate(status);
}
