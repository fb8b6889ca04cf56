// One client node for the namespace tests: links to the test server with
// the default plan through the flat API, logs in once the link is up, and
// prints what reaches its WAN callback, one line each (flushed):
//   STATUS <status>
//   PAYLOAD <code> <text>      a server payload (the login answer, router messages for others)
// The node's overlay serves the router's orders itself. Runs until its
// standard input ends.
//
//   meshrelay_peer_node <server address> <port> <user>
#include <stdio.h>
#include <stdlib.h>

#include <iostream>
#include <mutex>
#include <string>

#include "MeshRelay/MeshRelay.h"
#include "NodeManger/EPWire.h"
#include "netfactory/VYNetCodes.h"

namespace {

std::mutex g_print;
std::string g_user;

void Say(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_print);
    printf("%s\n", line.c_str());
    fflush(stdout);
}

std::string Entry(const std::string& key, const std::string& value) {
    return std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value;
}

extern "C" void OnWan(u32 id, u16 type, u16 len, char* data) {
    (void)id;
    if (!data) {
        Say("STATUS " + std::to_string(type));
        if (type != VYNETS_SUCCESS) return;
        std::string request = "xx" + std::string("d") + Entry("SEQ", "1") + Entry("User", g_user) + "e";
        EPWriteU16(&request[0], VY_SYS_REG);
        _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
        NetWrite(&login, &request[0], static_cast<u16>(request.size()));
        return;
    }
    if (type != VYTP_OCMD || len < 2) return;
    Say("PAYLOAD " + std::to_string(EPReadU16(data)) + " " + EPTextAt(data + 2, len - 2u));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s <server address> <port> <user>\n", argv[0]);
        return 2;
    }
    g_user = argv[3];
    if (NetOpen() != 0 || InitWAN(OnWan) != 0) return 1;
    _VYHOSTInfo host;
    host.SetHost(argv[1]);
    host.port = static_cast<u16>(strtoul(argv[2], nullptr, 10));
    host.protocol = VYNetProto::WANUDP;
    if (ConRemoteHostInfo(&host) != 1) return 1;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    UnInitWAN();
    NetClose();
    return 0;
}
