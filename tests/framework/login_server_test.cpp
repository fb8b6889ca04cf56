// Logins against the test server (tools/wanserver, checking accounts) over
// the real overlay on 127.0.0.1 inside a private network namespace.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "MeshRelay/private_network.h"
#include "MeshRelay/server_process.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "framework/sys_reports.h"

namespace {

using sys_reports::Report;

// Runs logins and password changes against a spawned account server, on loopback inside a private
// network namespace. A global environment starts the framework with the report recorder only when
// that namespace is available. Each test writes a temporary accounts file, starts the server with
// it, and reads the server's port from its first output line. Results are read two ways: the code
// of the first framework report other than 6, and the lines the server prints. Teardown logs out,
// stops the server and deletes the accounts file.
class Framework : public ::testing::Environment {
public:
    void SetUp() override {
        // SysInit runs only when the namespace exists, and TearDown uses the same check so SysExit
        // always pairs with it; without a namespace each test skips or fails in its own SetUp.
        if (PrivateNetworkProblem().empty()) ASSERT_EQ(SysInit(sys_reports::Record), 0);
    }
    void TearDown() override {
        if (PrivateNetworkProblem().empty()) SysExit();
    }
};
// Registered after the namespace: its threads start once the namespace is made.
const ::testing::Environment* const g_framework = ::testing::AddGlobalTestEnvironment(new Framework);

int Wan337(u32, char*) { return 0; }

class LoginServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateNetworkProblem().empty()) VY_SKIP_OR_FAIL("no private network namespace: " + PrivateNetworkProblem());
        const char* binaries = getenv("VY_BINARY_DIR");
        ASSERT_NE(binaries, nullptr);
        // mkstemp rewrites the XXXXXX in place, so the array must be writable and afterwards holds
        // the real file name.
        char path[] = "/tmp/vy_accountsXXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        // Bob's listed address is the one the vertype=5 logins below check against; ann has none.
        const std::string accounts = "bob pw bob@example.org\nann secret\n";
        ASSERT_EQ(write(fd, accounts.data(), accounts.size()), static_cast<ssize_t>(accounts.size()));
        close(fd);
        m_accounts = path;
        m_server.reset(new ServerProcess({std::string(binaries) + "/tools/wanserver/vy_wanserver", "--port", "0",
                                          "--id", "5", "--service", "337:4001:RAZUVUdurod", "--accounts", m_accounts}));
        std::string line;
        ASSERT_TRUE(m_server->ReadLine(line) && line.compare(0, 5, "PORT ") == 0) << line;
        // The port follows the five-character "PORT " prefix, so "PORT 40123" gives 40123.
        m_port = static_cast<u16>(atoi(&line[5]));
        // Drops reports left from startup, so Outcome only sees what the next call causes.
        sys_reports::Take();
    }
    void TearDown() override {
        SysLogout();
        if (m_server) m_server->Stop();
        if (!m_accounts.empty()) unlink(m_accounts.c_str());
    }

    // The first report other than the link's (6), waited for generously.
    Report Outcome() {
        // If no report other than code 6 arrives before the wait ends, the caller gets code -1.
        Report found{-1, false, "", 0};
        sys_reports::Wait([&](const std::vector<Report>& list) {
            for (const Report& r : list)
                if (r.code != 6) {
                    found = r;
                    return true;
                }
            return false;
        }, 90);
        return found;
    }
    int Login(const char* user, const char* password, const char* extra) {
        sys_reports::Take();
        EXPECT_GE(SysLogin(user, password, extra, "127.0.0.1", m_port, nullptr), 0);
        int code = Outcome().code;
        // Clears the remaining reports, code 6 ones included, so the next Login or Change starts
        // from an empty list.
        sys_reports::Take();
        return code;
    }
    int Change(const char* old_password, const char* new_password) {
        sys_reports::Take();
        EXPECT_GE(DoSysUpdatePasswd("123456$bob", old_password, new_password), 0);
        int code = Outcome().code;
        sys_reports::Take();
        return code;
    }

    std::string m_accounts;
    std::unique_ptr<ServerProcess> m_server;
    u16 m_port = 0;
};

TEST_F(LoginServer, AcceptsChangesPasswordAndSignsOff) {
    SysRegistAS(337, Wan337);
    ASSERT_EQ(Login("123456$bob", "pw", ""), 0);
    std::string line;
    ASSERT_TRUE(m_server->WaitFor("LOGIN ", line)) << "the server accepted the login";
    // The login id follows the six-character "LOGIN " prefix and is expected again in the MONITOR
    // and sign-off lines.
    u32 id = static_cast<u32>(strtoul(line.c_str() + 6, nullptr, 10));
    EXPECT_GE(NetSend("RAZUVUdurod", "MainCmd=1;", 10), 0) << "named by the answer";
    ASSERT_TRUE(m_server->WaitFor("MONITOR ", line));
    EXPECT_EQ(line, "MONITOR " + std::to_string(id) + " MainCmd=1;") << "at the monitor's code";

    EXPECT_EQ(Change("pw", "pw2"), 4);
    // The first change set the password to pw2, so "pw" no longer matches.
    EXPECT_EQ(Change("pw", "pw3"), 5) << "the old password no longer holds";

    SysLogout();
    ASSERT_TRUE(m_server->WaitFor("PAYLOAD 100 ", line));
    EXPECT_EQ(line, "PAYLOAD 100 " + std::to_string(id) + " MainCmd=Sigoff;");
    // Nothing else is sent on sign-off (no code-999 message).
    while (m_server->ReadLine(line, 1000)) EXPECT_EQ(line.find("PAYLOAD 999"), std::string::npos) << line;
    // Unregisters the handler so later tests start without it.
    SysRegistAS(337, nullptr);
}

TEST_F(LoginServer, RefusesAWrongPasswordAndATakenName) {
    EXPECT_EQ(Login("123456$bob", "wrong", ""), 1);
    std::string line;
    EXPECT_TRUE(m_server->WaitFor("REFUSED ", line));
    EXPECT_EQ(Login("123456$nobody", "pw", ""), 1);
    // ann already exists, so registering that name gives 9, while the unused name cid registers.
    EXPECT_EQ(Login("123456$ann", "x", "vertype=2;email=a@example.org;"), 9);
    EXPECT_EQ(Login("123456$cid", "new", "vertype=2;email=c@example.org;"), 0) << "a new name registers";
    EXPECT_EQ(Login("123456$bob", "", "vertype=5;email=bob@example.org;"), 0);
    EXPECT_EQ(Login("123456$bob", "", "vertype=5;email=eve@example.org;"), 1);
}

TEST_F(LoginServer, NothingListeningEndsInOneFailureReport) {
    // With the server stopped, the login never connects, and exactly one failure report (code 3)
    // is expected.
    m_server->Stop();
    sys_reports::Take();
    ASSERT_GE(SysLogin("123456$bob", "pw", "", "127.0.0.1", m_port, nullptr), 0);
    ASSERT_TRUE(sys_reports::WaitCode(3, 120)) << "the connect plan gave up";
    sys_reports::FlushTasks();
    EXPECT_EQ(sys_wan_state(), 6);
    int failures = 0;
    // Counting every code-3 report makes a repeated failure report fail the test.
    for (const Report& r : sys_reports::Take()) failures += r.code == 3;
    EXPECT_EQ(failures, 1);
}

}  // namespace
