// Broadcast and multicast for real, between two network namespaces of this
// test joined by a veth pair, so nothing reaches the host's network. A
// socket belongs to the namespace of the thread that made it: each
// transport is built with the test thread inside its namespace. Skipped
// where namespaces cannot be made (not root, or no `ip`).
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <errno.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "NetFactory/VYBroadcast.h"
#include "NetFactory/VYMulticast.h"
#include "support/skip_or_fail.h"
#include "wan_harness.h"

namespace {

const char kAddrA[] = "10.231.0.1";
const char kAddrB[] = "10.231.0.2";
const char kGroup[] = "239.255.77.1";
const u16 kGroupPort = 5999;

// Two namespaces "a" and "b" with one veth pair between them, made once for
// the whole test program and removed at its end.
class TwoNamespaces : public ::testing::Environment {
public:
    // Names carry this process's id, so parallel runs don't collide and RemoveLeftovers can tell a
    // dead run's namespaces by its pid; on any failure s_why keeps the reason and s_ready stays
    // false, so every test skips or fails with that reason.
    void SetUp() override {
        const std::string suffix = std::to_string(getpid());
        s_a = "vylana" + suffix;
        s_b = "vylanb" + suffix;
        // Without root nothing is made or cleaned, and TearDown returns early for the same reason.
        if (geteuid() != 0) {
            s_why = "needs root to make network namespaces";
            return;
        }
        RemoveLeftovers();
        const std::string va = "vyva" + suffix, vb = "vyvb" + suffix;
        // Run in order: both namespaces exist before the veth pair is created with one end in
        // each, and each end gets its address before it is brought up.
        const std::string steps[] = {
            "ip netns add " + s_a,
            "ip netns add " + s_b,
            "ip link add " + va + " netns " + s_a + " type veth peer name " + vb + " netns " + s_b,
            "ip -n " + s_a + " addr add " + kAddrA + "/24 dev " + va,
            "ip -n " + s_b + " addr add " + kAddrB + "/24 dev " + vb,
            "ip -n " + s_a + " link set lo up",
            "ip -n " + s_b + " link set lo up",
            "ip -n " + s_a + " link set " + va + " up",
            "ip -n " + s_b + " link set " + vb + " up",
            // The limited broadcast and the multicast group leave by the veth.
            "ip -n " + s_a + " route add default dev " + va,
            "ip -n " + s_b + " route add default dev " + vb,
        };
        for (const std::string& step : steps) {
            // Output is discarded; a nonzero status covers both a failing command and an `ip` that
            // cannot be run, and the first failure stops setup.
            if (system((step + " >/dev/null 2>&1").c_str()) != 0) {
                s_why = "cannot set up namespaces: " + step;
                return;
            }
        }
        s_ready = true;
    }
    // Both deletes run even after a partial setup; their errors are ignored because either
    // namespace may not exist.
    void TearDown() override {
        if (geteuid() != 0) return;
        (void)system(("ip netns del " + s_a + " >/dev/null 2>&1").c_str());
        (void)system(("ip netns del " + s_b + " >/dev/null 2>&1").c_str());
    }

    // Namespaces of runs that were killed before their tear-down.
    static void RemoveLeftovers() {
        // `ip netns add` keeps named namespaces here; with no such directory there is nothing to
        // remove.
        DIR* dir = opendir("/run/netns");
        if (!dir) return;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Only "vylana"/"vylanb" followed by at least one character qualify; e.g. "vylana4242"
            // yields pid "4242".
            if (name.size() <= 6 || (name.compare(0, 6, "vylana") != 0 && name.compare(0, 6, "vylanb") != 0)) continue;
            const std::string pid = name.substr(6);
            // The suffix must be all digits before it is used in a /proc path and a shell command.
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            // A missing /proc entry means that run's process is gone; namespaces of a live run are
            // left alone.
            if (access(("/proc/" + pid).c_str(), F_OK) != 0)
                (void)system(("ip netns del " + name + " >/dev/null 2>&1").c_str());
        }
        closedir(dir);
    }

