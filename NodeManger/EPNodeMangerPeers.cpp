// Connections the router orders: connect to a peer over the addresses it
// lists (command 9), drop a peer's link (10), and punch the node's NAT
// towards a peer's public addresses (28).
#include <algorithm>

#include "NodeManger/EPNodeManger.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/cpacket.h"

namespace {

enum { ADDRESSES_NAT = 2, ADDRESSES_MCU = 3 };

// A router message names at most this many addresses; reading stops there.
const u32 kMaxRouterAddresses = 32;

// Which keys a router message holds: a missing key and an empty value read
// alike through VYCmdPacket.
class KeySet {
public:
    explicit KeySet(const VYCmdPacket& packet) {
        std::string text = packet.PacketToString();
        m_dict = DictCreate(text.data(), text.size());
    }
    ~KeySet() { DictDestroy(m_dict); }
    KeySet(const KeySet&) = delete;
    KeySet& operator=(const KeySet&) = delete;
    bool Has(const std::string& key) const { return m_dict && DictGetStr(m_dict, key.c_str()) != nullptr; }

private:
    Dict* m_dict;
};

// The numbered addresses of a router message: 0 up to its count (capped),
// stopping at the first index whose address key is missing.
u32 AddressCount(const VYCmdPacket& command, const KeySet& keys, const std::string& addressKey) {
    u32 count = std::min<u32>(command.GetParam("LOCALCNT"), kMaxRouterAddresses);
    u32 present = 0;
    while (present < count && keys.Has(addressKey + std::to_string(present))) ++present;
    return present;
}

}  // namespace

void EPNodeManger::DoRouterMessae(u32 mainCmd, VYCmdPacket& command) {
    switch (mainCmd) {
    case 5: RouterAddPipe(command); return;
    case 6: RouterRemPipe(command); return;
    case 7: RunPIPE(command); return;
    case 8: StopPIPE(command); return;
    case 9:
        if (!RouterConnect(command)) NotifyRouterConFail(command.GetParam("DSTVYID"));
        return;
    case 10: RouterDisConnect(command); return;
    case 28: RouterNatIPTryConnect(command); return;
    case 31: DelDstVYIDFromPipeNoLostDataBuf(command); return;
    case 33: SetPipeRunRountID(command); return;
    default:
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "router command %u not served: %s", mainCmd,
                  command.PacketToString().c_str());
        return;
    }
}

bool EPNodeManger::RouterConnect(VYCmdPacket& command) {
    u32 dst = command.GetParam("DSTVYID");
    m_links.DropLink(dst);
    u32 temporary = CreateTempUDPEP();
    bool used = false;
    switch (static_cast<u16>(command.GetParam("IPTYPE"))) {
    case ADDRESSES_MCU: used = AddMCURemoteHostInfo(dst, command, temporary); break;
    case ADDRESSES_NAT: used = AddOutRemoteHostInfo(dst, command, temporary); break;
    default: break;
    }
    if (!used) {
        if (temporary != 0) m_endpoints.Close(temporary);
        return false;
    }
    if (CommitRemoteHostInfo(dst, true)) return true;
    m_links.DelDstIDFromDstIDHostListMap(dst);
    return false;
}

bool EPNodeManger::AddOutRemoteHostInfo(u32 dst, VYCmdPacket& command, u32 tempEPID) {
    return AddRouterAddresses(dst, command, tempEPID, "NAT");
}

bool EPNodeManger::AddMCURemoteHostInfo(u32 dst, VYCmdPacket& command, u32 tempEPID) {
    return AddRouterAddresses(dst, command, tempEPID, "MCU");
}

// Triples (address, port, protocol) under "<prefix>IP_i", "<prefix>PORT_i"
// and "<prefix>POTO_i"; one with port 0, protocol 0 or no address is skipped.
bool EPNodeManger::AddRouterAddresses(u32 dst, VYCmdPacket& command, u32 tempEPID, const std::string& prefix) {
    KeySet keys(command);
    u32 count = AddressCount(command, keys, prefix + "IP_");
    u16 used = 0;
    bool anyWanUdp = false;
    for (u32 i = 0; i < count; ++i) {
        std::string n = std::to_string(i);
        std::string ip = command.GetParam(prefix + "IP_" + n);
        u16 port = command.GetParam(prefix + "PORT_" + n);
        u16 protocol = command.GetParam(prefix + "POTO_" + n);
        if (port == 0 || protocol == 0 || ip.empty()) continue;
        _VYHOSTInfo host;
        host.SetHost(ip);
        host.port = port;
        host.protocol = protocol;
        m_links.AddHostInfoToDstIDHostListMap(dst, host, CANDIDATE_ADDED, ++used, tempEPID);
        if (protocol == VYNetProto::WANUDP) anyWanUdp = true;
    }
    // Without a WAN UDP address the temporary endpoint has nothing to try;
    // candidates already put on it fail when their turn comes.
    if (!anyWanUdp && tempEPID != 0) m_endpoints.Close(tempEPID);
    return used != 0;
}

void EPNodeManger::RouterDisConnect(VYCmdPacket& command) {
    if (static_cast<u32>(command.GetParam("VYID")) != m_nSelfVYID) return;
    m_links.DisconnectPeer(command.GetParam("DSTVYID"));
}

// Every shared WAN UDP endpoint sends connection tries to every address
// listed, so the peer's tries find a way in.
void EPNodeManger::RouterNatIPTryConnect(VYCmdPacket& command) {
    KeySet keys(command);
    u32 count = AddressCount(command, keys, "NATIP_");
    VYCmdPacket option;
    option.SetParam("MainCmd", 28);
    option.SetParam("VYID", static_cast<u32>(command.GetParam("VYID")));
    option.SetParam("DSTVYID", static_cast<u32>(command.GetParam("DSTVYID")));
    m_links.ForEachShared([&](u32 EPID, const _VYHOSTInfo& local) {
        if (local.protocol != VYNetProto::WANUDP) return;
        option.SetParam("EPID", EPID);
        m_endpoints.WithEndpoint(EPID, [&](EPNode& node) {
            for (u32 i = 0; i < count; ++i) {
                std::string n = std::to_string(i);
                option.SetParam("NATIP", static_cast<std::string>(command.GetParam("NATIP_" + n)));
                option.SetParam("NATPORT", static_cast<int>(static_cast<u16>(command.GetParam("NATPORT_" + n))));
                node.DoTryNAT(option);
            }
        });
    });
}
