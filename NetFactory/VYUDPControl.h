// What the connection controls of the two UDP transports (VYUDPCenterBH on
// the WAN, VYUDPLanBH on the LAN) share: the pending request, the owner
// interface, and a base with the work queue of the control thread, the
// table and dispatch locks and the reports that wait until the table lock
// is released.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "NetFactory/VYUDPDataPool.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYTransportPacket.h"

// True for 10.x.x.x, 172.16.x.x (that /16 only) and 192.168.x.x.
bool VYIsLanIP(const std::string& host);

// One request that must be answered; resent until it is.
struct _LeqPacket {
    u16 type;                   // 6, 8, 9 or 11
    std::vector<char> payload;  // the request's text and one NUL, or empty
    std::string host;
    u16 port;
    u16 sends;       // resends made
    u16 limit;       // resends allowed
    bool nodeBound;  // resent through the peer at host:port (form A), else form B
};

// What a connection control needs of its transport. The raw send and the
// status entry are those of VYNetInter.
class VYUDPControlOwner : public VYNetInter {
public:
    virtual u32 GetOwnVYID() = 0;
    // The transport's own handling of a control packet the state machine
    // does not consume; count includes the trailing NUL of received packets.
    virtual void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) = 0;
    virtual void RemoveRTSession(const std::string& ip, u16 port) = 0;
};

class VYUDPControl : public VYThread {
public:
    // Queue items for the control thread: a received control packet (from
    // its head on), an internal command (12 or 16) for an address, or a job.
    void PushUDPDataBH(const char* data, u16 length, const std::string& host, u16 port);
    void DoBHCmd(u16 command, const std::string& host, u16 port);
    void DoBHTask(std::function<void()> task);

    // Waits until the control thread has left its loop. The owner calls it
    // before it drops the pointer a running job may still use.
    void JoinBH();

    // The control thread's handling of one received packet or command.
    virtual void DowithUDPData(VYUDPData* item) = 0;
    virtual void DowithUDPCmd(VYUDPData* item) = 0;

    // Keep-alive passes run so far, plus one (never 0).
    u32 AlivePasses() const { return m_alivePasses.load(); }

    VYCritSection* TableLock() { return &m_table; }
    // Held across each handling of the control half and its reports;
    // whoever holds it acts between two of them.
    VYCritSection* DispatchLock() { return &m_dispatch; }

protected:
    explicit VYUDPControl(VYUDPControlOwner* owner);
    ~VYUDPControl() override;

    // A received control packet, decoded.
    struct Packet {
        _RTSHead head;
        u8 type;
        u16 index;
        u32 sender;
        u8 version;
        std::string host;
        u16 port;
        char* bytes;  // head, payload and one NUL
        u16 count;
    };
    // False (diagnostic "Some thing wrong!.") for an item without a head.
    static bool Decode(const VYUDPData& item, Packet& out);

    // One queued item: a packet, a job or a command.
    void RunQueued(VYUDPData& item);

    // One handling under the table lock, then its reports without it.
    template <class Handling>
    void InTurn(Handling handling) {
        VYAutoLock dispatch(&m_dispatch);
        {
            VYAutoLock lock(&m_table);
            handling();
        }
        Flush();
    }

    // Reports made under the table lock; they reach the owner, in order,
    // once it is released, so the listener may call back into the transport.
    void Report(u32 fallbackId, u32 peerId, u16 status, const std::string& host, u16 port, u32 version);
    void PassUp(const _RTSHead& head, const char* bytes, size_t count, const std::string& host, u16 port);
    void PassUp(const Packet& p) { PassUp(p.head, p.bytes, p.count, p.host, p.port); }
    void DropSession(const std::string& host, u16 port);

    // The control-packet writers, with the owner's id as head id.
    void SendFormA(const std::string& host, u16 port, u16 index, u8 type,
                   const VYControlPayload& payload = VYControlPayload());
    void SendFormB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload = VYControlPayload());

    VYUDPControlOwner* m_owner;
    std::atomic<bool> m_running;

    VYCritSection m_table;     // the derived class's tables and the reports
    VYCritSection m_dispatch;  // one handling and its reports at a time
    VYEvent m_work;
    std::atomic<u32> m_alivePasses{1};  // counted at the end of each keep-alive pass
    VYUDPDataPool m_queue;

private:
    struct Upcall {
        enum Kind { STATUS, PASSUP, DROP_SESSION } kind;
        u32 fallbackId;
        u32 peerId;
        u16 status;
        u32 version;
        std::string host;
        u16 port;
        _RTSHead head;
        std::vector<char> bytes;
    };

    void Flush();

    std::vector<Upcall> m_upcalls;  // guarded by m_table
    bool m_joined = false;
};
