// Two WAN transports in two processes on 127.0.0.1: this test's and the one
// of the vy_wanpeer tool, driven over its standard input and output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "wan_harness.h"

extern char** environ;

namespace {

// The tool in a child process; lines in, lines out, every read bounded.
class Tool {
public:
    explicit Tool(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~Tool() {
        if (m_in >= 0) close(m_in);
        if (m_pid > 0) {
            int status = 0;
            for (int i = 0; i < 300 && waitpid(m_pid, &status, WNOHANG) == 0; ++i) usleep(10000);
            if (waitpid(m_pid, &status, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
            }
        }
        if (m_out >= 0) close(m_out);
    }
    bool Started() const { return m_pid > 0; }

    void Say(const std::string& line) {
        const std::string text = line + "\n";
        if (write(m_in, text.data(), text.size()) < 0) ADD_FAILURE() << "tool gone";
    }
    // The next line that starts with prefix, within ms; empty when none.
    std::string Expect(const std::string& prefix, int ms = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            std::string line;
            while (NextLine(line))
                if (line.compare(0, prefix.size(), prefix) == 0) return line;
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
            if (left <= 0) return std::string();
            pollfd p = {m_out, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) return std::string();
            char buffer[4096];
            const ssize_t n = read(m_out, buffer, sizeof(buffer));
            if (n <= 0) return std::string();
            m_pending.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    bool NextLine(std::string& line) {
        const size_t end = m_pending.find('\n');
        if (end == std::string::npos) return false;
        line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        return true;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_pending;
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
    EXPECT_TRUE(rec.WaitStatus(42, VYNETS_SUCCESS, 1000));
    EXPECT_EQ(tool.Expect("status 41 ", 1000), "status 41 10");

    WanFrameDigest toTool;
    for (u32 i = 0; i < 200; ++i) {
        const std::string frame = WanTestFrame(3, i, 1 + (i * 131) % 9000);
        ASSERT_EQ(SendFrame(*wan, 42, frame), 0);
        toTool.Add(frame.data(), frame.size());
    }
    std::string stats;
    for (int i = 0; i < 100 && stats != Stats(toTool); ++i) {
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
    EXPECT_EQ(tool.Expect("sent ", 10000), "sent 150 0");
    EXPECT_TRUE(rec.WaitFor([&] { return rec.digest.frames >= 150; }, 10000));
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
