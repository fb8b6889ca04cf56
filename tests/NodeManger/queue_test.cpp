/*
 * Tests the queues that carry LAN messages. These are EPNodeMSGPool, with its fixed capacity and
 * front pushes for priority messages; the EPNodeMSG copy of a head and body; and
 * EPDispathcLANData, whose byte-limited queue is watched through a recorder whose gate holds or
 * releases deliveries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeManger/EPDispathcLANData.h"
#include "NodeManger/EPNodeMSGPool.h"
#include "NodeManger/lan_recorder.h"
#include "netfactory/VYNetCodes.h"

namespace {

EPNodeMSG* Msg(const std::string& name) { return new EPNodeMSG(name.c_str(), nullptr, 0); }

// Takes ownership of the message the pool hands back, and turns an empty pool's null into
// "(none)".
std::string PopName(EPNodeMSGPool& pool) {
    std::unique_ptr<EPNodeMSG> msg(pool.PopEPMSG());
    return msg ? msg->GetEPNodeMSGHead() : "(none)";
}

TEST(EPNodeMSGPool, PriorityFirstAndFullQueueSheddsPresenceTextsFirst) {
    // Capacity 4. n1, n2, p1 and n3 fill it, and n4 is refused. Each later front push evicts the
    // oldest normal message (n1, then n2, then n3) until only priority messages are left, and then
    // p5 is refused.
    EPNodeMSGPool pool(4);
    EXPECT_EQ(pool.GetPoolSize(), 0);
    EXPECT_TRUE(pool.PushEPMSG(Msg("n1")));
    EXPECT_TRUE(pool.PushEPMSG(Msg("n2")));
    EXPECT_TRUE(pool.PushFrontEPMSG(Msg("p1")));
    EXPECT_TRUE(pool.PushEPMSG(Msg("n3")));
    EXPECT_FALSE(pool.PushEPMSG(Msg("n4"))) << "full: a normal message is dropped";
    EXPECT_TRUE(pool.PushFrontEPMSG(Msg("p2")));  // pushes out n1
    EXPECT_TRUE(pool.PushFrontEPMSG(Msg("p3")));  // pushes out n2
    EXPECT_TRUE(pool.PushFrontEPMSG(Msg("p4")));  // pushes out n3
    EXPECT_FALSE(pool.PushFrontEPMSG(Msg("p5"))) << "full of priority messages";
    EXPECT_EQ(pool.GetPoolSize(), 1);
    // Priority messages come out in the order they were pushed, ahead of any normal one.
    for (const char* name : {"p1", "p2", "p3", "p4", "(none)"}) EXPECT_EQ(PopName(pool), name);

    pool.PushEPMSG(Msg("n5"));
    pool.PushFrontEPMSG(Msg("p6"));
    EXPECT_EQ(PopName(pool), "p6");
    pool.PushEPMSG(Msg("n6"));
    // ClearPool empties the pool while n5 and n6 are still inside.
    pool.ClearPool();
    EXPECT_EQ(pool.GetPoolSize(), 0);
}

TEST(EPNodeMSG, BodyIsCopiedWithATrailingNul) {
    const char body[] = {'a', '\0', 'b', 'c'};
    EPNodeMSG msg("h", body, 4);
    ASSERT_NE(msg.GetEPNodeMSGBody(), nullptr);
    // Five bytes are read so the NUL appended after the four copied bytes, which include an
    // embedded NUL, is checked too. The size still reports four.
    EXPECT_EQ(std::string(msg.GetEPNodeMSGBody(), 5), std::string("a\0bc\0", 5));
    EXPECT_EQ(msg.GetEPNodeMSGBodySize(), 4);
    // A null head reads as an empty string, and a null body gives size 0 whatever size was passed.
    EPNodeMSG bare(nullptr, nullptr, 9);
    EXPECT_STREQ(bare.GetEPNodeMSGHead(), "");
    EXPECT_EQ(bare.GetEPNodeMSGBody(), nullptr);
    EXPECT_EQ(bare.GetEPNodeMSGBodySize(), 0);
}

TEST(EPDispathcLANData, FullQueueDropsNewMediaAndKeepsOrder) {
    ManagerRecorder up;
    const size_t frame = 100;
    // Room for exactly three queued 100-byte frames, each charged its bytes plus one VYNodeMsg.
    EPDispathcLANData dispatcher(&up, 3 * (frame + sizeof(VYNodeMsg)));
    std::string packet(frame, 'm');
    _RTSHead head;
    head.type = VYTP_RTP;
    dispatcher.ReceiveLANData(0, 1, head, &packet[0], frame);  // not running yet: ignored

    ASSERT_TRUE(dispatcher.StartLANDispatch());
    // The recorder holds the first delivery, so frame 0 leaves the queue and frames 1 to 3 fill
    // it. Frame 4 then finds no room and becomes the single drop.
    up.SetGate(true, false);
    for (int i = 0; i < 5; ++i) {
        packet[0] = static_cast<char>('0' + i);
        dispatcher.ReceiveLANData(0, static_cast<u16>(i), head, &packet[0], frame);
        if (i == 0) {
            ASSERT_TRUE(up.WaitHeld(1));  // frame 0 is out of the queue
        }
    }
    EXPECT_EQ(dispatcher.GetDropCount(), 1u);
    up.SetGate(true, true);
    ASSERT_TRUE(up.WaitCount(4));
    // Once the gate opens, only frames 0 to 3 arrive, in order; no fifth delivery appears within
    // 100 ms.
    EXPECT_FALSE(up.WaitCount(5, 100));
    std::vector<LanEvent> events = up.Events();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].who, i);
        EXPECT_EQ(events[i].data[0], '0' + i);
    }
}

}  // namespace
