#include "NetFactory/VYUDPTransport.h"

#include "NetFactory/VYUDPCenterBH.h"
#include "NetFactory/VYUDPLanBH.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "netfactory/VYNetCodes.h"

#define UDP_LOG(level, ...) LOG_Print(level, m_logName, __func__, __LINE__, __VA_ARGS__)

namespace {

// The socket's receive buffer. One socket takes the streams of every peer,
// and a sender that was idle puts up to 32 full packets out at once: 64 KB
// (56 such datagrams) overflowed as soon as two of those bursts met, or the
// receive thread paused for them. The system caps the request at
// net.core.rmem_max.
const int kSocketReceiveBuffer = 2 * 1024 * 1024;

}  // namespace

template <class Control, class Owner>
VYUDPTransport<Control, Owner>::VYUDPTransport(const char* logName, VYRecvPath path, bool lan, u32 ownId,
                                               u32 endpointId, u32 periodMs)
    : m_logName(logName),
      m_ownId(ownId),
      m_endpointId(endpointId),
      m_running(false),
      m_hosting([this, lan](u16 slot) { return new RTSManger(this, m_ownId, slot, lan); },
                [this](std::function<void()> job) {
                    if (m_bh) m_bh->DoBHTask(std::move(job));
                },
                lan),
      m_path(path),
      m_clock(nullptr),
      m_periodMs(periodMs) {}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::Stop() {
    // A send that returned 0 was taken: it leaves before the peers hear QUIT.
    const u32 sendOff = m_sendOffMs.load();
    if (m_running && sendOff > 0) {
        VYClock* clock = m_sendOffClock.load();
        if (!m_hosting.WaitSent(clock ? *clock : VYClock::Monotonic(), sendOff))
            UDP_LOG(LOG_LEVEL_WARNING, "unacknowledged stream data dropped after %u ms", sendOff);
    }
    m_running = false;
    if (m_bh) m_bh->StopBH();  // QUIT goes out while the socket is open
    m_hosting.Shutdown();      // a packet still in hand can add no session now
    Close();                   // wakes the receive thread
    WaitForVYThread();
    // A job on the control thread may still read m_bh: join it first.
    if (m_bh) m_bh->JoinBH();
    m_bh.reset();
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::SetClock(VYClock* clock, u32 periodMs) {
    m_clock = clock;
    m_periodMs = periodMs;
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::SetSendOff(u32 limitMs, VYClock* clock) {
    m_sendOffMs = limitMs;
    m_sendOffClock = clock;
}

// ---------------------------------------------------------------- life

template <class Control, class Owner>
bool VYUDPTransport<Control, Owner>::Start(_VYHOSTInfo& host, bool controlFirst) {
    if (!m_batch) m_batch.reset(new VYUDPRecvBatch());
    if (m_running) return true;
    if (controlFirst) StartControl();
    if (!Create(host.host, host.port)) {
        UDP_LOG(LOG_LEVEL_ERROR, "Create UDP Fail Port = %u.", host.port);
        return false;
    }
    SetIntOptions(SOL_SOCKET, SO_RCVBUF, &kSocketReceiveBuffer, sizeof(kSocketReceiveBuffer));
    m_running = true;
    StartControl();
    StartVYThread();
    return true;
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::StartControl() {
    if (m_bh) return;
    m_bh.reset(new Control(this, m_clock, m_periodMs));
    m_bh->StartBH();
}

// Takes what the socket holds, up to a batch per call, and gives each stream
// packet to its session on this thread: a hand-over to the manager's thread
// cost a wake-up and a copy per packet, as much again as the receive itself.
// Control packets still go to the control thread.
template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::ThreadMain() {
    VYUDPRecvBatch& batch = *m_batch;
    while (m_running) {
        const int received = ReceiveBatch(batch);
        if (received <= 0 || !m_running) continue;  // a failed read, or the socket closing
        for (int i = 0; i < received && m_running; ++i) {
            const VYPeerAddr from = batch.From(i);
            char* bytes = batch.Data(i);
            const VYDatagram d = VYClassifyDatagram(bytes, static_cast<size_t>(batch.Length(i)), m_path);
            switch (d.kind) {
            case VYDG_CONTROL: m_bh->PushUDPDataBH(d.data, d.length, from.Ip(), from.Port()); break;
            case VYDG_STREAM: ReceiveData(bytes + (d.data - bytes), d.length, from); break;
            case VYDG_DROP: OnDropped(d, from); break;
            }
        }
    }
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::ReceiveData(char* packet, u16 length, const VYPeerAddr& from) {
    if (packet == nullptr || length == 0 || from.Port() == 0) return;
    if (!m_hosting.TakeInRTSData(from, packet, length)) OnStrayStream(from);
}

// ---------------------------------------------------------------- links

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::InTurn(std::function<void()> change) {
    if (!m_bh) return;
    if (Hosting::InSessionCallback()) {
        m_bh->DoBHTask(std::move(change));
        return;
    }
    VYAutoLock turn(m_bh->DispatchLock());
    change();
}

template <class Control, class Owner>
bool VYUDPTransport<Control, Owner>::IsKnownStatus(u16 status) {
    return (status >= VYNETS_FAIL && status <= VYNETS_CONNECTED) || status == VYNETS_WARN ||
           status == VYNETS_KEEPLIVE;
}

template <class Control, class Owner>
bool VYUDPTransport<Control, Owner>::ApplyStatus(u32 sessionId, u16 status, const std::string& ip, u16 port,
                                                 u32 version) {
    switch (status) {
    case VYNETS_DISCONNECT:
    case VYNETS_CONOUT: RemoveRTSession(ip, port); return true;
    case VYNETS_SUCCESS:
    case VYNETS_CONNECTED: AddRTSession(sessionId, ip, port, static_cast<u16>(version)); return true;
    case VYNETS_WARN:
    case VYNETS_KEEPLIVE:
        // From a stream session's thread: the control thread acts on it.
        if (m_bh) m_bh->DoBHCmd(status, ip, port);
        return false;
    default: return true;
    }
}

// ---------------------------------------------------------------- stream hosting

template <class Control, class Owner>
int VYUDPTransport<Control, Owner>::AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version) {
    return m_hosting.AddRTSession(peerId, ip, port, version);
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::RemoveRTSession(const std::string& ip, u16 port) {
    m_hosting.RemoveRTSession(ip, port);
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::ClearRTSManger() {
    m_hosting.ClearRTSManger();
}

template <class Control, class Owner>
int VYUDPTransport<Control, Owner>::SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data,
                                                u16 length, bool block) {
    return m_hosting.SendNetData(peerId, channel, head, data, length, block);
}

template <class Control, class Owner>
int VYUDPTransport<Control, Owner>::SendNetData(u32 peerId, u16 channel, const char* data, u16 length,
                                                bool block) {
    return m_hosting.SendNetData(peerId, channel, data, length, block);
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::DoEventRTSession(_RTSHead&, const std::string& ip, u16 port, char* data,
                                                      u16 count) {
    if (count < VY_RTS_HEAD_SIZE) return;
    if (!m_hosting.PushInRTSData(ip, port, RTSData::kControl, data + VY_RTS_HEAD_SIZE,
                                 static_cast<u16>(count - VY_RTS_HEAD_SIZE)))
        UDP_LOG(LOG_LEVEL_WARNING, "DoEvent ,no found RTS<%s:%u>", ip.c_str(), port);
}

template <class Control, class Owner>
u32 VYUDPTransport<Control, Owner>::KeepAlivePass() {
    return m_bh ? m_bh->AlivePasses() : 0;
}

template <class Control, class Owner>
void VYUDPTransport<Control, Owner>::TranslateData(const char* ip, u16 port, const char* data, u16 length) {
    if (SendTo(ip, port, data, length) >= 0) return;
    UDP_LOG(LOG_LEVEL_ERROR, "Net Error.<%s:%u>.len = %u", ip, port, length);
    if (m_bh) m_bh->DoBHCmd(VYNETS_WARN, ip, port);
}

template class VYUDPTransport<VYUDPCenterBH, VYUDPCenterBHOwner>;
template class VYUDPTransport<VYUDPLanBH, VYUDPControlOwner>;
