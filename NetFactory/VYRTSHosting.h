// The stream sessions of a UDP transport, spread over at most 20 stream
// managers: which manager serves a peer (by address and by id), the load of
// each manager slot, and the session changes that link statuses cause. Both
// UDP transports use it; Manager is RTSManger in the program and a fake in
// tests.
//
// Locking: a structural mutex serialises every change (add, remove, bind,
// clear); the read/write lock guards the indexes and is held for reading
// while a send, a received packet or a pipe change is inside a manager. It
// is held for writing only to edit the indexes, never while a manager is
// waited for, so a manager's thread that sends from inside a callback never
// deadlocks against a change. Changes asked for from inside a session
// callback (on a manager's thread, holding that manager's lock) would wait
// for that very lock: they are handed to the transport's control thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "NetFactory/VYClock.h"
#include "NetFactory/VYPeerAddr.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYCritSectionEX.h"
#include "Utils/VYLog.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

#define HOSTING_LOG(level, ...) LOG_Print(level, "VYRTSHosting", __func__, __LINE__, __VA_ARGS__)

template <class Manager>
class VYRTSHosting {
public:
    enum { kSlots = 20, kSlotFull = 20 };

    // Builds the manager of a slot (it starts its threads at once).
    typedef std::function<Manager*(u16 slot)> Factory;
    // Runs a job later on the transport's control thread.
    typedef std::function<void(std::function<void()>)> Defer;

    // Marks the calling thread as being inside a session callback while it lives.
    class SessionCallbackScope {
    public:
        SessionCallbackScope() : m_was(InSessionCallback()) { InSessionCallback() = true; }
        ~SessionCallbackScope() { InSessionCallback() = m_was; }
        SessionCallbackScope(const SessionCallbackScope&) = delete;
        SessionCallbackScope& operator=(const SessionCallbackScope&) = delete;

    private:
        bool m_was;
    };

    // idsFromOne: every non-zero peer id is indexed (the LAN's indexes);
    // otherwise only ids above 1, 1 standing for a peer whose id is unknown.
    VYRTSHosting(Factory factory, Defer defer, bool idsFromOne)
        : m_factory(std::move(factory)), m_defer(std::move(defer)), m_idsFromOne(idsFromOne), m_closed(false) {
        InitRTSCap();
    }
    ~VYRTSHosting() { Shutdown(); }
    VYRTSHosting(const VYRTSHosting&) = delete;
    VYRTSHosting& operator=(const VYRTSHosting&) = delete;

