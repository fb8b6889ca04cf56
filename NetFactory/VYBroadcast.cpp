/*
 * Runs the LAN broadcast transport on one UDP socket and one receive thread. Run binds the
 * listening port, resets the broadcast list and starts ThreadMain. SetMULNetInfo may then add
 * directed broadcast addresses; m_listLock guards the list because senders copy it from other
 * threads. ThreadMain hands presence announcements and other control packets to the listener, and
 * routes in-band commands through VYInbandCommand, which may lead to a search answer by
 * SendCmdPacket.
 */
#include "NetFactory/VYBroadcast.h"

#include <arpa/inet.h>

#include "NetFactory/VYInband.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "netfactory/VYTransportPacket.h"

#define BC_LOG(level, ...) LOG_Print(level, "VYBroadcast", __func__, __LINE__, __VA_ARGS__)

namespace {

enum {
    kIbcmdTextOffset = 11,  // head and sub-code
    kFailedReceivePauseMs = 5,
    kAnnounceRepeats = 6,
};

const char kLoopback[] = "127.0.0.1";

}  // namespace

VYBroadcast::VYBroadcast(VYBroadcastMsg* listener, u32 ownId, u32 endpointId, const VYBroadcastConfig& config)
    : m_listener(listener), m_running(false), m_ownId(ownId), m_config(config) {
    (void)endpointId;  // nothing reads it
    EnableReuse();  // every node of this host listens on the same port
}

VYBroadcast::~VYBroadcast() {
    m_running = false;
    Close();  // wakes the receive thread
    WaitForVYThread();
}

bool VYBroadcast::Run(_VYHOSTInfo&) {
    if (m_running) return true;
    // Allocated once, on the first Run, before the receive thread that fills it starts.
    if (m_buffer.empty()) m_buffer.assign(kReceiveBuffer, 0);
    EnableBroadcast();
    // A failed bind is only logged: the list is still set and the thread still starts, so Run
    // returns true either way.
    if (!Create("0.0.0.0", m_config.listenPort))
        BC_LOG(LOG_LEVEL_ERROR, "bind fail port = %u", m_config.listenPort);
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        // Resets the list to the configured address alone, dropping any directed addresses
        // SetMULNetInfo added before this Run.
        m_addresses.assign(1, m_config.address);
    }
    m_running = true;
    StartVYThread();
    return true;
}

std::vector<std::string> VYBroadcast::Addresses() {
    // Returns a copy, so callers send without holding the lock while a concurrent SetMULNetInfo
    // appends.
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_addresses;
}

int VYBroadcast::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    if (code == VYNetOption::SetMULNetInfo) {
        SetMULNetInfo(packet);
    } else {
        BC_LOG(LOG_LEVEL_ERROR, "SetNetBaseOption error.cmd = %u", code);
    }
    return 0;
}

// Adds the directed broadcast address of the network "Ip"/"netmask" names.
void VYBroadcast::SetMULNetInfo(VYCmdPacket& packet) {
    const std::string ip = packet.GetParam("Ip");
    const std::string mask = packet.GetParam("netmask");
    in_addr address, netmask;
    if (ip.empty() || mask.empty() || inet_pton(AF_INET, ip.c_str(), &address) != 1 ||
        inet_pton(AF_INET, mask.c_str(), &netmask) != 1)
        return;
    in_addr directed;
    directed.s_addr = address.s_addr | ~netmask.s_addr;
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &directed, text, sizeof(text));
    std::lock_guard<std::mutex> lock(m_listLock);
    // At most kMaxAddresses (4) entries, the configured address and up to three more; later
    // networks are ignored, and a network given twice is kept twice.
    if (m_addresses.size() < kMaxAddresses) m_addresses.push_back(text);
}

int VYBroadcast::GetNetBaseOption(u16, VYCmdPacket&) { return 0; }

int VYBroadcast::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

int VYBroadcast::VYConnect(_VYHOSTInfo&, u32) { return 0; }

void VYBroadcast::VYReConnect(u32) {}

void VYBroadcast::VYDisConnect(u32) {}

int VYBroadcast::SendNetData(u32, u16, _RTSHead& head, const char* data, u16 length, bool) {
    std::vector<char> packet;
    if (!VYEncodeHeadPacket(head, data, length, packet)) {
        BC_LOG(LOG_LEVEL_INFO, "error 389282\n");
        return -1;
    }
    // Each address gets the same encoded bytes at the send port; SendTo results are not checked,
    // so the length is returned even if nothing left.
    for (const std::string& address : Addresses())
        SendTo(address, m_config.sendPort, packet.data(), static_cast<int>(packet.size()));
    return length;
}

int VYBroadcast::SendNetData(u32, u16, const char*, u16, bool) { return 0; }

