/*
 * Drives the sending end of the stream. PushDataBuf fills the per-channel rings. Each
 * CheckNStreamOut step runs under m_lock and does one of these: resends what loss reports flagged,
 * builds packets from the rings while the window of 200 past the guard sequence is open, queries
 * the receiver while acknowledgements lag, goes idle once all is acknowledged, or stops the stream
 * after the stall limit. Packets leave through the session's OnTranslateData and, except over TCP,
 * are copied into slot m_nSeq % 500 for SendLostPacket. DoEventMessage feeds acknowledgements and
 * loss reports back under the same lock. Run must come before data can be queued or packets built.
 */
#include "VYNStream/VYNStreamOut.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "VYNStream/StreamWire.h"

using namespace vy_stream;

namespace {

// Values of the ICMD field: acknowledgements arrive with 1 and loss reports with 2, and 29 marks
// the query this end sends.
const u16 kCmdAck = 1;
const u16 kCmdLoss = 2;
const u16 kCmdQuery = 29;
// Every channel's slice budget; the first entry is also the packet budget.
const u32 aryNetCap[kChannels] = {900, 900, 900, 900};

#define OUT_LOG(level, ...) LOG_Print(level, __FILE__, __func__, __LINE__, __VA_ARGS__)

}  // namespace

// Channels above kChannels are clipped to it. m_rounds starts at 1, so the very first step can
// build one round before any millisecond has been earned.
VYNStreamOut::VYNStreamOut(VYNStreamOutMsg* session, u16 channels, u32 ownId, u32 /*peerId*/)
    : m_session(session),
      m_channels(channels > kChannels ? static_cast<u16>(kChannels) : channels),
      m_nSeq(0),
      m_nACKSeq(0),
      m_nGuardSeq(0),
      m_nBTSeq(kSeqNone),
      m_bSendLost(false),
      m_nStallTime(0),
      m_nLastTick(0),
      m_rounds(1),
      m_roundsTick(0),
      m_roundsStarted(false),
      m_idle(true),  // as a first step every millisecond would find it
      m_running(false),
      m_tcp(false),
      m_peerVersion(0),
      m_ownId(ownId),
      m_pause(VYSleep) {}

// Only marks the stream stopped; the rings, slots and buffers go with their unique_ptr members.
VYNStreamOut::~VYNStreamOut() { m_running.store(false); }

// Allocates one ring per channel and the packet buffer of kPacketBuffer bytes; the size argument
// is not used. Until this runs, PushDataBuf refuses data and CheckNStreamOut fails for lack of
// m_packet.
bool VYNStreamOut::Run(u16 /*size*/) {
    m_running.store(true);
    for (u16 c = 0; c < m_channels; ++c) m_rings[c].reset(new NStreamBuf());
    m_packet.reset(new char[kPacketBuffer]);
    return true;
}

// A channel past the last goes to the last one: channel 6 with 4 channels lands in ring 3. This
// also fails once the stream broke, because breaking clears m_running.
bool VYNStreamOut::PushDataBuf(u16 channel, const _RTSHead& head, const char* data, int len) {
    if (!IsRunning() || m_channels == 0 || len < 0) return false;
    if (channel >= m_channels) channel = static_cast<u16>(m_channels - 1);
    NStreamBuf* ring = m_rings[channel].get();
    if (!ring) return false;
    return ring->PushDataBuf(head, data, static_cast<u32>(len));
}

u16 VYNStreamOut::GetSeq() {
    VYAutoLock guard(&m_lock);
    return m_nSeq;
}

u16 VYNStreamOut::GetAckSeq() {
    VYAutoLock guard(&m_lock);
    return m_nACKSeq;
}

u32 VYNStreamOut::GetGuardSeq() {
    VYAutoLock guard(&m_lock);
    return m_nGuardSeq;
}

// Reads the rings without taking m_lock.
bool VYNStreamOut::HasQueuedBytes() const {
    for (u16 c = 0; c < m_channels; ++c)
        if (m_rings[c] && !m_rings[c]->IsEmpty()) return true;
    return false;
}

bool VYNStreamOut::HasWork() {
    if (HasQueuedBytes()) return true;
    VYAutoLock guard(&m_lock);
    return m_nACKSeq != m_nSeq || m_nBTSeq != kSeqNone || m_bSendLost;
}

// True when everything sent is acknowledged, the window is open, no resend is pending and a
// running stream has nothing queued. A stopped stream counts as idle even with bytes left in its
// rings.
bool VYNStreamOut::IsIdle() const {
    return !m_bSendLost && WindowOpen() && !(IsRunning() && HasQueuedBytes()) && m_nACKSeq == m_nSeq &&
           m_nBTSeq == kSeqNone;
}

