/*
 * Takes in control and stream datagrams for the RTS sessions and drives those sessions. Pushes
 * land in a locked pool and wake the manager thread only when the queue was empty. That thread
 * takes the whole queue and hands each item to its session, found by numeric address key or by ip
 * and port. m_byAddress owns the sessions, and m_byId and m_byNumber index them, all under one
 * read-write lock. Two checker threads turn the sessions: one runs CheckSession, the other steps
 * the senders and sleeps until the earliest step is due.
 */
#include "NetFactory/RTSManger.h"

#include <algorithm>
#include <chrono>

#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

namespace {

#define MGR_LOG(level, ...) LOG_Print(level, __FILE__, __func__, __LINE__, __VA_ARGS__)

// Modes passed to VYAutoRWLock in this file: kRead for lookups, kWrite for table changes.
enum { kRead = 1, kWrite = 0 };

}  // namespace

void RTSData::Assign(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length) {
    m_ip = ip;
    m_port = port;
    m_numbered = false;
    SetPayload(cmd, data, length);
}

void RTSData::Assign(const VYPeerAddr& from, u16 cmd, const char* data, u16 length) {
    // The text form is cleared here and built only when GetIP first asks for it.
    m_ip.clear();
    m_port = from.Port();
    m_number = from;
    m_numbered = true;
    SetPayload(cmd, data, length);
}

const std::string& RTSData::GetIP() const {
    if (m_numbered && m_ip.empty()) m_ip = m_number.Ip();
    return m_ip;
}

void RTSData::SetPayload(u16 cmd, const char* data, u16 length) {
    m_cmd = cmd;
    m_payload.clear();
    if (!data || length == 0) return;
    m_payload.assign(data, data + length);
    // Control payloads get a trailing NUL so they can be read as text: 10 bytes of control data
    // are stored as 11. Null data or zero length stores nothing, not even the NUL.
    if (cmd == kControl) m_payload.push_back('\0');
}

template <class Assign>
bool RTSDataPool::Push(u16 cmd, bool* wasEmpty, Assign assign) {
    VYAutoLock guard(&m_lock);
    const size_t queued = m_queue.size();
    // wasEmpty is reported even when the item is then refused.
    if (wasEmpty) *wasEmpty = queued == 0;
    // Every item is refused once kLimit items are queued, and a non-control item is also refused
    // once kStreamLimit are.
    if (queued >= kLimit || (cmd != RTSData::kControl && queued >= kStreamLimit)) return false;
    RTSData* item;
    // Spare items are reused before new ones are allocated. A new item starts empty and is filled
    // by assign, just like a reused one.
    if (m_spare.empty()) {
        item = new RTSData(std::string(), 0, cmd, nullptr, 0);
    } else {
        item = m_spare.back();
        m_spare.pop_back();
    }
    assign(*item);
    m_queue.push_back(item);
    return true;
}

bool RTSDataPool::PushRTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length,
                              bool* wasEmpty) {
    return Push(cmd, wasEmpty, [&](RTSData& item) { item.Assign(ip, port, cmd, data, length); });
}

bool RTSDataPool::PushRTSData(const VYPeerAddr& from, u16 cmd, const char* data, u16 length, bool* wasEmpty) {
    return Push(cmd, wasEmpty, [&](RTSData& item) { item.Assign(from, cmd, data, length); });
}

RTSData* RTSDataPool::PopRTSUDPData() {
    VYAutoLock guard(&m_lock);
    if (m_queue.empty()) return nullptr;
    RTSData* item = m_queue.front();
    m_queue.pop_front();
    return item;
}

