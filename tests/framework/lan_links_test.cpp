// The table of LAN links and held sends, on a clock the test drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/lan_links.h"

namespace {

using fw_detail::HeldSend;
using fw_detail::LanLinkTable;
using Ask = LanLinkTable::Ask;

HeldSend Send(std::vector<std::string>* log, const std::string& what, const std::string& key = "") {
    HeldSend s;
    s.key = key;
    s.send = [log, what] {
        log->push_back("sent " + what);
        return 0;
    };
    s.failed = [log, what] { log->push_back("failed " + what); };
    return s;
}

std::vector<std::string> Names(const std::vector<HeldSend>& sends) {
    std::vector<std::string> out;
    for (const HeldSend& s : sends) out.push_back(s.key);
    return out;
}

std::vector<std::string> Flush(LanLinkTable& t, u16 peer, u64 flush) {
    std::vector<std::string> out;
    HeldSend s;
    while (t.next_to_send(peer, flush, &s)) out.push_back(s.key);
    return out;
}

TEST(LanLinkTable, HeldUntilUpThenSentInOrder) {
    LanLinkTable t(3000, 5000);
    std::vector<std::string> log;
    HeldSend a = Send(&log, "a", "a"), b = Send(&log, "b", "b"), c = Send(&log, "c", "c");
    EXPECT_EQ(t.request(7, 0, a), Ask::Open) << "the first send asks for the link";
    EXPECT_EQ(t.request(7, 10, b), Ask::Hold) << "one try for all";
    EXPECT_EQ(t.opened(7, 0, a.id, nullptr, nullptr), 0u);
    const u64 flush = t.up(7);
    EXPECT_NE(flush, 0u);
    EXPECT_EQ(t.request(7, 20, c), Ask::Hold) << "behind what is still going out";
    EXPECT_EQ(t.up(7), 0u) << "one sender at a time";
    EXPECT_EQ(Flush(t, 7, flush), (std::vector<std::string>{"a", "b", "c"}));
    HeldSend d = Send(&log, "d");
    EXPECT_EQ(t.request(7, 30, d), Ask::Send) << "up and nothing held: at once";
    EXPECT_TRUE(t.is_up(7));
}

TEST(LanLinkTable, OpenedAnswers) {
    LanLinkTable t(3000, 5000);
    std::vector<std::string> log;
    HeldSend a = Send(&log, "a", "a");
    ASSERT_EQ(t.request(1, 0, a), Ask::Open);
    const u64 flush = t.opened(1, 1, a.id, nullptr, nullptr);
    EXPECT_NE(flush, 0u) << "already up: the held send goes";
    EXPECT_EQ(Flush(t, 1, flush), std::vector<std::string>{"a"});

    // Unknown to the transport: the caller's own send comes back, others fail.
    HeldSend b = Send(&log, "b", "b"), c = Send(&log, "c", "c");
    ASSERT_EQ(t.request(2, 0, b), Ask::Open);
    ASSERT_EQ(t.request(2, 0, c), Ask::Hold);
    HeldSend own;
    std::vector<HeldSend> failed;
    EXPECT_EQ(t.opened(2, -1, b.id, &own, &failed), 0u);
    EXPECT_EQ(own.key, "b");
    EXPECT_EQ(Names(failed), std::vector<std::string>{"c"});
    HeldSend d = Send(&log, "d", "d");
    EXPECT_EQ(t.request(2, 0, d), Ask::Open) << "nothing remembered: asked again";
}

TEST(LanLinkTable, FailedTryIsRememberedBriefly) {
    LanLinkTable t(3000, 5000);
    std::vector<std::string> log;
    HeldSend a = Send(&log, "a", "a"), b = Send(&log, "b", "b"), c = Send(&log, "c", "c");
    ASSERT_EQ(t.request(3, 0, a), Ask::Open);
    std::vector<HeldSend> failed;
    t.try_failed(3, 1000, &failed);
    EXPECT_EQ(Names(failed), std::vector<std::string>{"a"});
    EXPECT_EQ(t.request(3, 1000, b), Ask::Refuse);
    EXPECT_EQ(t.request(3, 5999, b), Ask::Refuse);
    EXPECT_EQ(t.request(3, 6000, b), Ask::Open) << "remembered 5 s, then tried again";
    // A try nobody asked for (the peer's presence) that fails counts too.
    t.try_failed(4, 0, &failed);
    EXPECT_EQ(t.request(4, 10, c), Ask::Refuse);
    // A link reported up stays up whatever a late try report says.
    EXPECT_EQ(t.up(5), 0u) << "nothing held: nothing to send";
    t.try_failed(5, 0, &failed);
    EXPECT_TRUE(t.is_up(5));
    // A link that comes up ends the failure at once.
    t.up(4);
    HeldSend d = Send(&log, "d");
    EXPECT_EQ(t.request(4, 20, d), Ask::Send);
}

// A link up at once: the caller that opened it takes its own send, the
// oldest, and the rest goes by the flush. A flush of a link lost meanwhile
// stops, and leaves the peer's new link to its own flush.
TEST(LanLinkTable, AFlushBelongsToItsLink) {
    LanLinkTable t(3000, 5000);
    std::vector<std::string> log;
    std::vector<HeldSend> failed;
    HeldSend a = Send(&log, "a", "a"), b = Send(&log, "b", "b");
    ASSERT_EQ(t.request(1, 0, a), Ask::Open);
    ASSERT_EQ(t.request(1, 0, b), Ask::Hold);
    const u64 old = t.up(1);
    HeldSend s;
    ASSERT_TRUE(t.next_to_send(1, old, &s));
    EXPECT_EQ(s.key, "a");
    t.lost(1, &failed);
    EXPECT_EQ(Names(failed), std::vector<std::string>{"b"});

    HeldSend c = Send(&log, "c", "c"), d = Send(&log, "d", "d");
    ASSERT_EQ(t.request(1, 0, c), Ask::Open);
    ASSERT_EQ(t.request(1, 0, d), Ask::Hold);
    const u64 flush = t.opened(1, 1, c.id, nullptr, nullptr);
    ASSERT_NE(flush, 0u);
    EXPECT_FALSE(t.next_to_send(1, old, &s)) << "the lost link's flush stops";
    EXPECT_FALSE(t.take_first(1, flush, d.id, &s)) << "d is not the oldest";
    ASSERT_TRUE(t.take_first(1, flush, c.id, &s));
    EXPECT_EQ(s.key, "c");
    EXPECT_FALSE(t.flush_done(1, flush)) << "d is left";
    HeldSend f = Send(&log, "f", "f");
    EXPECT_EQ(t.request(1, 0, f), Ask::Hold) << "still behind the flush";
    EXPECT_EQ(Flush(t, 1, flush), (std::vector<std::string>{"d", "f"}));
    EXPECT_TRUE(t.flush_done(1, flush));
    HeldSend e = Send(&log, "e", "e");
    EXPECT_EQ(t.request(1, 0, e), Ask::Send) << "flushed: at once again";
    // The opener's own send alone: its flush ends with it.
    HeldSend g = Send(&log, "g", "g");
    ASSERT_EQ(t.request(2, 0, g), Ask::Open);
    const u64 alone = t.opened(2, 1, g.id, nullptr, nullptr);
    ASSERT_TRUE(t.take_first(2, alone, g.id, &s));
    EXPECT_TRUE(t.flush_done(2, alone));
    HeldSend h = Send(&log, "h", "h");
    EXPECT_EQ(t.request(2, 0, h), Ask::Send);
    EXPECT_TRUE(log.empty());
}

TEST(LanLinkTable, DeadlinesLossCancelClearAndBounds) {
    LanLinkTable t(3000, 5000);
    std::vector<std::string> log;
    std::vector<HeldSend> failed;
    HeldSend a = Send(&log, "a", "a"), b = Send(&log, "b", "b");
    ASSERT_EQ(t.request(1, 0, a), Ask::Open);
    ASSERT_EQ(t.request(1, 1000, b), Ask::Hold);
    t.expire(2999, &failed);
    EXPECT_TRUE(failed.empty());
    t.expire(3000, &failed);
    EXPECT_EQ(Names(failed), std::vector<std::string>{"a"});
    t.expire(4000, &failed);
    EXPECT_EQ(Names(failed), (std::vector<std::string>{"a", "b"}));
    HeldSend c = Send(&log, "c", "c");
    EXPECT_EQ(t.request(1, 4000, c), Ask::Open) << "nothing held: asked again";

    // Lost: held sends fail, and the next send asks for the link again.
    failed.clear();
    t.lost(1, &failed);
    EXPECT_EQ(Names(failed), std::vector<std::string>{"c"});
    // Cancelled by key; a send without one is never named, and an empty or
    // unknown key takes nothing.
    HeldSend d = Send(&log, "d", "d"), e = Send(&log, "e", "e"), f = Send(&log, "f");
    EXPECT_EQ(t.request(1, 0, d), Ask::Open);
    EXPECT_EQ(t.request(1, 0, e), Ask::Hold);
    EXPECT_EQ(t.request(1, 0, f), Ask::Hold);
    for (const char* key : {"d", "", "unknown"}) t.cancel(key);
    EXPECT_EQ(t.held(1), 2u);
    failed.clear();
    t.clear(&failed);
    EXPECT_EQ(Names(failed), (std::vector<std::string>{"e", ""}));

    // At most so many held for one peer, and so many peers holding.
    for (size_t i = 0; i < LanLinkTable::kHeldPerPeer; ++i) {
        HeldSend s = Send(&log, "x");
        EXPECT_NE(t.request(9, 0, s), Ask::Refuse);
    }
    HeldSend over = Send(&log, "x");
    EXPECT_EQ(t.request(9, 0, over), Ask::Refuse);
    for (u16 peer = 100; peer < 100 + LanLinkTable::kPeersHolding - 1; ++peer) {
        HeldSend s = Send(&log, "y");
        EXPECT_EQ(t.request(peer, 0, s), Ask::Open);
    }
    HeldSend more = Send(&log, "z");
    EXPECT_EQ(t.request(60000, 0, more), Ask::Refuse);
    EXPECT_TRUE(log.empty()) << "the table runs nothing itself";
}

}  // namespace
