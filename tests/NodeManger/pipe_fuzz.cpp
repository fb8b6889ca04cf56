// Arbitrary pipe frames into a WAN node that is the destination of pipe
// 900000 (route 1, fed by node 70002) and runs the pipe itself (so channel
// 1 frames are also aggregated on): the relay, the acceptance check, the
// split of aggregates and the reliable rows of the receive table.
//   byte 0: bits 0-1 the stream channel (tag)
//   the rest: the frame, head first
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/fake_wan.h"

namespace {

const u32 kSelf = 70001;
const u32 kUpstream = 70002;

std::string Entry(const std::string& key, const std::string& value) {
    return std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value;
}

struct Node {
    Node() : factory(hub), manager(&sink, 0, true, &factory) {
        manager.SetLocalAddressSource([](std::vector<std::string>& out) {
            out.clear();
            return 0;
        });
        manager.SetMonHostInfoList("", 0);
        manager.SetPause([](int) {});
        manager.DelSysConnect();
        manager.CreateLocalSrv();
        manager.DoEPNodeStutas(0, 1, VYNETS_SUCCESS);
        Command(LoginAnswer(kSelf, "de"));
        u32 link = manager.CreateTempUDPEP();
        manager.DoEPNodeStutas(kUpstream, link, VYNETS_CONNECTED);
        const std::string self = std::to_string(kSelf), up = std::to_string(kUpstream);
        Command(U16(101) + "d" + Entry("MAINID", self) + Entry("MainCmd", "5") + Entry("VYSIZE", "2") +
                Entry("VYID1", self) + Entry("VYID2", up) + Entry("Pos", "1") + Entry("PIPEID", "900000") +
                Entry("DSTVYID", self) + Entry("VYID", up) + Entry("ROUNTID", "1") + "e");
        Command(U16(101) + "d" + Entry("MAINID", self) + Entry("MainCmd", "33") + Entry("ROUNTID", "1") +
                Entry("PIPEID", "900000") + "e");
    }

    // A server payload over the server link, handled on this thread.
    void Command(const std::string& payload) {
        std::string packet = OverlayPacket(VYTP_OCMD, 7, payload) + std::string(1, '\0');
        _RTSHead head;
        head.Unpack(packet.data());
        manager.DoEPNodeCmd(1, head, &packet[0], static_cast<u16>(packet.size()));
    }

    FakeWan hub;
    FakeWanFactory factory;
    EPNodeMangerMessage sink;
    EPNodeManger manager;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Node node;
    if (size < 1 + VY_RTS_HEAD_SIZE || size > 0xFFFF) return 0;
    node.hub.Clear();
    u16 tag = data[0] & 3;
    std::string frame(reinterpret_cast<const char*>(data) + 1, size - 1);
    _RTSHead head;
    head.Unpack(frame.data());
    node.manager.DoMediaData(2, tag, head, &frame[0], static_cast<u16>(frame.size()));
    return 0;
}
