/*
 * Runs a multicast transport. Run binds the group's port with address reuse, joins the group named
 * by the host info, sets the TTL, turns multicast loopback off and starts the receive thread.
 * Sends go only to the group, as encoded head packets or as in-band command texts with id 0.
 * ThreadMain passes control packets up to the listener, adding the sender's address as "Ip" to
 * in-band commands. The connection calls and options do nothing and return 0.
 */
#include "NetFactory/VYMulticast.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string.h>

#include "NetFactory/VYInband.h"
#include "Utils/VYLog.h"
#include "netfactory/VYTransportPacket.h"

#define MUL_LOG(level, ...) LOG_Print(level, "VYMulticast", __func__, __LINE__, __VA_ARGS__)

VYMulticast::VYMulticast(VYMulticastMsg* listener, u32 ownId, u32 endpointId, u16 reserved)
    : m_listener(listener), m_running(false), m_groupPort(0) {
    (void)ownId, (void)endpointId, (void)reserved;  // its packets carry id 0; nothing reads them
}

VYMulticast::~VYMulticast() {
    // Only a transport that Run started leaves the group and closes; clearing m_running first lets
    // the woken receive thread exit.
    if (m_running) {
        m_running = false;
        LeaveGroup();
        Close();  // wakes the receive thread
        WaitForVYThread();
    }
}

int VYMulticast::GetClass() { return VYCLASS_MULTICAST; }

bool VYMulticast::Run(_VYHOSTInfo& host) {
    // Unlike the broadcast transport, a second Run returns false; a failed bind resets m_running
    // so Run can be tried again.
    if (m_running) return false;
    m_running = true;
    if (m_buffer.empty()) m_buffer.resize(kReceiveBuffer);
    memset(m_buffer.data(), 0, m_buffer.size());
    EnableReuse();  // the group's port is shared by every member on this host
    if (!Create("0.0.0.0", host.port)) {
        m_running = false;
        return false;
    }
    m_group = host.host;
    m_groupPort = host.port;
    // The group and port are stored first because Membership and every send read them.
    JoinGroup();
    SetTimeToLive(kTimeToLive);
    // With loopback off, datagrams sent to the group are not delivered back to sockets of this
    // host.
    SetLoopBack(false);
    return StartVYThread();
}

bool VYMulticast::Membership(int option) {
    ip_mreq request;
    memset(&request, 0, sizeof(request));
    // A group text that is not an IPv4 address fails here without touching the socket; INADDR_ANY
    // lets the system pick the interface.
    if (inet_pton(AF_INET, m_group.c_str(), &request.imr_multiaddr) != 1) return false;
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    return SetIntOptions(IPPROTO_IP, option, &request, sizeof(request)) == 0;
}

bool VYMulticast::JoinGroup() { return Membership(IP_ADD_MEMBERSHIP); }

void VYMulticast::LeaveGroup() { Membership(IP_DROP_MEMBERSHIP); }

bool VYMulticast::SetTimeToLive(int ttl) {
    return SetIntOptions(IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof(ttl)) == 0;
}

bool VYMulticast::SetLoopBack(bool on) {
    const int value = on ? 1 : 0;
    return SetIntOptions(IPPROTO_IP, IP_MULTICAST_LOOP, &value, sizeof(value)) == 0;
}

int VYMulticast::SetNetBaseOption(u16, VYCmdPacket&) { return 0; }

int VYMulticast::GetNetBaseOption(u16, VYCmdPacket&) { return 0; }

int VYMulticast::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

int VYMulticast::VYConnect(_VYHOSTInfo&, u32) { return 0; }

void VYMulticast::VYReConnect(u32) {}

void VYMulticast::VYDisConnect(u32) {}

int VYMulticast::SendNetData(u32, u16, _RTSHead& head, const char* data, u16 length, bool) {
    std::vector<char> packet;
    if (!VYEncodeHeadPacket(head, data, length, packet)) {
        MUL_LOG(LOG_LEVEL_INFO, "error 389282\n");
        return -1;
    }
    SendTo(m_group, m_groupPort, packet.data(), static_cast<int>(packet.size()));
    // Returns 0 once handed to SendTo, not the length; SendTo's result is not checked.
    return 0;
}

int VYMulticast::SendNetData(u32, u16, const char*, u16, bool) { return 0; }

void VYMulticast::NotifyCmdPacket(VYCmdPacket& packet) {
    const std::string text = packet.PacketToString();
    std::vector<char> bytes;
    // The whole text goes with no sub-code and id 0.
    if (!VYEncodeControlPacket(VYTP_IBCMD, 0, 0, text.data(), text.size(), bytes)) {
        MUL_LOG(LOG_LEVEL_INFO, "error 3197382\n");
        return;
    }
    SendTo(m_group, m_groupPort, bytes.data(), static_cast<int>(bytes.size()));
}

void VYMulticast::ThreadMain() {
    while (m_running) {
        std::string ip;
        u16 port = 0;
        const int received = ReceiveFrom(ip, port, m_buffer.data(), static_cast<int>(m_buffer.size()));
        // Errors and empty datagrams are skipped; the m_running check lets a receive woken by
        // Close end the loop.
        if (received <= 0 || !m_running) continue;
        const VYDatagram d = VYClassifyDatagram(m_buffer.data(), static_cast<size_t>(received), VYRECV_MULTICAST);
        if (d.kind != VYDG_CONTROL) {
            // Only a version mismatch is logged; other rejected datagrams are dropped silently.
            if (d.reason == VYDROP_VERSION) MUL_LOG(LOG_LEVEL_ERROR, "Rece ERROR Data!");
            continue;
        }
        _RTSHead head = d.head;
        char* data = m_buffer.data() + VY_TP_PREFIX_SIZE;
        if (!m_listener) continue;
        if (head.type != VYTP_IBCMD) {
            m_listener->OnMULReceiveDataBuf(0, head, data, d.length);
            continue;
        }
        // An in-band command goes up in bencode form with the sender's address as "Ip".
        VYCmdPacket text(VYTextAt(data, d.length, VY_RTS_HEAD_SIZE));
        text.SetParam("Ip", ip);
        std::vector<char> run = VYPrefixedText(data, VY_RTS_HEAD_SIZE, text.PacketToString());
        m_listener->OnMULReceiveDataBuf(0, head, run.data(), static_cast<int>(run.size()));
    }
}
