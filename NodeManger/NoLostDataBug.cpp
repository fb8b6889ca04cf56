/*
 * Implements the level-0 delivery store and receiver declared in the header. A writer's
 * PushDataBufList copies the payload, waits under the store lock for room, stamps the next data id
 * into the delivery head and records that id as lacking at every current destination. AckDataBuf,
 * DelDstVYID followed by ReCheckDataBuf, and SetDelFlag release frames and wake writers through
 * one event, and each woken writer wakes the next while room lasts. GetNoAckDataBuf with forReSend
 * starts a resend pass that holds back new writes until its frames go. On the destination side,
 * JudgeNoLostData classifies an id against the last one taken, and CNoLostReceiver::Receive turns
 * each frame into ordered outcomes to pass up or only acknowledge.
 */
#include "NodeManger/NoLostDataBug.h"

#include <string.h>

#include <algorithm>
#include <new>

#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

// The data id fills the first four bytes and the destination the next four, each little-endian.
void NoLostHead::Pack(char out[EP_NOLOST_HEAD_SIZE]) const {
    EPWriteU32(out, nDataID);
    EPWriteU32(out + 4, nDstVYID);
}

void NoLostHead::Unpack(const char in[EP_NOLOST_HEAD_SIZE]) {
    nDataID = EPReadU32(in);
    nDstVYID = EPReadU32(in + 4);
}

// Wraps past NOLOST_ID_LAST back to 1 and skips 0: 254 gives 255, 255 gives 1, and the initial 0
// gives 1.
u8 NextNoLostDataID(u8 last) { return last >= NOLOST_ID_LAST ? 1 : static_cast<u8>(last + 1); }

// ---- the source's store ----

bool CNoLostDataBug::AddDstVYID(u32 dst) {
    VYAutoLock lock(&m_lock);
    // A new destination starts with an empty lacking list, so it is never waited on for frames
    // stored before it joined. For an existing destination, emplace leaves the entry and its list
    // untouched.
    return m_DstVYIDList.emplace(dst, std::vector<u8>()).second;
}

void CNoLostDataBug::DelDstVYID(u32 dst) {
    VYAutoLock lock(&m_lock);
    m_DstVYIDList.erase(dst);
}

int CNoLostDataBug::GetDstVYIDListSize() {
    VYAutoLock lock(&m_lock);
    return static_cast<int>(m_DstVYIDList.size());
}

std::vector<u32> CNoLostDataBug::GetDstList() {
    VYAutoLock lock(&m_lock);
    std::vector<u32> dsts;
    for (const auto& entry : m_DstVYIDList) dsts.push_back(entry.first);
    return dsts;
}

bool CNoLostDataBug::HasRoom() const { return m_DataBufList.size() < NOLOST_MAX_FRAMES && !m_bReSendDataWait; }

NoLostData CNoLostDataBug::PushDataBufList(u16 channel, const _RTSHead& head, const char* payload, u16 len,
                                           u32 waitMs) {
    // The copy is made before the lock is taken; only its data id waits for room.
    NoLostData copy;
    try {
        copy = std::make_shared<std::vector<char>>(EP_NOLOST_HEAD_SIZE + static_cast<size_t>(len));
    } catch (const std::bad_alloc&) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "CNoLostDataBug::PushDataBufList error \n ");
        return nullptr;
    }
    if (len > 0) memcpy(copy->data() + EP_NOLOST_HEAD_SIZE, payload, len);

    // m_nWaiting is what tells releasers that a writer sleeps on the event and must be woken.
    m_lock.Lock();
    if (!HasRoom() && !m_bDelFlag && waitMs > 0) {
        const u64 deadline = VYMSGetTick() + waitMs;
        ++m_nWaiting;
        while (!m_bDelFlag && !HasRoom()) {
            const u64 now = VYMSGetTick();
            if (now >= deadline) break;
            // The lock is dropped for the sleep so acknowledgements and SetDelFlag can run. The
            // loop rechecks both conditions after each wake, and a wake that finds no room sleeps
            // again for the time left.
            m_lock.Unlock();
            m_event.WaitVYEvent(static_cast<u32>(deadline - now));
            m_lock.Lock();
        }
        --m_nWaiting;
    }
    if (m_bDelFlag || !HasRoom()) {
        // Condemned: the next waiter gives up as well.
        if (m_bDelFlag && m_nWaiting > 0) WakeWriter();
        // A time-out is logged only for a writer that was allowed to wait and was not condemned.
        // With waitMs 0 and a full store, the call fails silently.
        const bool timedOut = !m_bDelFlag && waitMs > 0;
        m_lock.Unlock();
        if (timedOut) LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "PushDataBufList timeOut \n ");
        return nullptr;
    }
    m_nLastDataID = NextNoLostDataID(m_nLastDataID);
    NoLostHead prefix;
    prefix.nDataID = m_nLastDataID;
    // Only the data id is set, so the destination half of the head stays 0, as in a first send to
    // all.
    prefix.Pack(copy->data());
    _DataBuf record;
    record.nDataID = m_nLastDataID;
    record.head = head;
    record.pData = copy;
    record.nLen = static_cast<u16>(copy->size());
    record.nBoatType = channel;
    m_DataBufList.push_back(record);
    // Every current destination now lacks this id until its own acknowledgement removes it.
    for (auto& entry : m_DstVYIDList) entry.second.push_back(m_nLastDataID);
    // Room is left: the next waiter may store too.
    if (m_nWaiting > 0 && HasRoom()) WakeWriter();
    m_lock.Unlock();
    return copy;
}

