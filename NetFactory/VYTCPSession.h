// One established TCP connection to one peer, served by the poll thread.
//
// On the wire every frame is a u16 little-endian length L and L body bytes
// (1 <= L <= 65533, so a frame with its prefix fits 65535 bytes). In normal
// mode a body is one transport packet: control packets the session handles
// itself or hands to its owner, stream packets go to its stream session. In
// raw mode every body goes to the owner unchanged.
//
// Output is queued and written when the socket is writable; a partial write
// keeps its rest for the next writable event, and the queue is bounded.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "NetFactory/NetReactor.h"
#include "NetFactory/VYTCPSocket.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYDataBufferPool.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetBase.h"

class VYRTSSession;

// What a session's owner hears, always on the poll thread.
class VYTCPSessionMessage {
public:
    virtual ~VYTCPSessionMessage() {}
    // One packet: data starts at its 9-byte head, length counts head and payload.
    virtual void OnTCPReceiveDataBuf(u32 /*sessionId*/, u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/,
                                     u16 /*length*/) {}
    // Raw mode: one frame body.
    virtual void OnTCPReceiveDataBuf(u32 /*sessionId*/, u32 /*peerId*/, char* /*data*/, u16 /*length*/) {}
    virtual void OnTCPDisconnected(u32 /*sessionId*/, u32 /*peerId*/) {}
};

class VYTCPSession : public NetReactor, public VYDataBufferPool, public VYNetInter {
public:
    enum : u32 {
        kFrameMax = 65535,  // a frame with its prefix
        kBodyMax = 65533,
        // Bodies waiting to be written; a send beyond it is refused.
        kQueueLimit = 4u << 20,
        // A session check stops moving stream packets into the queue above this.
        kStreamHighWater = 256u << 10,
    };

    // Takes over a connected descriptor on which the id handshake is done,
    // makes it non-blocking and starts reading. The ids are set first: the
    // peer may speak the moment the handshake is over. loginAnswers: act on
    // the server's registration answers (only on a link to the server).
    // readNow false: nothing is read until StartReading, for an owner that
    // must tell its listener the link is up before the peer is heard.
    VYTCPSession(VYTCPSessionMessage* owner, int fd, u32 sessionId, u32 ownId, u32 peerId, bool raw,
                 bool loginAnswers = false, bool readNow = true);
    // Never on the poll thread.
    ~VYTCPSession() override;

    void StartReading();

    int GetSocketHandle() override;
    void OnRead() override;
    void OnWrite() override;
    void OnExcept() override;

    // Stream statuses never end a TCP connection.
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override;
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override;
    void ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) override;

    u32 GetSessionID() const { return m_sessionId; }
    bool IsDisconnected() const { return m_disconnected.load(); }
    u32 GetOwnID() const { return m_ownId.load(); }
    u32 GetPeerID() const { return m_peerId.load(); }
    bool HasStream();

    // Queues one frame body; 0, or -1 when refused (no data, length 0 or
    // above kBodyMax, disconnected, queue full).
    int SendData(const char* data, u16 length);
    // Through the stream session, or without one as a control packet with
    // the caller's head unchanged.
    int SendNetData(u32 peerId, u16 tag, _RTSHead& head, const char* data, u16 length, bool block);
    int SendNetData(u32 peerId, u16 tag, const char* data, u16 length, bool block);
    // Re-keys a running session (a confirmed or released peer).
    void UpdateSession(u32 ownId, u32 peerId);
    // Sets both ids and starts a new stream session (none for own id 0),
    // then tells the peer with VYTP_OK.
    void NewRTSSession(u32 ownId, u32 peerId, u16 peerVersion);
    int SendCmdPacket(u16 type);
    int SendCmdPacket(u32 type, u16 subCode, VYCmdPacket& packet);
    // The open pipes outlive a stream session: each new one lets them through.
    void AddPipeToDstID(u32 peerId, u32 pipeId);
    void RemovePipeFromDstID(u32 peerId, u32 pipeId);
    // The owner's periodic step: moves what the stream session queued into
    // its sender and lets the sender cut packets while the output has room.
    void CheckTCPSessionEX();
    // Ends the stream session, so a sender waiting in it gives up.
    void StopStream();
    // Waits up to ms until everything queued has left this host; true when
    // it has. For a session about to be closed with something still to say.
    bool DrainOutput(u32 ms);

private:
    std::shared_ptr<VYRTSSession> Stream();
    std::shared_ptr<VYRTSSession> MakeStream(u32 peerId, u32 ownId, u16 peerVersion);
    void ReplaceStream(std::shared_ptr<VYRTSSession> fresh);
    void Disconnect();
    void Abort();
    void ExtractFrames();
    void DeliverFrame(char* body, u16 length);
    void DoSelfMsg(_RTSHead& head, char* data, u16 length);
    void DoOCMD(_RTSHead& head, char* data, u16 length);
    bool FillSendBuffer();

    std::unique_ptr<VYTCPSocket> m_socket;
    int m_fd;
    VYTCPSessionMessage* m_owner;
    // Guards the pointer and the pipes; held across no call into the stream
    // but its pipe-set updates.
    std::mutex m_streamLock;
    std::shared_ptr<VYRTSSession> m_stream;
    std::set<u32> m_pipes;
    std::atomic<u32> m_ownId;
    std::atomic<u32> m_peerId;
    const u32 m_sessionId;
    std::atomic<bool> m_disconnected;
    const bool m_raw;
    const bool m_loginAnswers;

    // Poll thread only.
    std::unique_ptr<char[]> m_sendBuffer;
    u32 m_sendLength;
    u32 m_sendOffset;
    std::unique_ptr<VYDataBuffer> m_carry;  // popped, did not fit the send buffer
    std::unique_ptr<char[]> m_recvBuffer;
    u32 m_recvFill;

    std::atomic<u32> m_queuedBytes;  // bodies queued, the carried one included
    std::atomic<bool> m_writing;     // the send buffer holds unsent bytes
    std::atomic<u64> m_translated;   // stream packets handed to the queue
};
