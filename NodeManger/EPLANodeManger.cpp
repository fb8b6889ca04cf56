/*
 * Runs the client's LAN side: a broadcast endpoint on port 2726 and a LAN UDP endpoint on a drawn
 * port, both reporting back to this object. Transport callbacks turn statuses and non-media
 * packets into messages with a text head and queue them; statuses and OCMD commands go to the
 * front. This object's thread then hands each message to the listener or to the presence handling
 * in DoLANCmd. RTP and in-band media skip that queue and take the dispatcher's lane. WritePipeData
 * sends to the broadcast endpoint for destination 0 and to the LAN endpoint for any other, and
 * ReFlash stamps a presence text with the LAN port and this instance's tag before broadcasting it.
 */
#include "NodeManger/EPLANodeManger.h"

#include <string.h>

#include <memory>

#include "NodeManger/EPLANPresence.h"
#include "NodeManger/EPPipeTable.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/cpacket.h"

namespace {

// Kinds of queued messages ("MSGTYPE").
enum { MSG_STATUS = 1, MSG_DATA = 2 };

// The MediaHeader word after the head carries the frame type in bits 14-15.
enum { MEDIA_HEADER_END = VY_RTS_HEAD_SIZE + 2 };

// Both endpoints are started through this: the address text, port and protocol fill a host record,
// and the endpoint's own start result is returned.
bool RunEndpoint(EPNode* node, const char* address, u16 port, u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost(address);
    host.port = port;
    host.protocol = protocol;
    return node->RunNetEP(host);
}

}  // namespace

// m_running starts true, so packets a transport reports while InitLANNode runs are queued rather
// than refused.
EPLANodeManger::EPLANodeManger(EPLANodeMangerMessage* listener, bool block, EPTransportFactory* factory)
    : m_lanPort(0),
      m_listener(listener),
      m_block(block),
      m_running(true),
      m_broadcast(nullptr),
      m_lan(nullptr),
      m_dispatcher(nullptr),
      m_factory(factory) {
    // The tag and the media lane exist before any transport runs, so nothing
    // a transport reports can find them missing.
    u32 second = RandomTagNumber();
    // The tag is two random numbers joined by '+', such as "123+456"; DoLANCmd ignores
    // announcements that carry it.
    m_macIP = GetMacIP() + "+" + std::to_string(second);
    m_dispatcher = new EPDispathcLANData(listener);
    m_dispatcher->StartLANDispatch();
    // The result is not checked: construction goes on whether or not the endpoints started.
    InitLANNode();
    if (m_lan) {
        VYCmdPacket tag;
        tag.SetParam("MacIP", m_macIP);
        m_lan->DoLANInitMacIP(tag);
    }
    // The thread reads the endpoints: it starts once they are made. What the
    // broadcast endpoint hears before then waits in the queue.
    StartVYThread();
    LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "MAC %s", m_macIP.c_str());
}

// Threads stop before the endpoints go, and the endpoints (with their
// transports) before the dispatcher, so no transport thread can still be
// handing it media.
EPLANodeManger::~EPLANodeManger() {
    // The dispatcher stops first, so media still delivered during teardown is refused by
    // ReceiveLANData instead of queued.
    m_dispatcher->StopLANDispatch();
    m_running = false;
    // Clearing the queue and setting the event lets ThreadMain leave its wait, see m_running false
    // and end, so WaitForVYThread returns.
    m_queue.ClearPool();
    m_wake.SetVYEvent();
    WaitForVYThread();
    UnInitLANNode();
    delete m_dispatcher;
    m_dispatcher = nullptr;
}

