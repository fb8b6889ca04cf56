// Prints the monitor requests and the LAN chains the client writes, one per
// line as "<label> <hex of the bencoded text>", for monitor_golden.py to
// decode and compare. Runs on the fake network with a fixed login id.
// Arguments: the hex of canned invite answers (141) to acknowledge.
#include <stdio.h>

#include <chrono>
#include <string>
#include <thread>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "forms_support.h"

namespace {

using forms::Bencode;
using forms::Hex;
using forms::Wait;

// Turns each pair of hex digits into one byte and drops an odd trailing digit, so "41422" gives
// "AB".
std::string Unhex(const char* hex) {
    std::string out;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) out += static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16));
    return out;
}

// The monitor's code as the login answer names it.
constexpr char kMonitor[] = "\xA1\x0F";

// Prints what reached the monitor service since the last call.
void Flush(const char* label, int result) {
    // Drains the fake network before reading its recorded writes.
    fake_net::Drain();
    int printed = 0;
    for (const fake_net::Write& w : fake_net::Writes()) {
        // Keeps only WAN writes that begin with the two monitor bytes, and drops those two bytes
        // before the hex.
        if (w.lan || w.bytes.compare(0, 2, kMonitor, 2) != 0) continue;
        printf("%s %s\n", label, Hex(w.bytes.substr(2)).c_str());
        ++printed;
    }
    // When nothing went out, the call's result is printed instead, so a refused call still leaves
    // a labelled line.
    if (printed == 0) printf("%s none %d\n", label, result);
    // Clearing here means the next label sees only the writes of its own call.
    fake_net::ClearWrites();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    fake_net::Install();
    vy_InitLAN(nullptr, [](void*, const char*, const char*, int, int, int, const char*) {});
    printf("before-login %d\n", vy_RegionMonServer());

    vy_StartLogin("bob", "secret", "127.0.0.1");
    if (!Wait([] { return std::string(fake_net::LastHost().host) == "127.0.0.1"; })) return 3;
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    if (!fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return !w.empty(); })) return 4;
    // The login answer is a 334 payload whose ValueN0 holds one bencoded entry. The login id is
    // then fixed, so the requests print the same on every run.
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "SEQ", 0);
    DictSetStr(answer, "ValueN0", Bencode(entry).c_str());
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Bencode(answer)), false);
    fake_net::Drain();
    clientapi_detail::SetLoginId("123456$bob");
    fake_net::ClearWrites();

    char callid[40];
    Flush("101", vy_RegionMonServer());
    Flush("104", vy_GetItem(0));
    // Set before the first invite and printed after it, so the golden output shows what the invite
    // left.
    clientapi_detail::g_permissions.store(6);
    Flush("140-video", vy_DoInvite(callid, "cam1", "H264", 0));
    printf("callid %s\n", callid);
    printf("permissions %d\n", clientapi_detail::g_permissions.load());
    Flush("140-recorder", vy_DoInvite(callid, "dvr1", "vydvr", 2));
    Flush("140-other", vy_DoInvite(callid, "cam1", "XYZ", 0));
    Flush("140-listen", vy_DoWanAudioInvite(callid, "cam1"));
    printf("callid %s\n", callid);
    Flush("140-talk", vy_DoWanAudioSayInvite(callid, "cam1"));
    // Each of these calls lacks one input: a device, a buffer or a call id. Each still prints a
    // line, either its writes or its result.
    Flush("140-listen-nodev", vy_DoWanAudioInvite(callid, nullptr));
    Flush("140-nobuffer", vy_DoInvite(nullptr, "cam1", "H264", 0));
    Flush("145", vy_DoMonCloseDialog("cam1", "CALL1"));
    Flush("145-nocall", vy_DoMonCloseDialog("cam1", nullptr));

    // Each argument is one canned invite answer. The first answer's writes print as 142 and any
    // later ones as 142-more.
    for (int i = 1; i < argc; ++i) {
        std::string canned = Unhex(argv[i]);
        Dict* invite = DictCreate(canned.data(), canned.size());
        OnMonInviteResult(0, invite);
        DictDestroy(invite);
        Flush(i == 1 ? "142" : "142-more", 0);
    }

    printf("chain-video %s\n",
           Hex(clientapi_detail::LanVideoChain(7, "SID00000000001", "CALLID", "H264", 0)).c_str());
    printf("chain-recorder %s\n",
           Hex(clientapi_detail::LanVideoChain(7, "SID00000000001", "CALLID", "vydvr", 2)).c_str());
    printf("chain-listen %s\n", Hex(clientapi_detail::LanListenChain(7, "SID00000000001")).c_str());
    printf("chain-talk %s\n", Hex(clientapi_detail::LanTalkChain(7, "SID00000000001")).c_str());
    // Prints the results of LAN calls given a null buffer, a zero or negative number, or a null
    // id.
    printf("lan-refused %d %d %d %d %d\n", vy_DoLanInvite(nullptr, 7, "H264", 0), vy_DoLanInvite(callid, 0, "H264", 0),
           vy_DoLanAudioInvite(callid, -1), vy_DoLanAudioSayInvite(nullptr, 7), vy_DoLanClose(nullptr));
    // Flushes the printed lines before the client is shut down.
    fflush(stdout);
    vy_QuitCamt();
    vy_UnInitLAN();
    return 0;
}
