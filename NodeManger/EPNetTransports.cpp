// The factory of the real socket transports.
//
// The LAN kinds (broadcast, multicast, LAN UDP) join when their transports
// exist; until then an endpoint of those kinds runs without a transport and
// every send through it returns -1.
#include "NetFactory/NetFactory.h"
#include "NetFactory/VYTCPClient.h"
#include "NetFactory/VYTCPServer.h"
#include "NetFactory/VYUDPCenter.h"
#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"

namespace {

class EPNetTransports : public EPTransportFactory {
public:
    void OpenShared() override { CreateNetFactory(); }
    void CloseShared() override { DestoryNetFactory(); }

    VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) override {
        switch (kind) {
        case VYTK_TCPCLIENT: return new VYTCPClient(static_cast<VYTCPClientMessage*>(&node), ownId, EPID, 0);
        case VYTK_TCPSERVER: return new VYTCPServer(static_cast<VYTCPSrvMessage*>(&node), ownId, EPID);
        case VYTK_WANUDP: return new VYUDPCenter(static_cast<VYUDPCenterMessage*>(&node), ownId, EPID, 0);
        default: return nullptr;
        }
    }
};

}  // namespace

EPTransportFactory* DefaultTransportFactory() {
    static EPNetTransports factory;
    return &factory;
}
