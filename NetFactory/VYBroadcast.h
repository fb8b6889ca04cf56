// The LAN broadcast transport: reaches every node of the local network at
// once. It listens on one UDP port for the other nodes' presence
// announcements and in-band commands, answers searches, and sends to every
// address of its broadcast list at the other port. No peers, no stream
// sessions; one receive thread.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "NetFactory/VYUDPSocket.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

// Where a broadcast transport listens and sends. The defaults are what every
// node uses; tests of a whole client move them off the host's network.
struct VYBroadcastConfig {
    std::string address = "255.255.255.255";  // the first entry of the broadcast list
    u16 listenPort = 2726;
    u16 sendPort = 2627;  // of every datagram it sends, search answers included
};

class VYBroadcast : public VYNetBase, public VYThread, public VYUDPSocket {
public:
    enum { kReceiveBuffer = 2048, kMaxAddresses = 4 };

    VYBroadcast(VYBroadcastMsg* listener, u32 ownId, u32 endpointId,
                const VYBroadcastConfig& config = VYBroadcastConfig());
    ~VYBroadcast() override;

    // Binds the listening port (a failed bind is not reported: receives then
    // fail and sends go nowhere) and starts the receive thread; true.
    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 27; 0 always
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;
    void VYReConnect(u32 peerId) override;
    void VYDisConnect(u32 peerId) override;
    // The head as given and the payload, to every address of the list; the
    // length, whether or not it left, or -1 when it cannot be a packet.
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) override;  // 0

    // A search answer: sub-code 101 and the text, to host and to 127.0.0.1,
    // both at the send port (the port argument is not used).
    int SendCmdPacket(const std::string& host, u32 port, VYCmdPacket& packet);
    // The search ("MainCmd" 24) and the exit notice (27), six times each.
    void SearchVYEP();
    void ExitVYEP();

    // The broadcast list, in sending order.
    std::vector<std::string> Addresses();

protected:
    void ThreadMain() override;  // the receive thread

private:
    void DoSelfMsg(_RTSHead& head, char* data, u16 length, const std::string& host, u32 port);
    void DoIBCMD(_RTSHead& head, char* data, u16 length, const std::string& host, u32 port);
    void PassUpPresence(_RTSHead& head, const char* data, u16 length, const std::string& host);
    void PassUp(_RTSHead& head, const char* prefix, size_t prefixLength, const std::string& text);
    void Announce(VYCmdPacket& packet);
    void SetMULNetInfo(VYCmdPacket& packet);

    VYBroadcastMsg* m_listener;
    std::atomic<bool> m_running;
    std::vector<char> m_buffer;
    const u32 m_ownId;
    const VYBroadcastConfig m_config;
    std::mutex m_listLock;  // option 27 and the senders may be on different threads
    std::vector<std::string> m_addresses;
};
