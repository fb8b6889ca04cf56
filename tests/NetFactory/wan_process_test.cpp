// Two WAN transports in two processes on 127.0.0.1: this test's and the one
// of the vy_wanpeer tool, driven over its standard input and output.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "wan_harness.h"

namespace {

// The tool in a child process; lines in, lines out, every read bounded.
class Tool : public vytest::ChildProcess {
public:
    using ChildProcess::ChildProcess;
    ~Tool() { Stop(0, 3000); }

    void Say(const std::string& line) {
        if (!ChildProcess::Say(line)) ADD_FAILURE() << "tool gone";
    }
    // The next line that starts with prefix, within ms; empty when none.
    std::string Expect(const std::string& prefix, int ms = 120000) {
        std::string line;
        return WaitFor(prefix, line, ms) ? line : std::string();
    }
};

std::string ToolPath() {
    const char* dir = getenv("VY_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/tools/wanpeer/vy_wanpeer";
}

std::string Stats(const WanFrameDigest& d) {
    return "stats " + std::to_string(d.frames) + " " + std::to_string(d.bytes) + " " + std::to_string(d.hash);
}

}  // namespace

TEST(WanProcesses, ConnectExchangeFramesAndQuit) {
    Tool tool({ToolPath(), "42"});
    ASSERT_TRUE(tool.Started());
    const std::string portLine = tool.Expect("port ");
    ASSERT_FALSE(portLine.empty());
    const u16 toolPort = static_cast<u16>(std::stoul(portLine.substr(5)));

    Recorder rec;
    u16 port = 0;
    auto wan = StartCenter(&rec, 41, port);
    ASSERT_TRUE(wan);
    _VYHOSTInfo target = Loopback(toolPort);
    wan->VYConnect(target, 42);
    EXPECT_TRUE(rec.WaitStatus(42, VYNETS_SUCCESS));
    EXPECT_EQ(tool.Expect("status 41 "), "status 41 10");

    WanFrameDigest toTool;
    for (u32 i = 0; i < 200; ++i) {
        const std::string frame = WanTestFrame(3, i, 1 + (i * 131) % 9000);
        ASSERT_EQ(SendFrame(*wan, 42, frame), 0);
        toTool.Add(frame.data(), frame.size());
    }
    std::string stats;
    // Asked until the tool has all of it: as long as a loaded machine needs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stats != Stats(toTool) && std::chrono::steady_clock::now() < deadline) {
        tool.Say("stats");
        stats = tool.Expect("stats ");
        if (stats != Stats(toTool)) usleep(50000);
    }
    EXPECT_EQ(stats, Stats(toTool));

    WanFrameDigest fromTool;
    for (u32 i = 0; i < 150; ++i) {
        const std::string frame = WanTestFrame(4, i, 2500);
        fromTool.Add(frame.data(), frame.size());
    }
    tool.Say("send 41 150 2500 4");
    EXPECT_EQ(tool.Expect("sent "), "sent 150 0");
    EXPECT_TRUE(rec.WaitFor([&] { return rec.digest.frames >= 150; }));
    EXPECT_TRUE(rec.Digest() == fromTool);

    // The tool's side closes the link: the link opened here is lost (7).
    tool.Say("disconnect 41");
    EXPECT_TRUE(rec.WaitStatus(42, VYNETS_DISCONNECT));

    // Opened again and closed from here: the tool's accepted link is lost (8).
    wan->VYConnect(target, 42);
    ASSERT_TRUE(rec.WaitFor([&] {
        int ups = 0;
        for (const auto& s : rec.statuses) ups += s.first == 42 && s.second == VYNETS_SUCCESS;
        return ups == 2;
    }));
    EXPECT_EQ(tool.Expect("status 41 10"), "status 41 10");
    wan->VYDisConnect(42);
    EXPECT_EQ(tool.Expect("status 41 8"), "status 41 8");

    tool.Say("exit");
    EXPECT_EQ(tool.Expect("bye"), "bye");
}
