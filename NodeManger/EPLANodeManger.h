// The node of the local network: a broadcast endpoint for presence
// announcements and a LAN UDP endpoint for commands, media and the handshake
// with LAN peers. Reports go up in two lanes: statuses, commands and presence
// texts through this manager's thread (statuses and commands first), media
// through the dispatcher's thread.
#pragma once

#include <atomic>
#include <string>

#include "NodeManger/EPDispathcLANData.h"
#include "NodeManger/EPLANodeMangerMessage.h"
#include "NodeManger/EPNode.h"
#include "NodeManger/EPNodeMSGPool.h"
#include "NodeManger/VYPacketInfo.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"

class EPLANodeManger : public VYThread, public EPNodeMessage {
public:
    // Starts its threads and both endpoints. A null factory means the real
    // transports. Endpoints that fail leave the manager answering -1.
    EPLANodeManger(EPLANodeMangerMessage* listener, bool block, EPTransportFactory* factory = nullptr);
    ~EPLANodeManger() override;

    std::string GetMacIP();  // a fresh random number, as text
    const std::string& GetMacIPTag() const { return m_macIP; }
    bool HasUnsentData() { return m_lan && m_lan->HasUnsentData(); }
    int StreamSettled(u16 peer, u32 quietMs, u32 since, u32* gen) {
        return m_lan ? m_lan->StreamSettled(peer, quietMs, since, gen) : -1;
    }
    u16 GetLANPort() const { return m_lanPort; }

    // Sends the presence announcement: `text` (either form, read up to its
    // NUL) with "Prot" and "MacIP" added. Drops the presence texts still
    // queued first; statuses and commands stay.
    void ReFlash(const char* text, u16 length);
    // Destination 0 is the broadcast endpoint, any other a peer's local id.
    int WritePipeData(u16 dst, const _VYPacketInfo& info, char* payload, u16 len, bool unused = false);
    int JoinLAN(const char* ip, u16 port);
    void LeaveLAN(u16 id);
    int GetLANEPNodeInfo(u16 id, char* buffer, short length);
    int LANConRemoteHostInfo(u16 id);

    void OnUpdateEPStatus(u32 peer, u32 EPID, u16 status) override;
    void OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 len) override;
    // Handles one presence announcement on the manager's thread.
    void DoLANCmd(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 len);

protected:
    void ThreadMain() override;

private:
    bool InitLANNode();
    void UnInitLANNode();
    void DoEPNodeStutas(const VYCmdPacket& head);
    void DoEPNodeCmd(const VYCmdPacket& head, char* body, u16 size);

    u16 m_lanPort;
    EPLANodeMangerMessage* m_listener;
    bool m_block;
    std::atomic<bool> m_running;
    VYEvent m_wake;
    EPNode* m_broadcast;
    EPNode* m_lan;
    EPNodeMSGPool m_queue;
    VYCritSection m_presenceLock;
    EPDispathcLANData* m_dispatcher;
    std::string m_macIP;
    EPTransportFactory* m_factory;
};
