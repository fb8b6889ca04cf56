// Runs the test process in a private network namespace with its own
// loopback, so that nothing reaches the host's network and fixed ports are
// free. Entered before any test starts a thread, as unsharing a user
// namespace requires; where it cannot be made, PrivateNetworkProblem()
// says why and the tests skip (fail where the suite must run whole).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "support/skip_or_fail.h"

namespace {

std::string g_noNamespace;  // why the namespace could not be made; empty when it was

bool WriteFile(const char* path, const std::string& text) {
    int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// Runs before any test starts a thread, as unshare of a user namespace requires.
class PrivateNetwork : public ::testing::Environment {
public:
    void SetUp() override {
        uid_t uid = geteuid();
        gid_t gid = getegid();
        if (uid == 0) {
            if (unshare(CLONE_NEWNET) != 0) return Fail("unshare(CLONE_NEWNET)");
        } else {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return Fail("unshare(CLONE_NEWUSER|CLONE_NEWNET)");
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
                return Fail("uid/gid map");
        }
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        ifreq request{};
        strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                  (request.ifr_flags |= IFF_UP, ioctl(fd, SIOCSIFFLAGS, &request) == 0);
        if (fd >= 0) close(fd);
        if (!up) Fail("bringing up lo");
    }

private:
    void Fail(const char* what) { g_noNamespace = std::string(what) + " failed"; }
};

const ::testing::Environment* const g_network = ::testing::AddGlobalTestEnvironment(new PrivateNetwork);

const std::string& PrivateNetworkProblem() { return g_noNamespace; }

}  // namespace
