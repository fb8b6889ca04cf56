// A WAN UDP transport in a process of its own, driven line by line on
// standard input, for tests of two transports in two processes. Binds
// 127.0.0.1 and prints "port <n>", then takes:
//   connect <host> <port> <peerId>
//   send <peerId> <frames> <size> <seed>   frames of type 4, level 0, waiting
//   disconnect <peerId>
//   stats                                   prints "stats <frames> <bytes> <hash>"
//   exit                                    destroys the transport, prints "bye"
// and prints "status <peerId> <status>" for every link status.
#include <stdio.h>
#include <stdlib.h>

#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "NetFactory/VYUDPCenter.h"
#include "tools/wanpeer/wanpeer_frames.h"

namespace {

std::mutex gOut;

void Say(const std::string& line) {
    std::lock_guard<std::mutex> lock(gOut);
    fputs((line + "\n").c_str(), stdout);
    fflush(stdout);
}

class Listener : public VYUDPCenterMessage {
public:
    void OnUDPReceiveDataBuf(u16, _RTSHead& head, char* data, int length) override {
        if (head.type != VYTP_RTP || length < VY_RTS_HEAD_SIZE) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_digest.Add(data + VY_RTS_HEAD_SIZE, static_cast<size_t>(length - VY_RTS_HEAD_SIZE));
    }
    void UpdateUDPStatus(u32 peerId, u32, u16 status) override {
        Say("status " + std::to_string(peerId) + " " + std::to_string(status));
    }
    std::string Stats() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return "stats " + std::to_string(m_digest.frames) + " " + std::to_string(m_digest.bytes) + " " +
               std::to_string(m_digest.hash);
    }

private:
    std::mutex m_mutex;
    WanFrameDigest m_digest;
};

}  // namespace

int main(int argc, char** argv) {
    const u32 ownId = argc > 1 ? static_cast<u32>(strtoul(argv[1], nullptr, 10)) : 0;
    Listener listener;
    std::unique_ptr<VYUDPCenter> wan(new VYUDPCenter(&listener, ownId, 1, 0));
    _VYHOSTInfo local;
    local.SetHost("127.0.0.1");
    if (!wan->Run(local)) {
        Say("error bind");
        return 1;
    }
    VYCmdPacket query;
    wan->GetNetBaseOption(VYNetOption::GetEPListenPort, query);
    Say("port " + static_cast<std::string>(query.GetParam("Prot")));

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "connect") {
            std::string host;
            unsigned port = 0, peer = 0;
            in >> host >> port >> peer;
            _VYHOSTInfo remote;
            remote.SetHost(host);
            remote.port = static_cast<u16>(port);
            wan->VYConnect(remote, peer);
        } else if (command == "send") {
            unsigned peer = 0, frames = 0, size = 0, seed = 0;
            in >> peer >> frames >> size >> seed;
            unsigned failed = 0;
            for (unsigned i = 0; i < frames; ++i) {
                const std::string frame = WanTestFrame(seed, i, size);
                _RTSHead head;
                head.type = VYTP_RTP;
                head.level = 0;
                head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + size);
                if (wan->SendNetData(peer, 0, head, frame.data(), static_cast<u16>(size), true) != 0) ++failed;
            }
            Say("sent " + std::to_string(frames) + " " + std::to_string(failed));
        } else if (command == "disconnect") {
            unsigned peer = 0;
            in >> peer;
            wan->VYDisConnect(peer);
            Say("disconnected");
        } else if (command == "stats") {
            Say(listener.Stats());
        } else if (command == "exit") {
            break;
        }
    }
    wan.reset();
    Say("bye");
    return 0;
}