    // Runs f with the calling thread inside the namespace.
    static bool Inside(const std::string& name, const std::function<void()>& f) {
        const int target = open(("/run/netns/" + name).c_str(), O_RDONLY);
        // The thread's own namespace is opened before switching so it can return; setns moves only
        // the calling thread.
        const int home = open("/proc/thread-self/ns/net", O_RDONLY);
        // f runs only if both files opened and the switch succeeded; false is also returned when
        // switching back fails.
        bool ok = target >= 0 && home >= 0 && setns(target, CLONE_NEWNET) == 0;
        if (ok) {
            f();
            ok = setns(home, CLONE_NEWNET) == 0;
        }
        if (target >= 0) close(target);
        if (home >= 0) close(home);
        return ok;
    }

    // Static so the tests can read what the environment's SetUp, run before any test, decided.
    static std::string s_a, s_b, s_why;
    static bool s_ready;
};

std::string TwoNamespaces::s_a, TwoNamespaces::s_b, TwoNamespaces::s_why;
bool TwoNamespaces::s_ready = false;

// Registered at static initialisation; gtest takes ownership and runs SetUp once before the first
// test and TearDown after the last.
const ::testing::Environment* const g_namespaces = ::testing::AddGlobalTestEnvironment(new TwoNamespaces);

class LanNamespaces : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TwoNamespaces::s_ready) VY_SKIP_OR_FAIL(TwoNamespaces::s_why);
    }
    template <class T>
    std::unique_ptr<T> Build(const std::string& ns, std::function<T*()> make, _VYHOSTInfo host, bool& ran) {
        std::unique_ptr<T> made;
        EXPECT_TRUE(TwoNamespaces::Inside(ns, [&] {
            made.reset(make());
            ran = made->Run(host);
        }));
        return made;
    }
};

// Sends until something arrives: the first datagrams can be lost while the
// veth's neighbours settle.
bool SendUntil(const std::function<void()>& send, Recorder& rec, const std::function<bool()>& arrived) {
    // At most 50 sends, each followed by up to 100 ms of waiting, so about 5 s in all.
    for (int i = 0; i < 50; ++i) {
        send();
        if (rec.WaitFor(arrived, 100)) return true;
    }
    return false;
}

// Returns -1 when getsockopt fails, so a failed read never matches the expected 64 or 0.
int IntOption(int fd, int option) {
    int value = -1;
    socklen_t size = sizeof(value);
    return getsockopt(fd, IPPROTO_IP, option, &value, &size) == 0 ? value : -1;
}

}  // namespace

TEST_F(LanNamespaces, BroadcastCarriesPresenceAndASearchIsAnswered) {
    // A listens on 2726 and sends to 2627; B the other way round, so each
    // hears what the other sends.
    Recorder recA, recB;
    VYBroadcastConfig configA, configB;
    // Crossing the ports makes each side listen where the other sends.
    configB.listenPort = configA.sendPort;
    configB.sendPort = configA.listenPort;
    bool ranA = false, ranB = false;
    auto a = Build<VYBroadcast>(TwoNamespaces::s_a, [&] { return new VYBroadcast(&recA, 5, 0, configA); },
                                _VYHOSTInfo(), ranA);
    auto b = Build<VYBroadcast>(TwoNamespaces::s_b, [&] { return new VYBroadcast(&recB, 6, 0, configB); },
                                _VYHOSTInfo(), ranB);
    ASSERT_TRUE(a && b && ranA && ranB);
    // Only the limited broadcast address is used; no subnet broadcast is added.
    EXPECT_EQ(a->Addresses(), std::vector<std::string>{"255.255.255.255"});

    // The trailing NUL is part of the text and so of its size, which head.length adds to the head
    // size.
    const std::string text = std::string("MainCmd=LocalData;userType=vyclient;status=1;Prot=4321;MacIP=1+2;") + '\0';
    _RTSHead head;
    head.type = VYTP_TEST;
    head.level = 0;
    head.id = 0;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + text.size());
    ASSERT_TRUE(SendUntil([&] { a->SendNetData(0, 0, head, text.data(), static_cast<u16>(text.size()), false); },
                          recB, [&] { return !recB.packets.empty(); }));
    const Recorder::Packet presence = recB.Of(VYTP_TEST)[0];
    auto keys = wanwire::Bdict(presence.bytes.substr(9));
    // The sent text has no Ip key, so Ip was added on the way with A's address.
    EXPECT_EQ(keys["Ip"], kAddrA);
    EXPECT_EQ(keys["Prot"], "4321");
    EXPECT_EQ(keys["MacIP"], "1+2");

    // Ids 5 and 6 from the constructors show up as DSTVYID: each side records the other's id in
    // MainCmd 26.
    a->SearchVYEP();
    ASSERT_TRUE(recA.WaitFor([&] { return !recA.packets.empty(); }, 30000)) << "the search was answered";
    keys = wanwire::Bdict(recA.Of(VYTP_IBCMD)[0].bytes.substr(11));
    EXPECT_EQ(keys["MainCmd"], "26");
    EXPECT_EQ(keys["DSTVYID"], "6") << "the answer came from B";
    ASSERT_TRUE(recB.WaitFor([&] { return recB.Count(VYTP_IBCMD) > 0; }));
    keys = wanwire::Bdict(recB.Of(VYTP_IBCMD)[0].bytes.substr(11));
    EXPECT_EQ(keys["MainCmd"], "26");
    EXPECT_EQ(keys["DSTVYID"], "5");
}

