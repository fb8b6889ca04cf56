// LAN links as the link reports give them, and the sends held for a link
// that is coming up. The table decides; the caller sends, opens links and
// runs the failure reports after it has let go of the table's lock. No
// clock of its own: every call that needs the time is given it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Utils/VYTypes.h"

namespace fw_detail {

// A send that waits for its peer's link. `failed` (may be empty) is told when
// the send will never go: the try failed, its deadline passed or the LAN
// stopped. `key` lets a caller take back what it no longer wants sent.
struct HeldSend {
    u64 id = 0;
    std::string key;
    std::function<int()> send;
    std::function<void()> failed;
    u64 deadline = 0;
};

class LanLinkTable {
public:
    // What a send to a peer does now.
    enum class Ask {
        Send,    // the link is up and nothing is held before it: send at once
        Hold,    // held behind a try under way or sends still going out
        Open,    // held; no try is under way: open the link
        Refuse,  // a try failed a moment ago, or too much is held
    };

    static constexpr size_t kHeldPerPeer = 32;
    static constexpr size_t kPeersHolding = 256;

    LanLinkTable(u32 hold_ms, u32 fail_memory_ms) : m_hold_ms(hold_ms), m_fail_memory_ms(fail_memory_ms) {}

    // `send` is taken when the answer is Hold or Open; its id is set then.
    Ask request(u16 peer, u64 now, HeldSend& send);
    // What opening the link gave: 1 up, 0 a try under way, -1 refused (the
    // send with id `own` comes back in `own_send` when it was still held,
    // the others fail). A flush, as up() gives it, when held sends may go now.
    u64 opened(u16 peer, int result, u64 own, HeldSend* own_send, std::vector<HeldSend>* failed);
    // The link came up: when held sends may go now, the flush that sends
    // them (one at a time per link), else 0.
    u64 up(u16 peer);
    // A try failed: the held sends fail, and sends are refused for a while.
    // A link reported up is left alone: a late try report does not end it.
    void try_failed(u16 peer, u64 now, std::vector<HeldSend>* failed);
    // The link was lost: the held sends fail; the next send opens it again.
    void lost(u16 peer, std::vector<HeldSend>* failed);
    // The next held send of an up link for its flush, oldest first; false
    // when none is left (the link then takes sends at once again), or when
    // the flush is not the link's (a lost link's: the peer's new link has
    // a flush of its own).
    bool next_to_send(u16 peer, u64 flush, HeldSend* send);
    // The held send `id` when it is the next to go of this flush.
    bool take_first(u16 peer, u64 flush, u64 id, HeldSend* send);
    // True, and the flush ended, when it has nothing left to send.
    bool flush_done(u16 peer, u64 flush);
    // Held sends whose deadline is not after `now`.
    void expire(u64 now, std::vector<HeldSend>* failed);
    // Held sends with this key are dropped unsent and unreported; an empty
    // key names none.
    void cancel(const std::string& key);
    // Everything forgotten; every held send fails.
    void clear(std::vector<HeldSend>* failed);

    bool is_up(u16 peer) const;
    size_t held(u16 peer) const;

private:
    enum class State { Trying, Up, Failed };
    struct Peer {
        State state = State::Trying;
        u64 failed_until = 0;
        u64 flush = 0;  // held sends of an up link still going out: their flush
        std::deque<HeldSend> held;
    };
    void fail_all(Peer& peer, std::vector<HeldSend>* failed);
    // The peer whose held sends this flush is sending; null when it is not.
    Peer* flushing(u16 peer, u64 flush);
    size_t peers_holding() const;

    const u32 m_hold_ms;
    const u32 m_fail_memory_ms;
    u64 m_next_id = 1;
    std::map<u16, Peer> m_peers;
};

}  // namespace fw_detail
