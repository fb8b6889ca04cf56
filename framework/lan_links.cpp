/*
 * Tracks each peer's link as Trying, Up or Failed, with a queue of sends held until the link can
 * take them. request() decides whether a send goes now, waits, opens the link or is refused, and
 * opened(), up(), try_failed() and lost() apply link reports. up() hands out a flush number, and
 * the caller drains held sends under it with next_to_send() or take_first(). Sends that will never
 * go are moved into the caller's vector and never called here.
 */
#include "framework/lan_links.h"

#include <algorithm>
#include <utility>

namespace fw_detail {

LanLinkTable::Ask LanLinkTable::request(u16 peer, u64 now, HeldSend& send) {
    auto it = m_peers.find(peer);
    if (it == m_peers.end()) {
        // Only peers that hold sends count toward kPeersHolding, and a newcomer that is refused
        // here gets no entry.
        if (peers_holding() >= kPeersHolding) return Ask::Refuse;
        // A new entry starts in Trying with nothing held, so the first send answers Open and later
        // ones answer Hold until the link reports.
        it = m_peers.emplace(peer, Peer{}).first;
    }
    Peer& p = it->second;
    Ask ask = Ask::Hold;
    switch (p.state) {
    case State::Up:
        // While a flush runs or sends still wait, a new send queues behind them so that sends keep
        // their order.
        if (p.flush == 0 && p.held.empty()) return Ask::Send;
        break;
    case State::Trying:
        // Nothing held: nobody asked for the link yet, or what was held
        // timed out; asking again costs one try packet.
        if (p.held.empty()) ask = Ask::Open;
        break;
    case State::Failed:
        // A Failed peer refuses until failed_until and then starts a fresh try; its queue was
        // emptied when the try failed.
        if (now < p.failed_until) return Ask::Refuse;
        p.state = State::Trying;
        ask = Ask::Open;
        break;
    }
    if (p.held.size() >= kHeldPerPeer) return Ask::Refuse;
    // Ids and flush numbers come from one counter that starts at 1, so neither is ever 0.
    send.id = m_next_id++;
    send.deadline = now + m_hold_ms;
    p.held.push_back(std::move(send));
    return ask;
}

// Only a refusal on a Trying peer changes anything. The caller's own send comes back, the rest
// fail, and the entry goes, so the next send starts over with no remembered failure.
u64 LanLinkTable::opened(u16 peer, int result, u64 own, HeldSend* own_send, std::vector<HeldSend>* failed) {
    auto it = m_peers.find(peer);
    if (it == m_peers.end() || result == 0) return 0;
    Peer& p = it->second;
    if (result > 0) return up(peer);
    if (p.state != State::Trying) return 0;
    for (auto s = p.held.begin(); s != p.held.end(); ++s) {
        if (s->id != own) continue;
        if (own_send) *own_send = std::move(*s);
        p.held.erase(s);
        break;
    }
    // Unknown to the transport: nothing to remember, the next send asks again.
    fail_all(p, failed);
    m_peers.erase(it);
    return 0;
}

// operator[] makes an entry for an unknown peer. With sends held and no flush running, a new flush
// number is issued; otherwise it returns 0, and a running flush keeps its number.
u64 LanLinkTable::up(u16 peer) {
    Peer& p = m_peers[peer];
    p.state = State::Up;
    p.failed_until = 0;
    if (p.held.empty() || p.flush != 0) return 0;
    p.flush = m_next_id++;
    return p.flush;
}

void LanLinkTable::try_failed(u16 peer, u64 now, std::vector<HeldSend>* failed) {
    // Kept for a peer nobody sent to yet: its presence opened the try.
    Peer& p = m_peers[peer];
    if (p.state == State::Up) return;
    fail_all(p, failed);
    p.state = State::Failed;
    // Example: with now 1000 and m_fail_memory_ms 5000, sends are refused until 6000.
    p.failed_until = now + m_fail_memory_ms;
}

void LanLinkTable::lost(u16 peer, std::vector<HeldSend>* failed) {
    auto it = m_peers.find(peer);
    if (it == m_peers.end()) return;
    fail_all(it->second, failed);
    // Once the entry is gone, an old flush number no longer matches in flushing().
    m_peers.erase(it);
}

LanLinkTable::Peer* LanLinkTable::flushing(u16 peer, u64 flush) {
    auto it = m_peers.find(peer);
    return it == m_peers.end() || flush == 0 || it->second.flush != flush ? nullptr : &it->second;
}

bool LanLinkTable::next_to_send(u16 peer, u64 flush, HeldSend* send) {
    Peer* p = flushing(peer, flush);
    if (!p) return false;
    if (p->state != State::Up || p->held.empty()) {
        // Clearing the flush lets request() answer Send again.
        p->flush = 0;
        return false;
    }
    *send = std::move(p->held.front());
    p->held.pop_front();
    return true;
}

bool LanLinkTable::take_first(u16 peer, u64 flush, u64 id, HeldSend* send) {
    Peer* p = flushing(peer, flush);
    // A mismatch leaves the flush running: only the front send may be taken, which keeps the
    // order.
    if (!p || p->state != State::Up || p->held.empty() || p->held.front().id != id) return false;
    *send = std::move(p->held.front());
    p->held.pop_front();
    return true;
}

bool LanLinkTable::flush_done(u16 peer, u64 flush) {
    Peer* p = flushing(peer, flush);
    if (!p) return true;  // not this flush's any more
    if (!p->held.empty()) return false;
    p->flush = 0;
    return true;
}

void LanLinkTable::expire(u64 now, std::vector<HeldSend>* failed) {
    for (auto& entry : m_peers) {
        Peer& p = entry.second;
        if (p.state == State::Up) continue;  // going out already
        // stable_partition keeps the waiting sends in order. A deadline equal to now expires: a
        // send held at 1000 with m_hold_ms 3000 fails at expire(4000).
        auto late = std::stable_partition(p.held.begin(), p.held.end(),
                                          [now](const HeldSend& s) { return s.deadline > now; });
        for (auto s = late; s != p.held.end(); ++s) failed->push_back(std::move(*s));
        p.held.erase(late, p.held.end());
    }
}

void LanLinkTable::cancel(const std::string& key) {
    if (key.empty()) return;  // sends without a key are never taken back
    for (auto& entry : m_peers) {
        auto& held = entry.second.held;
        // Dropped sends are not reported. A flush left with nothing ends at its next
        // next_to_send() or flush_done().
        held.erase(std::remove_if(held.begin(), held.end(), [&](const HeldSend& s) { return s.key == key; }),
                   held.end());
    }
}

void LanLinkTable::clear(std::vector<HeldSend>* failed) {
    for (auto& entry : m_peers) fail_all(entry.second, failed);
    m_peers.clear();
}

bool LanLinkTable::is_up(u16 peer) const {
    auto it = m_peers.find(peer);
    return it != m_peers.end() && it->second.state == State::Up;
}

size_t LanLinkTable::held(u16 peer) const {
    auto it = m_peers.find(peer);
    return it == m_peers.end() ? 0 : it->second.held.size();
}

void LanLinkTable::fail_all(Peer& p, std::vector<HeldSend>* failed) {
    for (HeldSend& s : p.held)
        if (failed) failed->push_back(std::move(s));
    p.held.clear();
    // A flush must not outlive the sends it was draining.
    p.flush = 0;
}

size_t LanLinkTable::peers_holding() const {
    return static_cast<size_t>(std::count_if(m_peers.begin(), m_peers.end(),
                                             [](const std::pair<const u16, Peer>& e) { return !e.second.held.empty(); }));
}

}  // namespace fw_detail
