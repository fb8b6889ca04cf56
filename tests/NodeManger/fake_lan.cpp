/*
 * Simulates a LAN in memory: the FakeLan hub keeps a map of running LAN UDP transports keyed
 * "ip:port", a list of running broadcast transports and every broadcast frame sent, all under one
 * recursive mutex. A transport joins the hub in Run and leaves it in its destructor. A LAN UDP
 * connect finds the peer's transport by address and adds a reverse peer entry there, so both sides
 * hold ids for each other. A send then calls the peer listener directly with the head packed in
 * front of the payload. FakeFactory builds only these two kinds.
 */
#include "NodeManger/fake_lan.h"

#include <algorithm>

#include "Utils/cpacket.h"

namespace {

// Packs the head into VY_RTS_HEAD_SIZE bytes and appends `length` payload bytes, giving the frame
// a transport would carry.
std::string Frame(_RTSHead head, const char* data, u16 length) {
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + std::string(data, length);
}

}  // namespace

// Returns a copy taken under the lock, so the caller reads a snapshot while transports may keep
// sending.
std::vector<std::string> FakeLan::Sent() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_sent;
}

void FakeLan::Announce(const std::string& fromIp, const std::string& text) {
    // The text is cut at its first NUL so that a zero-padded buffer still parses; "Ip" is set to
    // the sender's address, replacing any value already there.
    VYCmdPacket parsed(text.substr(0, text.find('\0')));
    parsed.SetParam("Ip", fromIp);
    std::string encoded = parsed.PacketToString();
    _RTSHead head;
    head.type = VYTP_TEST;
    // The length counts the head plus the encoded text.
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + encoded.size());
    std::string frame = Frame(head, encoded.data(), static_cast<u16>(encoded.size()));
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (FakeBroadcast* broadcast : m_broadcasts) {
        // Each listener gets its own copy, because it receives a mutable char pointer and could
        // change the bytes.
        std::string copy = frame;
        broadcast->m_listener->OnBDReceiveDataBuf(0, head, &copy[0], static_cast<int>(copy.size()));
    }
}

u16 FakeLan::LocalIdAt(const std::string& ip, u16 port, const std::string& peerIp, u16 peerPort) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_lans.find(Key(ip, port));
    // Gives 0 when no transport is registered at ip:port or when that transport has no peer at
    // that address.
    return it == m_lans.end() ? 0 : it->second->IdOf(peerIp, peerPort);
}

FakeLanUdp::FakeLanUdp(FakeLan& lan, std::string ip, u16 port, VYUDPLanMessage* listener, u32 EPID, u16 firstId,
                       bool runs)
    : m_lan(lan), m_ip(std::move(ip)), m_port(port), m_listener(listener), m_EPID(EPID), m_nextId(firstId),
      m_runs(runs) {}

FakeLanUdp::~FakeLanUdp() {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    // Only a transport that registered in Run removes its key.
    if (m_registered) m_lan.m_lans.erase(FakeLan::Key(m_ip, m_port));
}

bool FakeLanUdp::Run(_VYHOSTInfo&) {
    if (!m_runs) return false;
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    // Port 0 means the hub picks one, counting up from 50000: the first two unbound transports get
    // 50000 and 50001.
    if (m_port == 0) m_port = m_lan.m_nextPort++;
    m_lan.m_lans[FakeLan::Key(m_ip, m_port)] = this;
    m_registered = true;
    return true;
}

std::string FakeLanUdp::MacIP() {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    return m_macIP;
}

// Linear search over the peer map; 0 means "none", so a peer stored under id 0 could not be told
// apart from a missing one.
u16 FakeLanUdp::IdOf(const std::string& ip, u16 port) const {
    for (const auto& entry : m_peers)
        if (entry.second.ip == ip && entry.second.port == port) return entry.first;
    return 0;
}

u16 FakeLanUdp::AddPeer(const std::string& ip, u16 port, const std::string& macIP) {
    // The same address keeps its id. Otherwise an entry with the same non-empty macIP is removed
    // first: a peer that held id 10 and comes back at a new port with the same macIP loses 10 and
    // gets the next id, say 11.
    if (u16 known = IdOf(ip, port)) return known;
    if (!macIP.empty()) {
        for (auto it = m_peers.begin(); it != m_peers.end(); ++it) {
            if (it->second.macIP == macIP) {
                m_peers.erase(it);
                break;
            }
        }
    }
    u16 id = m_nextId++;
    m_peers[id] = Peer{ip, port, macIP, false};
    return id;
}

int FakeLanUdp::GetNetBaseOption(u16 code, VYCmdPacket& packet) {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    if (code == VYNetOption::GetEPListenPort) {
        packet.SetParam("Prot", static_cast<int>(m_port));
        return 0;
    }
    // Any other code succeeds without doing anything.
    if (code != VYNetOption::AddLANInfoGroup) return 0;
    u16 port = packet.GetParam("Prot");
    std::string ip = packet.GetParam("Ip");
    // Adding needs both an address and a port; the id found or created is written back as "VYID".
    if (port == 0 || ip.empty()) return -1;
    packet.SetParam("VYID", static_cast<int>(AddPeer(ip, port, packet.GetParam("MacIP"))));
    return 0;
}

