// The 9-byte head, the queued records and their pools.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "Utils/VYDataBufferPool.h"
#include "Utils/VYNodeMsg.h"
#include "Utils/VYRTSBufferPool.h"
#include "Utils/VYUtilAPI.h"

namespace {

// Pack writes exactly VY_RTS_HEAD_SIZE bytes, which are copied out for comparison.
std::vector<unsigned char> packed(const _RTSHead& head) {
    char out[VY_RTS_HEAD_SIZE];
    head.Pack(out);
    return std::vector<unsigned char>(out, out + VY_RTS_HEAD_SIZE);
}

}  // namespace

TEST(RTSHead, WireBytes) {
    EXPECT_EQ(packed(_RTSHead()), (std::vector<unsigned char>{0x32, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00}));

    _RTSHead full;
    full.version = 3;
    full.level = 3;
    full.type = 15;
    full.seq = 4095;
    full.forward = 1;
    full.route = 7;
    // With each of these fields at its largest value (3, 3, 15, 4095, 1, 7), the fields take
    // 2+2+4+12+1+3 = 24 bits and fill the first three bytes with ones; the last six bytes match
    // the default head.
    EXPECT_EQ(packed(full), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00}));

    _RTSHead fields;
    fields.type = 4;
    fields.level = 2;
    fields.seq = 0x123;
    fields.route = 5;
    fields.length = 0x0201;
    fields.id = 0x04030201;
    // length and id are written low byte first: 0x0201 becomes 01 02 and 0x04030201 becomes 01 02
    // 03 04.
    EXPECT_EQ(packed(fields), (std::vector<unsigned char>{0x4A, 0x23, 0xA1, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04}));

    char bytes[VY_RTS_HEAD_SIZE];
    fields.Pack(bytes);
    _RTSHead back;
    back.Unpack(bytes);
    // Unpack of packed bytes gives a head that packs to the same bytes and keeps seq, route and
    // id.
    EXPECT_EQ(packed(back), packed(fields));
    EXPECT_EQ(back.seq, 0x123);
    EXPECT_EQ(back.route, 5);
    EXPECT_EQ(back.id, 0x04030201u);
}

TEST(Records, DataBufferCopies) {
    const char bytes[] = "hello";
    const u64 before = VYMSGetTick();
    // Type 0 copies the bytes as they are and stamps the buffer with the tick, so its time is at
    // least the tick read before.
    VYDataBuffer data(bytes, 5, 0);
    EXPECT_EQ(data.GetBufferSize(), 5);
    EXPECT_EQ(memcmp(data.GetDataBuffer(), bytes, 5), 0);
    EXPECT_NE(data.GetDataBuffer(), bytes);
    EXPECT_GE(data.GetBufferTime(), static_cast<u32>(before));

    // Type 1 appends a NUL, which gives a size of 6, and leaves the time at 0.
    VYDataBuffer text(bytes, 5, 1);
    EXPECT_EQ(text.GetBufferSize(), 6);
    EXPECT_STREQ(text.GetDataBuffer(), "hello");
    EXPECT_EQ(text.GetBufferTime(), 0u);
    EXPECT_EQ(text.GetBufferType(), 1);

    // A null source, a zero length and the default constructor all give an empty buffer with no
    // data, a size of 0 and a time of 0.
    for (const VYDataBuffer* empty : {new VYDataBuffer(nullptr, 5, 0), new VYDataBuffer(bytes, 0, 0),
                                      new VYDataBuffer()}) {
        EXPECT_EQ(empty->GetDataBuffer(), nullptr);
        EXPECT_EQ(empty->GetBufferSize(), 0);
        EXPECT_EQ(empty->GetBufferTime(), 0u);
        delete empty;
    }
}