u32 VYNStreamOut::NextStepIn(u32 now) {
    VYAutoLock guard(&m_lock);
    if (!m_packet) return kNoStepDue;
    // Idle: one step notes it. Out of it without a step: one step now, so
    // the idle time counts as it would with a step every millisecond.
    if (IsIdle()) return m_idle ? kNoStepDue : 0;
    if (m_idle || m_bSendLost) return 0;
    const bool open = WindowOpen();
    if (open && IsRunning() && HasQueuedBytes()) return 0;
    // With a full window the stream breaks only past the limit.
    if (open ? m_nStallTime >= kStallLimitMs : m_nStallTime > kStallLimitMs) return 0;
    // Example: last tick 1000 and now 1200 give elapsed 200, so the next step is due in 301 ms, at
    // 1501. There elapsed 501 exceeds the 500 ms interval and a query goes out.
    const u32 elapsed = now - m_nLastTick;
    return elapsed > kQueryIntervalMs ? 0 : kQueryIntervalMs + 1 - elapsed;
}

bool VYNStreamOut::WindowOpen() const { return SeqSteps(m_nGuardSeq, m_nSeq) < kWindow; }

bool VYNStreamOut::CheckNStreamOut() { return CheckNStreamOut(static_cast<u32>(VYMSGetTick())); }

bool VYNStreamOut::CheckNStreamOut(u32 now) {
    if (!m_packet) {
        OUT_LOG(LOG_LEVEL_ERROR, "NStream Out thread Fail.");
        return false;
    }
    // The lock is taken by hand rather than with a guard so it can be released before RaiseStatus
    // calls into the session.
    m_lock.Lock();
    if (m_roundsStarted) {
        // Rounds are earned by the milliseconds since the previous step and capped at
        // kMaxRoundsPerStep: a step 3 ms after one that used up its rounds gets 3. The first step
        // earns nothing and uses the initial round.
        const u32 earned = std::min<u32>(now - m_roundsTick, kMaxRoundsPerStep);
        m_rounds = std::min<u32>(m_rounds + earned, kMaxRoundsPerStep);
    }
    m_roundsStarted = true;
    m_roundsTick = now;
    if (m_idle) {
        // The steps of the idle time, the last one a millisecond ago.
        if (now != m_nLastTick) m_nLastTick = now - 1;
        m_nStallTime = 0;
        m_idle = false;
    }
    const u32 elapsed = now - m_nLastTick;
    // A pending resend pass takes the whole step: nothing new is built and the stall clock
    // restarts.
    if (m_bSendLost) {
        SendLostPacket();
        m_nStallTime = 0;
        m_nLastTick = now;
        m_lock.Unlock();
        return false;
    }
    bool result = false;
    bool broken = false;
    // With the window closed, only queries go out, at most one per 500 ms, and each adds the time
    // since the previous one to the stall.
    if (!WindowOpen()) {
        if (m_nStallTime > kStallLimitMs) {
            OUT_LOG(LOG_LEVEL_ERROR, "***** clear DistanceSize ack = %d,seq = %d", m_nACKSeq, m_nSeq);
            broken = true;
        } else if (elapsed > kQueryIntervalMs) {
            ReQuestLastSeq();
            m_nStallTime += elapsed;
            m_nLastTick = now;
        }
    } else if (IsRunning() && HasQueuedBytes()) {
        // Over TCP the transport's loop paces the steps: one round each.
        if (m_tcp) {
            BuildPackets();
        } else if (m_rounds == 0) {  // a second step within the same millisecond
            m_lock.Unlock();
            return false;
        } else {
            // Builds one round per earned round: with m_rounds 3 the loop runs three times, unless
            // the window closes or the rings empty first, which leaves the rest for the next step.
            do {
                BuildPackets();
            } while (--m_rounds > 0 && WindowOpen() && HasQueuedBytes());
        }
        m_nStallTime = 0;
        m_nLastTick = now;
    } else if (m_nACKSeq == m_nSeq && m_nBTSeq == kSeqNone) {
        m_nStallTime = 0;
        m_nLastTick = now;
        m_idle = true;
        result = true;
    } else if (m_nStallTime >= kStallLimitMs) {
        broken = true;
    } else {
        // The stall grows only when a query goes out, by the whole time since the previous one.
        if (elapsed > kQueryIntervalMs) {
            ReQuestLastSeq();
            m_nStallTime += elapsed;
            m_nLastTick = now;
        }
        result = true;
    }
    // A broken stream stops: IsRunning turns false, so PushDataBuf refuses data and no later step
    // builds.
    if (broken) {
        m_running.store(false);
        m_nLastTick = now;
        m_nStallTime = 0;
    }
    m_lock.Unlock();
    // Reported after unlocking, so the session's handler runs without m_lock held.
    if (broken) RaiseStatus(VYNETS_WARN);
    return result;
}

