// A WAN node manager over the in-memory transports, with the server link
// and the login answer played as the real transports report them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/fake_wan.h"

const u32 kServer = 7;        // the server's id in its acceptance
const u32 kClient = 70000;    // the id a login answer gives
const char kServerIp[] = "203.0.113.10";

// One bencoded string entry, written here rather than by the code under test.
inline std::string B(const std::string& key, const std::string& value) {
    return std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value;
}
inline std::string B(const std::string& key, long long value) { return B(key, std::to_string(value)); }

inline _VYHOSTInfo ServerHost(u16 port, u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost(kServerIp);
    host.port = port;
    host.protocol = protocol;
    return host;
}

inline _VYPacketInfo Descriptor(u16 type, u32 id, u16 level = 0, u16 channel = 0) {
    return _VYPacketInfo{0, level, id, type, channel};
}

// One WAN node manager over its own in-memory transports.
class WanTestNode {
public:
    void Create() {
        manager.reset(new EPNodeManger(&recorder, 0, true, &factory));
        manager->SetLocalAddressSource([this](std::vector<std::string>& out) {
            out = addresses;
            return 0;
        });
        manager->SetPause([this](int ms) { hub.Pause(ms); });
    }

    // One local endpoint (EPID 1) and the server link over it, accepted by
    // the server as the WAN UDP transport reports it.
    void LinkServer() {
        manager->SetMonHostInfoList("", 0);
        manager->DelSysConnect();
        manager->SetConPriority(1);
        ASSERT_TRUE(manager->CreateLocalSrv());
        manager->AddRemoteHostInfo(ServerHost(8080, VYNetProto::WANUDP), 0, 1, 0, 0);
        manager->CommitRemoteHostInfo(0, false);
        std::vector<WanCall> connects = hub.Calls(WanCall::CONNECT);
        ASSERT_EQ(connects.size(), 1u) << "a lone candidate is connected at once";
        EXPECT_EQ(connects[0].EPID, 1u);
        EXPECT_EQ(connects[0].peer, 0u);
        ASSERT_TRUE(hub.Accept(1, kServer, kServerIp, 0));
        ASSERT_TRUE(recorder.Wait([](const std::vector<WanEvent>& events) {
            for (const WanEvent& event : events)
                if (event.isStatus && event.status == VYNETS_SUCCESS) return true;
            return false;
        }));
    }

    void Login(const std::string& text = "de", u32 id = kClient) {
        hub.Deliver(1, 1, OverlayPacket(VYTP_OCMD, kServer, LoginAnswer(id, text)));
        Sync(1);
    }

    // Everything queued before the marker has been handled once the marker
    // (a service message, passed up) comes out.
    void Sync(u32 EPID) {
        std::string marker = U16(999) + "sync" + std::to_string(++m_syncs);
        ASSERT_TRUE(hub.Deliver(EPID, 0, OverlayPacket(VYTP_OCMD, 0, marker)));
        ASSERT_TRUE(recorder.Wait([&](const std::vector<WanEvent>& events) {
            return !events.empty() && events.back().data.find(marker) != std::string::npos;
        }));
    }

    // Payloads passed up (head area removed), markers left out.
    std::vector<std::string> Payloads() {
        std::vector<std::string> payloads;
        for (const WanEvent& event : recorder.Data())
            if (event.data.compare(VY_RTS_HEAD_SIZE, 2, U16(999)) != 0) payloads.push_back(event.data.substr(9));
        return payloads;
    }

    std::vector<WanCall> Options(u16 code) {
        std::vector<WanCall> some;
        for (const WanCall& call : hub.Calls(WanCall::SET_OPTION))
            if (call.code == code) some.push_back(call);
        return some;
    }

    std::vector<std::string> addresses{"192.168.0.7", "10.1.2.3", "172.20.0.1"};
    FakeWan hub;
    FakeWanFactory factory{hub};
    WanRecorder recorder;
    std::unique_ptr<EPNodeManger> manager;

private:
    int m_syncs = 0;
};

class WanManagerFixture : public ::testing::Test, public WanTestNode {
protected:
    void SetUp() override {
        g_NETProi = 0;
        Create();
    }
};