// A u16 size of length + 1 would wrap to 0: such a text is refused.
TEST(Records, LongestPayloads) {
    const std::vector<char> big(65535, 'x');
    VYDataBuffer data(big.data(), 65535, 0);
    EXPECT_EQ(data.GetBufferSize(), 65535);
    VYDataBuffer text(big.data(), 65535, 1);
    // With type 1, a length of 65535 would need 65536 bytes, which a u16 size cannot hold, so the
    // buffer stays empty; 65534 gives the largest text, 65535 bytes with its NUL.
    EXPECT_EQ(text.GetBufferSize(), 0);
    EXPECT_EQ(text.GetDataBuffer(), nullptr);
    VYDataBuffer fits(big.data(), 65534, 1);
    EXPECT_EQ(fits.GetBufferSize(), 65535);

    _RTSHead head;
    // A VYNodeMsg with first argument 2 adds a NUL like a text buffer, so the same 65535-byte
    // limit refuses it, while first argument 0 keeps all 65535 bytes.
    VYNodeMsg textMsg(2, 1, 0, head, big.data(), 65535);
    EXPECT_EQ(textMsg.GetDataSize(), 0);
    EXPECT_EQ(textMsg.GetDataBuf(), nullptr);
    VYNodeMsg dataMsg(0, 1, 0, head, big.data(), 65535);
    EXPECT_EQ(dataMsg.GetDataSize(), 65535);
}

TEST(Records, NodeMsg) {
    _RTSHead head;
    head.type = 5;
    head.id = 77;
    // The head is copied into the message, and its id and type come back from GetRTSHead; this
    // form sets no destination and a status of 0.
    VYNodeMsg text(2, 9, 3, head, "hello", 5);
    EXPECT_EQ(text.GetDataSize(), 6);
    EXPECT_STREQ(text.GetDataBuf(), "hello");
    EXPECT_EQ(text.GetRTSHead().id, 77u);
    EXPECT_EQ(text.GetRTSHead().type, 5);
    EXPECT_EQ(text.GetLevel(), 3);
    EXPECT_EQ(text.GetEPID(), 9u);
    EXPECT_EQ(text.GetDstID(), 0u);
    EXPECT_EQ(text.GetStatus(), 0);

    VYNodeMsg data(0, 9, 0, head, "hello", 5);
    EXPECT_EQ(data.GetDataSize(), 5);
    EXPECT_EQ(memcmp(data.GetDataBuf(), "hello", 5), 0);

    // A null source gives no data even when a length is given.
    VYNodeMsg none(2, 9, 0, head, nullptr, 5);
    EXPECT_EQ(none.GetDataBuf(), nullptr);
    EXPECT_EQ(none.GetDataSize(), 0);

    // The four-argument form carries no head or data; its last argument is kept in 16 bits, so
    // 0x12345 reads back as 0x2345, and its third argument is the destination id.
    VYNodeMsg status(7, 1, 42, 0x12345);
    EXPECT_EQ(status.GetStatus(), 0x2345);
    EXPECT_EQ(status.GetDstID(), 42u);
    EXPECT_EQ(status.GetLevel(), 0);
    EXPECT_EQ(status.GetDataBuf(), nullptr);
    EXPECT_EQ(packed(status.GetRTSHead()), packed(_RTSHead()));
}

TEST(Records, RTSBuffer) {
    _RTSHead head;
    head.id = 5;
    // The five-argument form keeps the given head, level, bytes and block flag.
    VYRTSBuffer withData(2, head, "abc", 3, true);
    EXPECT_EQ(withData.GetRTSBufferSize(), 3);
    EXPECT_EQ(memcmp(withData.GetRTSBuffer(), "abc", 3), 0);
    EXPECT_EQ(withData.GetRTSHead().id, 5u);
    EXPECT_EQ(withData.GetRTSLevel(), 2);
    EXPECT_TRUE(withData.IsBlock());

    VYRTSBuffer headOnly(1, head, nullptr, 0, false);  // keeps the default head, not the given one
    EXPECT_EQ(packed(headOnly.GetRTSHead()), packed(_RTSHead()));
    EXPECT_EQ(headOnly.GetRTSBuffer(), nullptr);

    // Without a head argument, the record keeps the default head.
    VYRTSBuffer bare(0, "xy", 2, false);
    EXPECT_EQ(bare.GetRTSBufferSize(), 2);
    EXPECT_EQ(packed(bare.GetRTSHead()), packed(_RTSHead()));
}