// Each start channel gets at most one packet. Slices of the following
// channels join it while the allowance, which falls by the packet's whole
// length after every slice, lasts.
void VYNStreamOut::BuildPackets() {
    // The first VY_TP_PREFIX_SIZE bytes are left for the packet's header words, written below;
    // each slice goes after its own kSubHeader-byte sub-header.
    const u32 budget = aryNetCap[0];
    char* buffer = m_packet.get();
    for (u16 start = 0; start < m_channels; ++start) {
        u32 sliceBudget = std::min(aryNetCap[start], budget);
        i32 allowance = static_cast<i32>(budget);
        u32 pos = VY_TP_PREFIX_SIZE;
        u32 slices = 0;
        u16 lastChannel = 0;
        // Up to two visits per channel, beginning at `start`, while the packet stays under the
        // budget.
        for (u32 visit = 0; visit < 2u * m_channels && pos < budget; ++visit) {
            const u16 channel = static_cast<u16>((start + visit) % m_channels);
            if (sliceBudget == 0) continue;
            const u32 n = m_rings[channel]->CutDataBuf(buffer + pos + kSubHeader, sliceBudget);
            if (n == 0) continue;
            VYPutU16(buffer + pos, RedBodyWord(true, channel, n + kSubHeader));
            pos += n + kSubHeader;
            ++slices;
            lastChannel = channel;
            // Example: a packet of 400 bytes so far leaves an allowance of 500. If the next slice
            // brings pos to 700, the allowance drops to -200, and later visits cut nothing.
            allowance -= static_cast<i32>(pos);
            sliceBudget = allowance > 0 ? static_cast<u32>(allowance) : 0;
        }
        if (slices == 0) continue;
        // A sequence is spent only on a packet that carries at least one slice.
        m_nSeq = static_cast<u16>(SeqNext(m_nSeq));
        if (slices > 1) {
            // With several slices, the sequence takes the first word and a body word covering the
            // whole packet takes the second, so the packet starts at the buffer's start.
            VYPutU16(buffer, m_nSeq);
            VYPutU16(buffer + 2, RedBodyWord(true, lastChannel, pos));
            FinishPacket(buffer, static_cast<u16>(pos));
        } else {
            // One slice: its sub-header gives way to the packet's own word.
            VYPutU16(buffer + 2, m_nSeq);
            VYPutU16(buffer + 4, RedBodyWord(false, lastChannel, pos - 2));
            FinishPacket(buffer + 2, static_cast<u16>(pos - 2));
        }
    }
}

// Over TCP each packet counts as acknowledged as soon as it is handed over, so nothing is kept for
// resending and the window stays open.
void VYNStreamOut::FinishPacket(char* packet, u16 length) {
    if (m_session) m_session->OnTranslateData(packet, length);
    if (m_tcp) {
        m_nACKSeq = m_nSeq;
        m_nGuardSeq = m_nSeq;
    } else {
        BackRTSData(packet, length);
    }
}

void VYNStreamOut::BackRTSData(const char* packet, u16 length) {
    // The slot is the sequence modulo 500: sequence 1003 reuses slot 3 and overwrites the packet
    // sent 500 sequences earlier.
    BackSlot& slot = m_back[m_nSeq % kBackSlots];
    // The flags are cleared first, so a failed allocation leaves the slot not held, and
    // SendLostPacket stops when it reaches that slot.
    slot.held = false;
    slot.lost = false;
    if (slot.capacity < length) {
        // Sized once for the largest packet the builder writes.
        const u16 capacity = std::max<u16>(length, static_cast<u16>(kPacketBudget + VY_TP_PREFIX_SIZE));
        slot.data.reset(new (std::nothrow) char[capacity]);
        slot.capacity = slot.data ? capacity : 0;
        if (!slot.data) {
            OUT_LOG(LOG_LEVEL_ERROR, "Back RTS mall fail.");
            return;
        }
    }
    memcpy(slot.data.get(), packet, length);
    slot.length = length;
    slot.seq = m_nSeq;
    slot.held = true;
}

// Resends every slot marked lost, in sequence order, from the earliest flagged sequence up to
// m_nSeq and across at most 500 sequences, pausing kResendPauseMs before each packet.
void VYNStreamOut::SendLostPacket() {
    if (m_nBTSeq == kSeqNone) {
        m_bSendLost = false;
        return;
    }
    u32 s = m_nBTSeq;
    for (u32 step = 0; step < kBackSlots && !SeqAfter(s, m_nSeq); ++step, s = SeqNext(s)) {
        BackSlot& slot = m_back[s % kBackSlots];
        if (!slot.lost) continue;
        slot.lost = false;
        // The slot does not hold that sequence, because it was overwritten by a later one or never
        // stored: the pass reports a warning and stops there.
        if (!slot.held || slot.seq != s) {
            OUT_LOG(LOG_LEVEL_ERROR, "SO -- Warning....<%u:%d>.", s, slot.seq);
            RaiseStatus(VYNETS_WARN);
            break;
        }
        // The pause runs with m_lock held, so other locked calls on this stream wait through it.
        if (m_pause) m_pause(kResendPauseMs);
        if (m_session) m_session->OnTranslateData(slot.data.get(), slot.length);
    }
    m_nBTSeq = kSeqNone;
    m_bSendLost = false;
}

