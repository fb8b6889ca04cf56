#include "NetFactory/VYTCPSession.h"

#include <errno.h>
#include <linux/sockios.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <vector>

#include "NetFactory/VYRTSSession.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYTransportPacket.h"

#define SESSION_LOG(level, ...) LOG_Print(level, "VYTCPSession", __func__, __LINE__, __VA_ARGS__)

namespace {

enum : u32 {
    kPrefix = 2,
    kStreamChannels = 4,
    // Bounds one session check; each step moves a few stream packets.
    kMaxCheckSteps = 512,
    kSubCodeEnd = VY_RTS_HEAD_SIZE + 2,  // head and u16 sub-code
    kRegisteredIdEnd = kSubCodeEnd + 4,  // and the u32 id of a registration answer
};

// A stream session is stopped by telling it its stream broke: every sender
// still waiting in it then gives up instead of waiting for a drain that no
// one will run any more.
void StopStreamSession(VYRTSSession& stream) { stream.OnOutStatusUpdate(VYNETS_WARN); }

}  // namespace

VYTCPSession::VYTCPSession(VYTCPSessionMessage* owner, int fd, u32 sessionId, u32 ownId, u32 peerId, bool raw,
                           bool loginAnswers, bool readNow)
    : m_socket(new VYTCPSocket(fd)),
      m_fd(fd),
      m_owner(owner),
      m_ownId(ownId),
      m_peerId(peerId),
      m_sessionId(sessionId),
      m_disconnected(false),
      m_raw(raw),
      m_loginAnswers(loginAnswers),
      m_sendBuffer(new char[kFrameMax]()),
      m_sendLength(0),
      m_sendOffset(0),
      m_recvBuffer(new char[kFrameMax]()),
      m_recvFill(0),
      m_queuedBytes(0),
      m_writing(false),
      m_translated(0) {
    VYTCPSocket::SetTCPOptions(fd);
    m_socket->SetNoneBlocking(true);
    // Last: from here the poll thread may read, and a VYTP_OK it reads
    // starts a stream only with the own id already in place.
    AddReactor();
    if (readNow) StartReading();
}

void VYTCPSession::StartReading() { EnableRead(true); }

VYTCPSession::~VYTCPSession() {
    RemoveReactor();
    ReplaceStream(nullptr);
    m_socket->Close();
    ClearPool();
}

int VYTCPSession::GetSocketHandle() { return m_fd; }

bool VYTCPSession::HasStream() { return Stream() != nullptr; }

std::shared_ptr<VYRTSSession> VYTCPSession::Stream() {
    std::lock_guard<std::mutex> guard(m_streamLock);
    return m_stream;
}

std::shared_ptr<VYRTSSession> VYTCPSession::MakeStream(u32 peerId, u32 ownId, u16 peerVersion) {
    std::shared_ptr<VYRTSSession> stream = std::make_shared<VYRTSSession>(this, peerId, ownId, nullptr, 0, false);
    stream->SetDstProtoVer(peerVersion);
    stream->Run(kStreamChannels, 0, true);
    return stream;
}

// The old stream session may still be in use by a sender; it goes when
// the last user lets go, never while this lock is held.
void VYTCPSession::ReplaceStream(std::shared_ptr<VYRTSSession> fresh) {
    std::shared_ptr<VYRTSSession> old;
    {
        std::lock_guard<std::mutex> guard(m_streamLock);
        if (fresh)
            for (u32 pipe : m_pipes) fresh->AddPipe(pipe);
        old.swap(m_stream);
        m_stream = std::move(fresh);
    }
    if (old) StopStreamSession(*old);
}

void VYTCPSession::StopStream() {
    if (std::shared_ptr<VYRTSSession> stream = Stream()) StopStreamSession(*stream);
}

void VYTCPSession::StatusUpdate(u32, u32, u16, const std::string&, u16, u32) {}

void VYTCPSession::TranslateData(const char*, u16, const char* data, u16 length) {
    ++m_translated;
    if (SendData(data, length) == 0 || IsDisconnected()) return;
    // A stream packet that cannot be queued leaves a hole no one will fill
    // over TCP: the connection ends instead.
    SESSION_LOG(LOG_LEVEL_ERROR, "stream packet refused, closing session %u\n", m_sessionId);
    Abort();
}

void VYTCPSession::ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char*, u16) {
    if (m_owner) m_owner->OnTCPReceiveDataBuf(m_sessionId, channel, head, data, length);
}

int VYTCPSession::SendData(const char* data, u16 length) {
    if (!data || length == 0 || length > kBodyMax || IsDisconnected()) return -1;
    if (m_queuedBytes.load() + length > kQueueLimit) {
        SESSION_LOG(LOG_LEVEL_INFO, "send queue full, session %u\n", m_sessionId);
        return -1;
    }
    VYDataBuffer* buffer = new VYDataBuffer(data, length, 0);
    if (buffer->GetBufferSize() != length) {
        delete buffer;
        return -1;
    }
    m_queuedBytes += length;
    PushDataBuffer(buffer);
    EnableWrite(true);
    return 0;
}