int FakeLanUdp::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    // The stored value travels as `macIP` in the reverse entry that VYConnect creates on the peer.
    if (code == VYNetOption::DoLANInitMacIP) {
        m_macIP = static_cast<std::string>(packet.GetParam("MacIP"));
        return 0;
    }
    if (code != VYNetOption::DelLANInfoGroup) return -1;
    u16 id = packet.GetParam("VYID");
    // Without a VYID the peer is looked up by "Ip" and "Prot", and the id found is written back so
    // the caller learns which entry was removed.
    if (id == 0) {
        id = IdOf(packet.GetParam("Ip"), packet.GetParam("Prot"));
        if (id == 0) return -1;
        packet.SetParam("VYID", static_cast<int>(id));
    }
    return m_peers.erase(id) ? 0 : -1;
}

int FakeLanUdp::VYConnect(_VYHOSTInfo&, u32 peerId) {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    auto peer = m_peers.find(static_cast<u16>(peerId));
    // Id 0 or an unknown id fails. A peer that is already connected returns 1 and reports nothing
    // again.
    if (peerId == 0 || peer == m_peers.end()) return -1;
    if (peer->second.connected) return 1;
    auto target = m_lan.m_lans.find(FakeLan::Key(peer->second.ip, peer->second.port));
    // With no transport bound at the peer's address, FAIL is reported but the call still returns
    // 0.
    if (target == m_lan.m_lans.end()) {
        m_listener->UpdateUDPLanStatus(peer->first, m_EPID, VYNETS_FAIL);
        return 0;
    }
    FakeLanUdp* other = target->second;
    // The target learns the caller under its own id; both entries are marked connected. The caller
    // then gets SUCCESS and the target CONNECTED.
    u16 back = other->AddPeer(m_ip, m_port, m_macIP);
    other->m_peers[back].connected = true;
    peer->second.connected = true;
    m_listener->UpdateUDPLanStatus(peer->first, m_EPID, VYNETS_SUCCESS);
    other->m_listener->UpdateUDPLanStatus(back, other->m_EPID, VYNETS_CONNECTED);
    return 0;
}

void FakeLanUdp::VYDisConnect(u32 peerId) {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    m_peers.erase(static_cast<u16>(peerId));
}

int FakeLanUdp::SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) {
    (void)channel;
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    // The block flag is stored before any check, so LastBlockFlag reflects failed sends too.
    m_lastBlock = block;
    auto peer = m_peers.find(static_cast<u16>(peerId));
    if (peer == m_peers.end() || !peer->second.connected) return -1;
    auto target = m_lan.m_lans.find(FakeLan::Key(peer->second.ip, peer->second.port));
    if (target == m_lan.m_lans.end()) return -1;
    FakeLanUdp* other = target->second;
    // The tag is the receiver's id for the sender. It is 0 once the receiver has dropped that
    // peer, and the send then fails.
    u16 tag = other->IdOf(m_ip, m_port);
    if (tag == 0) return -1;
    std::string frame = Frame(head, data, length);
    _RTSHead copy = head;
    other->m_listener->OnUDPLanReceiveDataBuf(tag, copy, &frame[0], static_cast<int>(frame.size()));
    // Returns the payload length, while the listener received head plus payload.
    return length;
}

FakeBroadcast::FakeBroadcast(FakeLan& lan, VYBroadcastMsg* listener, bool runs)
    : m_lan(lan), m_listener(listener), m_runs(runs) {}

FakeBroadcast::~FakeBroadcast() {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    auto& all = m_lan.m_broadcasts;
    // Removes this transport from the list so that Announce never reaches a destroyed one.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool FakeBroadcast::Run(_VYHOSTInfo&) {
    if (!m_runs) return false;
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    m_lan.m_broadcasts.push_back(this);
    return true;
}

int FakeBroadcast::SendNetData(u32, u16, _RTSHead& head, const char* data, u16 length, bool) {
    std::lock_guard<std::recursive_mutex> guard(m_lan.m_lock);
    m_lan.m_sent.push_back(Frame(head, data, length));
    return length;
}

VYNetBase* FakeFactory::CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) {
    (void)ownId;
    // Only broadcast and LAN UDP are built; any other kind gets nullptr. `lastLan` is overwritten
    // by each LAN UDP transport.
    switch (kind) {
    case VYTK_BROADCAST:
        return new FakeBroadcast(m_lan, &node, broadcastRuns);
    case VYTK_LANUDP:
        lastLan = new FakeLanUdp(m_lan, m_ip, m_lanPort, &node, EPID, m_firstId, lanRuns);
        return lastLan;
    default:
        return nullptr;
    }
}