void RTSDataPool::PopAllRTSData(std::deque<RTSData*>& out) {
    VYAutoLock guard(&m_lock);
    // An empty out is swapped with the queue in constant time, which leaves the queue empty;
    // otherwise the items are appended and the queue is cleared.
    if (out.empty()) {
        out.swap(m_queue);
        return;
    }
    out.insert(out.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

void RTSDataPool::Recycle(RTSData* item) {
    if (!item) return;
    VYAutoLock guard(&m_lock);
    // At most kSpare items are kept for reuse; the rest are freed.
    if (m_spare.size() < kSpare)
        m_spare.push_back(item);
    else
        delete item;
}

int RTSDataPool::GetRTSPoolSize() {
    VYAutoLock guard(&m_lock);
    // Gives only 0 or 1, meaning whether anything is queued; GetRTSPoolRealSize gives the count.
    return m_queue.empty() ? 0 : 1;
}

int RTSDataPool::GetRTSPoolRealSize() {
    VYAutoLock guard(&m_lock);
    return static_cast<int>(m_queue.size());
}

void RTSDataPool::ClearRTSPool() {
    VYAutoLock guard(&m_lock);
    for (RTSData* item : m_queue) delete item;
    for (RTSData* item : m_spare) delete item;
    m_queue.clear();
    m_spare.clear();
}

RTSMangerHelpr::~RTSMangerHelpr() { JoinHelpr(); }

bool RTSMangerHelpr::RunHelpr() {
    // The run flag is set before the thread starts, so its loop does not end at once.
    m_run.store(true);
    return StartVYThread();
}

void RTSMangerHelpr::StopHelpr() {
    m_run.store(false);
    // Notifying under the mutex means the stop cannot fall between the thread's predicate check
    // and its wait.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_wake.notify_all();
}

void RTSMangerHelpr::JoinHelpr() {
    StopHelpr();
    WaitForVYThread();
}

void RTSMangerHelpr::Wake() {
    // The kick is counted before the sleeping flag is read. Either the thread sees the new count
    // at its next check, or it is already asleep and gets notified.
    m_kicks.fetch_add(1);
    if (!m_sleeping.load()) return;  // it steps again before it waits
    std::lock_guard<std::mutex> guard(m_mutex);
    m_wake.notify_all();
}

// Between two steps the checker waits a millisecond, until the work the
// check named is due, or without limit; a kick ends any wait, so new bytes
// leave at once (the sender's step budget still follows the time really
// elapsed). A kick counted before the check began is seen by the wait, so a
// session that got work while the check ran is never slept past.
void RTSMangerHelpr::ThreadMain() {
    while (m_run.load()) {
        const u64 seen = m_kicks.load();
        const u32 due = (m_manager->*m_check)();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sleeping.store(true);
        auto kicked = [&] { return !m_run.load() || m_kicks.load() != seen; };
        if (due == RTSManger::kNoStepDue)
            m_wake.wait(lock, kicked);
        else
            m_wake.wait_for(lock, std::chrono::milliseconds(std::max<u32>(due, 1)), kicked);
        m_sleeping.store(false);
    }
}

RTSManger::RTSManger(VYNetInter* transport, u32 ownId, u16 index, bool lan)
    : m_transport(transport), m_running(true), m_lan(lan), m_ownId(ownId), m_index(index) {
    // Both checkers are running before the manager thread starts.
    m_checker.reset(new RTSMangerHelpr(this, &RTSManger::TurnSessions));
    m_checkerEx.reset(new RTSMangerHelpr(this, &RTSManger::TurnSessionsEx));
    m_checker->RunHelpr();
    m_checkerEx->RunHelpr();
    StartVYThread();
}

RTSManger::~RTSManger() {
    m_running.store(false);
    ClearRTSPool();
    // The checkers end first but stay until the sessions are gone, which
    // may still wake them from the manager thread.
    m_checker->JoinHelpr();
    m_checkerEx->JoinHelpr();
    m_wake.SetVYEvent();
    WaitForVYThread();
    ClearRTSession();
}

// Takes the whole queue per turn; pushes wake it only when they find the
// queue empty, so a busy stream costs no wake-up per packet.
void RTSManger::ThreadMain() {
    std::deque<RTSData*> batch;
    while (m_running.load()) {
        PopAllRTSData(batch);
        if (batch.empty()) {
            m_wake.WaitVYEvent(0);  // without limit: a push onto the empty queue sets it
            continue;
        }
        bool due = false;
        while (!batch.empty() && m_running.load()) {
            RTSData* item = batch.front();
            batch.pop_front();
            // due collects, over the whole batch, whether any control item left a sender step due.
            due |= DoRTSData(item);
            Recycle(item);
        }
        // A loss report, or an acknowledgement that opens the window, gives
        // a sleeping sender work; a plain acknowledgement does not.
        if (due) m_checkerEx->Wake();
    }
    // Items still in the batch when the loop stops are freed, not recycled.
    for (RTSData* item : batch) delete item;
}

bool RTSManger::DoRTSData(RTSData* item) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYPeerAddr number;
    VYRTSSession* session = nullptr;
    // Items pushed with a peer address are looked up in m_byNumber by its key; items pushed as
    // text are looked up by ip and port.
    if (item->GetNumber(number)) {
        auto it = m_byNumber.find(number.key);
        if (it != m_byNumber.end()) session = it->second;
    } else {
        session = FindRTSession(item->GetIP(), item->GetPort());
    }
    if (item->GetCmd() == RTSData::kControl) {
        if (session) {
            session->DoEventMessage(item->GetBuf(), item->GetBufSize());
            // True when SenderStepIn returns 0 after the control message is handled; ThreadMain
            // then wakes the sender checker.
            return session->SenderStepIn() == 0;
        }
        MGR_LOG(LOG_LEVEL_ERROR, "Receive Event Data No found RTS.<%s:%d>", item->GetIP().c_str(), item->GetPort());
    } else if (item->GetCmd() == RTSData::kStream) {
        if (session)
            session->ReceNetData(item->GetBuf(), item->GetBufSize());
        else
            MGR_LOG(LOG_LEVEL_ERROR, "Lan Send Error.<%s:%d>", item->GetIP().c_str(), item->GetPort());
    }
    return false;
}

template <class Queue>
int RTSManger::QueueIn(Queue queue) {
    bool wasEmpty = false;
    const bool queued = queue(&wasEmpty);
    // Only a push onto an empty queue sets the event; otherwise the manager thread will take the
    // item together with the rest.
    if (queued && wasEmpty) m_wake.SetVYEvent();
    return queued ? 0 : -1;
}

int RTSManger::PushInRTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length) {
    return QueueIn([&](bool* wasEmpty) { return PushRTSData(ip, port, cmd, data, length, wasEmpty); });
}

