// The talk ring under three threads: the GUI's microphone writes, the talk
// source's reader, and the session opening and closing the talk source.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "clientapi/clientapi_internal.h"
#include "framework/cdef.h"

namespace {

DevClass* g_talk = nullptr;
void Capture(DevClass* cls) { g_talk = cls; }

TEST(TalkRing, WriterReaderAndCloseOpenRace) {
    ASSERT_EQ(audio_say_RSLoadObjects(Capture), 0);
    ASSERT_NE(g_talk, nullptr);
    int threading = 0;
    std::atomic<int> instance{g_talk->Open("VYPCAudioSayPlay.VYPCAudioSayPlay", nullptr, &threading)};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        char chunk[160] = {1};
        while (!stop) vy_AudioData(chunk, 160);
    });
    std::thread reader([&] {
        char buffer[1024];
        int flags = 0;
        while (!stop) {
            int n = g_talk->Read(instance.load(), buffer, sizeof buffer, &flags);
            EXPECT_LE(n, 640);
        }
    });
    for (int cycle = 0; cycle < 10000; ++cycle) {
        g_talk->Close(instance.load());
        instance = g_talk->Open("VYPCAudioSayPlay.VYPCAudioSayPlay", nullptr, &threading);
    }
    stop = true;
    writer.join();
    reader.join();
    g_talk->Close(instance.load());
}

}  // namespace
