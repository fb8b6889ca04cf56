// The factory of the real socket transports, with the net factory's reactor
// that serves the TCP sessions.
#include <arpa/inet.h>
#include <stdlib.h>

#include "NetFactory/NetFactory.h"
#include "NetFactory/VYBroadcast.h"
#include "NetFactory/VYMulticast.h"
#include "NetFactory/VYTCPClient.h"
#include "NetFactory/VYTCPServer.h"
#include "NetFactory/VYUDPCenter.h"
#include "NetFactory/VYUDPLan.h"
#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"

namespace {

u16 PortFromEnvironment(const char* name, u16 fallback) {
    const char* text = getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long port = strtoul(text, &end, 10);
    return *end == '\0' && port >= 1 && port <= 0xFFFF ? static_cast<u16>(port) : fallback;
}

// The LAN broadcast address and ports; tests of a whole client move them off
// the host's network through the environment, read once. Never destroyed,
// as the factory below.
const VYBroadcastConfig& LanBroadcastConfig() {
    static const VYBroadcastConfig* config = [] {
        auto* c = new VYBroadcastConfig;
        in_addr dotted;
        const char* address = getenv("VY_LAN_BCAST_ADDR");
        if (address && inet_pton(AF_INET, address, &dotted) == 1) c->address = address;
        c->listenPort = PortFromEnvironment("VY_LAN_BCAST_RECV_PORT", c->listenPort);
        c->sendPort = PortFromEnvironment("VY_LAN_BCAST_SEND_PORT", c->sendPort);
        return c;
    }();
    return *config;
}

class EPNetTransports : public EPTransportFactory {
public:
    void OpenShared() override { CreateNetFactory(); }
    void CloseShared() override { DestoryNetFactory(); }

    VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) override {
        switch (kind) {
        case VYTK_BROADCAST:
            return new VYBroadcast(static_cast<VYBroadcastMsg*>(&node), ownId, EPID, LanBroadcastConfig());
        case VYTK_TCPCLIENT: return new VYTCPClient(static_cast<VYTCPClientMessage*>(&node), ownId, EPID, 0);
        case VYTK_TCPSERVER: return new VYTCPServer(static_cast<VYTCPSrvMessage*>(&node), ownId, EPID);
        case VYTK_WANUDP: return new VYUDPCenter(static_cast<VYUDPCenterMessage*>(&node), ownId, EPID, 0);
        case VYTK_MULTICAST: return new VYMulticast(static_cast<VYMulticastMsg*>(&node), ownId, EPID, 0);
        case VYTK_LANUDP: return new VYUDPLan(static_cast<VYUDPLanMessage*>(&node), ownId, EPID);
        default: return nullptr;
        }
    }
};

}  // namespace

// Never destroyed: a program that ends by exit() closes the network from an
// exit handler, which may run after statics made later are gone.
EPTransportFactory* DefaultTransportFactory() {
    static EPNetTransports* factory = new EPNetTransports;
    return factory;
}