int RTSManger::PushInRTSData(const VYPeerAddr& from, u16 cmd, const char* data, u16 length) {
    return QueueIn([&](bool* wasEmpty) { return PushRTSData(from, cmd, data, length, wasEmpty); });
}

VYRTSSession* RTSManger::FindRTSession(u32 id) {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

VYRTSSession* RTSManger::FindRTSession(const std::string& ip, u16 port) {
    auto it = m_byAddress.find(Address(ip, port));
    return it == m_byAddress.end() ? nullptr : it->second.get();
}

void RTSManger::EraseNumber(const std::string& ip, u16 port) {
    VYPeerAddr number;
    // An address whose text does not parse has no number entry, because NewRTSession uses the same
    // FromText.
    if (VYPeerAddr::FromText(ip, port, number)) m_byNumber.erase(number.key);
}

// Removes whatever id entry points at the session.
void RTSManger::EraseId(VYRTSSession* session) {
    auto it = m_byId.find(session->GetDstID());
    // The pointer is compared because another session may since have been bound to the same id,
    // and that session's entry must stay.
    if (it != m_byId.end() && it->second == session) m_byId.erase(it);
}

bool RTSManger::NewRTSession(const std::string& ip, u16 port, u32 dstId, u16 peerVersion) {
    // Id 0 is refused. Ids 0 and 1 are never entered in m_byId, so a session with id 1 is found
    // only by address.
    if (dstId == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, "ADD vyid =0 ep.");
        return false;
    }
    VYAutoRWLock guard(&m_tables, kWrite);
    auto old = m_byAddress.find(Address(ip, port));
    // An existing session for the address is replaced: its index entries are removed first, and
    // erasing it from m_byAddress destroys it.
    if (old != m_byAddress.end()) {
        EraseId(old->second.get());
        EraseNumber(ip, port);
        m_byAddress.erase(old);
        MGR_LOG(LOG_LEVEL_WARNING, "clear rtsession.");
    }
    MGR_LOG(LOG_LEVEL_INFO, "Add RTSSession [%u]<%s:%d>", dstId, ip.c_str(), port);
    std::unique_ptr<VYRTSSession> session(new VYRTSSession(m_transport, dstId, m_ownId.load(), ip.c_str(), port, m_lan));
    session->SetDstProtoVer(peerVersion);
    // Each session signals new work back so that the checkers wake; queued tells whether the queue
    // checker is needed as well.
    session->SetWorkSignal([this](bool queued) { WakeCheckers(queued); });
    session->Run(4, 0, false);
    if (dstId > 1) m_byId[dstId] = session.get();
    VYPeerAddr number;
    if (VYPeerAddr::FromText(ip, port, number)) m_byNumber[number.key] = session.get();
    // m_byAddress takes ownership last; the two indexes hold plain pointers to the session it
    // owns.
    m_byAddress[Address(ip, port)] = std::move(session);
    return true;
}