// Each endpoint is made only while its pointer is null, so a later call keeps what exists. The
// broadcast endpoint uses node id 0 and EPID 0, and the LAN endpoint 1 and 1.
bool EPLANodeManger::InitLANNode() {
    if (!m_broadcast) {
        m_broadcast = new EPNode(this, 0, 0, m_factory);
        if (!RunEndpoint(m_broadcast, "255.255.255.255", 2726, VYNetProto::Broadcast)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "MulCast Run Fail!!!");
            return false;
        }
    }
    if (m_lan) return true;
    m_lan = new EPNode(this, 1, 1, m_factory);
    // Port 0 lets the socket draw its own port; the one actually bound is read back below, and
    // ReFlash announces it as "Prot".
    if (!RunEndpoint(m_lan, "0.0.0.0", 0, VYNetProto::LANUDP)) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Lan Run Fail!!!");
        return false;
    }
    m_lanPort = m_lan->GetEPListenPort();
    return true;
}

void EPLANodeManger::UnInitLANNode() {
    delete m_broadcast;
    m_broadcast = nullptr;
    delete m_lan;
    m_lan = nullptr;
}

// A random decimal number, which becomes the first half of the tag.
std::string EPLANodeManger::GetMacIP() { return std::to_string(RandomTagNumber()); }

void EPLANodeManger::ReFlash(const char* text, u16 length) {
    (void)length;
    // Presence texts still waiting are stale: the announcement brings a new
    // round. Statuses and commands are kept; nothing would repeat them.
    size_t dropped = m_queue.ClearTexts();
    if (dropped)
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "%zu waiting presence texts dropped", dropped);
    if (!text) return;
    std::unique_ptr<Dict, void (*)(Dict*)> dict(DictCreate(nullptr, 0), DictDestroy);
    // The text is parsed up to its strlen; a text that does not parse sends nothing.
    if (!dict || !DictAssign(dict.get(), text, strlen(text))) return;
    DictSetInt(dict.get(), "Prot", m_lanPort);
    DictSetStr(dict.get(), "MacIP", m_macIP.c_str());
    u32 size = DictEncodedSizeOld(dict.get());
    // 0 means the encoder could not size the text; above 0xFFFF it would not fit the u16 length of
    // the pipe write.
    if (size == 0 || size > 0xFFFF) return;
    std::unique_ptr<char[]> buffer(new char[size]);
    int written = DictEncodeOld(buffer.get(), size, dict.get());
    if (written <= 0) return;
    // The frame is sent as a TEST-type frame to destination 0, the broadcast endpoint; on receipt,
    // DoEPNodeCmd routes this same type to DoLANCmd.
    _VYPacketInfo info{0, 0, 0, VYTP_TEST, 0};
    WritePipeData(0, info, buffer.get(), static_cast<u16>(written + 1));
}

int EPLANodeManger::WritePipeData(u16 dst, const _VYPacketInfo& info, char* payload, u16 len, bool unused) {
    (void)unused;
    if (!m_running) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "WritePipeData!!!");
        return -1;
    }
    // The same head as a WAN frame's; seq, forward and route stay 0.
    _RTSHead head;
    // The head is made from the packet info, its id and the length; if that fails, nothing is
    // sent.
    if (!MakeFrameHead(info, info.nVYID, len, head)) return -1;
    EPNode* endpoint = dst == 0 ? m_broadcast : m_lan;
    if (!endpoint) return -1;
    // The frame goes out on channel info.nBoatType, blocking or not as set at construction.
    return endpoint->SendNetData(dst, info.nBoatType, head, payload, len, m_block);
}

int EPLANodeManger::JoinLAN(const char* ip, u16 port) {
    if (!m_lan) return 0;
    VYCmdPacket peer;
    peer.SetParam("Ip", std::string(ip ? ip : ""));
    peer.SetParam("Prot", static_cast<int>(port));
    m_lan->AddLANInfoGroup(peer);
    // This is the VYID left in the packet after AddLANInfoGroup, taken as a signed 16-bit value,
    // so 65535 comes back as -1.
    return static_cast<i16>(static_cast<u16>(peer.GetParam("VYID")));
}

