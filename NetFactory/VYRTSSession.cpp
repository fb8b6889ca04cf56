/*
 * Carries one peer's sequenced stream. A send that may block goes straight into the sender
 * (VYNStreamOut) through PushData. Any other send is queued in the session's own buffer pool, and
 * CheckSession later moves it into the sender, one packet per call under m_drain. m_keyFrameLost
 * records a lost key or dependent frame, and dependent frames are then dropped until the next key
 * frame. Incoming bytes and control texts feed the receiver (VYNStreamIn) under m_inLock and
 * refresh the atomics that InboundSettled reads. Run must come first: until then m_channels is 0
 * and PushData returns 0 without sending.
 */
#include "NetFactory/VYRTSSession.h"

#include <string.h>

#include <vector>

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "VYNStream/StreamControl.h"
#include "VYNStream/StreamWire.h"
#include "netfactory/VYTransportPacket.h"

namespace {

#define RTS_LOG(level, ...) LOG_Print(level, __FILE__, __func__, __LINE__, __VA_ARGS__)

// Media levels of a head: 0 must not be lost, 1 may be lost, 2 key frame,
// 3 frame that depends on the last key frame.
enum { kLevelKeep = 0, kLevelMayLose = 1, kLevelKey = 2, kLevelDependent = 3 };

class SystemClock : public VYSessionClock {
public:
    u32 NowMs() override { return static_cast<u32>(VYMSGetTick()); }
    void SleepMs(int ms) override { VYSleep(ms); }
};

// A command payload travels scrambled from its third byte on (after its
// sub-code) for a peer of version 2 or more. The caller's bytes stay as
// they are: the copy is scrambled.
const char* ScrambledCopy(const _RTSHead& head, const char* data, u16 length, u16 peerVersion,
                          std::vector<char>& copy) {
    // Only a command to a peer of version 2 or more, with at least its sub-code plus one byte, is
    // copied and scrambled. Anything else returns the caller's pointer and leaves copy empty. For
    // length 10, bytes 2 to 9 (8 bytes) are encoded.
    if (head.type != VYTP_OCMD || peerVersion < 2 || length < 3) return data;
    copy.assign(data, data + length);
    EncodeBuf(copy.data() + 2, length - 2, VYGetLinkKey(), peerVersion);
    return copy.data();
}

}  // namespace

// Never destroyed: session threads still read it while a program that ends
// by exit() runs its exit handlers.
VYSessionClock* VYSessionClock::System() {
    // The function-local static is initialised once, even when several threads call System() at
    // the same time.
    static SystemClock* clock = new SystemClock;
    return clock;
}

// A null ip leaves m_ip empty. The session is not running and has no channels until Run.
VYRTSSession::VYRTSSession(VYNetInter* transport, u32 dstId, u32 ownId, const char* ip, u16 port, bool lan)
    : m_ip(ip ? ip : ""),
      m_port(port),
      m_ownId(ownId),
      m_dstId(dstId),
      m_channels(0),
      m_transport(transport),
      m_lan(lan),
      m_keyFrameLost(false),
      m_running(false),
      m_peerVersion(0),
      m_clock(VYSessionClock::System()),
      m_alivePass(0) {}

VYRTSSession::~VYRTSSession() {
    RTS_LOG(LOG_LEVEL_DEBUG, "Destroy VYRTSSession S.<%u:%u>", GetDstID(), m_ownId);
    // The stop comes first, so PushData loops and the stream ends' callbacks, which all check
    // IsRunning, return early while the pool is cleared and the ends are destroyed.
    m_running.store(false);
    ClearRTSPool();
    m_in.reset();
    m_out.reset();
    RTS_LOG(LOG_LEVEL_DEBUG, "Destroy VYRTSSession E.<%u:%u>", GetDstID(), m_ownId);
}