int VYTCPSession::SendNetData(u32, u16 tag, _RTSHead& head, const char* data, u16 length, bool block) {
    if (std::shared_ptr<VYRTSSession> stream = Stream()) return stream->SendNetData(tag, head, data, length, block);
    std::vector<char> packet;
    if (!VYEncodeHeadPacket(head, data, length, packet)) {
        SESSION_LOG(LOG_LEVEL_INFO, "error 339382\n");
        return -1;
    }
    return SendData(packet.data(), static_cast<u16>(packet.size()));
}

int VYTCPSession::SendNetData(u32, u16 tag, const char* data, u16 length, bool block) {
    if (std::shared_ptr<VYRTSSession> stream = Stream()) return stream->SendNetData(tag, data, length, block);
    SESSION_LOG(LOG_LEVEL_INFO, "T SendNetData error no session \n");
    return -1;
}

void VYTCPSession::UpdateSession(u32 ownId, u32 peerId) {
    m_ownId = ownId;
    m_peerId = peerId;
}

void VYTCPSession::NewRTSSession(u32 ownId, u32 peerId, u16 peerVersion) {
    UpdateSession(ownId, peerId);
    ReplaceStream(ownId != 0 ? MakeStream(peerId, ownId, peerVersion) : nullptr);
    if (ownId != 0) SendCmdPacket(static_cast<u16>(VYTP_OK));
}

int VYTCPSession::SendCmdPacket(u16 type) {
    std::vector<char> packet;
    VYEncodeControlPacket(static_cast<u8>(type), 0, m_ownId.load(), nullptr, 0, packet);
    return SendData(packet.data(), static_cast<u16>(packet.size()));
}

int VYTCPSession::SendCmdPacket(u32 type, u16 subCode, VYCmdPacket& packet) {
    const VYControlPayload payload = VYControlPayload::SubCode(subCode, packet);
    std::vector<char> bytes;
    if (!VYEncodeControlPacket(static_cast<u8>(type), 0, m_ownId.load(), payload.data(), payload.size(), bytes)) {
        SESSION_LOG(LOG_LEVEL_INFO, "Terror 32982\n");
        return -1;
    }
    return SendData(bytes.data(), static_cast<u16>(bytes.size()));
}

void VYTCPSession::AddPipeToDstID(u32, u32 pipeId) {
    std::lock_guard<std::mutex> guard(m_streamLock);
    m_pipes.insert(pipeId);
    if (m_stream) m_stream->AddPipe(pipeId);
}

void VYTCPSession::RemovePipeFromDstID(u32, u32 pipeId) {
    std::lock_guard<std::mutex> guard(m_streamLock);
    m_pipes.erase(pipeId);
    if (m_stream) m_stream->RemPipe(pipeId);
}

// Over TCP the sender never waits for acknowledgements, so what holds it
// back is the output queue: packets are cut only while it is below the
// high-water mark, and the rest waits in the sender's rings.
void VYTCPSession::CheckTCPSessionEX() {
    std::shared_ptr<VYRTSSession> stream = Stream();
    if (!stream) return;
    for (u32 step = 0; step < kMaxCheckSteps; ++step) {
        const u64 translated = m_translated.load();
        if (m_queuedBytes.load() < kStreamHighWater) stream->CheckSessionEx();
        const int waiting = stream->GetPoolSize();
        if (waiting > 0) stream->CheckSession();
        if (m_translated.load() == translated && stream->GetPoolSize() >= waiting) break;
    }
}

bool VYTCPSession::DrainOutput(u32 ms) {
    const u64 deadline = VYMSGetTick() + ms;
    while (!IsDisconnected() && (m_queuedBytes.load() > 0 || m_writing.load())) {
        if (VYMSGetTick() >= deadline) return false;
        VYSleep(1);
    }
    if (IsDisconnected()) return false;
    // With linger 0 a close throws away what the system has not sent yet.
    while (VYMSGetTick() < deadline) {
        int unsent = 0;
        if (ioctl(m_fd, SIOCOUTQ, &unsent) != 0 || unsent <= 0) return true;
        VYSleep(1);
    }
    return false;
}

void VYTCPSession::Abort() { shutdown(m_fd, SHUT_RDWR); }

void VYTCPSession::Disconnect() {
    RemoveReactor();
    if (m_disconnected.exchange(true)) return;
    m_writing = false;
    if (m_owner) m_owner->OnTCPDisconnected(m_sessionId, m_peerId.load());
}

void VYTCPSession::OnExcept() { Disconnect(); }

void VYTCPSession::OnRead() {
    if (IsDisconnected()) return;
    const ssize_t got = recv(m_fd, m_recvBuffer.get() + m_recvFill, kFrameMax - m_recvFill, 0);
    if (got > 0) {
        m_recvFill += static_cast<u32>(got);
        ExtractFrames();
        return;
    }
    // A readable report that finds nothing is no reason to give up.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    Disconnect();
}

