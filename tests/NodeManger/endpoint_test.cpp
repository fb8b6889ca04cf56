/*
 * Tests EPNode over a transport and a factory that write every call into one string log, and over
 * a listener that keeps every report. The node maps the host's protocol code to a transport kind
 * and asks the factory for it. It runs that transport once, passes calls and option codes through,
 * and deletes the transport when Run fails or when the node goes away. The last test drives the
 * node's callbacks directly and checks that each report is stamped with the node's EPID 3 and a
 * tag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "NodeManger/EPNode.h"

namespace {

// A transport that writes every call into a shared log.
class LoggingTransport : public VYNetBase {
public:
    // The log is held by reference, so it must outlive the transport; the "deleted" entry shows
    // exactly when EPNode frees it.
    LoggingTransport(std::vector<std::string>& log, bool runs) : m_log(log), m_runs(runs) {}
    ~LoggingTransport() override { m_log.push_back("deleted"); }

    bool Run(_VYHOSTInfo& host) override {
        m_log.push_back("run " + std::string(host.host));
        return m_runs;
    }
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override {
        m_log.push_back("set " + std::to_string(code) + " " + packet.PacketToCompactString());
        return 0;
    }
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override {
        m_log.push_back("get " + std::to_string(code));
        // Answers the listen-port query with "Prot" 4321, which is the value GetEPListenPort must
        // hand back in the second test.
        if (code == VYNetOption::GetEPListenPort) packet.SetParam("Prot", 4321);
        return 0;
    }
    int VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32 peer) override {
        m_log.push_back("test " + std::to_string(peer));
        // The return values 3, 5, 7 and 8 are all different, so each test can see that EPNode
        // returns the transport's own result for that call.
        return 3;
    }
    int VYConnect(_VYHOSTInfo&, u32 peer) override {
        m_log.push_back("connect " + std::to_string(peer));
        return 5;
    }
    void VYReConnect(u32 peer) override { m_log.push_back("reconnect " + std::to_string(peer)); }
    void VYDisConnect(u32 peer) override { m_log.push_back("disconnect " + std::to_string(peer)); }
    int SendNetData(u32 peer, u16 channel, _RTSHead&, const char*, u16 length, bool block) override {
        m_log.push_back("send " + std::to_string(peer) + " " + std::to_string(channel) + " " +
                        std::to_string(length) + (block ? " block" : ""));
        return 7;
    }
    int SendNetData(u32 peer, u16, const char*, u16 length, bool) override {
        m_log.push_back("raw " + std::to_string(peer) + " " + std::to_string(length));
        return 8;
    }

private:
    std::vector<std::string>& m_log;
    bool m_runs;
};

class LoggingFactory : public EPTransportFactory {
public:
    // Logs the ownId and EPID it is given and returns a new transport, which the node later
    // deletes (see "deleted" in the log); `kinds` counts every creation, including ones whose Run
    // fails.
    VYNetBase* CreateTransport(VYTransportKind kind, EPNode&, u32 ownId, u32 EPID) override {
        kinds.push_back(kind);
        log.push_back("create " + std::to_string(ownId) + " " + std::to_string(EPID));
        return new LoggingTransport(log, runs);
    }
    std::vector<VYTransportKind> kinds;
    std::vector<std::string> log;
    bool runs = true;
};

class ReportLog : public EPNodeMessage {
public:
    void OnUpdateEPStatus(u32 node, u32 EPID, u16 status) override {
        statuses.emplace_back(node, EPID, status);
    }
    void OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* data, u16 len) override {
        // The head type is widened to int before it is stored, so the tuple compares with a plain
        // number.
        data_.emplace_back(EPID, tag, static_cast<int>(head.type), std::string(data, len));
    }
    std::vector<std::tuple<u32, u32, u16>> statuses;
    std::vector<std::tuple<u32, u16, int, std::string>> data_;
};

_VYHOSTInfo Host(u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost("127.0.0.1");
    host.protocol = protocol;
    return host;
}

// Codes mapped to VYTK_NONE still make RunNetEP succeed, but they create no transport; every call
// on such a node then returns -1, 0 or false.
TEST(EPNode, ProtocolCodeSelectsTransportOrNone) {
    const std::vector<std::pair<u16, VYTransportKind>> cases = {
        {1, VYTK_BROADCAST}, {3, VYTK_TCPCLIENT}, {4, VYTK_TCPCLIENT}, {6, VYTK_TCPCLIENT},
        {7, VYTK_TCPCLIENT}, {9, VYTK_TCPSERVER}, {10, VYTK_TCPSERVER}, {12, VYTK_TCPSERVER},
        {13, VYTK_TCPSERVER}, {14, VYTK_WANUDP}, {15, VYTK_MULTICAST}, {16, VYTK_LANUDP},
        {0, VYTK_NONE}, {2, VYTK_NONE}, {5, VYTK_NONE}, {8, VYTK_NONE}, {11, VYTK_NONE}, {17, VYTK_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        LoggingFactory factory;
        // With a null listener, 42 and 3 reach the factory as ownId and EPID, giving "create 42
        // 3".
        EPNode node(nullptr, 42, 3, &factory);
        _VYHOSTInfo host = Host(c.first);
        EXPECT_TRUE(node.RunNetEP(host));
        EXPECT_EQ(node.GetProto(), c.first);
        if (c.second == VYTK_NONE) {
            EXPECT_TRUE(factory.kinds.empty());
            char byte = 1;
            _RTSHead head;
            VYCmdPacket text;
            EXPECT_EQ(node.EPConnect(host, 9), -1);
            EXPECT_EQ(node.TestConnect(host, text, 9), -1);
            EXPECT_EQ(node.SendNetData(9, 0, head, &byte, 1, true), -1);
            EXPECT_EQ(node.SendNetData(9, 0, &byte, 1, true), -1);
            EXPECT_EQ(node.GetEPListenPort(), 0);
            VYCmdPacket packet;
            EXPECT_FALSE(node.UpdateVYID(5, packet));
        } else {
            ASSERT_EQ(factory.kinds.size(), 1u);
            EXPECT_EQ(factory.kinds[0], c.second);
            // The factory is called before Run, so "create" is always the first log entry and
            // "run" the second.
            EXPECT_EQ(factory.log[0], "create 42 3");
            EXPECT_EQ(factory.log[1], "run 127.0.0.1");
        }
    }
}

TEST(EPNode, OneTransportPerEndpointAndFailedRunIsDeleted) {
    LoggingFactory factory;
    EPNode node(nullptr, 0, 1, &factory);
    _VYHOSTInfo host = Host(16);

    // A Run that fails makes the node delete its transport at once and keep none, so a later
    // RunNetEP can try again.
    factory.runs = false;
    EXPECT_FALSE(node.RunNetEP(host));
    EXPECT_EQ(factory.log.back(), "deleted");
    EXPECT_FALSE(node.HasTransport());

    factory.runs = true;
    EXPECT_TRUE(node.RunNetEP(host));
    _VYHOSTInfo other = Host(14);
    // A second RunNetEP on a node that already has a transport fails without creating one. `kinds`
    // therefore stays at 2: the failed creation plus the working one. The protocol stays 16.
    EXPECT_FALSE(node.RunNetEP(other));
    EXPECT_EQ(node.GetProto(), 16);
    EXPECT_EQ(factory.kinds.size(), 2u);
    EXPECT_EQ(node.GetEPListenPort(), 4321);
}

TEST(EPNode, CallsReachTheTransportWithTheirCodes) {
    LoggingFactory factory;
    std::vector<std::string>& log = factory.log;
    {
        EPNode node(nullptr, 0, 1, &factory);
        _VYHOSTInfo host = Host(14);
        ASSERT_TRUE(node.RunNetEP(host));
        // Clears the "create" and "run" entries so that `expected` lists only the calls below and
        // the final delete.
        log.clear();

        char payload[4] = {1, 2, 3, 4};
        _RTSHead head;
        // A null data pointer or a zero length is rejected with -1 before the transport is
        // reached.
        EXPECT_EQ(node.SendNetData(7, 2, head, nullptr, 4, true), -1);
        EXPECT_EQ(node.SendNetData(7, 2, head, payload, 0, true), -1);
        EXPECT_EQ(node.SendNetData(7, 2, nullptr, 4, true), -1);
        EXPECT_TRUE(log.empty()) << "guarded sends must not reach the transport";
        EXPECT_EQ(node.SendNetData(7, 2, head, payload, 4, true), 7);
        EXPECT_EQ(node.SendNetData(7, 2, payload, 4, false), 8);
        EXPECT_EQ(node.EPConnect(host, 9), 5);
        VYCmdPacket text;
        EXPECT_EQ(node.TestConnect(host, text, 9), 3);
        node.EPReConnect(9);
        node.EPDisConnect(9);

        // Each wrapper forwards the packet under its own option code. UpdateVYID first adds
        // VYID=77, and AddLANInfoGroup goes through GetNetBaseOption (the "get 21" entry) rather
        // than Set.
        const std::vector<std::function<void(VYCmdPacket&)>> wrappers = {
            [&](VYCmdPacket& p) { node.UpdateVYID(77, p); },
            [&](VYCmdPacket& p) { node.SetStunSrv(p); },
            [&](VYCmdPacket& p) { node.ReleaseEP(p); },
            [&](VYCmdPacket& p) { node.DoTryNAT(p); },
            [&](VYCmdPacket& p) { node.AddLANInfoGroup(p); },
            [&](VYCmdPacket& p) { node.DelLANInfoGroup(p); },
            [&](VYCmdPacket& p) { node.DoAddPipe(p); },
            [&](VYCmdPacket& p) { node.DoRemPipe(p); },
            [&](VYCmdPacket& p) { node.DoLANInitMacIP(p); },
            [&](VYCmdPacket& p) { node.SetSelVYID(p); },
            [&](VYCmdPacket& p) { node.SetMULNetInfo(p); },
        };
        for (const auto& call : wrappers) {
            VYCmdPacket packet;
            packet.SetParam("k", 1);
            call(packet);
        }
    }
    // "deleted" comes last because the node's scope ends after every call, and the node deletes
    // its transport then.
    const std::vector<std::string> expected = {
        "send 7 2 4 block", "raw 7 4", "connect 9", "test 9", "reconnect 9", "disconnect 9",
        "set 10 k=1;VYID=77;", "set 11 k=1;", "set 18 k=1;", "set 19 k=1;", "get 21", "set 22 k=1;",
        "set 23 k=1;", "set 24 k=1;", "set 25 k=1;", "set 26 k=1;", "set 27 k=1;", "deleted",
    };
    EXPECT_EQ(log, expected);
}

TEST(EPNode, ReportsAreStampedWithTheEndpoint) {
    ReportLog reports;
    // No factory is needed here, because the callbacks are called directly; the EPID is 3.
    EPNode node(&reports, 0, 3, nullptr);
    // The three TCP client callbacks become statuses 9, 6 and 7 for peer 5, each stamped with the
    // node's EPID 3.
    node.OnTCPConnectSuccess(5);
    node.OnTCPConnectFail(5);
    node.OnTCPDisconnect(5);
    node.UpdateTCPSrvStatus(6, 10);
    node.UpdateUDPLanStatus(7, 1, 10);  // the transport's own endpoint number is kept
    // The UDP status report also keeps the transport's own endpoint number 2, not the node's 3.
    node.UpdateUDPStatus(8, 2, 9);
    const std::vector<std::tuple<u32, u32, u16>> statuses = {
        {5, 3, 9}, {5, 3, 6}, {5, 3, 7}, {6, 3, 10}, {7, 1, 10}, {8, 2, 9},
    };
    EXPECT_EQ(reports.statuses, statuses);

    char packet[12] = {0x32, 0, 0, 12, 0, 1, 0, 0, 0, 'a', 'b', 'c'};
    _RTSHead head;
    head.Unpack(packet);
    // Each receive callback reports through OnReceiveData with EPID 3 and its first argument as
    // the tag. The broadcast and multicast calls pass 0 here, which is where the two zero tags
    // come from.
    node.OnUDPLanReceiveDataBuf(11, head, packet, 12);
    node.OnBDReceiveDataBuf(0, head, packet, 12);
    node.OnTCPReceiveDataBuf(4, head, packet, 12);
    node.OnTCPSrvReceiveBuf(5, head, packet, 12);
    node.OnMULReceiveDataBuf(0, head, packet, 12);
    node.OnUDPReceiveDataBuf(6, head, packet, 12);
    // Lengths that 16 bits cannot carry are dropped, not cut.
    node.OnUDPLanReceiveDataBuf(11, head, packet, -1);
    // 0x10000 + 12 would become 12 if it were cut to 16 bits, so a seventh report would show
    // truncation; the count of six shows the length was dropped instead.
    node.OnUDPReceiveDataBuf(6, head, packet, 0x10000 + 12);
    node.OnTCPReceiveDataBuf(static_cast<u32>(1), packet, 12);  // raw slots report nothing
    ASSERT_EQ(reports.data_.size(), 6u);
    const u16 tags[] = {11, 0, 4, 5, 0, 6};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(std::get<0>(reports.data_[i]), 3u);
        EXPECT_EQ(std::get<1>(reports.data_[i]), tags[i]);
        EXPECT_EQ(std::get<2>(reports.data_[i]), 3);
        EXPECT_EQ(std::get<3>(reports.data_[i]), std::string(packet, 12));
    }
}

}  // namespace
