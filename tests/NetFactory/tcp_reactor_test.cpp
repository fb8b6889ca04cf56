// The poll set, the factory's registrations and its dispatch on the poll
// thread, with socket pairs as the watched descriptors.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "NetFactory/NetReactor.h"
#include "NetFactory/PNetReactor.h"
#include "NetFactory/VYNetFactory.h"
#include "tcp_test_util.h"

using tcptest::FactoryScope;
using tcptest::WaitFor;

namespace {

struct SocketPair {
    int fd[2] = {-1, -1};
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, fd); }
    ~SocketPair() {
        for (int f : fd)
            if (f != -1) close(f);
    }
    void CloseSecond() {
        close(fd[1]);
        fd[1] = -1;
    }
};

// Records its callbacks: R read, W write, E error. Reads drain the socket,
// writes turn write interest off, errors unregister.
class Probe : public NetReactor {
public:
    explicit Probe(int fd) : fd_(fd) {}
    ~Probe() override { RemoveReactor(); }
    int GetSocketHandle() override { return fd_; }
    void OnRead() override {
        char sink[256];
        while (recv(fd_, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
        }
        Record('R');
        if (onRead) onRead();
    }
    void OnWrite() override {
        Record('W');
        EnableWrite(false);
    }
    void OnExcept() override {
        Record('E');
        RemoveReactor();
    }
    std::string Events() {
        std::lock_guard<std::mutex> guard(lock_);
        return events_;
    }
    std::function<void()> onRead;

private:
    void Record(char c) {
        std::lock_guard<std::mutex> guard(lock_);
        events_ += c;
    }
    int fd_;
    std::mutex lock_;
    std::string events_;
};

VYNetFactory& Factory() { return *static_cast<VYNetFactory*>(g_pNetFactory.load()); }

// Whether the poll set comes to hold `n` entries. A change queued during a
// pass lands on the next one, whenever the poll thread gets to run: give it
// a moment, so that a count that is already right but about to change is not
// taken, then wait for the count itself.
bool PollCountSettlesAt(int n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return WaitFor([n] { return Factory().PollCount() == n; });
}

}  // namespace

TEST(NetFactory, OneFactoryPerProcess) {
    DestoryNetFactory();  // none yet: nothing happens
    EXPECT_EQ(g_pNetFactory.load(), nullptr);
    ASSERT_TRUE(CreateNetFactory());
    NetFactory* first = g_pNetFactory.load();
    EXPECT_FALSE(CreateNetFactory());
    EXPECT_EQ(g_pNetFactory.load(), first);
    DestoryNetFactory();
    EXPECT_EQ(g_pNetFactory.load(), nullptr);
}

TEST(PNetReactor, GrowsByDoublingAndKeepsOrderOnRemoval) {
    PNetReactor set(nullptr);
    ASSERT_TRUE(set.Create());
    for (int fd = 100; fd < 131; ++fd) ASSERT_TRUE(set.AddReactor(fd, true, false));
    EXPECT_EQ(set.Count(), 31);
    EXPECT_EQ(set.Capacity(), 32);
    EXPECT_EQ(set.Entry(31).fd, -1);
    ASSERT_TRUE(set.AddReactor(131, false, true));
    EXPECT_EQ(set.Capacity(), 64);
    for (int i = 32; i < 64; ++i) EXPECT_EQ(set.Entry(i).fd, -1) << i;

    PNetReactor three(nullptr);
    ASSERT_TRUE(three.Create());
    three.AddReactor(7, true, false);
    three.AddReactor(8, false, true);
    three.AddReactor(9, true, true);
    three.RemoveReactor(7);
    EXPECT_TRUE(three.RemoveReactor(42));  // not there: true, nothing changes
    ASSERT_EQ(three.Count(), 2);
    EXPECT_EQ(three.Entry(0).fd, 8);
    EXPECT_EQ(three.Entry(0).events, POLLOUT | POLLERR | POLLHUP);
    EXPECT_EQ(three.Entry(1).fd, 9);
    EXPECT_EQ(three.Entry(1).events, POLLIN | POLLOUT | POLLERR | POLLHUP);
    EXPECT_EQ(three.Entry(2).fd, -1);

    three.ModifyReactor(9, false, true);  // only the read and write bits change
    EXPECT_EQ(three.Entry(1).events, POLLOUT | POLLERR | POLLHUP);
}

