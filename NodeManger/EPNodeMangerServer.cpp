// The server link: its local endpoints, the reset at each connect plan, the
// server payloads (login answers, router messages), acceptances, in-band
// commands and public-address answers, and the hand-over of a new id.
#include <memory>

#include "NodeManger/EPLocalAddress.h"
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

namespace {

// Offsets in a server payload (after the head): the code, then for the
// login answer the id and its text.
enum { CODE_SIZE = 2, LOGIN_ID_END = 6 };

// The router command that sets up a route, hop by hop.
enum { ROUTER_ADD_PIPE = 5 };

}  // namespace

void EPNodeManger::SetMonHostInfoList(const char* text, u16 len) {
    (void)len;
    if (!text) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "EPNodeManger::SetMonHostInfoList error \n");
        return;
    }
    m_links.SetMonHostInfoList(text);
}

void EPNodeManger::DelSysConnect() {
    VYAutoLock lock(&m_links.Lock());
    m_links.DelSysConnect();
    m_nSelfVYID = 0;
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "DEL EPNodeManger  Info \n");
}

bool EPNodeManger::CreateLocalSrv() { return m_links.CreateLocalSrv(); }

u32 EPNodeManger::CreateTempUDPEP() {
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "CreateTempUDPEP ........\n");
    _VYHOSTInfo local = AnyAddress(0, VYNetProto::WANUDP);
    return m_links.NewEPNode(local);
}

// ---- server payloads ----

void EPNodeManger::PassUp(_RTSHead& head, char* data, u16 len) {
    if (m_listener) m_listener->OnReceivePipeData(head, data, len);
}

void EPNodeManger::DoOCommand(u32 EPID, _RTSHead& head, char* data, u16 len) {
    // len counts the head, the payload and the queue's NUL.
    if (len < VY_RTS_HEAD_SIZE + CODE_SIZE + 1) return;
    u16 code = EPReadU16(data + VY_RTS_HEAD_SIZE);
    bool fromServer = m_links.IsServerLink(EPID);
    switch (code) {
    case VY_SYS_REG_OK:
        if (!fromServer || len < VY_RTS_HEAD_SIZE + LOGIN_ID_END + 1) break;
        DoLoginAccepted(head, data, len);
        return;
    case VY_SYS_REG_FAIL:
        if (!fromServer) break;
        DoLoginReleased(head, data, len);
        return;
    case VY_SRV_ROUTER:
        DoRouterText(EPID, fromServer, head, data, len);
        return;
    default:
        PassUp(head, data, len);
        return;
    }
    LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "server payload %d dropped from EPID %u", code, EPID);
}

void EPNodeManger::DoLoginAccepted(_RTSHead& head, char* data, u16 len) {
    char* payload = data + VY_RTS_HEAD_SIZE;
    m_nSelfVYID = EPReadU32(payload + CODE_SIZE);
    SetSelVYIDToLocalEP();
    // The code moves in front of the text, so the same buffer goes up as [334][text][NUL].
    EPWriteU16(payload + LOGIN_ID_END - CODE_SIZE, VY_SYS_REG_OK);
    VYCmdPacket answer(EPTextAt(payload + LOGIN_ID_END, len - VY_RTS_HEAD_SIZE - LOGIN_ID_END));
    InitLocalAdder();
    ReportMyLocalInfo();
    m_links.SetStunSrvToLocalEP(answer);
    PassUp(head, data + 4, static_cast<u16>(len - 4));
}

void EPNodeManger::DoLoginReleased(_RTSHead& head, char* data, u16 len) {
    m_nSelfVYID = 0;
    m_links.DropLinks();
    // The packet is the queue's copy, so its endpoint may go first.
    m_endpoints.CloseAll();
    m_links.DropShared();
    PassUp(head, data, len);
}

void EPNodeManger::DoRouterText(u32 EPID, bool fromServer, _RTSHead& head, char* data, u16 len) {
    const size_t textAt = VY_RTS_HEAD_SIZE + CODE_SIZE;
    std::string text = EPTextAt(data + textAt, len - textAt);
    VYCmdPacket message(text);
    if (static_cast<u32>(message.GetParam("MAINID")) == m_nSelfVYID) {
        if (AcceptRouterCommand(EPID, fromServer, message))
            DoRouterMessae(message.GetParam("MainCmd"), message);
        else
            LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "router message from EPID %u dropped: %s", EPID,
                      text.c_str());
        return;
    }
    if (!fromServer) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "router message from EPID %u dropped", EPID);
        return;
    }
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "router message %u: %s", static_cast<unsigned>(len),
              text.c_str());
    PassUp(head, data, len);
}

