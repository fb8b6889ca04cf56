// Has a WAN node manager log in over in-memory transports, with the host's
// real addresses, and prints what it reported, for local_report_check.py:
//   addresses=<the addresses it read, comma-separated>
//   port=<the port of its local endpoint>
//   report=<hex of the router message it sent to the server, after the head>
#include <stdio.h>

#include <string>
#include <vector>

#include "NodeManger/EPLocalAddress.h"
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/fake_wan.h"

int main() {
    std::vector<std::string> addresses;
    if (CollectLocalAddresses(addresses) != 0) {
        fprintf(stderr, "the interfaces cannot be read\n");
        return 1;
    }
    FakeWan hub;
    FakeWanFactory factory(hub);
    EPNodeManger manager(nullptr, 0, true, &factory);
    manager.SetMonHostInfoList("", 0);
    manager.SetConPriority(1);
    manager.CreateLocalSrv();
    _VYHOSTInfo server;
    server.SetHost("203.0.113.10");
    server.port = 8080;
    manager.AddRemoteHostInfo(server, 0, 1, 0, 0);
    manager.CommitRemoteHostInfo(0, false);
    hub.Accept(1, 7, "203.0.113.10", 0);
    if (!WaitUntil([&] { return manager.FindSYSRouterMap(0) == 1; })) return 1;
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, 7, LoginAnswer(70000, "de")));
    if (!WaitUntil([&] { return !hub.Calls(WanCall::SEND).empty(); })) return 1;
    std::string sent = hub.Calls(WanCall::SEND)[0].text.substr(VY_RTS_HEAD_SIZE);

    std::string joined;
    for (const std::string& address : addresses) joined += (joined.empty() ? "" : ",") + address;
    printf("addresses=%s\nport=%u\nreport=", joined.c_str(), hub.ListenPort(1));
    for (unsigned char byte : sent) printf("%02x", byte);
    printf("\n");
    return 0;
}
