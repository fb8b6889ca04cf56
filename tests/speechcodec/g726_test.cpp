/*
 * Checks the project's G.726 codec against two other implementations and against itself. Each test
 * goes through the one-shot helpers encodeAll and decodeAll, which build a fresh state for a code
 * width of 2 to 5 bits (16 to 40 kbit/s) and run the whole signal through g726_encode or
 * g726_decode. The comparisons with ffmpeg and with the reference program named by G726_REF pass
 * their signals as files in a temporary directory. Further tests pin the bit packing, the bits
 * carried between calls, the byte-count wrappers PCM2G726 and G726_2PCM, and the refusal messages
 * written to stderr.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "mediatools/MediaTools.h"
#include "speechcodec/g726.h"

using mediatest::q;
using mediatest::run;

namespace {

// Releases a state from G726_Init with std::free, so a StatePtr frees it when it leaves scope.
struct StateFree {
    void operator()(G726State* s) const { std::free(s); }
};
using StatePtr = std::unique_ptr<G726State, StateFree>;

// type is the number of bits per code word, 2 to 5; other values give a null state, as the last
// test checks.
StatePtr newState(int type)
{
    return StatePtr(G726_Init(nullptr, type));
}

std::vector<uint8_t> encodeAll(int type, const std::vector<int16_t>& pcm)
{
    StatePtr s = newState(type);
    // At most 5 bits per sample, the stream needs at most about 5n/8 bytes, so n + 8 leaves room;
    // the vector is then cut to the count g726_encode returns.
    std::vector<uint8_t> out(pcm.size() + 8);
    const int n = g726_encode(s.get(), out.data(), pcm.data(), static_cast<int>(pcm.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<int16_t> decodeAll(int type, const std::vector<uint8_t>& code)
{
    StatePtr s = newState(type);
    // A byte holds at most four codes (2 bits each at 16 kbit/s), so four samples per byte plus a
    // few bound the output.
    std::vector<int16_t> out(code.size() * 4 + 4);
    const int n = g726_decode(s.get(), out.data(), code.data(), static_cast<int>(code.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

double snrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& got)
{
    // Only the common length is compared, so a shorter decoded signal loses nothing for its
    // missing tail.
    const size_t n = std::min(ref.size(), got.size());
    double sig = 0, err = 0;
    for (size_t i = 0; i < n; ++i) {
        sig += double(ref[i]) * ref[i];
        err += (double(ref[i]) - got[i]) * (double(ref[i]) - got[i]);
    }
    // The error is held at 1 or more, so identical signals give a finite value: a signal energy of
    // 1e9 with no error gives 90 dB instead of a division by zero.
    return 10.0 * std::log10(sig / std::max(err, 1.0));
}

std::vector<int16_t> readPcm(const std::string& path)
{
    const mediatest::Bytes b = mediatest::readFile(path);
    // An odd trailing byte is dropped, and the samples keep the host's byte order.
    std::vector<int16_t> s(b.size() / 2);
    std::memcpy(s.data(), b.data(), s.size() * 2);
    return s;
}

// Against ffmpeg's codec on the same signal, in ffmpeg's "g726" form (codes
// most significant bit first, like ours). Our pair reaches the quality of
// ffmpeg's pair at every rate. Across the two, ffmpeg's arithmetic departs
// from the recommendation's (it rounds the scale-factor mix differently at
// every rate and leaks the zero predictor by 2^-8 at 40 kbit/s), so the
// decoders drift apart a little at 24 and 32 kbit/s and far at 40; at 16
// kbit/s, the rate the cameras use, the drift stays within 1 dB.
TEST(G726, QualityMatchesFfmpegBothWays)
{
    mediatest::TempDir dir;
    const std::vector<int16_t> speech = mediatest::testSpeech(16000);
    mediatest::writeFile(dir / "in.s16", speech.data(), speech.size() * 2);
    struct Case {
        int type;
        double floorDb;       // sanity floor for ffmpeg's own pair
        double crossDriftDb;  // allowed loss across the two codecs; < 0: not compared
    };
    // At 5 bits crossDriftDb is -1, so only the floor and the own-pair checks run there.
    const Case cases[] = {{2, 15.0, 1.0}, {3, 20.0, 4.0}, {4, 24.0, 4.5}, {5, 26.0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code bits " + std::to_string(c.type));
        const std::string bits = std::to_string(c.type);
        const std::string ffCode = dir / ("ff" + bits + ".g726");
        const std::string ourCode = dir / ("our" + bits + ".g726");
        auto ffDecode = [&](const std::string& in, const std::string& out) {
            const auto r = run(mediatest::ffmpeg("-f g726 -code_size " + bits + " -sample_rate 8000 -i " + q(in) +
                                                 " -f s16le " + q(out)));
            EXPECT_EQ(r.status, 0) << r.out;
            return readPcm(out);
        };
        // ffmpeg is asked for code width times 8 kbit/s (2 bits give 16k) and writes the raw g726
        // form that ffDecode reads back.
        const auto enc = run(mediatest::ffmpeg("-f s16le -ar 8000 -ac 1 -i " + q(dir / "in.s16") + " -c:a g726 -b:a " +
                                               std::to_string(c.type * 8) + "k -f g726 " + q(ffCode)));
        ASSERT_EQ(enc.status, 0) << enc.out;
        const std::vector<uint8_t> ours = encodeAll(c.type, speech);
        mediatest::writeFile(ourCode, ours.data(), ours.size());
        const mediatest::Bytes ffBytes = mediatest::readFile(ffCode);

        const double ffBoth = snrDb(speech, ffDecode(ffCode, dir / "ffff.s16"));
        const double ourBoth = snrDb(speech, decodeAll(c.type, ours));
        const double ourEncFfDec = snrDb(speech, ffDecode(ourCode, dir / "ourff.s16"));
        // ffmpeg's codes are copied into the byte vector decodeAll takes and decoded by ours.
        const double ffEncOurDec = snrDb(speech, decodeAll(c.type, std::vector<uint8_t>(ffBytes.begin(), ffBytes.end())));
        std::printf("%d kbit/s: ffmpeg %.2f dB, ours %.2f dB, ours->ffmpeg %.2f dB, ffmpeg->ours %.2f dB\n",
                    c.type * 8, ffBoth, ourBoth, ourEncFfDec, ffEncOurDec);
        EXPECT_GT(ffBoth, c.floorDb);
        // Our own encode-decode pair may fall at most 1 dB below ffmpeg's pair.
        EXPECT_GT(ourBoth, ffBoth - 1.0);
        if (c.crossDriftDb >= 0) {
            EXPECT_GT(ourEncFfDec, ffBoth - c.crossDriftDb);
            EXPECT_GT(ffEncOurDec, ffBoth - c.crossDriftDb);
        }
    }
}

// spandsp's codec follows the recommendation's arithmetic bit for bit: our
// code words and our decoded samples must equal its own at every rate.
TEST(G726, BitExactWithReferenceCodec)
{
    const char* ref = std::getenv("G726_REF");
    // Without the reference program the test fails instead of passing silently.
    ASSERT_NE(ref, nullptr) << "G726_REF names the reference program";
    mediatest::TempDir dir;
    const std::vector<int16_t> speech = mediatest::testSpeech(16000);
    mediatest::writeFile(dir / "in.s16", speech.data(), speech.size() * 2);
    for (int type = 2; type <= 5; ++type) {
        SCOPED_TRACE("code bits " + std::to_string(type));
        // The reference program takes the bit rate, not the code width: 2 bits give 16000.
        const std::string rate = std::to_string(type * 8000);
        const std::string refCode = dir / ("ref" + rate + ".g726");
        const std::string refPcm = dir / ("ref" + rate + ".s16");
        ASSERT_EQ(run(q(ref) + " enc " + rate + " " + q(dir / "in.s16") + " " + q(refCode)).status, 0);
        ASSERT_EQ(run(q(ref) + " dec " + rate + " " + q(refCode) + " " + q(refPcm)).status, 0);
        const mediatest::Bytes code = mediatest::readFile(refCode);
        const std::vector<uint8_t> refBytes(code.begin(), code.end());
        // Both directions must match exactly: our codes equal the reference codes for the same
        // input, and our decoder given the reference codes yields the reference samples.
        EXPECT_EQ(encodeAll(type, speech), refBytes);
        EXPECT_EQ(decodeAll(type, refBytes), readPcm(refPcm));
    }
}

// Codes of every rate are packed most significant bit first without gaps.
TEST(G726, CodesArePackedMostSignificantBitFirst)
{
    const std::vector<int16_t> speech = mediatest::testSpeech(203);
    for (int type = 2; type <= 5; ++type) {
        SCOPED_TRACE(type);
        StatePtr s = newState(type);
        std::vector<int> codes;
        for (int16_t v : speech)
            codes.push_back(s->encoder(s.get(), v));
        std::vector<uint8_t> want;
        uint64_t acc = 0;
        int have = 0;
        for (int c : codes) {
            ASSERT_LT(c, 1 << type);
            // Codes shift in at the bottom, and once 8 or more bits are held the top 8 leave as a
            // byte: with 3-bit codes the count goes 3, 6, 9, giving a byte and keeping 1 bit.
            acc = (acc << type) | static_cast<uint64_t>(c);
            have += type;
            if (have >= 8) {
                want.push_back(static_cast<uint8_t>(acc >> (have - 8)));
                have -= 8;
            }
        }
        // Bits after the last whole byte are not in want, so encodeAll must emit no partial byte:
        // 203 samples at 3 bits are 609 bits, 76 bytes with 1 bit held back.
        EXPECT_EQ(encodeAll(type, speech), want);
    }
}

TEST(G726, PiecesGiveTheSameStreamAsOneCall)
{
    const std::vector<int16_t> speech = mediatest::testSpeech(4000, 3);
    std::mt19937 rng(11);
    for (int type = 2; type <= 5; ++type) {
        SCOPED_TRACE(type);
        const std::vector<uint8_t> whole = encodeAll(type, speech);
        StatePtr enc = newState(type);
        std::vector<uint8_t> pieces(whole.size() + 8);
        int written = 0;
        for (size_t at = 0; at < speech.size();) {
            // Pieces of 1 to 37 samples from a fixed seed, so every run cuts the same way; a
            // mismatch means state such as held-back bits was lost between calls.
            const size_t n = std::min<size_t>(speech.size() - at, 1 + rng() % 37);
            written += g726_encode(enc.get(), pieces.data() + written, speech.data() + at, static_cast<int>(n));
            at += n;
        }
        pieces.resize(static_cast<size_t>(written));
        EXPECT_EQ(pieces, whole);

        const std::vector<int16_t> decoded = decodeAll(type, whole);
        StatePtr dec = newState(type);
        std::vector<int16_t> got(decoded.size() + 8);
        int samples = 0;
        for (size_t at = 0; at < whole.size();) {
            // Decoding in pieces of 1 to 9 bytes must likewise reproduce the one-call output.
            const size_t n = std::min<size_t>(whole.size() - at, 1 + rng() % 9);
            samples += g726_decode(dec.get(), got.data() + samples, whole.data() + at, static_cast<int>(n));
            at += n;
        }
        got.resize(static_cast<size_t>(samples));
        EXPECT_EQ(got, decoded);
    }
}

TEST(G726, WrappersCountAndKeepLeftoverBits)
{
    const std::vector<int16_t> speech = mediatest::testSpeech(320);
    std::vector<char> pcm(640);
    std::memcpy(pcm.data(), speech.data(), 640);

    // 16 kbit/s: 320 samples make 80 bytes exactly; 80 bytes 320 samples.
    StatePtr s16 = newState(2);
    std::vector<char> code(200, 0);
    // The wrappers count PCM in bytes: 640 bytes are 320 samples, 640 bits at 2 bits each, so 80
    // code bytes with nothing left in bit_count.
    ASSERT_EQ(PCM2G726(2, s16.get(), pcm.data(), code.data(), 640, 0), 80);
    EXPECT_EQ(s16->bit_count, 0);
    StatePtr d16 = newState(2);
    std::vector<char> out(2000, 0);
    // The 80 code bytes decode to 320 samples, whose bytes must equal decodeAll's output for the
    // same codes.
    EXPECT_EQ(G726_2PCM(2, d16.get(), code.data(), out.data(), 80, 0), 320);
    std::vector<int16_t> back(320);
    std::memcpy(back.data(), out.data(), 640);
    EXPECT_EQ(back, decodeAll(2, std::vector<uint8_t>(code.begin(), code.begin() + 80)));

    // 24 kbit/s: three samples give one byte and keep one bit for later.
    StatePtr s24 = newState(3);
    EXPECT_EQ(PCM2G726(3, s24.get(), pcm.data(), code.data(), 6, 0), 1);
    EXPECT_EQ(s24->bit_count, 1);
    // Five more samples add 15 bits to the one held: 16 bits, two bytes, none held; the three
    // bytes so far equal one encode of the first 8 samples.
    EXPECT_EQ(PCM2G726(3, s24.get(), pcm.data() + 6, code.data() + 1, 10, 0), 2);
    const std::vector<uint8_t> whole = encodeAll(3, std::vector<int16_t>(speech.begin(), speech.begin() + 8));
    EXPECT_EQ(std::vector<uint8_t>(code.begin(), code.begin() + 3), whole);
}

TEST(G726, BadArgumentsAreRefusedWithTheirMessage)
{
    testing::internal::CaptureStderr();
    // Code widths outside 2 to 5 are refused, each with the same line on stderr.
    EXPECT_EQ(G726_Init(nullptr, 1), nullptr);
    EXPECT_EQ(G726_Init(nullptr, 6), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "encode to unsupported audio format, exit !\nencode to unsupported audio format, exit !\n");

    StatePtr s = newState(2);
    char buf[16] = {};
    struct Case {
        int result;
        const char* message;
    };
    testing::internal::CaptureStderr();
    // Elements of a braced list are evaluated in order, so the calls write their messages to
    // stderr in the order of the cases, as want expects.
    const Case cases[] = {
        {PCM2G726(2, nullptr, buf, buf, 4, 0), "empty g726 struct info, g726 init failed or error !, PCM2G726, 62\n"},
        {G726_2PCM(2, nullptr, buf, buf, 4, 0), "empty g726 struct info, or g726 decoder init failed !, G726_2PCM, 117\n"},
        {PCM2G726(2, s.get(), nullptr, buf, 4, 0), "empty data or transmit failed, exit !\n"},
        {G726_2PCM(2, s.get(), buf, buf, 0, 0), "empty data or transmit failed, exit !\n"},
        {PCM2G726(6, s.get(), buf, buf, 4, 0), "encode to unsupported audio format, exit !\n"},
        {G726_2PCM(1, s.get(), buf, buf, 4, 0), "encode to unsupported audio format, exit !\n"},
    };
    std::string want;
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, -1);
        want += c.message;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), want);
    // g726_init on an existing state with 8000 must also return null.
    EXPECT_EQ(g726_init(s.get(), 8000), nullptr);
}

}  // namespace