void EPLANodeManger::LeaveLAN(u16 id) {
    if (!m_lan) return;
    VYCmdPacket peer;
    peer.SetParam("VYID", static_cast<int>(id));
    m_lan->DelLANInfoGroup(peer);
}

int EPLANodeManger::GetLANEPNodeInfo(u16 id, char* buffer, short length) {
    (void)id, (void)buffer, (void)length;
    return 0;
}

int EPLANodeManger::LANConRemoteHostInfo(u16 id) {
    if (!m_lan) return -1;
    _VYHOSTInfo nobody;
    // Connects by peer id alone, with the host record left at its defaults; without a LAN endpoint
    // the result is -1.
    return m_lan->EPConnect(nobody, id);
}

void EPLANodeManger::OnUpdateEPStatus(u32 peer, u32 EPID, u16 status) {
    VYCmdPacket head;
    head.SetParam("MSGTYPE", MSG_STATUS);
    head.SetParam("DSTVYID", peer);
    head.SetParam("EPID", EPID);
    head.SetParam("Status", static_cast<int>(status));
    // The message has everything in its text head and no body, and it goes ahead of waiting data.
    m_queue.PushFrontEPMSG(new EPNodeMSG(head.PacketToString().c_str(), nullptr, 0));
    m_wake.SetVYEvent();
}

void EPLANodeManger::OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 len) {
    if (!m_running) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return;
    }
    // Nothing is read from a packet too short for what is read from it.
    if (!packet || len < VY_RTS_HEAD_SIZE) return;
    switch (head.type) {
    case VYTP_RTP:
        // For a tag of 2 or more and a level of 2 or more, the level is written into the
        // frame-type bits. The second MediaHeader byte keeps its low six bits and takes the
        // level's low two bits as its top two: level 2 and byte 0xFF give (0xFF & 0x3F) | 0x80 =
        // 0xBF.
        if (tag >= 2 && head.level >= 2) {
            // A packet without the whole MediaHeader word is dropped rather than patched.
            if (len < MEDIA_HEADER_END) return;
            u8& high = reinterpret_cast<u8&>(packet[VY_RTS_HEAD_SIZE + 1]);
            high = static_cast<u8>((high & 0x3F) | (head.level << 6));
        }
        // Media skips the command queue; the dispatcher may drop it once its byte limit is
        // reached.
        m_dispatcher->ReceiveLANData(EPID, tag, head, packet, len);
        return;
    case VYTP_INBAND:
        m_dispatcher->ReceiveLANData(EPID, tag, head, packet, len);
        return;
    default:
        break;
    }
    // Every other type is described in a text head (type, sender id, tag, EPID) and queued with
    // the packet as the body.
    VYCmdPacket text;
    text.SetParam("MSGTYPE", MSG_DATA);
    text.SetParam("MainCmd", static_cast<int>(head.type));
    text.SetParam("VYID", head.id);
    text.SetParam("LEVEL", static_cast<int>(tag));
    text.SetParam("EPID", EPID);
    EPNodeMSG* msg = new EPNodeMSG(text.PacketToString().c_str(), packet, len);
    if (head.type == VYTP_OCMD)
        m_queue.PushFrontEPMSG(msg);
    else
        m_queue.PushEPMSG(msg);
    m_wake.SetVYEvent();
}

void EPLANodeManger::ThreadMain() {
    // Runs until the destructor clears m_running; when the queue is empty the thread waits on
    // m_wake, which every push sets.
    while (m_running) {
        std::unique_ptr<EPNodeMSG> msg(m_queue.PopEPMSG());
        if (!msg) {
            m_wake.WaitVYEvent(0);
            continue;
        }
        VYCmdPacket head(msg->GetEPNodeMSGHead());
        // MSGTYPE picks the handler, and anything that is not a status is handled as data.
        if (static_cast<int>(head.GetParam("MSGTYPE")) == MSG_STATUS)
            DoEPNodeStutas(head);
        else
            DoEPNodeCmd(head, msg->GetEPNodeMSGBody(), msg->GetEPNodeMSGBodySize());
    }
}