// Each end is built only once, so a second Run reuses them. Each gets four channels and the peer
// version known at this moment, so SetDstProtoVer must come before Run. The sender's pause lambda
// captures the clock pointer by value, so a later SetClock does not reach it.
bool VYRTSSession::Run(u16 /*unused*/, u16 startArg, bool tcp) {
    if (!m_in) {
        m_in.reset(new VYNStreamIn(this, 4, m_ownId, GetDstID()));
        m_in->SetDstPotoVer(m_peerVersion);
        if (tcp) m_in->EnableTransTCP();
        m_in->Run(startArg);
    }
    if (!m_out) {
        m_out.reset(new VYNStreamOut(this, 4, m_ownId, GetDstID()));
        m_out->SetDstPotoVer(m_peerVersion);
        VYSessionClock* clock = m_clock;
        m_out->SetPauseFunction([clock](int ms) { clock->SleepMs(ms); });
        if (tcp) m_out->EnableTransTCP();
        m_out->Run(startArg);
    }
    m_channels = 4;
    // Running is set only after both ends exist.
    m_running.store(true);
    return true;
}

// Offers one packet to the sender and retries every kRetryPauseMs while the sender refuses it.
// With wait false, the first refusal sleeps 10 ms and returns -1. With wait true, refusals add up
// until waited passes 4000 (after 401 pauses). At that point a key or dependent frame is given up
// and marks the key frame lost, and level 1 is dropped. Level 0 resets waited and keeps trying for
// as long as the session runs.
int VYRTSSession::PushData(u16 channel, const _RTSHead& head, const char* data, u16 length, bool wait) {
    if (m_channels == 0) return 0;  // never started
    // A channel past the last one is clamped to it: with four channels, channel 7 goes out on
    // channel 3.
    if (channel >= m_channels) channel = static_cast<u16>(m_channels - 1);
    RTS_LOG(LOG_LEVEL_DEBUG, "PushData Boat = %d.", head.level);
    u32 waited = 0;
    for (;;) {
        // Checked on every pass, so a stop from another thread ends a waiting sender with 0.
        if (!IsRunning()) return 0;
        // Outside a LAN, anything but a command is sent only for a pipe added by AddPipe. Pipe id
        // 0 always passes.
        if (!m_lan && head.type != VYTP_OCMD && !IsUsePipe(head.id)) {
            RTS_LOG(LOG_LEVEL_WARNING, "pipe = %u no use !", head.id);
            return 0;
        }
        // While the flag is set, dependent frames are dropped and the next key frame clears it.
        // Levels 0 and 1 pass unaffected.
        if (m_keyFrameLost.load()) {
            if (head.level == kLevelKey) {
                m_keyFrameLost.store(false);
            } else if (head.level == kLevelDependent) {
                RTS_LOG(LOG_LEVEL_ERROR, "MCU Lost P fream.");
                return 0;
            }
        }
        // false tells the checkers that the bytes now sit in the sender, not in the session's
        // queue.
        if (m_out->PushDataBuf(channel, head, data, length)) {
            if (m_workSignal) m_workSignal(false);
            return 0;
        }
        if (waited > kGiveUpMs) {
            waited = 0;
            if (head.level == kLevelKey || head.level == kLevelDependent) {
                RTS_LOG(LOG_LEVEL_ERROR, "MCU Lost P fream or I freme.");
                m_keyFrameLost.store(true);
                return 0;
            }
            if (head.level == kLevelMayLose) {
                RTS_LOG(LOG_LEVEL_INFO, "YLost packet ------------------>\n");
                return 0;
            }
            if (wait) {
                waited += kRetryPauseMs;
                m_clock->SleepMs(kRetryPauseMs);
                continue;
            }
        }
        waited += kRetryPauseMs;
        m_clock->SleepMs(kRetryPauseMs);
        if (!wait) return -1;
    }
}

