// The SD download sink's end marks under vy_DoLanClose: once it returned,
// nothing of that call reaches SdMDataCallBack, while the sink's writer (the
// command-queue thread in the client) keeps delivering; a download that
// ends on its own gets exactly one end mark; a close made before the sink
// opened, or from inside the callback, holds too; the close of an older
// instance leaves the current download alone.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "clientapi/clientapi_internal.h"
#include "framework/cdef.h"

namespace {

DevClass* g_cls = nullptr;
void Capture(DevClass* cls) { g_cls = cls; }

void PutLe32(std::string& out, unsigned v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// `count` records of 40-byte P-slice payloads behind their MediaHeader.
std::string Stream(int count) {
    std::string payload("\x00\x04", 2);
    payload += std::string("\x00\x00\x00\x01\x41", 5) + std::string(35, '\x33');
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += std::string("\x00\x00\x01\x00", 4);
        PutLe32(out, 1);
        PutLe32(out, static_cast<unsigned>(i));
        PutLe32(out, static_cast<unsigned>(payload.size()));
        out += std::string(8, '\0');
        out += payload;
    }
    return out;
}

// What reached the GUI, per download id.
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<unsigned, int> frames, ends;
    std::map<unsigned, bool> closed;  // set once vy_DoLanClose returned
    std::map<unsigned, std::string> closeInside;  // call ids the callback closes at its 5th frame
    int late = 0;
} g_seen;

void OnData(void*, unsigned id, char* data, int length, short, short, short, short) {
    std::string inside;
    {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        if (g_seen.closed[id]) ++g_seen.late;
        if ((length == ClientCode::SdEnd || length == ClientCode::SdCut) && !data)
            ++g_seen.ends[id];
        else if (++g_seen.frames[id] == 5 && g_seen.closeInside.count(id))
            inside = g_seen.closeInside[id];
        g_seen.changed.notify_all();
    }
    if (!inside.empty()) {
        vy_DoLanClose(inside.c_str());
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        g_seen.closed[id] = true;
    }
}

class SdClose : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SD_RSLoadObjects(Capture);
        clientapi_detail::SetSdFramePause(0);
        vy_InitSdData(nullptr, OnData);
    }
    static void TearDownTestSuite() { vy_InitSdData(nullptr, nullptr); }

    int Open(const std::string& callid, unsigned id) {
        int threading = 0;
        std::string args = "Callid=" + callid + ";recFile=f;lParam=" + std::to_string(id) + ";";
        return g_cls->Open("VYDriveTransf.VYDriveTransf", args.c_str(), &threading);
    }
    // The stream in pieces of 1 to 700 bytes.
    void Write(int instance, const std::string& stream, std::mt19937& rng) {
        for (size_t at = 0; at < stream.size();) {
            size_t n = std::min<size_t>(stream.size() - at, 1 + rng() % 700);
            g_cls->Write(instance, stream.data() + at, static_cast<int>(n), 0);
            at += n;
        }
    }
    int Frames(unsigned id) {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        return g_seen.frames[id];
    }
    int Ends(unsigned id) {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        return g_seen.ends[id];
    }
};

TEST_F(SdClose, NothingAfterCloseReturnsWhileTheWriterDelivers) {
    const int kFrames = 400;
    const std::string stream = Stream(kFrames);
    std::mt19937 rng(34);
    for (unsigned id = 1; id <= 60; ++id) {
        std::string callid = "race" + std::to_string(id);
        // Rounds of 0 close on their own; the others close after some frames.
        int closeAfter = id % 6 == 0 ? -1 : static_cast<int>(rng() % (kFrames + 1));
        std::atomic<bool> written{false};
        bool closedFirst = false;  // vy_DoLanClose returned before the writer's Close
        // Dialled first, as the client does: a close may come before the
        // writer has opened the sink.
        clientapi_detail::SdDialled(callid.c_str());
        std::thread writer([&, id] {
            std::mt19937 pieces(id);
            int instance = Open(callid, id);
            Write(instance, stream, pieces);
            written = true;
            {
                std::lock_guard<std::mutex> lock(g_seen.mutex);
                g_seen.changed.notify_all();
            }
            g_cls->Close(instance);
        });
        if (closeAfter >= 0) {
            {
                std::unique_lock<std::mutex> lock(g_seen.mutex);
                g_seen.changed.wait(lock, [&] { return g_seen.frames[id] >= closeAfter || written.load(); });
            }
            EXPECT_EQ(vy_DoLanClose(callid.c_str()), 1);
            closedFirst = !written.load();
            std::lock_guard<std::mutex> lock(g_seen.mutex);
            g_seen.closed[id] = true;
        }
        writer.join();
        if (closeAfter < 0) {
            EXPECT_EQ(Frames(id), kFrames) << id;
            EXPECT_EQ(Ends(id), 1) << "a download that ends on its own: one end mark";
        } else {
            EXPECT_LE(Frames(id), kFrames) << id;
            EXPECT_LE(Ends(id), 1) << id;
            if (closedFirst) EXPECT_EQ(Ends(id), 0) << "closed by the GUI: no end mark, round " << id;
        }
    }
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    EXPECT_EQ(g_seen.late, 0) << "deliveries after vy_DoLanClose returned";
}

TEST_F(SdClose, ClosedBeforeOpenAndFromInsideTheCallback) {
    const std::string stream = Stream(50);
    std::mt19937 rng(7);

    // Dialled, then closed before the camera's answer opened the sink.
    clientapi_detail::SdDialled("early");
    vy_DoLanClose("early");
    int instance = Open("early", 101);
    Write(instance, stream, rng);
    g_cls->Close(instance);
    EXPECT_EQ(Frames(101), 0);
    EXPECT_EQ(Ends(101), 0);

    // The GUI's callback closes its own call: no deadlock, nothing more.
    {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        g_seen.closeInside[102] = "inside";
    }
    instance = Open("inside", 102);
    Write(instance, stream, rng);
    g_cls->Close(instance);
    EXPECT_EQ(Frames(102), 5);
    EXPECT_EQ(Ends(102), 0);

    // Another call's close leaves this one alone.
    instance = Open("mine", 103);
    vy_DoLanClose("someone-else");
    Write(instance, stream, rng);
    g_cls->Close(instance);
    EXPECT_EQ(Frames(103), 50);
    EXPECT_EQ(Ends(103), 1);
}

TEST_F(SdClose, LateCloseOfAnOlderInstance) {
    const std::string stream = Stream(30);
    std::mt19937 rng(9);
    int older = Open("old", 201);
    int current = Open("new", 202);
    g_cls->Close(older);
    EXPECT_EQ(Ends(201), 1) << "its own end mark, with its own id";
    EXPECT_EQ(Ends(202), 0);
    Write(current, stream, rng);
    EXPECT_EQ(Frames(202), 30) << "the current download still runs";
    EXPECT_EQ(Frames(201), 0);
    g_cls->Close(current);
    EXPECT_EQ(Ends(202), 1);
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    EXPECT_EQ(g_seen.late, 0);
}

}  // namespace
