#include "NetFactory/VYUDPControl.h"

#include <arpa/inet.h>

#include <memory>

#include "Utils/VYLog.h"
#include "netfactory/VYCmdWriter.h"

bool VYIsLanIP(const std::string& host) {
    in_addr a;
    if (inet_pton(AF_INET, host.c_str(), &a) != 1) return false;
    const u32 ip = ntohl(a.s_addr);
    return (ip & 0xFF000000u) == 0x0A000000u || (ip & 0xFFFF0000u) == 0xAC100000u ||
           (ip & 0xFFFF0000u) == 0xC0A80000u;
}

VYUDPControl::VYUDPControl(VYUDPControlOwner* owner) : m_owner(owner), m_running(false) {}

VYUDPControl::~VYUDPControl() {}

void VYUDPControl::JoinBH() {
    if (m_joined) return;
    m_running = false;
    m_work.SetVYEvent();
    WaitForVYThread();
    m_joined = true;
}

void VYUDPControl::PushUDPDataBH(const char* data, u16 length, const std::string& host, u16 port) {
    if (m_queue.PushUDPData(new VYUDPData(data, length, host, port, VYUDPCMD_PACKET))) m_work.SetVYEvent();
}

void VYUDPControl::DoBHCmd(u16 command, const std::string& host, u16 port) {
    m_queue.PushUDPData(new VYUDPData(nullptr, 0, host, port, command));
    m_work.SetVYEvent();
}

void VYUDPControl::DoBHTask(std::function<void()> task) {
    m_queue.PushUDPData(new VYUDPData(std::move(task)));
    m_work.SetVYEvent();
}

void VYUDPControl::RunQueued(VYUDPData& item) {
    if (item.GetCmd() == VYUDPCMD_PACKET) {
        DowithUDPData(&item);
    } else if (item.GetCmd() == VYUDPCMD_TASK) {
        VYAutoLock dispatch(&m_dispatch);
        item.RunTask();
    } else {
        DowithUDPCmd(&item);
    }
}

bool VYUDPControl::Decode(const VYUDPData& item, Packet& p) {
    if (item.GetBuf() == nullptr || item.GetBufSize() < VY_RTS_HEAD_SIZE + 1) {
        LOG_Print(LOG_LEVEL_INFO, "VYUDPControl", __func__, __LINE__, "Some thing wrong!.");
        return false;
    }
    p.head.Unpack(item.GetBuf());
    p.type = p.head.type;
    p.index = p.head.seq;
    p.sender = p.head.id;
    p.version = p.head.version;
    p.host = item.GetIP();
    p.port = item.GetPort();
    p.bytes = item.GetBuf();
    p.count = item.GetBufSize();
    return true;
}

void VYUDPControl::SendFormA(const std::string& host, u16 port, u16 index, u8 type, const VYControlPayload& payload) {
    VYSendCmdPacketA(*m_owner, m_owner->GetOwnVYID(), host, port, index, type, payload);
}

void VYUDPControl::SendFormB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload) {
    VYSendCmdPacketB(*m_owner, m_owner->GetOwnVYID(), host, port, type, payload);
}

void VYUDPControl::Report(u32 fallbackId, u32 peerId, u16 status, const std::string& host, u16 port,
                          u32 version) {
    Upcall call;
    call.kind = Upcall::STATUS;
    call.fallbackId = fallbackId;
    call.peerId = peerId;
    call.status = status;
    call.version = version;
    call.host = host;
    call.port = port;
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

void VYUDPControl::PassUp(const _RTSHead& head, const char* bytes, size_t count, const std::string& host,
                          u16 port) {
    Upcall call;
    call.kind = Upcall::PASSUP;
    call.host = host;
    call.port = port;
    call.head = head;
    call.bytes.assign(bytes, bytes + count);
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

void VYUDPControl::DropSession(const std::string& host, u16 port) {
    Upcall call;
    call.kind = Upcall::DROP_SESSION;
    call.host = host;
    call.port = port;
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

void VYUDPControl::Flush() {
    std::vector<Upcall> calls;
    {
        VYAutoLock lock(&m_table);
        calls.swap(m_upcalls);
    }
    for (Upcall& call : calls) {
        switch (call.kind) {
        case Upcall::STATUS:
            m_owner->StatusUpdate(call.fallbackId, call.peerId, call.status, call.host, call.port, call.version);
            break;
        case Upcall::PASSUP:
            m_owner->DoSelfMsg(call.head, call.bytes.data(), static_cast<u16>(call.bytes.size()), call.host,
                               call.port);
            break;
        case Upcall::DROP_SESSION: m_owner->RemoveRTSession(call.host, call.port); break;
        }
    }
}
