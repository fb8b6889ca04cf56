// Has a LAN node manager send the client's presence announcement and says
// what went out, for presence_check.py.
//   presence_probe fake PORT: in-memory transports, the LAN UDP port PORT;
//     prints "port=PORT" and "frame=<hex of head and payload>".
//   presence_probe wire: the real transports; prints "port=<LAN UDP port>";
//     exits 1 when the LAN UDP transport does not run.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "NodeManger/EPLANPresence.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/fake_lan.h"

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "fake") == 0) {
        FakeLan lan;
        FakeFactory factory(lan, "10.0.0.1", static_cast<u16>(atoi(argv[2])));
        EPLANodeManger manager(nullptr, true, &factory);
        std::string text = ComposeLANPresence(time(nullptr));
        manager.ReFlash(text.c_str(), static_cast<u16>(text.size()));
        std::vector<std::string> sent = lan.Sent();
        if (sent.size() != 1) return 1;
        printf("port=%u\nframe=", manager.GetLANPort());
        for (unsigned char byte : sent[0]) printf("%02x", byte);
        printf("\n");
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "wire") == 0) {
        EPLANodeManger manager(nullptr, true);
        if (manager.GetLANPort() == 0) {
            fprintf(stderr, "no LAN UDP transport is running\n");
            return 1;
        }
        std::string text = ComposeLANPresence(time(nullptr));
        manager.ReFlash(text.c_str(), static_cast<u16>(text.size()));
        printf("port=%u\n", manager.GetLANPort());
        return 0;
    }
    fprintf(stderr, "usage: %s fake PORT | wire\n", argv[0]);
    return 2;
}
