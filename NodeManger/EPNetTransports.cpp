// The factory of the real socket transports.
//
// Not wired yet: the transport classes and the net factory's reactor come
// with their own libraries. Until then this factory builds nothing, so an
// endpoint runs without a transport and every send through it returns -1.
#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"

namespace {

class EPNetTransports : public EPTransportFactory {
public:
    VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) override {
        (void)kind, (void)node, (void)ownId, (void)EPID;
        return nullptr;
    }
};

}  // namespace

EPTransportFactory* DefaultTransportFactory() {
    static EPNetTransports factory;
    return &factory;
}