namespace {

// Counts live records so that a test sees what a pool deletes.
struct CountedBuffer : VYRTSBuffer {
    // Each CountedBuffer carries one byte of data; alive counts constructions minus destructions
    // across all instances.
    explicit CountedBuffer(int tag) : VYRTSBuffer(0, "x", 1, false), tag(tag) { ++alive; }
    ~CountedBuffer() override { --alive; }
    int tag;
    static int alive;
};
int CountedBuffer::alive = 0;

int popTag(VYRTSBufferPool& pool) {
    // The caller owns the popped record and deletes it; the cast holds because these tests push
    // only CountedBuffer records.
    VYRTSBuffer* b = pool.PopRTSBuffer();
    if (!b) return -1;
    const int tag = static_cast<CountedBuffer*>(b)->tag;
    delete b;
    return tag;
}

}  // namespace

TEST(Pools, RTSBufferPoolOrderAndSizes) {
    VYRTSBufferPool pool;
    EXPECT_EQ(pool.PopRTSBuffer(), nullptr);
    // Both push forms ignore null records, so the pool stays empty.
    pool.PushRTSBuffer(nullptr);
    pool.PushRTSBufferAtFront(nullptr);
    EXPECT_EQ(pool.GetPoolSize(), 0);
    EXPECT_EQ(pool.GetRTSPoolSize(), 0);

    pool.PushRTSBuffer(new CountedBuffer(1));
    pool.PushRTSBuffer(new CountedBuffer(2));
    // Pushing at the front jumps the queue: after 1, 2 and a front push of 3, the pops give 3 and
    // then 1, leaving 2.
    pool.PushRTSBufferAtFront(new CountedBuffer(3));
    EXPECT_EQ(popTag(pool), 3);
    EXPECT_EQ(popTag(pool), 1);
    for (int i = 0; i < 4; ++i) pool.PushRTSBuffer(new CountedBuffer(10 + i));
    EXPECT_EQ(pool.GetPoolSize(), 5);
    // With 2 and 10 to 13 queued, GetPoolSize counts five while GetRTSPoolSize reports 1.
    EXPECT_EQ(pool.GetRTSPoolSize(), 1);
    EXPECT_EQ(popTag(pool), 2);

    // ClearRTSPool deletes the four remaining records, and the destructor of the pool below
    // deletes the two it holds; alive returns to 0 each time.
    pool.ClearRTSPool();
    EXPECT_EQ(CountedBuffer::alive, 0);
    EXPECT_EQ(pool.GetPoolSize(), 0);
    {
        VYRTSBufferPool dropped;
        dropped.PushRTSBuffer(new CountedBuffer(1));
        dropped.PushRTSBuffer(new CountedBuffer(2));
    }
    EXPECT_EQ(CountedBuffer::alive, 0);
}

TEST(Pools, DataBufferAndNodeMsgPools) {
    VYDataBufferPool data;
    EXPECT_EQ(data.PopDataBuffer(), nullptr);
    data.PushDataBuffer(nullptr);
    EXPECT_EQ(data.GetPoolSize(), 0);
    // Each buffer is built with type 1, so its data ends with the NUL that EXPECT_STREQ relies on.
    for (const char* text : {"a", "b", "c"}) data.PushDataBuffer(new VYDataBuffer(text, 1, 1));
    EXPECT_EQ(data.GetPoolSize(), 1);  // "anything queued", not a count
    VYDataBuffer* first = data.PopDataBuffer();
    EXPECT_STREQ(first->GetDataBuffer(), "a");
    delete first;
    // ClearPool deletes the two buffers still queued.
    data.ClearPool();
    EXPECT_EQ(data.PopDataBuffer(), nullptr);

    VYNodeMsgPool msgs;
    EXPECT_TRUE(msgs.IsEmpty());
    EXPECT_EQ(msgs.PopNodeMsg(), nullptr);
    msgs.PushNodeMsg(nullptr);
    // Messages leave in push order, so the first one popped carries EPID 1.
    for (u32 i = 1; i <= 3; ++i) msgs.PushNodeMsg(new VYNodeMsg(1, i, 0, 0));
    EXPECT_FALSE(msgs.IsEmpty());
    EXPECT_EQ(msgs.GetPoolSize(), 3);
    VYNodeMsg* m = msgs.PopNodeMsg();
    EXPECT_EQ(m->GetEPID(), 1u);
    delete m;
    // the remaining two are deleted with the pool (the leak checker watches)
}
