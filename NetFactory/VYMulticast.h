// The LAN multicast transport: joins one IPv4 group, passes the control
// packets sent to the group up to its listener and sends packets to the
// group. No peers, no stream sessions; one receive thread.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "NetFactory/VYUDPSocket.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

class VYMulticast : public VYNetBase, public VYThread, public VYUDPSocket {
public:
    enum { kReceiveBuffer = 65535, kTimeToLive = 64 };

    VYMulticast(VYMulticastMsg* listener, u32 ownId, u32 endpointId, u16 reserved);
    ~VYMulticast() override;

    // Binds any address at the record's port and joins the group named by
    // its host text; false when already running or the bind fails.
    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;
    void VYReConnect(u32 peerId) override;
    void VYDisConnect(u32 peerId) override;
    // The head as given and the payload, to the group: 0, or -1 when it
    // cannot be a packet.
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) override;  // 0

    int GetClass() override;

    // Each sets one socket option; true when the socket took it.
    bool JoinGroup();
    void LeaveGroup();
    bool SetTimeToLive(int ttl);
    bool SetLoopBack(bool on);
    // An in-band command to the group: type 2, id 0, the text right after the head.
    void NotifyCmdPacket(VYCmdPacket& packet);

protected:
    void ThreadMain() override;  // the receive thread

private:
    bool Membership(int option);

    VYMulticastMsg* m_listener;
    std::atomic<bool> m_running;
    std::vector<char> m_buffer;
    u16 m_groupPort;
    std::string m_group;  // set by Run before the receive thread starts
};