// Used only when the session is not running: the head and payload are packed into one packet and
// given to the transport for the peer's address without passing through the sender.
int VYRTSSession::SendDirect(const _RTSHead& head, const char* data, u16 length) {
    std::vector<char> packet;
    if (!VYEncodeHeadPacket(head, data, length, packet)) {
        RTS_LOG(LOG_LEVEL_INFO, "error 389282\n");
        return -1;
    }
    m_transport->TranslateData(m_ip.c_str(), m_port, packet.data(), static_cast<u16>(packet.size()));
    return 0;
}

int VYRTSSession::SendNetData(u32 /*channel*/, const char* /*data*/, u16 /*length*/, bool /*wait*/) { return -1; }

// The steps run in order: scramble a command payload into a copy, send directly when stopped, then
// either push blocking (wait) or queue. The queue path sheds load by its depth. At 101 queued or
// more, key and dependent frames are dropped and the key frame is marked lost. At 2000 or more,
// level 0 gets -1 and levels 1 to 3 are dropped with 0.
int VYRTSSession::SendNetData(u32 channel, _RTSHead& head, const char* data, u16 length, bool wait) {
    if (!data) {
        RTS_LOG(LOG_LEVEL_WARNING, " Push End. pipe = %u !!!! a\n", head.id);
        return -1;
    }
    std::vector<char> scrambled;
    const char* payload = ScrambledCopy(head, data, length, m_peerVersion, scrambled);
    if (!IsRunning()) {
        // Media is dropped once the stream has stopped; every other type still goes out directly.
        if (head.type == VYTP_RTP) {
            RTS_LOG(LOG_LEVEL_INFO, "Disconnect !");
            return -1;
        }
        return SendDirect(head, payload, length);
    }
    if (!m_out) {
        RTS_LOG(LOG_LEVEL_ERROR, "Stream Out error!!!.");
        return -1;
    }
    // Channels above 0xFFFF are capped; PushData then clamps them to the last channel.
    const u16 ch = static_cast<u16>(channel > 0xFFFF ? 0xFFFF : channel);
    if (wait) {
        // PushData's result is not passed on: the caller gets 0 here even for a dropped packet.
        PushData(ch, head, payload, length, true);
        return 0;
    }
    const int queued = GetPoolSize();
    if (queued >= static_cast<int>(kMediaQueueLimit) && head.level >= kLevelKey) {
        RTS_LOG(LOG_LEVEL_INFO, "MCU Lost P fream or I freme.");
        m_keyFrameLost.store(true);
        return 0;
    }
    if (m_keyFrameLost.load()) {
        if (head.level == kLevelKey) {
            m_keyFrameLost.store(false);
        } else if (head.level == kLevelDependent) {
            RTS_LOG(LOG_LEVEL_INFO, "MCU Lost P fream.");
            return 0;
        }
    }
    if (queued >= static_cast<int>(kQueueLimit)) {
        RTS_LOG(LOG_LEVEL_INFO, "YLost packet ------------------>\n");
        return head.level == kLevelKeep ? -1 : 0;
    }
    // Queued with block false, so CheckSession's PushData tries once and gives -1 on refusal.
    VYRTSBuffer* buffer = new VYRTSBuffer(ch, head, payload, length, false);
    buffer->GetRTSHead() = head;  // also for a frame without payload
    PushRTSBuffer(buffer);
    // Moves at most one queued packet now; the work signal wakes the checkers for the rest.
    CheckSession();
    if (m_workSignal) m_workSignal(true);
    return 0;
}

void VYRTSSession::CheckSession() {
    if (!IsRunning() || !m_out || GetRTSPoolSize() == 0) return;
    // With try_to_lock a second thread leaves at once instead of waiting, so packets are never
    // taken out by two threads and sent out of order.
    std::unique_lock<std::mutex> drain(m_drain, std::try_to_lock);
    if (!drain.owns_lock()) return;  // the other thread moves them
    VYRTSBuffer* buffer = PopRTSBuffer();
    if (!buffer) return;
    // Only a 0 result frees the buffer; this covers both a packet the sender took and one that was
    // dropped. On -1 the packet goes back to the front, so with A then B queued and A refused, the
    // next call tries A again before B.
    if (PushData(buffer->GetRTSLevel(), buffer->GetRTSHead(), buffer->GetRTSBuffer(), buffer->GetRTSBufferSize(),
                 buffer->IsBlock()) == 0)
        delete buffer;
    else
        PushRTSBufferAtFront(buffer);
}

