// Frames to the server, the router message envelope and the node's
// link reports to the router.
#include <new>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYLog.h"

namespace {


// A looped-back router message holds a head area, the code and the text in
// one u16 length; a sent one the code and the text behind a head.
enum { ROUTER_TEXT_MAX = 0xFFFF - VY_RTS_HEAD_SIZE - 2 };

// Ids from 65535 up are clients; a node below that speaks for the router itself.
const u32 CLIENT_ID_FIRST = 65535;

// Counts a caller inside WritePipeData. Its decrement is the caller's last
// touch of the manager, which a stopping manager waits for.
class WriterInside {
public:
    explicit WriterInside(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~WriterInside() { --m_count; }
    WriterInside(const WriterInside&) = delete;
    WriterInside& operator=(const WriterInside&) = delete;

private:
    std::atomic<int>& m_count;
};

}  // namespace

int EPNodeManger::WritePipeData(const _VYPacketInfo& info, char* data, u16 len) {
    // Counted before the flag is read, so a stopping manager either is seen
    // here or sees this caller.
    WriterInside inside(m_writersInside);
    if (!m_running) return -1;
    bool toServer = info.nPacketType == VYTP_OCMD || info.nPacketType == VYTP_IBCMD || info.nVYID == 0;
    if (toServer) {
        _RTSHead head;
        if (!MakeFrameHead(info, m_nSelfVYID, len, head)) return -1;
        u32 dst = info.nVYID != 0 ? info.nVYID : m_links.ServerId();
        // The link is looked up before the endpoint table is locked: node lock first, always.
        u32 EPID = m_links.FindSYSRouterMap(info.nVYID);
        int sent = -1;
        m_endpoints.WithEndpoint(
            EPID, [&](EPNode& node) { sent = node.SendNetData(dst, info.nBoatType, head, data, len, m_block); });
        return sent;
    }
    if (info.nPacketType != VYTP_RTP && info.nPacketType != VYTP_INBAND) return 0;
    return WritePipeFrame(info, data, len);
}

void EPNodeManger::SendDataToRouter(const std::string& text) {
    if (text.size() > ROUTER_TEXT_MAX) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "router text of %zu bytes dropped", text.size());
        return;
    }
    u32 self = m_nSelfVYID;
    bool loopBack = self < CLIENT_ID_FIRST;
    size_t front = loopBack ? VY_RTS_HEAD_SIZE : 0;
    size_t size = front + 2 + text.size();
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]());
    if (!buffer) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error 389 pData is NULL\n");
        return;
    }
    char* body = buffer.get() + front;
    EPWriteU16(body, VY_SRV_ROUTER);
    text.copy(body + 2, text.size());
    u16 bodyLength = static_cast<u16>(2 + text.size());
    if (!loopBack) {
        _VYPacketInfo info{0, 0, 0, VYTP_OCMD, 0};
        WritePipeData(info, body, bodyLength);
        return;
    }
    // A node that is not a client (0 before its login answer) answers itself,
    // as if the router had said it.
    _RTSHead head;
    head.type = VYTP_OCMD;
    head.level = 0;
    head.id = self;
    PassUp(head, buffer.get(), static_cast<u16>(size));
}

void EPNodeManger::NotifyRouter(int mainCmd, u32 other) {
    VYCmdPacket report;
    report.SetParam("MainCmd", mainCmd);
    report.SetParam("VYID", m_nSelfVYID.load());
    report.SetParam("DSTVYID", other);
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "router report %d about %u", mainCmd, other);
    SendDataToRouter(report.PacketToString());
}

void EPNodeManger::NotifyRouterConDisConnect(u32 peer) { NotifyRouter(10, peer); }
void EPNodeManger::NotifyRouterSysConChange(u32 server) { NotifyRouter(34, server); }
void EPNodeManger::NotifyRouterConFail(u32 dst) { NotifyRouter(12, dst); }