    // A session for a peer whose link came up; 0, or -1 for peer id 0 or
    // after Shutdown. An existing session at the address, or the peer's
    // session at another address, is replaced on its manager.
    int AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version) {
        if (peerId == 0) {
            HOSTING_LOG(LOG_LEVEL_ERROR, "ADD vyid =0 ep.");
            return -1;
        }
        if (DeferIfInCallback([=] { AddRTSession(peerId, ip, port, version); })) return 0;
        std::lock_guard<std::mutex> change(m_change);
        if (m_closed) return -1;

        u32 slot = 0;
        if (Manager* manager = FindByAddress(ip, port, slot)) {
            const u32 oldId = manager->GetDstIDByIPAndPort(ip, port);
            NoteEnd(*manager, oldId);
            EditIndexes([&] { m_ids.erase(oldId); });
            manager->DelRTSession(ip, port);
            manager->NewRTSession(ip, port, peerId, version);
            EditIndexes([&] {
                if (Indexed(peerId)) m_ids[peerId] = slot;
            });
            HOSTING_LOG(LOG_LEVEL_INFO, "-Midify Old RTSManger [%u]<%s:%u>", peerId, ip.c_str(), port);
            return 0;
        }
        if (Manager* manager = Indexed(peerId) ? FindById(peerId, slot) : nullptr) {
            std::string oldIp;
            u16 oldPort = 0;
            manager->GetIPAndPortByDstID(peerId, oldIp, oldPort);
            NoteEnd(*manager, peerId);
            manager->DelRTSession(oldIp, oldPort);
            EditIndexes([&] {
                m_ids.erase(peerId);
                UnindexAddress(oldIp, oldPort);
            });
            manager->NewRTSession(ip, port, peerId, version);
            EditIndexes([&] {
                m_ids[peerId] = slot;
                IndexAddress(ip, port, slot);
            });
            HOSTING_LOG(LOG_LEVEL_INFO, "-Midify Old RTSManger [%u]<%s:%u>", peerId, ip.c_str(), port);
            return 0;
        }
        Manager* manager = nullptr;
        EditIndexes([&] {
            slot = GetRTSCapBest();
            std::unique_ptr<Manager>& owned = m_managers[slot];
            if (!owned) owned.reset(m_factory(static_cast<u16>(slot)));
            manager = owned.get();
            if (Indexed(peerId)) m_ids[peerId] = slot;
            IndexAddress(ip, port, slot);
        });
        manager->NewRTSession(ip, port, peerId, version);
        HOSTING_LOG(LOG_LEVEL_INFO, "-----Add New RTSSession.[%u]<%s:%u>", peerId, ip.c_str(), port);
        return 0;
    }

    // Drops the session at the address; false when there is none. Its
    // manager stays.
    bool RemoveRTSession(const std::string& ip, u16 port) {
        if (DeferIfInCallback([=] { RemoveRTSession(ip, port); })) return true;
        std::lock_guard<std::mutex> change(m_change);
        u32 slot = 0;
        Manager* manager = FindByAddress(ip, port, slot);
        if (!manager) {
            HOSTING_LOG(LOG_LEVEL_ERROR, "RemoveRTSSession Faile Pls Check<%s:%u>", ip.c_str(), port);
            return false;
        }
        const u32 peerId = manager->GetDstIDByIPAndPort(ip, port);
        NoteEnd(*manager, peerId);
        EditIndexes([&] {
            m_ids.erase(peerId);
            UnindexAddress(ip, port);
            DecRTSCap(static_cast<u16>(slot));
        });
        manager->DelRTSession(ip, port);
        HOSTING_LOG(LOG_LEVEL_INFO, "Release RTSSession [%u]<%s:%u>", peerId, ip.c_str(), port);
        return true;
    }

    // The session at the address takes the id (the peer's id became known).
    bool BindID(u32 peerId, const std::string& ip, u16 port) {
        if (DeferIfInCallback([=] { BindID(peerId, ip, port); })) return true;
        std::lock_guard<std::mutex> change(m_change);
        u32 slot = 0;
        Manager* manager = FindByAddress(ip, port, slot);
        if (!manager) return false;
        const u32 oldId = manager->GetDstIDByIPAndPort(ip, port);
        if (!manager->BindIDtoIPANDPort(peerId, ip, port)) return false;
        EditIndexes([&] {
            m_ids.erase(oldId);
            if (Indexed(peerId)) m_ids[peerId] = slot;
        });
        return true;
    }

    // Deletes every manager with its sessions; loads stay as they are.
    void ClearRTSManger() {
        std::lock_guard<std::mutex> change(m_change);
        Clear();
    }

    // The end of the transport: no session is added afterwards.
    void Shutdown() {
        std::lock_guard<std::mutex> change(m_change);
        m_closed = true;
        Clear();
    }

    // The peer's session queues the frame; -1 when the peer has none.
    // The index lock is held while the manager takes it, also while a
    // waiting send waits.
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) {
        int result = -1;
        if (!WithPeer(peerId, [&](Manager& m) { result = m.PushOutRTSData(peerId, channel, head, data, length, block); }))
            HOSTING_LOG(LOG_LEVEL_ERROR, "Send Data no found RTS.");
        return result;
    }
    int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) {
        int result = -1;
        if (!WithPeer(peerId, [&](Manager& m) { result = m.PushOutRTSData(peerId, channel, data, length, block); }))
            HOSTING_LOG(LOG_LEVEL_ERROR, "Send Data no found RTS.");
        return result;
    }

    // A received stream packet (cmd 4) or stream control text (cmd 1) for
    // the session at the address; false when there is none or its manager's
    // queue is full.
    bool PushInRTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length) {
        VYAutoRWLock read(&m_lock, 1);
        u32 slot = 0;
        Manager* manager = FindByAddressLocked(ip, port, slot);
        if (!manager) return false;
        return manager->PushInRTSData(ip, port, cmd, data, length) == 0;
    }
    // The same for a datagram's sender, without its text.
    bool PushInRTSData(const VYPeerAddr& from, u16 cmd, const char* data, u16 length) {
        VYAutoRWLock read(&m_lock, 1);
        auto it = m_numbers.find(from.key);
        u32 slot = 0;
        Manager* manager = it == m_numbers.end() ? nullptr : ManagerAt(it->second, slot);
        if (!manager) return false;
        return manager->PushInRTSData(from, cmd, data, length) == 0;
    }

    // A received stream packet taken in by the session of the datagram's
    // sender on the calling thread; false when there is none. The index
    // lock is let go once the manager holds its own: the session's
    // callbacks run under the manager's lock alone, as on its own thread.
    bool TakeInRTSData(const VYPeerAddr& from, char* data, u16 length) {
        m_lock.RLock(0);
        auto it = m_numbers.find(from.key);
        u32 slot = 0;
        Manager* manager = it == m_numbers.end() ? nullptr : ManagerAt(it->second, slot);
        if (!manager) {
            m_lock.UNRLock();
            return false;
        }
        return manager->TakeInRTSData(from, data, length, [this] { m_lock.UNRLock(); });
    }

    // Lets a pipe through the peer's session, or stops it; false when the
    // peer has no session.
    bool AddPipe(u32 peerId, u32 pipeId) {
        return WithPeer(peerId, [&](Manager& m) { m.AddPipeToDstID(peerId, pipeId); });
    }
    bool RemPipe(u32 peerId, u32 pipeId) {
        return WithPeer(peerId, [&](Manager& m) { m.RemovePipeFormDstID(peerId, pipeId); });
    }

    // The address of the peer's session; false when it has none.
    bool GetSessionAddress(u32 peerId, std::string& ip, u16& port) {
        bool found = false;
        WithPeer(peerId, [&](Manager& m) { found = m.GetIPAndPortByDstID(peerId, ip, port); });
        return found;
    }

    // Whether the peer's stream has taken in all it was sent since loss
    // generation `since`: 1 yes, 0 not yet, -1 never (data is missing and
    // will not come). -1 once a session of the peer ended with data missing
    // (replaced or removed) after `since`; otherwise the live session
    // answers, and a peer without one answers how its last session ended
    // (-1 when none is known). *gen: the current generation, which a user
    // of the stream notes as its `since` when it starts, so that losses
    // from before then never count for it.
    int InboundSettled(u32 peerId, u32 quietMs, u32 since, u32* gen = nullptr) {
        int settled = -1;
        const bool live = WithPeer(peerId, [&](Manager& m) { settled = m.InboundSettled(peerId, quietMs); });
        std::lock_guard<std::mutex> lock(m_endsMutex);
        if (gen) *gen = LossCounter();
        auto it = m_ends.find(peerId);
        if (it != m_ends.end() && it->second.lostAt > since) return -1;
        if (live) return settled;
        return it != m_ends.end() && it->second.clean ? 1 : -1;
    }

    // Whether some session still holds data it was given that its peer has
    // not acknowledged.
    bool HasUnsentData() {
        // Not the index lock: a manager's thread holds its own lock while it
        // takes that one. Managers come and go only under the change mutex.
        std::lock_guard<std::mutex> change(m_change);
        for (auto& entry : m_managers)
            if (entry.second->HasUnsentData()) return true;
        return false;
    }

    // Waits while some session holds unacknowledged data, at most limitMs on
    // the clock; true once none does. Sends accepted before a stop would
    // otherwise be dropped with their sessions.
    bool WaitSent(VYClock& clock, u32 limitMs) {
        const u64 start = clock.NowMs();
        for (;;) {
            if (!HasUnsentData()) return true;
            if (clock.NowMs() - start >= limitMs) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Every manager, and those made later, build sessions with this own id.
    // From inside a session callback (a registration answer that came
    // through the server's stream) the control thread does it: that thread
    // holds its manager's lock, which comes after the index lock.
    void SetSelfID(u32 ownId) {
        if (DeferIfInCallback([=] { SetSelfID(ownId); })) return;
        VYAutoRWLock read(&m_lock, 1);
        for (auto& entry : m_managers) entry.second->SetMySelfVYID(ownId);
    }

    // Slot loads: -1 not opened, else the sessions placed there.
    void InitRTSCap() {
        for (i16& load : m_loads) load = -1;
    }
    // Chooses the slot for a new session and counts it: the least loaded
    // opened slot while one holds fewer than 20, else the first unopened
    // slot, else (all 20 opened) the least loaded one.
    u16 GetRTSCapBest() {
        bool roomSeen = false;
        u16 best = 0;
        u16 chosen = kSlots;
        for (u16 slot = 0; slot < kSlots; ++slot) {
            if (m_loads[slot] < 0) {
                chosen = roomSeen ? best : slot;
                break;
            }
            if (m_loads[slot] < kSlotFull) roomSeen = true;
            if (m_loads[slot] < m_loads[best]) best = slot;
        }
        if (chosen == kSlots) chosen = best;
        IncRTSCap(chosen);
        return chosen;
    }
    void IncRTSCap(u16 slot) {
        if (slot >= kSlots) return;
        if (m_loads[slot] < 0) m_loads[slot] = 0;
        ++m_loads[slot];
    }
    void DecRTSCap(u16 slot) {
        if (slot >= kSlots) return;
        m_loads[slot] = m_loads[slot] < 2 ? 0 : static_cast<i16>(m_loads[slot] - 1);
    }
    i16 GetRTSCap(u16 slot) {
        VYAutoRWLock read(&m_lock, 1);
        return slot < kSlots ? m_loads[slot] : -1;
    }

    // True on a thread that is inside a session callback.
    static bool& InSessionCallback() {
        static thread_local bool inside = false;
        return inside;
    }

private:
    typedef std::pair<std::string, u16> Address;
    // How a peer's sessions ended: the generation of its last loss (0 none),
    // and whether its last one ended with nothing missing (the answer for a
    // peer without a session).
    struct End {
        u32 lostAt;
        bool clean;
    };

    template <class Job>
    bool DeferIfInCallback(Job job) {
        if (!InSessionCallback() || !m_defer) return false;
        m_defer(std::function<void()>(std::move(job)));
        return true;
    }

    // Runs use on the manager that serves the peer, under the index lock
    // for reading; false when no manager does.
    template <class Use>
    bool WithPeer(u32 peerId, Use use) {
        VYAutoRWLock read(&m_lock, 1);
        u32 slot = 0;
        Manager* manager = FindByIdLocked(peerId, slot);
        if (!manager) return false;
        use(*manager);
        return true;
    }

    // Both address indexes; the numbered one serves the receive path.
    void IndexAddress(const std::string& ip, u16 port, u32 slot) {
        m_addresses[Address(ip, port)] = slot;
        VYPeerAddr number;
        if (VYPeerAddr::FromText(ip, port, number)) m_numbers[number.key] = slot;
    }
    void UnindexAddress(const std::string& ip, u16 port) {
        m_addresses.erase(Address(ip, port));
        VYPeerAddr number;
        if (VYPeerAddr::FromText(ip, port, number)) m_numbers.erase(number.key);
    }

    template <class Edit>
    void EditIndexes(Edit edit) {
        VYAutoRWLock write(&m_lock, 0);
        edit();
    }

    // Sessions that ended with data missing, counted over every hosting of
    // the program: a generation noted by a user stays comparable when the
    // transport is made again. Raised under an m_endsMutex.
    static std::atomic<u32>& LossCounter() {
        static std::atomic<u32> count{0};
        return count;
    }

    // With the change mutex held, before the peer's session goes: how it
    // ended, and, with a gap open, a new loss generation for the peer.
    void NoteEnd(Manager& manager, u32 peerId) {
        if (!Indexed(peerId)) return;
        const bool clean = manager.InboundSettled(peerId, 0) == 1;
        std::lock_guard<std::mutex> lock(m_endsMutex);
        auto it = m_ends.find(peerId);
        if (it == m_ends.end()) {
            if (m_ends.size() >= kEndsKept) m_ends.erase(Oldest());
            it = m_ends.emplace(peerId, End{0, clean}).first;
        }
        it->second.clean = clean;
        if (!clean) it->second.lostAt = ++LossCounter();
    }
    // The entry that gives way: one without a loss, else the oldest loss.
    typename std::map<u32, End>::iterator Oldest() {
        auto oldest = m_ends.begin();
        for (auto it = m_ends.begin(); it != m_ends.end(); ++it) {
            if (it->second.lostAt == 0) return it;
            if (it->second.lostAt < oldest->second.lostAt) oldest = it;
        }
        return oldest;
    }

    // Called with the change mutex held; deletes outside the index lock, as
    // a manager's threads may be reading the indexes until they stop.
    void Clear() {
        {
            std::lock_guard<std::mutex> lock(m_endsMutex);
            m_ends.clear();
        }
        std::map<u32, std::unique_ptr<Manager>> managers;
        EditIndexes([&] {
            managers.swap(m_managers);
            m_addresses.clear();
            m_numbers.clear();
            m_ids.clear();
        });
    }

    Manager* FindByAddress(const std::string& ip, u16 port, u32& slot) {
        VYAutoRWLock read(&m_lock, 1);
        return FindByAddressLocked(ip, port, slot);
    }
    Manager* FindById(u32 peerId, u32& slot) {
        VYAutoRWLock read(&m_lock, 1);
        return FindByIdLocked(peerId, slot);
    }
    Manager* FindByAddressLocked(const std::string& ip, u16 port, u32& slot) {
        auto it = m_addresses.find(Address(ip, port));
        return it == m_addresses.end() ? nullptr : ManagerAt(it->second, slot);
    }
    Manager* FindByIdLocked(u32 peerId, u32& slot) {
        if (!Indexed(peerId)) return nullptr;
        auto it = m_ids.find(peerId);
        return it == m_ids.end() ? nullptr : ManagerAt(it->second, slot);
    }
    Manager* ManagerAt(u32 slot, u32& out) {
        auto it = m_managers.find(slot);
        if (it == m_managers.end()) return nullptr;
        out = slot;
        return it->second.get();
    }
    bool Indexed(u32 peerId) const { return m_idsFromOne ? peerId != 0 : peerId > 1; }

    Factory m_factory;
    Defer m_defer;
    const bool m_idsFromOne;

    std::mutex m_change;
    bool m_closed;  // guarded by m_change
    // Per peer whose session ended (see End). Bounded: one entry gives way.
    // Taken after any other lock.
    enum { kEndsKept = 256 };
    std::mutex m_endsMutex;
    std::map<u32, End> m_ends;

    VYCritSectionEX m_lock;
    i16 m_loads[kSlots];
    std::map<Address, u32> m_addresses;
    std::map<u64, u32> m_numbers;  // the same by VYPeerAddr key
    std::map<u32, u32> m_ids;
    std::map<u32, std::unique_ptr<Manager>> m_managers;
};

#undef HOSTING_LOG