void RTSManger::DelRTSession(const std::string& ip, u16 port) {
    VYAutoRWLock guard(&m_tables, kWrite);
    auto it = m_byAddress.find(Address(ip, port));
    if (it == m_byAddress.end()) return;
    EraseId(it->second.get());
    EraseNumber(ip, port);
    m_byAddress.erase(it);
    MGR_LOG(LOG_LEVEL_WARNING, "clear rtsession.<%s:%d>", ip.c_str(), port);
}

void RTSManger::ClearRTSession() {
    VYAutoRWLock guard(&m_tables, kWrite);
    m_byId.clear();
    m_byNumber.clear();
    m_byAddress.clear();
}

bool RTSManger::BindIDtoIPANDPort(u32 id, const std::string& ip, u16 port) {
    VYAutoRWLock guard(&m_tables, kWrite);
    VYRTSSession* session = FindRTSession(ip, port);
    if (!session) {
        MGR_LOG(LOG_LEVEL_ERROR, "Bind ID to IPAND Port Fail.");
        return false;
    }
    // The old id entry is removed before the new one is set. An id of 0 or 1 leaves the session
    // reachable by address only.
    EraseId(session);
    session->SetDstID(id);
    if (id > 1) m_byId[id] = session;
    return true;
}

bool RTSManger::GetIPAndPortByDstID(u32 id, std::string& ip, u16& port) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(id);
    // Also false when the session is found but gives no address.
    return session && session->GetDstAddrInfo(ip, port);
}

u32 RTSManger::GetDstIDByIPAndPort(const std::string& ip, u16 port) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(ip, port);
    return session ? session->GetDstID() : 0;
}

int RTSManger::AddPipeToDstID(u32 id, u32 pipe) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(id);
    if (!session) return -1;
    session->AddPipe(pipe);
    return 0;
}

void RTSManger::RemovePipeFormDstID(u32 id, u32 pipe) {
    VYAutoRWLock guard(&m_tables, kRead);
    if (VYRTSSession* session = FindRTSession(id)) session->RemPipe(pipe);
}

int RTSManger::PushOutRTSData(u32 dstId, u16 channel, _RTSHead& head, const char* data, u16 length, bool wait) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(dstId);
    if (!session) {
        MGR_LOG(LOG_LEVEL_ERROR, "Lan Send Error.<%u>", dstId);
        return -1;
    }
    // The shared lock stays held for the whole send, including a waiting one, so the tables cannot
    // change under the session while it runs.
    return session->SendNetData(channel, head, data, length, wait);
}

int RTSManger::PushOutRTSData(u32 dstId, u16 channel, const char* data, u16 length, bool wait) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(dstId);
    if (!session) {
        MGR_LOG(LOG_LEVEL_ERROR, "error...");
        return -1;
    }
    return session->SendNetData(channel, data, length, wait);
}

bool RTSManger::HasUnsentData() {
    VYAutoRWLock guard(&m_tables, kRead);
    for (auto& entry : m_byAddress)
        if (entry.second->HasUnsentData()) return true;
    return false;
}

int RTSManger::InboundSettled(u32 id, u32 quietMs) {
    VYAutoRWLock guard(&m_tables, kRead);
    VYRTSSession* session = FindRTSession(id);
    return session ? session->InboundSettled(quietMs) : -1;
}

u32 RTSManger::TurnSessions() {
    VYAutoRWLock guard(&m_tables, kRead);
    bool busy = false;
    for (auto& entry : m_byAddress) {
        VYRTSSession& session = *entry.second;
        session.CheckSession();
        busy |= session.HasQueuedSends();
    }
    // 0 while any session has queued sends, which the checker turns into a 1-ms wait; otherwise it
    // waits until woken.
    return busy ? 0 : kNoStepDue;
}

u32 RTSManger::TurnSessionsEx() {
    VYAutoRWLock guard(&m_tables, kRead);
    u32 next = kNoStepDue;
    // The soonest step of any session; kNoStepDue when no sessions exist.
    for (auto& entry : m_byAddress) next = std::min(next, entry.second->StepSender());
    return next;
}

// The queue's checker hands queued packets to the sender itself, so it
// never wakes itself: it keeps its 1-ms turns while the queue is not empty.
void RTSManger::WakeCheckers(bool queued) {
    if (queued) m_checker->Wake();
    m_checkerEx->Wake();
}