void EPLANodeManger::DoEPNodeStutas(const VYCmdPacket& head) {
    // The peer id and the status are narrowed to u16 for the listener.
    u16 peer = head.GetParam("DSTVYID");
    u16 status = head.GetParam("Status");
    if (m_listener) m_listener->OnUpdateLANPipeStatus(peer, status);
}

void EPLANodeManger::DoEPNodeCmd(const VYCmdPacket& text, char* body, u16 size) {
    if (!body || size < VY_RTS_HEAD_SIZE) return;
    int type = text.GetParam("MainCmd");
    u32 EPID = text.GetParam("EPID");
    u16 tag = text.GetParam("LEVEL");
    _RTSHead head;
    // Only the low four bits of the type are kept in the rebuilt head. Only OCMD and TEST are
    // acted on below; other types end here.
    head.type = static_cast<u8>(type & 0xF);
    head.id = text.GetParam("VYID");
    if (type == VYTP_OCMD) {
        // The tag goes up as the level, with the whole packet, head bytes included.
        if (m_listener) m_listener->OnReceiveLANPipeData(tag, head, body, size);
    } else if (type == VYTP_TEST) {
        DoLANCmd(EPID, tag, head, body, size);
    }
}

void EPLANodeManger::DoLANCmd(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 len) {
    (void)EPID, (void)tag;
    // The presence lock covers the whole call, so one announcement's group change and report
    // finish before the next one starts.
    VYAutoLock guard(&m_presenceLock);
    if (!packet || len < VY_RTS_HEAD_SIZE) return;
    // A "VYID" in the text never picks the peer: the transport finds it by the
    // sender's address, "Prot" and "MacIP".
    std::unique_ptr<Dict, void (*)(Dict*)> dict(
        DictCreate(packet + VY_RTS_HEAD_SIZE, len - VY_RTS_HEAD_SIZE), DictDestroy);
    if (!dict) return;
    DictDeleteKey(dict.get(), "VYID");
    char* encoded = nullptr;
    int encodedLength = DictEncodeAlloc(&encoded, dict.get());
    // If re-encoding fails, the packet is built from an empty text.
    VYCmdPacket peer(encodedLength > 0 ? std::string(encoded, encodedLength) : std::string());
    DictEncodeFree(encoded);

    u16 port = peer.GetParam("Prot");
    std::string ip = peer.GetParam("Ip");
    std::string macIP = peer.GetParam("MacIP");
    int status = peer.GetParam("status");
    std::string userType = peer.GetParam("userType");
    // Texts that carry this instance's own tag, and texts from any client (userType vyclient), are
    // ignored, so only other kinds of device join or leave the group.
    if (macIP == m_macIP || userType == "vyclient") return;
    if (m_lan) {
        // A nonzero status adds the peer to the group, and 0 removes it.
        if (status != 0)
            m_lan->AddLANInfoGroup(peer);
        else
            m_lan->DelLANInfoGroup(peer);
    }
    // The text's own VYID was deleted above, so a nonzero id here can only have been set by the
    // group call. 0 means the peer got no id, and the text is only logged.
    u16 who = peer.GetParam("VYID");
    if (who == 0) {
        LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "DoLANCmd strIP = %s, port = %d \n %s \n",
                  ip.c_str(), port, std::string(packet + VY_RTS_HEAD_SIZE, len - VY_RTS_HEAD_SIZE).c_str());
        return;
    }
    std::string announcement = peer.PacketToString();
    // The report must fit the u16 length the listener takes.
    if (announcement.empty() || announcement.size() > 0xFFFF) return;
    // The listener gets the re-encoded announcement under the peer's id, not the raw packet.
    if (m_listener)
        m_listener->OnReceiveLANPipeData(who, head, &announcement[0], static_cast<u16>(announcement.size()));
}
