// Arbitrary packets into the LAN receive paths: the presence parser, the
// router's pass-up and the media header rewrite.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "MeshRelay/MainRouter.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/fake_lan.h"

namespace {

extern "C" void Ignore(u16, u16, u16, u16, char*) {}

struct Node {
    Node() : factory(lan), router(MainRouter::CreateMainRouter(&factory)) {
        router->InitLAN(Ignore);
        manager = new EPLANodeManger(router, true, &factory);
    }
    ~Node() {
        delete manager;
        MainRouter::DestoryMainRouter(router);
    }
    FakeLan lan;
    FakeFactory factory;
    MainRouter* router;
    EPLANodeManger* manager;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Node node;
    if (size < VY_RTS_HEAD_SIZE || size > 0xFFFF) return 0;
    std::vector<char> packet(data, data + size);
    _RTSHead head;
    head.Unpack(packet.data());
    u16 length = static_cast<u16>(size);
    u16 tag = static_cast<u16>(head.id >> 16);
    node.manager->DoLANCmd(0, tag, head, packet.data(), length);
    node.router->OnReceiveLANPipeData(tag, head, packet.data(), length);
    // Media are rewritten on this thread before they are queued; the queued
    // lanes end in the two calls above, so other types are not queued here.
    if (head.type == VYTP_RTP) node.manager->OnReceiveData(1, tag, head, packet.data(), length);
    return 0;
}