void VYTCPSession::ExtractFrames() {
    char* buffer = m_recvBuffer.get();
    u32 at = 0;
    while (m_recvFill - at > kPrefix && !IsDisconnected()) {
        const u32 length = VYGetU16(buffer + at);
        if (length > kBodyMax) {
            SESSION_LOG(LOG_LEVEL_INFO, "frame of %u bytes, closing session %u\n", length, m_sessionId);
            Disconnect();
            return;
        }
        if (m_recvFill - at < kPrefix + length) break;
        DeliverFrame(buffer + at + kPrefix, static_cast<u16>(length));
        at += kPrefix + length;
    }
    if (at == 0) return;
    m_recvFill -= at;
    if (m_recvFill > 0) memmove(buffer, buffer + at, m_recvFill);
}

void VYTCPSession::DeliverFrame(char* body, u16 length) {
    if (!m_owner || length == 0 || IsDisconnected()) {
        SESSION_LOG(LOG_LEVEL_INFO, "TCP Rece ERROR DATA.");
        return;
    }
    if (m_raw) {
        m_owner->OnTCPReceiveDataBuf(m_sessionId, m_peerId.load(), body, length);
        return;
    }
    const VYDatagram packet = VYClassifyDatagram(body, length, VYRECV_TCP);
    if (packet.kind == VYDG_STREAM) {
        if (std::shared_ptr<VYRTSSession> stream = Stream())
            stream->ReceNetData(const_cast<char*>(packet.data), packet.length);  // inside body
        return;
    }
    if (packet.kind == VYDG_CONTROL) {
        _RTSHead head = packet.head;
        DoSelfMsg(head, body + VY_TP_PREFIX_SIZE, packet.length);
        return;
    }
    SESSION_LOG(LOG_LEVEL_INFO, "TCP frame dropped, reason %d\n", static_cast<int>(packet.reason));
}

void VYTCPSession::DoSelfMsg(_RTSHead& head, char* data, u16 length) {
    switch (head.type) {
        case VYTP_OK: {
            // The peer has started its stream: so does this side.
            const u32 ownId = m_ownId.load();
            ReplaceStream(ownId != 0 ? MakeStream(head.id, ownId, head.version) : nullptr);
            return;
        }
        case VYTP_IBCMD:
        case VYTP_OCMD:
            DoOCMD(head, data, length);
            return;
        default:
            return;  // stream events do not travel over TCP
    }
}

void VYTCPSession::DoOCMD(_RTSHead& head, char* data, u16 length) {
    if (length < kSubCodeEnd) {
        SESSION_LOG(LOG_LEVEL_INFO, "command without sub-code dropped\n");
        return;
    }
    const u16 subCode = VYGetU16(data + VY_RTS_HEAD_SIZE);
    if (m_loginAnswers && subCode == VY_SYS_REG_OK && length >= kRegisteredIdEnd) {
        const u32 ownId = VYGetU32(data + kSubCodeEnd);
        m_ownId = ownId;
        ReplaceStream(MakeStream(head.id, ownId, head.version));
        SendCmdPacket(static_cast<u16>(VYTP_OK));
    } else if (m_loginAnswers && subCode == VY_SYS_REG_FAIL) {
        ReplaceStream(nullptr);
        m_ownId = 0;
    }
    m_owner->OnTCPReceiveDataBuf(m_sessionId, 0, head, data, length);
}

// Whole queued frames go into the send buffer while they fit, so small
// frames leave together; the buffer never holds more than one frame's worth.
bool VYTCPSession::FillSendBuffer() {
    char* buffer = m_sendBuffer.get();
    u32 length = 0;
    for (;;) {
        std::unique_ptr<VYDataBuffer> next(m_carry ? m_carry.release() : PopDataBuffer());
        if (!next) break;
        const u32 size = next->GetBufferSize();
        if (length + kPrefix + size > kFrameMax) {
            m_carry = std::move(next);
            break;
        }
        VYPutU16(buffer + length, static_cast<u16>(size));
        memcpy(buffer + length + kPrefix, next->GetDataBuffer(), size);
        length += kPrefix + size;
        m_queuedBytes -= size;
    }
    m_sendLength = length;
    m_sendOffset = 0;
    m_writing = length > 0;
    return length > 0;
}

void VYTCPSession::OnWrite() {
    if (IsDisconnected()) {
        EnableWrite(false);
        return;
    }
    if (m_sendOffset == m_sendLength && !FillSendBuffer()) {
        EnableWrite(false);
        // A sender may have queued between the look and the switch.
        if (m_queuedBytes.load() > 0) EnableWrite(true);
        return;
    }
    const int sent = m_socket->Send(m_sendBuffer.get() + m_sendOffset, static_cast<int>(m_sendLength - m_sendOffset));
    if (sent < 0) {
        Disconnect();
        return;
    }
    // 0: the socket is full; the rest waits for the next writable event.
    m_sendOffset += static_cast<u32>(sent);
    if (m_sendOffset == m_sendLength) {
        m_sendOffset = m_sendLength = 0;
        m_writing = false;
    }
}
