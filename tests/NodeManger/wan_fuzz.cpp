// Arbitrary packets into the WAN node manager: its command readers (server
// payloads and the router commands they carry, acceptances, in-band
// commands, test results, public-address answers), from the server link or
// from another endpoint, and for pipe frames its intake with the
// MediaHeader rewrite (pipe_fuzz drives the pipe path itself).
//   byte 0: bit 0 from the server link, bits 1-2 the stream channel (tag)
//   the rest: the packet, head first
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/fake_wan.h"

namespace {

struct Node {
    Node() : factory(hub), manager(&sink, 0, true, &factory) {
        manager.SetLocalAddressSource([](std::vector<std::string>& out) {
            out = {"192.168.0.7", "10.1.2.3"};
            return 0;
        });
        manager.SetMonHostInfoList("", 0);
        manager.SetPause([](int) {});  // the UDP pass's pauses would only slow the run
    }
    // What an input set up and sent goes with it: libFuzzer takes memory
    // an input keeps for a leak and checks the whole heap after it.
    void End() {
        manager.DelSysConnect();
        hub.Clear();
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
    // A fresh server link on EPID 1 and a peer's endpoint beside it; both
    // go again at the end (see Node::End).
    node.manager.CreateLocalSrv();
    u32 peer = node.manager.CreateTempUDPEP();
    node.manager.DoEPNodeStutas(0, 1, VYNETS_SUCCESS);

    u32 EPID = (data[0] & 1) ? 1 : peer;
    u16 tag = (data[0] >> 1) & 3;
    std::string packet(reinterpret_cast<const char*>(data) + 1, size - 1);
    _RTSHead head;
    head.Unpack(packet.data());
    if (head.type == VYTP_RTP || head.type == VYTP_INBAND) {
        // Queued for the worker; no pipe runs through this node.
        node.manager.OnReceiveData(EPID, tag, head, &packet[0], static_cast<u16>(packet.size()));
        node.End();
        return 0;
    }
    // The readers run here instead of on the worker thread, so nothing
    // else is queued.
    packet.push_back('\0');  // as the queue's copy ends
    node.manager.DoEPNodeCmd(EPID, head, &packet[0], static_cast<u16>(packet.size()));
    node.End();
    return 0;
}
