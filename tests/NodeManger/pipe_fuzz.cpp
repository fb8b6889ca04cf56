// Arbitrary pipe frames into a WAN node that is the destination of pipe
// 900000 (route 1, fed by node 70002) and runs the pipe itself (so channel
// 1 frames are also aggregated on), and that is the source of pipe 900001
// towards 70002 with level-0 frames stored: the relay, the acceptance
// check, the split of aggregates, the in-order intake of level-0 frames and
// the acknowledgements that release stored ones.
//   byte 0: bits 0-1 the stream channel (tag); bit 2: first write one
//           level-0 frame into pipe 900001 (never waiting for room); bit 3:
//           afterwards move pipe 900001 to its other route (a resend);
//           bit 4: afterwards take its destination away and give it back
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
        link = manager.CreateTempUDPEP();
        manager.DoEPNodeStutas(kUpstream, link, VYNETS_CONNECTED);
        const std::string self = std::to_string(kSelf), up = std::to_string(kUpstream);
        Command(U16(101) + "d" + Entry("MAINID", self) + Entry("MainCmd", "5") + Entry("VYSIZE", "2") +
                Entry("VYID1", self) + Entry("VYID2", up) + Entry("Pos", "1") + Entry("PIPEID", "900000") +
                Entry("DSTVYID", self) + Entry("VYID", up) + Entry("ROUNTID", "1") + "e");
        RunRoute("900000", "1");
        manager.SetNoLostWaitLimit(0);
        AddDestination();
    }

    // The set-up of routes 1 and 2 of pipe 900001 from 70002 to this node,
    // as 70002 passes it on.
    void AddDestination() {
        const std::string self = std::to_string(kSelf), down = std::to_string(kUpstream);
        for (const char* route : {"1", "2"})
            Command(U16(101) + "d" + Entry("MAINID", self) + Entry("MainCmd", "5") + Entry("VYSIZE", "2") +
                        Entry("VYID1", down) + Entry("VYID2", self) + Entry("Pos", "2") +
                        Entry("PIPEID", "900001") + Entry("DSTVYID", down) + Entry("VYID", self) +
                        Entry("ROUNTID", route) + "e",
                    link);
    }

    void RemoveDestination() {
        Command(U16(101) + "d" + Entry("MAINID", std::to_string(kSelf)) + Entry("MainCmd", "31") +
                Entry("VYID", std::to_string(kSelf)) + Entry("DSTVYID", std::to_string(kUpstream)) +
                Entry("PIPEID", "900001") + "e");
    }

    void RunRoute(const std::string& pipe, const std::string& route) {
        Command(U16(101) + "d" + Entry("MAINID", std::to_string(kSelf)) + Entry("MainCmd", "33") +
                Entry("ROUNTID", route) + Entry("PIPEID", pipe) + "e");
    }

    // A command payload over the server link (or another), handled on this thread.
    void Command(const std::string& payload, u32 EPID = 1) {
        std::string packet = OverlayPacket(VYTP_OCMD, 7, payload) + std::string(1, '\0');
        _RTSHead head;
        head.Unpack(packet.data());
        manager.DoEPNodeCmd(EPID, head, &packet[0], static_cast<u16>(packet.size()));
    }

    FakeWan hub;
    FakeWanFactory factory;
    EPNodeMangerMessage sink;
    EPNodeManger manager;
    u32 link = 0;  // the endpoint of the link to 70002
    bool secondRoute = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Node node;
    if (size < 1 + VY_RTS_HEAD_SIZE || size > 0xFFFF) return 0;
    node.hub.Clear();
    u16 tag = data[0] & 3;
    if (data[0] & 4) {
        char payload[] = "stored";
        node.manager.WritePipeData(_VYPacketInfo{0, 0, 900001, VYTP_INBAND, tag}, payload, sizeof(payload));
    }
    std::string frame(reinterpret_cast<const char*>(data) + 1, size - 1);
    _RTSHead head;
    head.Unpack(frame.data());
    node.manager.DoMediaData(node.link, tag, head, &frame[0], static_cast<u16>(frame.size()));
    if (data[0] & 8) {
        node.secondRoute = !node.secondRoute;
        node.RunRoute("900001", node.secondRoute ? "2" : "1");
    }
    if (data[0] & 16) {
        node.RemoveDestination();
        node.AddDestination();
    }
    // What this input sent goes with it: libFuzzer takes memory an input
    // keeps for a leak and checks the whole heap after it.
    node.hub.Clear();
    return 0;
}