void CNoLostDataBug::SetDelFlag() {
    VYAutoLock lock(&m_lock);
    m_bDelFlag = true;
    m_bReSendDataWait = false;
    m_DstVYIDList.clear();
    ClearDataBuf();
    if (m_nWaiting > 0) WakeWriter();
}

bool CNoLostDataBug::GetDelFlag() {
    VYAutoLock lock(&m_lock);
    return m_bDelFlag;
}

void CNoLostDataBug::AckDataBuf(u8 id, u32 dst) {
    VYAutoLock lock(&m_lock);
    auto frame = std::find_if(m_DataBufList.begin(), m_DataBufList.end(),
                              [id](const _DataBuf& stored) { return stored.nDataID == id; });
    if (frame == m_DataBufList.end()) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__,
                  "CNoLostDataBug::GetNoAckDataBufReSendFlag nDataID = %d not find \n", id);
        return;
    }
    // A frame marked for a resend pass ignores acknowledgements, and the id stays in the
    // destination's lacking list until RestoryReSendFlag clears the mark.
    if (frame->bReSend) return;
    auto lacking = m_DstVYIDList.find(dst);
    if (lacking != m_DstVYIDList.end()) {
        std::vector<u8>& ids = lacking->second;
        auto found = std::find(ids.begin(), ids.end(), id);
        if (found != ids.end()) ids.erase(found);
    }
    // If another destination still lacks the id, the frame stays and is only marked partly
    // acknowledged. Otherwise it is released, which may wake a writer.
    if (FindNoAckDataID(id))
        frame->bAcked = true;
    else
        DelDataBuf(id);
}

bool CNoLostDataBug::FindNoAckDataID(u8 id) const {
    for (const auto& entry : m_DstVYIDList)
        if (std::find(entry.second.begin(), entry.second.end(), id) != entry.second.end()) return true;
    return false;
}

// After a resend pass a waiting writer goes on only once every frame of
// the pass is released; with nobody waiting the first release ends the pass.
void CNoLostDataBug::DelDataBuf(u8 id) {
    auto frame = std::find_if(m_DataBufList.begin(), m_DataBufList.end(),
                              [id](const _DataBuf& stored) { return stored.nDataID == id; });
    if (frame == m_DataBufList.end()) return;
    m_DataBufList.erase(frame);
    if (m_nWaiting == 0) {
        m_bReSendDataWait = false;
        return;
    }
    if (!m_bReSendDataWait) {
        WakeWriter();
    } else if (m_DataBufList.empty()) {
        m_bReSendDataWait = false;
        WakeWriter();
    }
}

void CNoLostDataBug::ReCheckDataBuf() {
    VYAutoLock lock(&m_lock);
    const size_t before = m_DataBufList.size();
    // This drops frames that no destination lacks, for instance after DelDstVYID removed the only
    // destination still lacking them.
    m_DataBufList.erase(std::remove_if(m_DataBufList.begin(), m_DataBufList.end(),
                                       [this](const _DataBuf& stored) { return !FindNoAckDataID(stored.nDataID); }),
                        m_DataBufList.end());
    // As with an acknowledgement, a release nobody waits on ends a resend
    // pass: with the store emptied here no acknowledgement would end it.
    if (m_nWaiting == 0 && m_DataBufList.size() < before) m_bReSendDataWait = false;
    // When a writer is waiting and there is room, the resend pass ends here even if some of its
    // frames are still stored.
    if (m_nWaiting > 0 && m_DataBufList.size() < NOLOST_MAX_FRAMES) {
        m_bReSendDataWait = false;
        WakeWriter();
    }
}

