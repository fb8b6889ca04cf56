// The endpoint table alone, over in-memory transports: EPIDs given out and
// started again, endpoints that do not start, lookups and deletion.
#include <gtest/gtest.h>

#include <vector>

#include "NodeManger/EPEndpointTable.h"
#include "NodeManger/fake_wan.h"

namespace {

// Ignores every status and data report, so these tests judge the table only by the EPIDs it
// returns and by what the hub has live.
class Silent : public EPNodeMessage {
public:
    void OnUpdateEPStatus(u32, u32, u16) override {}
    void OnReceiveData(u32, u16, _RTSHead&, char*, u16) override {}
};

_VYHOSTInfo Local(u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost("0.0.0.0");
    host.protocol = protocol;
    return host;
}

struct EndpointTableTest : ::testing::Test {
    u32 Open(u16 protocol = VYNetProto::WANUDP, u16* port = nullptr) {
        _VYHOSTInfo local = Local(protocol);
        return table.Open(local, 70001, port);
    }
    Silent listener;
    FakeWan hub;
    FakeWanFactory factory{hub};
    // Declared last, so it is built after the listener, hub and factory and destroyed before them;
    // its transports can then still unregister from a living hub.
    EPEndpointTable table{&listener, &factory};
};

TEST_F(EndpointTableTest, EpidsTakeTheFirstFreeAfterTheLastAndStartAgainAfterAReset) {
    u16 port = 0;
    EXPECT_EQ(Open(VYNetProto::WANUDP, &port), 1u);
    EXPECT_EQ(port, hub.ListenPort(1));
    EXPECT_NE(port, 0);
    EXPECT_EQ(Open(VYNetProto::TCPDirect), 2u);
    EXPECT_EQ(Open(), 3u);
    table.Close(2);
    table.Close(9);  // absent: nothing
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 3}));
    EXPECT_EQ(Open(), 4u);
    table.ResetIds();
    // Endpoints 1, 3 and 4 are live at this point, so the search from the start skips 1 and gives
    // 2.
    EXPECT_EQ(Open(), 2u) << "1 is taken";

    u16 proto = 0;
    EXPECT_TRUE(table.WithEndpoint(2, [&](EPNode& node) { proto = node.GetProto(); }));
    EXPECT_EQ(proto, VYNetProto::WANUDP);
    EXPECT_FALSE(table.WithEndpoint(5, [&](EPNode&) { ADD_FAILURE() << "no endpoint 5"; }));
    table.CloseAll();
    EXPECT_TRUE(hub.Live().empty());
    EXPECT_FALSE(table.WithEndpoint(1, [](EPNode&) {}));
}

TEST_F(EndpointTableTest, AnEndpointThatDoesNotStartTakesNoPlace) {
    hub.udpRuns = false;
    EXPECT_EQ(Open(), 0u);
    EXPECT_TRUE(hub.Live().empty());
    EXPECT_FALSE(table.WithEndpoint(1, [](EPNode&) {}));
    hub.udpRuns = true;
    // The failed open used id 1 but left no endpoint, and the next open still moves on to 2.
    EXPECT_EQ(Open(), 2u) << "the id of the failed one is not given again before a reset";
}

}  // namespace
