// The client's driver classes without a framework: presenter, camera audio,
// talk source with the talk ring, and the SD download sink with its record
// parser (checked against a stream that python3 builds).
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Utils/md5.h"
#include "clientapi/clientapi_internal.h"
#include "framework/cdef.h"

namespace {

// Loads each driver class through its loader and drives Open, Write, Read and Close on it
// directly. Callbacks registered with vy_InitVideo, vy_InitAudio or the SD frame sink append text
// lines to a mutex-guarded log, and each check takes the whole log, so it sees only lines produced
// since the last take. The talk test reads the talk ring's state through TalkRingState between
// calls. The SD tests compare frame digests against lines written by a python3 script, which needs
// VY_SOURCE_DIR set. Tests that register a callback or sink clear it before they end, because
// these globals outlive each test.
DevClass* g_loaded = nullptr;
void Capture(DevClass* cls) { g_loaded = cls; }
// Clears the captured class first, so a loader that never calls its register function yields null
// rather than a class left from an earlier test. The loader must also return 0.
DevClass* Load(int (*loader)(dev_register_fn)) {
    g_loaded = nullptr;
    EXPECT_EQ(loader(Capture), 0);
    return g_loaded;
}

std::mutex g_mutex;
std::vector<std::string> g_got;
// Callbacks may run on library threads, so appends are serialised with g_mutex.
void Add(const std::string& s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_got.push_back(s);
}
// Swapping empties the log, so the next Take returns only lines added after this one.
std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> out;
    out.swap(g_got);
    return out;
}

TEST(Presenter, FramesCarryTheirInstancesCallIdAndHeaderFields) {
    DevClass* cls = Load(video_RSLoadObjects);
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->GetObjectInfo(), "Type=VYPCPresent;");
    EXPECT_STREQ(cls->Retrieve(), "VYPCPresent.VYPCPresent");
    // The callback prints the call id, the instance, the payload and then the header fields in the
    // order res codec bits type frag, which the expected strings follow.
    ASSERT_EQ(vy_InitVideo(nullptr, [](void*, const char* callid, unsigned instance, char* payload, int length,
                                       short res, short codec, short bits, short type, short frag) {
        std::ostringstream line;
        line << callid << " " << instance << " " << std::string(payload, static_cast<size_t>(length)) << " " << res
             << " " << codec << " " << bits << " " << type << " " << frag;
        Add(line.str());
    }), 0);
    int threading = 0;
    // An open without a call id parameter is refused with -1. A successful open sets threading to
    // 1.
    EXPECT_EQ(cls->Open("VYPCPresent.VYPCPresent", nullptr, &threading), -1);
    int a = cls->Open("VYPCPresent.VYPCPresent", "callA", &threading);
    EXPECT_EQ(threading, 1);
    int b = cls->Open("VYPCPresent.VYPCPresent", "callB", &threading);
    EXPECT_NE(a, b);
    // Fragment 3, bits 0, resolution 1, codec 2, frame type 3.
    const unsigned h = 3 | 0 << 2 | 1 << 4 | 2 << 8 | 3u << 14;
    // h is 0xC213 here and is sent low byte first as 0x13 0xC2, followed by the two payload bytes
    // "xy".
    std::string frame = {static_cast<char>(h & 0xff), static_cast<char>(h >> 8), 'x', 'y'};
    // Write reports all 4 bytes as consumed. The callback gets only the 2 bytes after the header,
    // tagged with the writing instance's own call id and instance number.
    EXPECT_EQ(cls->Write(b, frame.data(), 4, 0), 4);
    EXPECT_EQ(cls->Write(a, frame.data(), 4, 0), 4);
    // The 1-byte write still returns its length, but the log below shows that no callback line
    // came from it.
    EXPECT_EQ(cls->Write(a, frame.data(), 1, 0), 1) << "too short for a header: dropped";
    cls->Close(a);
    EXPECT_EQ(cls->Write(a, frame.data(), 4, 0), -1);
    // Lines arrive in write order, b before a. The write to the closed instance added nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"callB " + std::to_string(b) + " xy 1 2 0 3 3",
                                                "callA " + std::to_string(a) + " xy 1 2 0 3 3"}));
    cls->Close(b);
    vy_InitVideo(nullptr, nullptr);
}