bool VYRTSSession::HasQueuedSends() { return IsRunning() && m_out && GetRTSPoolSize() != 0; }

bool VYRTSSession::HasUnsentData() {
    if (!IsRunning() || !m_out || !m_out->IsRunning()) return false;
    // Counts both the session's own queue and the sender's backlog of unsent or unacknowledged
    // data.
    return GetRTSPoolSize() != 0 || m_out->HasWork();
}

void VYRTSSession::CheckSessionEx() { StepSender(); }

u32 VYRTSSession::StepSender() {
    if (!IsRunning() || !m_out) return VYNStreamOut::kNoStepDue;
    m_out->CheckNStreamOut(m_clock->NowMs());
    // A resend pass takes time, and a stall stops the session: ask anew.
    return SenderStepIn();
}

u32 VYRTSSession::SenderStepIn() {
    if (!IsRunning() || !m_out) return VYNStreamOut::kNoStepDue;
    return m_out->NextStepIn(m_clock->NowMs());
}

int VYRTSSession::ReceNetData(char* data, u16 length) {
    if (!IsRunning() || !m_in) {
        RTS_LOG(LOG_LEVEL_DEBUG, "R End RTS.");
        return -1;
    }
    VYAutoLock turn(&m_inLock);
    // The same instant goes to the receiver and to NoteArrival, so the quiet period starts when
    // the receiver saw the data.
    const u32 now = m_clock->NowMs();
    m_in->SetDataBuf(data, length, now);
    NoteArrival(now);
    return 0;
}

void VYRTSSession::NoteArrival(u32 now) {
    m_gapOpen.store(m_in && m_in->GetGapStart() != vy_stream::kSeqNone, std::memory_order_relaxed);
    m_lastHeard.store(now, std::memory_order_relaxed);
    // m_heard is stored last and with release, so a reader that loads it true with acquire also
    // sees the gap flag and the time stored before it.
    m_heard.store(true, std::memory_order_release);
}

int VYRTSSession::InboundSettled(u32 quietMs) {
    // A stream stops when its resends fail: a gap open then stays open.
    const bool gap = m_gapOpen.load(std::memory_order_relaxed);
    // When stopped: -1 with a gap open, otherwise 1. When running with nothing heard yet: 1.
    if (!IsRunning()) return gap ? -1 : 1;
    if (gap) return 0;
    if (!m_heard.load(std::memory_order_acquire)) return 1;
    // Unsigned subtraction stays right across a tick wrap. With quietMs 500 and last heard at
    // 10000, now 10400 gives 0 and now 10500 gives 1.
    return m_clock->NowMs() - m_lastHeard.load(std::memory_order_relaxed) >= quietMs ? 1 : 0;
}

void VYRTSSession::DoEventMessage(char* text, u16 length) {
    // Empty text, text over kMaxControlText or a stopped session is refused. A valid text reaches
    // both stream ends under m_inLock and counts as an arrival.
    if (!text || length == 0 || length > kMaxControlText || !IsRunning()) {
        RTS_LOG(LOG_LEVEL_ERROR, "Data ERROR ! len = %d", length);
        return;
    }
    VYAutoLock turn(&m_inLock);
    vy_stream::DispatchStreamControl(text, length, m_peerVersion, m_out.get(), m_in.get());
    NoteArrival(m_clock->NowMs());
}