std::vector<u8> CNoLostDataBug::GetUNAckDataIDFromDstID(u32 dst) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstVYIDList.find(dst);
    return it == m_DstVYIDList.end() ? std::vector<u8>() : it->second;
}

std::vector<_DataBuf> CNoLostDataBug::GetNoAckDataBuf(bool forReSend) {
    VYAutoLock lock(&m_lock);
    std::vector<_DataBuf> copy = m_DataBufList;
    // An empty store starts no pass, so new writes are not held back when nothing is stored.
    if (forReSend && !m_DataBufList.empty()) {
        for (_DataBuf& stored : m_DataBufList) stored.bReSend = true;
        m_bReSendDataWait = true;
    }
    return copy;
}

void CNoLostDataBug::RestoryReSendFlag() {
    VYAutoLock lock(&m_lock);
    for (_DataBuf& stored : m_DataBufList) stored.bReSend = false;
}

size_t CNoLostDataBug::GetDataBufCount() {
    VYAutoLock lock(&m_lock);
    return m_DataBufList.size();
}

int CNoLostDataBug::GetWaitingWriters() {
    VYAutoLock lock(&m_lock);
    // A writer woken for room it has not taken yet is not held up.
    return HasRoom() ? 0 : m_nWaiting;
}

void CNoLostDataBug::ClearDataBuf() { m_DataBufList.clear(); }

void CNoLostDataBug::WakeWriter() { m_event.SetVYEvent(); }

// ---- a destination's side ----

NoLostVerdict JudgeNoLostData(u16 last, u16 id) {
    // 0 is never a data id, and nothing above 255 can be one.
    if (id == 0 || id > NOLOST_ID_LAST) return NOLOST_DROP;
    // Before anything is taken, any valid id is taken, so the destination starts from whatever id
    // arrives first.
    if (last == 0) return NOLOST_TAKE;
    // This is the forward distance modulo 255. Last 254 with id 1 gives 2 (keep), and last 255
    // with id 1 gives 1 (take). Last 5 with id 5 gives 0, and last 5 with id 10 gives 5; both
    // count as repeats.
    const int ahead = (static_cast<int>(id) + NOLOST_ID_LAST - static_cast<int>(last)) % NOLOST_ID_LAST;
    if (ahead == 1) return NOLOST_TAKE;
    if (ahead >= 2 && ahead <= 1 + NOLOST_KEEP_AHEAD) return NOLOST_KEEP;
    return NOLOST_REPEAT;
}

std::vector<CNoLostReceiver::Outcome> CNoLostReceiver::Receive(u16 tag, const char* frame, u16 len) {
    std::vector<Outcome> out;
    if (!frame || len < VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE) return out;
    NoLostHead prefix;
    prefix.Unpack(frame + VY_RTS_HEAD_SIZE);
    // Only the low 16 bits of the u32 id are judged, and any value there above 255 is dropped.
    const u16 id = static_cast<u16>(prefix.nDataID & 0xFFFF);
    Outcome arrival;
    arrival.tag = tag;
    arrival.deliver = true;
    switch (JudgeNoLostData(m_last, id)) {
    case NOLOST_DROP:
        return out;
    case NOLOST_REPEAT:
        arrival.deliver = false;
        // A repeat still comes out, marked not to deliver, so the caller acknowledges it again.
        arrival.frame.assign(frame, frame + len);
        out.push_back(std::move(arrival));
        return out;
    case NOLOST_KEEP:
        // A second early copy of the same id is ignored, and the copy kept first stays.
        if (m_kept.count(id) == 0) {
            arrival.frame.assign(frame, frame + len);
            m_kept.emplace(id, std::move(arrival));
        }
        return out;
    case NOLOST_TAKE:
        break;
    }
    arrival.frame.assign(frame, frame + len);
    out.push_back(std::move(arrival));
    m_last = id;
    // Kept frames are drained while each is exactly the next id. For example, last 3 with 4 and 5
    // kept emits 4 then 5 and leaves last at 5.
    for (auto next = m_kept.find(NextNoLostDataID(static_cast<u8>(m_last))); next != m_kept.end();
         next = m_kept.find(NextNoLostDataID(static_cast<u8>(m_last)))) {
        m_last = next->first;
        out.push_back(std::move(next->second));
        m_kept.erase(next);
    }
    // What no longer lies just ahead (after a first frame far from them) goes.
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = JudgeNoLostData(m_last, it->first) == NOLOST_KEEP ? std::next(it) : m_kept.erase(it);
    return out;
}