TEST(NetFactory, RegistrationFollowsTheObjectThatOwnsTheDescriptor) {
    FactoryScope scope;
    ASSERT_TRUE(scope.started());
    SocketPair pair;
    Probe first(pair.fd[0]);
    Probe second(pair.fd[0]);
    first.AddReactor();
    first.EnableRead(true);
    EXPECT_TRUE(PollCountSettlesAt(1)) << Factory().PollCount();

    // Another object for the same descriptor takes the entry over.
    second.AddReactor();
    second.EnableRead(true);
    EXPECT_TRUE(PollCountSettlesAt(1)) << Factory().PollCount();
    // The object no longer registered changes nothing.
    first.EnableRead(false);
    first.RemoveReactor();
    EXPECT_TRUE(PollCountSettlesAt(1)) << Factory().PollCount();

    ASSERT_EQ(write(pair.fd[1], "x", 1), 1);
    ASSERT_TRUE(WaitFor([&] { return second.Events() == "R"; }));
    EXPECT_EQ(first.Events(), "");

    NetReactor unbound;  // descriptor -1: removal does nothing
    unbound.RemoveReactor();
    second.RemoveReactor();
    EXPECT_TRUE(PollCountSettlesAt(0)) << Factory().PollCount();
}

TEST(NetFactory, DispatchOrderOfReportedEvents) {
    FactoryScope scope;
    ASSERT_TRUE(scope.started());

    // Readable and writable: read first, then write.
    SocketPair both;
    ASSERT_EQ(write(both.fd[1], "x", 1), 1);
    Probe readWrite(both.fd[0]);
    readWrite.AddReactor();
    readWrite.EnableRead(true);
    readWrite.EnableWrite(true);
    ASSERT_TRUE(WaitFor([&] { return readWrite.Events().size() >= 2; }));
    EXPECT_EQ(readWrite.Events().substr(0, 2), "RW");

    // Readable and hung up: the error alone.
    SocketPair hung;
    ASSERT_EQ(write(hung.fd[1], "x", 1), 1);
    hung.CloseSecond();
    Probe failing(hung.fd[0]);
    failing.AddReactor();
    failing.EnableRead(true);
    ASSERT_TRUE(WaitFor([&] { return !failing.Events().empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(failing.Events(), "E");
}

// A thread holding locks of its own must never wait for the poll thread: a
// registration made while a callback runs is queued, not waited for.
TEST(NetFactory, ChangesDuringAPassAreQueuedNotAwaited) {
    FactoryScope scope;
    ASSERT_TRUE(scope.started());
    SocketPair a, b;
    Probe blocking(a.fd[0]);
    Probe late(b.fd[0]);
    std::promise<void> registered;
    std::future<void> done = registered.get_future();
    std::atomic<bool> inCallback(false);
    blocking.onRead = [&] {
        inCallback = true;
        // The pass stays here until the other thread has registered; longer
        // than the check below waits, so a registration that waits for the
        // pass still fails it.
        done.wait_for(std::chrono::seconds(120));
    };
    blocking.AddReactor();
    blocking.EnableRead(true);
    ASSERT_EQ(write(a.fd[1], "x", 1), 1);
    ASSERT_TRUE(WaitFor([&] { return inCallback.load(); }));

    std::thread other([&] {
        late.AddReactor();
        late.EnableRead(true);
        registered.set_value();
    });
    EXPECT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    other.join();
    ASSERT_EQ(write(b.fd[1], "y", 1), 1);
    EXPECT_TRUE(WaitFor([&] { return late.Events() == "R"; }));
}

namespace {
// Counts what reaches the factory.
class CountingFactory : public NetFactory {
public:
    void ModifyReactor(NetReactor*) override { ++modifies; }
    int modifies = 0;
};
}  // namespace

TEST(NetReactor, InterestChangesReachTheFactoryOnlyWhenTheyChangeSomething) {
    ASSERT_EQ(g_pNetFactory.load(), nullptr);
    CountingFactory counting;
    g_pNetFactory = &counting;
    {
        NetReactor reactor;
        reactor.EnableWrite(true);
        reactor.EnableWrite(true);
        EXPECT_EQ(counting.modifies, 1);
        EXPECT_EQ(reactor.GetReactor(), NetReactor::kWrite);
        reactor.EnableRead(false);  // already clear
        EXPECT_EQ(counting.modifies, 1);
        reactor.EnableWrite(false);
        EXPECT_EQ(counting.modifies, 2);
        EXPECT_EQ(reactor.GetReactor(), 0);
    }
    g_pNetFactory = nullptr;
}

TEST(NetFactory, ObjectsOutliveTheirFactorySafely) {
    SocketPair pair;
    std::unique_ptr<Probe> probe;
    {
        FactoryScope scope;
        probe.reset(new Probe(pair.fd[0]));
        probe->AddReactor();
        probe->EnableRead(true);
    }
    // The factory is gone: the object knows, and its registration calls do nothing.
    probe->EnableWrite(true);
    probe.reset();
    SUCCEED();
}
