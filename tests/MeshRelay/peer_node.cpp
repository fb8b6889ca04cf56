// One client node for the multi-process tests: links to the test server
// with the default plan through the flat API, logs in once the link is up,
// and prints what reaches its WAN callback, one line each (flushed):
//   STATUS <status>
//   STATUS <status> <pipe>     a pipe runs (13)
//   PAYLOAD <code> <text>      a server payload (the login answer, router messages for others)
// The node's overlay serves the router's orders itself. With --save, the
// media of every pipe that ends here are appended to the file (each frame
// without its 2-byte MediaHeader). Commands on standard input:
//   send <pipe> <file>         writes the file into the pipe as video frames
//                              on channel 2, then prints SENT <bytes>
// Runs until its standard input ends.
//
//   meshrelay_peer_node <server address> <port> <user> [--save <file>]
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "MeshRelay/MeshRelay.h"
#include "NodeManger/EPWire.h"
#include "netfactory/VYNetCodes.h"

namespace {

std::mutex g_print;
std::string g_user;
FILE* g_save = nullptr;  // under g_print

// Frames of the file in a pipe: a key frame now and then, predicted frames
// between, each led by its MediaHeader (frame type in bits 14-15, H.264).
const size_t kFrameBytes = 8192;
const int kKeyEvery = 25;
enum { LEVEL_KEY = 2, LEVEL_PREDICTED = 3, MEDIA_CHANNEL = 2, CODEC_H264 = 4 };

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
        Say("STATUS " + std::to_string(type) + (type == VYNETS_PIPERUN ? " " + std::to_string(id) : ""));
        if (type != VYNETS_SUCCESS) return;
        std::string request = "xx" + std::string("d") + Entry("SEQ", "1") + Entry("User", g_user) + "e";
        EPWriteU16(&request[0], VY_SYS_REG);
        _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
        NetWrite(&login, &request[0], static_cast<u16>(request.size()));
        return;
    }
    if (type == VYTP_RTP && len >= 2) {
        std::lock_guard<std::mutex> lock(g_print);
        if (g_save && fwrite(data + 2, 1, len - 2u, g_save) == len - 2u) fflush(g_save);
        return;
    }
    if (type != VYTP_OCMD || len < 2) return;
    Say("PAYLOAD " + std::to_string(EPReadU16(data)) + " " + EPTextAt(data + 2, len - 2u));
}

void SendFile(u32 pipe, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string all = whole.str();
    const std::vector<char> bytes(all.begin(), all.end());
    size_t sent = 0;
    for (int frame = 0; sent < bytes.size(); ++frame) {
        size_t size = std::min(kFrameBytes, bytes.size() - sent);
        u16 level = frame % kKeyEvery == 0 ? LEVEL_KEY : LEVEL_PREDICTED;
        std::string media(2, '\0');
        EPWriteU16(&media[0], static_cast<u16>((level << 14) | (CODEC_H264 << 8)));
        media.append(bytes.data() + sent, size);
        _VYPacketInfo info{0, level, pipe, VYTP_RTP, MEDIA_CHANNEL};
        NetWrite(&info, &media[0], static_cast<u16>(media.size()));
        sent += size;
    }
    Say("SENT " + std::to_string(sent));
}

}  // namespace

int main(int argc, char** argv) {
    bool saves = argc == 6 && std::string(argv[4]) == "--save";
    if (argc != 4 && !saves) {
        fprintf(stderr, "usage: %s <server address> <port> <user> [--save <file>]\n", argv[0]);
        return 2;
    }
    g_user = argv[3];
    if (saves && !(g_save = fopen(argv[5], "wb"))) return 1;
    if (NetOpen() != 0 || InitWAN(OnWan) != 0) return 1;
    _VYHOSTInfo host;
    host.SetHost(argv[1]);
    host.port = static_cast<u16>(strtoul(argv[2], nullptr, 10));
    host.protocol = VYNetProto::WANUDP;
    if (ConRemoteHostInfo(&host) != 1) return 1;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, path;
        u32 pipe = 0;
        if (words >> command >> pipe >> path && command == "send") SendFile(pipe, path);
    }
    UnInitWAN();
    NetClose();
    if (g_save) fclose(g_save);
    return 0;
}