// The router speaks on the server link only. A route set-up travels from
// node to node: past its first hop it counts only when it comes over the
// link to the node one position back on the route, which sent it on.
bool EPNodeManger::AcceptRouterCommand(u32 EPID, bool fromServer, const VYCmdPacket& message) {
    const u32 mainCmd = message.GetParam("MainCmd");
    const u16 pos = message.GetParam("Pos");
    if (mainCmd != ROUTER_ADD_PIPE || pos < 2) return fromServer;
    const u32 previous = message.GetParam("VYID" + std::to_string(pos - 1));
    return previous != 0 && m_links.IsLinkOf(previous, EPID);
}

void EPNodeManger::DoVYOKCommand(u32 EPID, _RTSHead& head, char* payload, u16 len) {
    u32 sender = head.id;
    // Only the acceptance that completes the pending server link names the
    // server; a peer's never does.
    if (m_links.TakeServerAcceptance(sender, EPID)) return;
    u32 self = m_nSelfVYID;
    if (self == 0 || sender == 0) return;
    VYCmdPacket report(EPTextAt(payload, len));
    std::string ip = report.GetParam("Ip");
    report.SetParam("VYID", self);
    report.SetParam("EPID", EPID);
    report.SetParam("DSTVYID", sender);
    report.SetParam("HPOTO", static_cast<int>(VYNetProto::WANUDP));
    report.SetParam("MainCmd", 11);
    bool lan = IsLanIP(ip);
    report.SetParam("ConLan", lan ? 1 : 0);
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, lan ? "%s is Local IP .......\n" : "%s is NAT IP ........\n",
              ip.c_str());
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "i am connect success %d \n", sender);
    SendDataToRouter(report.PacketToString());
}

void EPNodeManger::DoIBCmd(_RTSHead& head, char* payload, u16 len) {
    (void)head;
    // len counts the code, the text and the queue's NUL.
    if (!payload || len < CODE_SIZE + 1 || EPReadU16(payload) != VY_SRV_ROUTER) return;
    VYCmdPacket text(EPTextAt(payload + CODE_SIZE, len - CODE_SIZE));
    u32 self = m_nSelfVYID;
    if (static_cast<u32>(text.GetParam("VYID")) != self) return;
    // Only the fields the router reads go on; the rest of a sibling's text stays here.
    VYCmdPacket report;
    report.SetParam("MainCmd", static_cast<int>(text.GetParam("MainCmd")));
    report.SetParam("VYID", self);
    report.SetParam("DSTVYID", static_cast<u32>(text.GetParam("DSTVYID")));
    SendDataToRouter(report.PacketToString());
}

void EPNodeManger::DoRspStun(u32 EPID, char* payload, u32 len) {
    u32 self = m_nSelfVYID;
    if (!payload || len == 0 || self == 0) return;
    VYCmdPacket report(EPTextAt(payload, len));
    report.SetParam("VYID", self);
    report.SetParam("EPID", EPID);
    report.SetParam("HPOTO", static_cast<int>(VYNetProto::WANUDP));
    report.SetParam("MainCmd", 15);
    SendDataToRouter(report.PacketToString());
}

// ---- the new id's hand-over ----

void EPNodeManger::SetSelVYIDToLocalEP() {
    u32 self = m_nSelfVYID;
    m_links.ForEachShared([&](u32 EPID, const _VYHOSTInfo&) {
        VYCmdPacket id;
        id.SetParam("VYID", self);
        if (!m_endpoints.WithEndpoint(EPID, [&](EPNode& node) { node.SetSelVYID(id); })) return;
        LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__,
                  "EPNodeManger::SetSelVYIDToLocalEP nEPID = %d, nVYID = %d \n", EPID, self);
    });
}

int EPNodeManger::InitLocalAdder() {
    LocalAddressSource source = m_links.AddressSource();
    m_localAddrs.clear();
    std::vector<std::string> found;
    if (!source || source(found) != 0) return -1;
    m_localAddrs.swap(found);
    return 0;
}

void EPNodeManger::ReportMyLocalInfo() {
    _NetInfo first;
    bool haveEndpoint = m_links.FirstLocal(&first);
    VYCmdPacket report;
    int count = 0;
    if (haveEndpoint) {
        for (const std::string& ip : m_localAddrs) {
            std::string n = std::to_string(count);
            report.SetParam("LOCALIP_" + n, ip);
            report.SetParam("LANIP_" + n, IsLanIP(ip) ? 1 : 0);
            report.SetParam("LOCALPORT_" + n, static_cast<int>(first.port));
            report.SetParam("LOCALPOTO_" + n, static_cast<int>(first.protocol));
            report.SetParam("EPID_" + n, first.EPID);
            ++count;
        }
    }
    report.SetParam("VYID", m_nSelfVYID.load());
    report.SetParam("MainCmd", 16);
    report.SetParam("LOCALCNT", count);
    SendDataToRouter(report.PacketToString());
}