void VYRTSSession::OnTranslateData(char* data, u16 length) {
    if (!IsRunning()) {
        RTS_LOG(LOG_LEVEL_DEBUG, "T End RTS.");
        return;
    }
    m_transport->TranslateData(m_ip.c_str(), m_port, data, length);
}

void VYRTSSession::OnReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length) {
    if (!IsRunning()) {
        RTS_LOG(LOG_LEVEL_DEBUG, "O End RTS.");
        return;
    }
    if (head.type == VYTP_EVENT) {
        // An event packet carries a control text: the head is cut off and the rest is handled as
        // DoEventMessage handles it.
        DoEventMessage(data + VY_RTS_HEAD_SIZE, static_cast<u16>(length - VY_RTS_HEAD_SIZE));
        return;
    }
    // A command's payload after its two-byte sub-code.
    const u16 commandBody = VY_RTS_HEAD_SIZE + 2;
    // Unscrambles in place from the byte after the sub-code, the same offset within the payload
    // where ScrambledCopy starts.
    if (head.type == VYTP_OCMD && length > commandBody)
        DecodeBuf(data + commandBody, length - commandBody, VYGetLinkKey(), m_peerVersion);
    // On a LAN the tag is the low 16 bits of the peer id instead of the channel: peer 0x00012345
    // gives tag 0x2345.
    const u16 tag = m_lan ? static_cast<u16>(GetDstID() & 0xFFFF) : channel;
    m_transport->ReachOnePacket(tag, head, data, length, m_ip.c_str(), m_port);
}

void VYRTSSession::OnInStatusUpdate(u16 status) {
    if (!IsRunning() || !m_in || !m_out) {
        RTS_LOG(LOG_LEVEL_DEBUG, "S End RTS.");
        return;
    }
    if (status == VYNETS_DISCONNECT || status == VYNETS_WARN)
        RTS_LOG(LOG_LEVEL_INFO, "OnInStatusUpdate-DISCONNECT !!!---");
    // Pass 0 never suppresses. Passes 5, 5, 6 forward the first and third reports.
    if (status == VYNETS_KEEPLIVE) {
        // The receiver raises it at every acknowledgement step; the link's
        // keep-alive pass needs one since the last pass.
        const u32 pass = m_transport->KeepAlivePass();
        if (pass != 0 && pass == m_alivePass) return;
        m_alivePass = pass;
    }
    ReportStatus(status);
}

void VYRTSSession::OnOutStatusUpdate(u16 status) {
    if (!IsRunning() || !m_in || !m_out) {
        RTS_LOG(LOG_LEVEL_DEBUG, "SO End RTS.");
        return;
    }
    // Unlike the receiver side, a sender disconnect or warning stops the session. The status is
    // still reported because the running check came before the stop.
    if (status == VYNETS_DISCONNECT || status == VYNETS_WARN) {
        RTS_LOG(LOG_LEVEL_INFO, "OnOutStatusUpdate-DISCONNECT !!!---");
        m_running.store(false);
    }
    ReportStatus(status);
}

void VYRTSSession::ReportStatus(u16 status) { m_transport->StatusUpdate(0, GetDstID(), status, m_ip, m_port, 0); }

void VYRTSSession::AddPipe(u32 id) {
    VYAutoLock guard(&m_lock);
    // Only the key's presence matters; adding an id twice keeps a single entry.
    m_pipes[id] = 1;
}

void VYRTSSession::RemPipe(u32 id) {
    VYAutoLock guard(&m_lock);
    m_pipes.erase(id);
    RTS_LOG(LOG_LEVEL_INFO, "RemPipe [%u].", id);
}

bool VYRTSSession::IsUsePipe(u32 id) {
    // Id 0 passes without taking the lock.
    if (id == 0) return true;
    VYAutoLock guard(&m_lock);
    return m_pipes.count(id) != 0;
}

// Always true; the address is fixed at construction.
bool VYRTSSession::GetDstAddrInfo(std::string& ip, u16& port) {
    ip = m_ip;
    port = m_port;
    return true;
}