// The header word's fields as the GUI's callback receives them.
TEST(MediaHeader, FieldsLengthAndShortFrames) {
    // Each word is split into two bytes, the same way as the presenter frame. For 0xffff, bits 4-7
    // give resolution 15, bits 8-12 give codec 31, and bits 2-3, 14-15 and 0-1 each give 3.
    struct Case {
        unsigned word;
        const char* fields;  // resolution codec bits type fragment
    } cases[] = {
        {3 | 0 << 2 | 1 << 4 | 2 << 8 | 3u << 14, "1 2 0 3 3"},
        {0xffff, "15 31 3 3 3"},                  // bit 13 is not read
        {1 << 13, "0 0 0 0 0"},
        {4 << 8 | 2u << 14, "0 4 0 2 0"},         // an H.264 key frame
        {2 | 2 << 2 | 9 << 4 | 6 << 8 | 1u << 14, "9 6 2 1 2"},
    };
    ASSERT_EQ(vy_InitVideo(nullptr, [](void*, const char* callid, unsigned, char* payload, int length, short res,
                                       short codec, short bits, short type, short frag) {
        std::ostringstream line;
        line << callid << " " << length << " " << std::string(payload, static_cast<size_t>(length)) << " " << res
             << " " << codec << " " << bits << " " << type << " " << frag;
        Add(line.str());
    }), 0);
    for (const Case& c : cases) {
        char frame[] = {static_cast<char>(c.word & 0xff), static_cast<char>(c.word >> 8), 'p', 'q'};
        // The frame goes straight to the server-side callback with 4 bytes, so the printed length
        // is 2, which is the part after the header.
        CallbackDataServer("call", 2, frame, 4);
        EXPECT_EQ(Take(), std::vector<std::string>{std::string("call 2 pq ") + c.fields}) << c.word;
    }
    // The word is 0x0401: fragment 1 comes from bits 0-1 and codec 4 from bits 8-12, and every
    // other field is 0. The empty payload leaves two spaces in the expected line.
    char two[] = {0x01, 0x04};
    CallbackDataServer("call", 2, two, 2);
    EXPECT_EQ(Take(), std::vector<std::string>{"call 0  0 4 0 0 1"}) << "a 2-byte frame arrives with length 0";
    CallbackDataServer("call", 2, two, 1);
    CallbackDataServer("call", 2, nullptr, 4);
    EXPECT_TRUE(Take().empty()) << "shorter than the header, or no data: dropped";
    vy_InitVideo(nullptr, nullptr);
    CallbackDataServer("call", 2, two, 2);
    EXPECT_TRUE(Take().empty()) << "no callback registered";
}

TEST(CameraAudio, BlocksAndQuartersForTheNewestInstanceOnly) {
    DevClass* cls = Load(audio_RSLoadObjects);
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(vy_InitAudio(nullptr, [](void*, unsigned, char* data, int length) {
        Add(std::to_string(static_cast<unsigned char>(data[0])) + "+" + std::to_string(length));
    }), 0);
    int threading = 0;
    int old = cls->Open("VYPCAudioPlay.VYPCAudioPlay", nullptr, &threading);
    int newest = cls->Open("VYPCAudioPlay.VYPCAudioPlay", nullptr, &threading);
    std::string data(336, 0);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i);
    EXPECT_EQ(cls->Write(newest, data.data(), 336, 0), 336);
    // With 336 bytes where byte i holds i, the callback sees four 80-byte runs starting at bytes
    // 4, 88, 172 and 256. These are 84-byte blocks whose first 4 bytes are not passed on.
    EXPECT_EQ(Take(), (std::vector<std::string>{"4+80", "88+80", "172+80", "0+80"})) << "byte 256 is 0";
    EXPECT_EQ(cls->Write(newest, data.data(), 322, 0), 322);
    // A 322-byte write arrives instead as four 80-byte quarters starting at 0, 80, 160 and 240.
    // The last 2 bytes produce no callback.
    EXPECT_EQ(Take(), (std::vector<std::string>{"0+80", "80+80", "160+80", "240+80"}));
    // Only the most recently opened instance plays. A write to an older one returns -1 and calls
    // nothing.
    EXPECT_EQ(cls->Write(old, data.data(), 336, 0), -1);
    EXPECT_TRUE(Take().empty());
    vy_InitAudio(nullptr, nullptr);
}