TEST_F(LanNamespaces, MulticastJoinsWithTtlAndLoopOffAndDropsVersionZero) {
    Recorder recA, recB;
    _VYHOSTInfo group;
    group.SetHost(kGroup);
    group.port = kGroupPort;
    bool ranA = false, ranB = false;
    auto a = Build<VYMulticast>(TwoNamespaces::s_a, [&] { return new VYMulticast(&recA, 5, 0, 0); }, group, ranA);
    auto b = Build<VYMulticast>(TwoNamespaces::s_b, [&] { return new VYMulticast(&recB, 6, 0, 0); }, group, ranB);
    ASSERT_TRUE(a && b && ranA && ranB);
    // A second Run on an already running transport returns false.
    EXPECT_FALSE(a->Run(group));
    EXPECT_EQ(a->GetClass(), 8);

    const int fd = a->ReturnSocket();
    EXPECT_EQ(IntOption(fd, IP_MULTICAST_TTL), 64);
    EXPECT_EQ(IntOption(fd, IP_MULTICAST_LOOP), 0);
    ip_mreq again;
    memset(&again, 0, sizeof(again));
    inet_pton(AF_INET, kGroup, &again.imr_multiaddr);
    again.imr_interface.s_addr = htonl(INADDR_ANY);
    // Joining the group again must fail with EADDRINUSE, which shows Run already joined it on this
    // socket.
    const int joined = setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &again, sizeof(again));
    const int error = errno;
    EXPECT_NE(joined, 0);
    EXPECT_EQ(error, EADDRINUSE) << "the group is joined already";

    // From B: an in-band command (repeated until the first arrives), then a
    // version-0 packet and a version-1 probe behind it.
    VYCmdPacket hello;
    hello.SetParam("MainCmd", std::string("hello"));
    // Repeated like the broadcast send, since the first datagrams can be lost.
    ASSERT_TRUE(SendUntil([&] { b->NotifyCmdPacket(hello); }, recA, [&] { return !recA.packets.empty(); }));
    const Recorder::Packet command = recA.Of(VYTP_IBCMD)[0];
    auto keys = wanwire::Bdict(command.bytes.substr(9));
    EXPECT_EQ(keys["Ip"], kAddrB);
    EXPECT_EQ(keys["MainCmd"], "hello");
    EXPECT_EQ(command.headId, 0u);

    _RTSHead head;
    head.type = VYTP_STATUS;
    head.length = VY_RTS_HEAD_SIZE + 1;
    head.version = 0;
    // Both sends report 0, yet only one probe arrives, and its payload "1" shows it is the
    // version-1 one.
    EXPECT_EQ(b->SendNetData(0, 0, head, "0", 1, false), 0);
    head.version = 1;
    EXPECT_EQ(b->SendNetData(0, 0, head, "1", 1, false), 0);
    ASSERT_TRUE(recA.WaitFor([&] { return recA.Count(VYTP_STATUS) > 0; }));
    const auto probes = recA.Of(VYTP_STATUS);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].bytes.substr(9), "1");
    // With loopback off, B records neither its command nor its probes.
    EXPECT_TRUE(recB.Of(VYTP_IBCMD).empty() && recB.Of(VYTP_STATUS).empty()) << "B does not hear itself";
}