int VYBroadcast::SendCmdPacket(const std::string& host, u32, VYCmdPacket& packet) {
    const VYControlPayload payload = VYControlPayload::SubCode(VY_SRV_ROUTER, packet);
    std::vector<char> bytes;
    if (!VYEncodeControlPacket(VYTP_IBCMD, 0, m_ownId, payload.data(), payload.size(), bytes)) {
        BC_LOG(LOG_LEVEL_INFO, "error 319382\n");
        return -1;
    }
    SendTo(host, m_config.sendPort, bytes.data(), static_cast<int>(bytes.size()));
    // A second copy goes to the loopback address at the same port, so this host receives it too.
    SendTo(kLoopback, m_config.sendPort, bytes.data(), static_cast<int>(bytes.size()));
    return 0;
}

void VYBroadcast::Announce(VYCmdPacket& packet) {
    // Stamps the own id, so a node reading its own echo drops it (VYInbandCommand ignores sender
    // == ownId).
    packet.SetParam("VYID", static_cast<unsigned int>(m_ownId));
    // Each of the six repeats goes to the configured address and to loopback: twelve datagrams in
    // all.
    for (int i = 0; i < kAnnounceRepeats; ++i) SendCmdPacket(m_config.address, 0, packet);
}

void VYBroadcast::SearchVYEP() {
    VYCmdPacket search;
    search.SetParam("MainCmd", static_cast<int>(VYIB_SEARCH));
    Announce(search);
}

void VYBroadcast::ExitVYEP() {
    VYCmdPacket exit;
    exit.SetParam("MainCmd", static_cast<int>(VYIB_EXIT));
    Announce(exit);
}

// ---------------------------------------------------------------- receive

void VYBroadcast::ThreadMain() {
    while (m_running) {
        std::string ip;
        u16 port = 0;
        const int received = ReceiveFrom(ip, port, m_buffer.data(), static_cast<int>(m_buffer.size()));
        // Close in the destructor makes ReceiveFrom return; this check keeps the thread from
        // handling that failed receive.
        if (!m_running) break;
        if (received < 0) {
            // The short pause keeps a socket that keeps failing from spinning the thread.
            VYSleep(kFailedReceivePauseMs);
            continue;
        }
        // A length field beyond what arrived is cut to it; less than a
        // control packet is dropped.
        const VYDatagram d = VYClassifyDatagram(m_buffer.data(), static_cast<size_t>(received), VYRECV_BROADCAST);
        if (d.kind != VYDG_CONTROL) continue;
        _RTSHead head = d.head;
        char* data = m_buffer.data() + VY_TP_PREFIX_SIZE;
        // Presence announcements get the sender's address added; every other control packet goes
        // through DoSelfMsg.
        if (head.type == VYTP_TEST) {
            PassUpPresence(head, data, d.length, ip);
        } else {
            DoSelfMsg(head, data, d.length, ip, port);
        }
    }
}

// A presence announcement goes up in bencode form with the sender's address as "Ip".
void VYBroadcast::PassUpPresence(_RTSHead& head, const char* data, u16 length, const std::string& host) {
    VYCmdPacket text(VYTextAt(data, length, VY_RTS_HEAD_SIZE));
    text.SetParam("Ip", host);
    PassUp(head, data, VY_RTS_HEAD_SIZE, text.PacketToString());
}

void VYBroadcast::DoSelfMsg(_RTSHead& head, char* data, u16 length, const std::string& host, u32 port) {
    switch (head.type) {
    // NAT responses are dropped, in-band commands are read, and every other type goes to the
    // listener unchanged.
    case VYTP_NATRSP: break;
    case VYTP_IBCMD: DoIBCMD(head, data, length, host, port); break;
    default:
        if (m_listener) m_listener->OnBDReceiveDataBuf(0, head, data, length);
        break;
    }
}

void VYBroadcast::DoIBCMD(_RTSHead& head, char* data, u16 length, const std::string& host, u32 port) {
    // A packet of kIbcmdTextOffset bytes or fewer has no text after the head and sub-code and is
    // dropped, as is one with no sender port or no listener.
    if (!data || port == 0 || !m_listener || length <= kIbcmdTextOffset) return;
    VYCmdPacket answer, up;
    switch (VYInbandCommand(VYTextAt(data, length, kIbcmdTextOffset), m_ownId, answer, up)) {
    case VYIB_IGNORE: return;
    // The answer goes to the searcher's address; SendCmdPacket ignores port and uses the
    // configured send port.
    case VYIB_ANSWER_PASS_UP: SendCmdPacket(host, port, answer); break;
    case VYIB_PASS_UP: break;
    }
    // Both actions pass up the rewritten text behind the received head and sub-code, unchanged.
    PassUp(head, data, kIbcmdTextOffset, up.PacketToString());
}

// The received prefix unchanged, then the text.
void VYBroadcast::PassUp(_RTSHead& head, const char* prefix, size_t prefixLength, const std::string& text) {
    if (!m_listener) return;
    std::vector<char> run = VYPrefixedText(prefix, prefixLength, text);
    m_listener->OnBDReceiveDataBuf(0, head, run.data(), static_cast<int>(run.size()));
}