void VYNStreamOut::SetLostPacketFlg(u32 seq) {
    // m_nBTSeq keeps the earliest flagged sequence, where the next resend pass starts.
    if (m_nBTSeq == kSeqNone || SeqBefore(seq, m_nBTSeq)) m_nBTSeq = seq;
    m_back[seq % kBackSlots].lost = true;
}

// strnlen stops at len, so at most len bytes are read even when the text has no terminator within
// them.
void VYNStreamOut::DoEventMessage(const char* text, u16 len) {
    if (!text || len == 0) {
        OUT_LOG(LOG_LEVEL_ERROR, "DoWithMessage ----pDATA = null\n");
        return;
    }
    DoEventMessage(VYCmdPacket(std::string(text, strnlen(text, len))));
}

void VYNStreamOut::DoEventMessage(const VYCmdPacket& message) {
    VYAutoLock guard(&m_lock);
    // Runs under m_lock, so control messages and steps never interleave.
    const u16 cmd = message.GetParam("ICMD");
    if (cmd == kCmdAck)
        DoACK(message);
    else if (cmd == kCmdLoss)
        ReSendLostPacket(message);
    else
        OUT_LOG(LOG_LEVEL_ERROR, "Out stream error<%d>", cmd);
}

void VYNStreamOut::DoACK(const VYCmdPacket& message) {
    const u16 seq = message.GetParam("SEQ");
    // An acknowledgement lists at most 36 missing sequences.
    const u16 count = std::min<u16>(message.GetParam("Count"), kMaxLostKeys);
    const u16 flag = message.GetParam("Flag");
    // An acknowledgement past the last sequence sent is ignored.
    if (SeqAfter(seq, m_nSeq)) return;
    // Sequences are 16-bit, so a distance above 20000 is read as a wrap. Acknowledged 65530 and
    // seq 5 are 65525 apart, so the lower value is still taken.
    const u32 distance = m_nACKSeq > seq ? m_nACKSeq - seq : seq - m_nACKSeq;
    if (count == 0 && (m_nACKSeq < seq || distance > 20000)) {
        m_nACKSeq = seq;
        m_nGuardSeq = seq;
        return;
    }
    // Flag 1 moves only the guard, which opens the window without marking packets acknowledged.
    if (flag == 1) m_nGuardSeq = seq;
    if (count == 0) return;
    char key[24];
    for (u16 i = 0; i < count; ++i) {
        snprintf(key, sizeof key, "LostSEQ_%d", i);
        const u16 lost = message.GetParam(key);
        if (lost == 0) {
            OUT_LOG(LOG_LEVEL_ERROR, "ERROR lost seq 0\n");
            continue;
        }
        SetLostPacketFlg(lost);
    }
    // Set even when every listed sequence was 0, so the next step runs a resend pass in any case.
    m_bSendLost = true;
}

void VYNStreamOut::ReSendLostPacket(const VYCmdPacket& message) {
    // A loss report names a run: SEQ is its first sequence and Count its length, so SEQ 10 with
    // Count 3 flags 10, 11 and 12.
    u32 seq = static_cast<u16>(message.GetParam("SEQ"));
    // More than the resend ring holds cannot be resent anyway.
    const u16 count = std::min<u16>(message.GetParam("Count"), kBackSlots);
    // A guard of 0 is never taken from this report.
    if (static_cast<u16>(message.GetParam("Flag")) == 1 && seq != 0) m_nGuardSeq = seq;
    for (u16 i = 0; i < count; ++i, seq = SeqNext(seq)) SetLostPacketFlg(seq);
    m_bSendLost = true;
}

// Sends the last sequence sent and the guard; m_control is reused as the output buffer, and
// nothing is sent when building yields 0 bytes.
void VYNStreamOut::ReQuestLastSeq() {
    if (!m_session) return;
    VYCmdPacket query;
    query.SetParam("ICMD", static_cast<int>(kCmdQuery));
    query.SetParam("SEQ", static_cast<int>(m_nSeq));
    query.SetParam("GUARDSEQ", m_nGuardSeq);
    const size_t n = BuildControlPacket(query.PacketToCompactString(), m_ownId, m_peerVersion, m_control);
    if (n > 0) m_session->OnTranslateData(m_control.data(), static_cast<u16>(n));
}

void VYNStreamOut::RaiseStatus(u16 status) {
    if (m_session) m_session->OnOutStatusUpdate(status);
}