TEST(TalkSource, RingSizingPacingAndLimits) {
    DevClass* cls = Load(audio_say_RSLoadObjects);
    ASSERT_NE(cls, nullptr);
    int threading = 0;
    int talk = cls->Open("VYPCAudioSayPlay.VYPCAudioSayPlay", nullptr, &threading);
    char chunk[160];
    char buffer[4096];
    int flags = 0, size = 0, waiting = 0;

    // The first accepted chunk fixes the ring's slot size. An 8-byte chunk is refused with 0 and
    // leaves the ring unsized.
    EXPECT_EQ(vy_AudioData(chunk, 8), 0) << "a chunk of 8 bytes does not size the ring";
    clientapi_detail::TalkRingState(&size, &waiting);
    EXPECT_EQ(size, 0);
    for (int i = 0; i < 3; ++i) {
        memset(chunk, 'a' + i, sizeof chunk);
        EXPECT_EQ(vy_AudioData(chunk, 160), 160);
    }
    // Read hands out data only once at least 4 chunks are waiting.
    EXPECT_EQ(cls->Read(talk, buffer, sizeof buffer, &flags), 0) << "fewer than 4 waiting";
    for (int i = 3; i < 6; ++i) {
        memset(chunk, 'a' + i, sizeof chunk);
        EXPECT_EQ(vy_AudioData(chunk, 160), 160);
    }
    EXPECT_EQ(cls->Read(talk - 1, buffer, sizeof buffer, &flags), -1) << "not the newest instance";
    // Reads the 4 oldest 160-byte slots, 'a' through 'd', and leaves 'e' and 'f' waiting. flags is
    // set to 257 by this read.
    EXPECT_EQ(cls->Read(talk, buffer, sizeof buffer, &flags), 640);
    EXPECT_EQ(flags, 257);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[639], 'd');
    clientapi_detail::TalkRingState(&size, &waiting);
    EXPECT_EQ(size, 160);
    EXPECT_EQ(waiting, 2);
    EXPECT_EQ(cls->Read(talk, buffer, 400, &flags), 0) << "fewer than 4 waiting";

    // Each 300-byte call reports all 300 bytes as taken but stores only a 160-byte slot. The loop
    // stops once 99 chunks are waiting.
    while (waiting < 99) {
        ASSERT_EQ(vy_AudioData(chunk, 300), 300) << "a longer chunk is cut to the slot";
        clientapi_detail::TalkRingState(&size, &waiting);
    }
    // 99 waiting chunks is the ring's limit, so a further chunk is refused with 0.
    EXPECT_EQ(vy_AudioData(chunk, 160), 0) << "the 100th waiting chunk";
    // A 400-byte buffer holds two 160-byte slots but not three, so 320 bytes come back even though
    // far more than 4 are waiting.
    EXPECT_EQ(cls->Read(talk, buffer, 400, &flags), 320) << "only what fits the buffer";
    EXPECT_EQ(vy_AudioData(nullptr, 160), 0);
    EXPECT_EQ(vy_AudioData(chunk, 0), 0);

    // Closing the talk instance empties the ring and drops its slot size, so the next accepted
    // chunk sizes a new ring.
    cls->Close(talk);
    clientapi_detail::TalkRingState(&size, &waiting);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(vy_AudioData(chunk, 100), 100) << "the next call sizes a fresh ring";
    clientapi_detail::TalkRingState(&size, &waiting);
    EXPECT_EQ(size, 100);
    cls->Close(talk);
}

// ---- SD download sink ----

std::vector<std::string> g_frames;
// g_ends counts end marks. g_end_kind and g_end_id keep the code and download id of the last mark.
int g_ends = 0;
int g_end_kind = 0;
unsigned g_end_id = 0;
void SdSink(unsigned id, const char* data, int length, int type) {
    // End marks arrive as ClientCode::SdEnd or SdCut in the length argument, not as a frame.
    if (length == ClientCode::SdEnd || length == ClientCode::SdCut) {
        ++g_ends;
        g_end_kind = length;
        g_end_id = id;
        return;
    }
    char md5[33];
    // Each frame is logged as its type, the MD5 hex of its bytes and the download id. This is the
    // form of the python3 frames file plus the id that BuildStream appends.
    VYMakeMD5(data, length, md5);
    g_frames.push_back(std::to_string(static_cast<u32>(type)) + " " + md5 + " " + std::to_string(id));
}

struct Stream {
    std::string bytes;
    std::vector<std::string> frames;
};

