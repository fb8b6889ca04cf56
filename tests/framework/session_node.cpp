// A client node for the multi-process session tests: it dials chains from a
// LAN camera into the sink class "TestSink.TestSink", which appends what it
// receives (without the 2-byte MediaHeader) to a file named by the chain's
// label inside --out, and it can play a rogue peer that sends chosen
// session messages.
//
//   framework_session_node --out DIR [--devid ID] [--ignore-create] [--log]
//
// --ignore-create drops every "SessionCreate" before session control sees
// it. --log prints the lower layers' warnings and errors as "LOG" lines.
// No access policy is installed: peers' chain requests are refused.
//
// Standard output, one line per event (flushed):
//   READY
//   PEER <id> <text>            a LAN peer's presence
//   MSG <peer> <code> <text>    a LAN service message
//   DIAL <label> <sid> <result>
//   OPEN <instance> <label>  /  CLOSE <instance>  /  EVENT <instance> <text>
//   SINK <label> <bytes>        bytes written to the label's file so far
//   ROOTS <n>
//   HAS <sid> <0|1>             whether a tree holds the session, after the jobs queued before
//   LOWV <peer> <0|1>           whether session control reads the peer as compact-form only
//   LOG <level> <function>: <text>  (with --log)
// Standard input:
//   dial <peer> <label>         video from the peer's source into <label>
//   hangup <sid>
//   send <peer> <code> <text>   a raw session message (the rogue)
//   roots                       the number of roots in the forest
//   present                     announces this node again
//   has <sid>
//   lowv <peer>
//   quit                        (end of input does the same)
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "framework/asc.h"
#include "framework/device.h"
#include "framework/init.h"
#include "framework/rsc.h"
#include "support/say.h"

namespace {

struct Options {
    std::string out;
    std::string devid = "NODE";
    bool ignoreCreate = false;
} g_opt;

// A label from a peer's answer names a file only when it is a plain name.
bool PlainName(const std::string& label) {
    if (label.empty() || label.size() > 64 || label.find("..") != std::string::npos) return false;
    for (char c : label)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

struct Sink {
    std::string label;
    FILE* file;
    long long bytes;
};
std::mutex g_mutex;
std::map<int, Sink> g_sinks;
int g_next = 1;

const char* Retrieve() { return "TestSink.TestSink"; }
const char* ObjectInfo() { return "Type=TestSink;"; }

int Open(const char* name, const char* args, int*) {
    if (!name || strcmp(name, "TestSink.TestSink") != 0 || !args || !PlainName(args)) return -1;
    std::string path = g_opt.out + "/" + args;
    FILE* file = fopen(path.c_str(), "ab");
    if (!file) return -1;
    int id;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        id = g_next++;
        g_sinks[id] = Sink{args, file, 0};
    }
    Say("OPEN %d %s", id, args);
    return id;
}

int Close(int id) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_sinks.find(id);
        if (it == g_sinks.end()) return -1;
        fclose(it->second.file);
        g_sinks.erase(it);
    }
    Say("CLOSE %d", id);
    return 0;
}

int DoEvent(const char*, int id, const char* text) {
    if (text) Say("EVENT %d %s", id, Line(text, strlen(text)).c_str());
    return 0;
}

int Write(int id, const char* data, int length, u64) {
    if (length < 2) return length;
    std::string label;
    long long bytes;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_sinks.find(id);
        if (it == g_sinks.end()) return -1;
        fwrite(data + 2, 1, static_cast<size_t>(length - 2), it->second.file);
        fflush(it->second.file);
        it->second.bytes += length - 2;
        label = it->second.label;
        bytes = it->second.bytes;
    }
    Say("SINK %s %lld", label.c_str(), bytes);
    return length;
}

int Read(int, char*, int, int*) { return 0; }

DevClass g_sink;

void HasJob(void*, char* sid, u32 size) {
    if (!sid || !memchr(sid, '\0', size)) return;
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    Say("HAS %s %d", sid, root ? 1 : 0);
    __unref_tree(root);
}

// Sees every LAN service message before session control does.
int Watch(u32 peer, u32 code, char* data, u32 length) {
    if (!data || length == 0 || peer == 0) return 0;
    std::string text = Line(data, length);
    if (text.find("LocalData") != std::string::npos) {
        Say("PEER %u %s", peer, text.c_str());
        return 0;
    }
    Say("MSG %u %u %s", peer, code, text.c_str());
    if (g_opt.ignoreCreate && text.find("SessionCreate") != std::string::npos) return -1;  // consumed
    return 0;
}

bool ParseArgs(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--ignore-create") {
            g_opt.ignoreCreate = true;
            continue;
        }
        if (a == "--log") {
            SayLogs();
            continue;
        }
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--out") g_opt.out = v;
        else if (a == "--devid") g_opt.devid = v;
        else return false;
    }
    return !g_opt.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseArgs(argc, argv)) {
        fprintf(stderr, "usage: framework_session_node --out DIR [--devid ID] [--ignore-create] [--log]\n");
        return 2;
    }
    fw_set_session(rsc_session());
    if (SysInit(nullptr) != 0) return 1;
    g_sink = DevClass{};
    g_sink.Retrieve = Retrieve;
    g_sink.GetObjectInfo = ObjectInfo;
    g_sink.Open = Open;
    g_sink.Close = Close;
    g_sink.DoEvent = DoEvent;
    g_sink.Write = Write;
    g_sink.Read = Read;
    SysRegisterDev(&g_sink);
    SysRegistASLan_0(AS_CLIENT, nullptr, Watch);
    if (LanNetworking(1) < 0) {
        SysExit();
        return 1;
    }
    std::string presence = "MainCmd=LocalData;userType=1;devid=" + g_opt.devid + ";Count=1;status=1;VERSION=80;";
    LanPresent(presence.c_str(), static_cast<u32>(presence.size()));
    Say("READY");

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit") break;
        if (command == "dial") {
            unsigned peer = 0;
            std::string label;
            words >> peer >> label;
            char sid[RSC_SID_SIZE];
            GenerateSID(sid);
            std::string chain = "id=" + std::to_string(peer) +
                                ";ftN0=video.vbVideo.MPEG4;ftN1=net.0;ftN2=TestSink.TestSink;opN2=" + label + ";";
            int result = ExecDial(AS_CLIENT, sid, chain.c_str());
            Say("DIAL %s %s %d", label.c_str(), sid, result);
        } else if (command == "hangup") {
            std::string sid;
            words >> sid;
            Say("HANGUP %s %d", sid.c_str(), RSCHangup(0, sid.c_str()));
        } else if (command == "send") {
            unsigned peer = 0, code = 0;
            words >> peer >> code;
            std::string text;
            std::getline(words >> std::ws, text);
            Say("SENT %d", sendasc(peer, code, text.c_str(), static_cast<u32>(text.size() + 1), SYS_FLAGS_CONTROL));
        } else if (command == "has") {
            std::string sid;
            words >> sid;
            cmdq_push("has", HasJob, nullptr, sid.c_str(), static_cast<u32>(sid.size() + 1));
        } else if (command == "present") {
            LanPresent(presence.c_str(), static_cast<u32>(presence.size()));
        } else if (command == "lowv") {
            unsigned peer = 0;
            words >> peer;
            Say("LOWV %u %d", peer, neigh_index(peer) >= 0 ? 1 : 0);
        } else if (command == "roots") {
            Say("ROOTS %d", forest_count());
        }
    }
    SysExit();
    Say("BYE");
    return 0;
}