// Returns an empty Stream when VY_SOURCE_DIR is unset, when the temporary directory cannot be
// made, or when the script fails. Callers detect this by asserting on the frame count.
Stream BuildStream(int seed) {
    const char* source = getenv("VY_SOURCE_DIR");
    Stream s;
    if (!source) return s;
    char dir[] = "/tmp/sd_streamXXXXXX";
    if (!mkdtemp(dir)) return s;
    std::string stream = std::string(dir) + "/stream", frames = std::string(dir) + "/frames";
    std::string command = std::string("python3 ") + source + "/tests/clientapi/sd_stream.py " + stream + " " +
                          frames + " " + std::to_string(seed);
    // The script writes the byte stream and the expected frame lines into the two files. The seed
    // selects which stream it builds.
    if (system(command.c_str()) != 0) return s;
    std::ifstream in(stream, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string bytes = whole.str();
    s.bytes.assign(bytes.begin(), bytes.end());
    std::ifstream lines(frames);
    // " 77" is the download id that SdSink appends, matching lParam=77 in the Open parameters.
    for (std::string line; std::getline(lines, line);) s.frames.push_back(line + " 77");
    unlink(stream.c_str());
    unlink(frames.c_str());
    rmdir(dir);
    return s;
}

class SdSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is installed before the driver loads, so every frame of the test reaches
        // SdSink.
        clientapi_detail::SetSdFrameSink(SdSink);
        cls_ = Load(SD_RSLoadObjects);
        ASSERT_NE(cls_, nullptr);
        g_frames.clear();
        g_ends = 0;
    }
    void TearDown() override { clientapi_detail::SetSdFrameSink(nullptr); }
    int Open() {
        int threading = 0;
        // lParam=77 becomes the download id that SdSink receives with every frame and end mark.
        return cls_->Open("VYDriveTransf.VYDriveTransf", "Callid=c;recFile=f;lParam=77;", &threading);
    }
    DevClass* cls_ = nullptr;
};

TEST_F(SdSinkTest, SameFramesWholeAndInRandomPieces) {
    Stream s = BuildStream(1);
    ASSERT_GT(s.frames.size(), 100u) << "python3 could not build the stream";
    // In the largest writes allowed, then in random pieces.
    std::vector<std::vector<size_t>> plans;
    std::vector<size_t> whole;
    // The whole stream goes in writes of 409600 bytes, the largest TransRecordData accepts, with a
    // shorter last write.
    for (size_t at = 0; at < s.bytes.size(); at += 409600) whole.push_back(std::min<size_t>(409600, s.bytes.size() - at));
    plans.push_back(whole);
    for (unsigned seed : {7u, 8u}) {
        std::mt19937 rng(seed);
        std::vector<size_t> pieces;
        for (size_t at = 0; at < s.bytes.size();) {
            // Seed 7 makes pieces of 1 to 64 bytes and seed 8 pieces of 1 to 20000 bytes, so
            // records are split at many different offsets.
            size_t n = std::min<size_t>(s.bytes.size() - at, 1 + rng() % (seed == 7 ? 64 : 20000));
            pieces.push_back(n);
            at += n;
        }
        plans.push_back(pieces);
    }
    for (const std::vector<size_t>& plan : plans) {
        g_frames.clear();
        // Each plan uses a fresh instance, so no parser state carries over between plans.
        int instance = Open();
        size_t at = 0;
        for (size_t n : plan) {
            ASSERT_EQ(cls_->Write(instance, s.bytes.data() + at, static_cast<int>(n), 0), static_cast<int>(n));
            at += n;
        }
        EXPECT_EQ(g_frames, s.frames) << "plan of " << plan.size() << " writes";
        cls_->Close(instance);
    }
}

TEST_F(SdSinkTest, NothingBefore129BytesAndOneEndMarkPerClose) {
    Stream s = BuildStream(2);
    ASSERT_FALSE(s.frames.empty());
    int instance = Open();
    // The parser emits nothing until more than 128 bytes have arrived in all, even when a whole
    // frame is among them.
    for (int i = 0; i < 128; ++i) cls_->Write(instance, s.bytes.data() + i, 1, 0);
    EXPECT_TRUE(g_frames.empty()) << "a whole frame arrived, but only 128 bytes in all";
    cls_->Write(instance, s.bytes.data() + 128, 1, 0);
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0], s.frames[0]);
    // Null data, or more than 409600 bytes, is refused with -1.
    EXPECT_EQ(TransRecordData(instance, nullptr, 5), -1);
    EXPECT_EQ(TransRecordData(instance, s.bytes.data(), 409601), -1);

    // A close without a hang-up sends exactly one SdCut mark, carrying the download id.
    cls_->Close(instance);
    EXPECT_EQ(g_ends, 1);
    EXPECT_EQ(g_end_kind, ClientCode::SdCut) << "a close that is no camera's hang-up cuts the download";
    EXPECT_EQ(g_end_id, 77u) << "the download's id";
    EXPECT_EQ(cls_->Write(instance, s.bytes.data(), 10, 0), -1) << "closed instance";

    // An instance that never got any data still sends one end mark on close.
    instance = Open();
    cls_->Close(instance);
    EXPECT_EQ(g_ends, 2) << "an end mark with no frame";
    instance = Open();
    // HandupSD is expected to return 0 and to leave the open instance refusing further writes.
    EXPECT_EQ(HandupSD(), 0);
    EXPECT_EQ(cls_->Write(instance, s.bytes.data(), 10, 0), -1) << "hung up";
}

}  // namespace
