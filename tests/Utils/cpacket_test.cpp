// The flat Dict functions and the compact key=value form.
#include <gtest/gtest.h>


#include <algorithm>
#include <string>
#include <vector>

#include "Utils/VYDiag.h"
#include "dict_helpers.h"

using namespace std::string_literals;

namespace {

// n dictionaries nested in compact text, the outermost included.
std::string nestedCompact(int n) { return repeat("k=", n - 1) + "v=1;" + repeat(";", n - 1); }

}  // namespace

// Each compact text, and the bencode text of what it reads as.
TEST(Compact, ReadsStatements) {
    // A compact text, and the bencode of the dictionary it reads as.
    struct Case {
        std::string text, read;
    };
    // A value followed by "=" opens a nested dictionary, which an extra ";" closes. "^equal" and
    // "^scolon" unescape to "=" and ";". Trailing NULs are ignored. Bencode followed by other text
    // is read as compact, so its whole first part becomes a key. A key of 95 bytes passes (96 is
    // reported, as below). A value may be 4096 bytes after unescaping. Nesting may reach
    // DICT_MAX_DEPTH.
    const std::vector<Case> cases = {
        {"a=1;b=2;", "d1:a1:11:b1:2e"},
        {"x=1;y=z=2;w=3;;v=4;", "d1:x1:11:yd1:z1:21:w1:3e1:v1:4e"},
        {"x=y=;;", "d1:xd1:y0:ee"},
        {"a=1;a=2;b=3;", "d1:a1:21:b1:3e"},
        {"a=x\\;y;", "d1:a4:x\\;ye"},        // an escaped ";" keeps its backslash
        {"a=x\\\\;", "d1:a3:x\\\\e"},         // two backslashes escape nothing
        {"k\\=k=v;", "d4:k\\=k1:ve"},        // escapes work in keys too
        {"a=^equal^scolon;", "d1:a2:=;e"},
        {"a=^zuzuzuzuequal;", "d1:a1:=e"},
        {"a=^zuzux;", "d1:a2:^xe"},
        {"a=^zuz;", "d1:a4:^zuze"},
        {"a=x^;", "d1:a2:x^e"},
        {"a=;", "d1:a0:e"},
        {"", "de"},
        {"\0\0"s, "de"},
        {"d1:a1:xe\0\0"s, "d1:a1:xe"},        // bencode followed by NULs is bencode
        {"d1:a1:xe=1;", "d8:d1:a1:xe1:1e"},   // bencode followed by more is read as compact
        {"a=1;\0"s, "d1:a1:1e"},
        {std::string(95, 'k') + "=1;", "d95:" + std::string(95, 'k') + "1:1e"},
        {"a=" + std::string(4096, 'v') + ";", "d1:a4096:" + std::string(4096, 'v') + "e"},
        {"a=" + repeat("^equal", 4096) + ";", "d1:a4096:" + std::string(4096, '=') + "e"},
        {nestedCompact(DICT_MAX_DEPTH), "d" + repeat("1:kd", DICT_MAX_DEPTH - 1) + "1:v1:1" +
                                            repeat("e", DICT_MAX_DEPTH)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        DictPtr d = NewDict();
        // On success DictAssign returns the same dictionary it was given.
        ASSERT_EQ(DictAssign(d.get(), c.text.data(), c.text.size()), d.get());
        EXPECT_EQ(Bencode(d.get()), c.read);
    }
}

// A missing final ";", an unclosed nested dictionary, a stray ";", a value longer than 4096 bytes
// after unescaping, or nesting beyond DICT_MAX_DEPTH fails the whole text. Bencode with trailing
// text falls to the compact reader and fails there too.
TEST(Compact, BadTextFailsAndLeavesTheDictEmpty) {
    const std::vector<std::string> texts = {
        "a=1;b=2",   // no final ";"
        ";a=1;",
        "a=1;;",
        "a",
        "a=1",
        "a=b=1;",    // nested dictionary not closed
        "a=;;",
        "a==;",
        "a=" + std::string(4097, 'v') + ";",            // longer than 4096 after unescaping
        "a=" + repeat("^scolon", 4097) + ";",
        nestedCompact(DICT_MAX_DEPTH + 1),
        "d1:a1:xeZ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // Starting from a dictionary that already holds an entry shows that failure also clears
        // it. ParseDict still returns a dictionary, only empty.
        DictPtr d = ParseDict("d1:a1:xe");
        EXPECT_EQ(DictAssign(d.get(), text.data(), text.size()), nullptr);
        EXPECT_EQ(d->count, 0u);
        DictPtr created = ParseDict(text);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->count, 0u);
    }
}

// A key of 96 bytes or an empty key is reported as "Key too long" and its statement dropped, while
// the rest of the text still reads.
TEST(Compact, BadKeysAreReportedAndDropped) {
    struct Case {
        std::string text, read, report;
    };
    // 96 bytes is one past the 95-byte key that reads.
    const std::string longKey(96, 'k');
    const std::vector<Case> cases = {
        {longKey + "=1;b=2;", "d1:b1:2e", "Key too long: " + longKey + "\n"},
        {"=1;b=2;", "d1:b1:2e", "Key too long: \n"},
        // a nested statement with a bad key reads into the enclosing dictionary
        {"a=1;" + longKey + "=x=2;;b=3;", "d1:a1:11:x1:21:b1:3e", "Key too long: " + longKey + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a reset limiter, so its single report is never held back by an
        // earlier case.
        VYPeerDiagReset();
        testing::internal::CaptureStderr();
        DictPtr d = ParseDict(c.text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(Bencode(d.get()), c.read);
    }
}

// A peer sending bad keys by the thousand gets a few lines out, the first
// one whole; its text is cut short.
TEST(Compact, BadKeyReportsAreRateLimited) {
    VYPeerDiagReset();
    std::string text;
    // 2000 statements with 96-byte keys, followed by one good statement that must still be read.
    for (int i = 0; i < 2000; ++i) text += std::string(96, 'k') + "=1;";
    text += "b=2;";
    testing::internal::CaptureStderr();
    DictPtr d = ParseDict(text);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Bencode(d.get()), "d1:b1:2e");
    // 14 is the length of "Key too long: ", plus the 96-byte key and the newline: the first line
    // goes out whole.
    EXPECT_EQ(report.compare(0, 14 + 96 + 1, "Key too long: " + std::string(96, 'k') + "\n"), 0) << report;
    // Lines out are bounded by the burst, plus one.
    EXPECT_LE(std::count(report.begin(), report.end(), '\n'), static_cast<long>(VY_DIAG_BURST) + 1);

    VYPeerDiagReset();
    // A 5000-byte key is cut to VY_DIAG_PEER_TEXT_MAX bytes and followed by "...".
    const std::string huge(5000, 'h');
    testing::internal::CaptureStderr();
    ParseDict(huge + "=1;");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Key too long: " + huge.substr(0, VY_DIAG_PEER_TEXT_MAX) + "...\n");
}

// The limit on a driven clock: a burst, then one line per refill, and the
// count of lines held back handed to the next that goes out.
TEST(PeerDiag, LimiterAdmitsABurstThenAFewASecond) {
    // With these arguments the test shows a burst of 5, then one more line each 200 clock units
    // (199 is not enough). held receives the count refused since the last admitted line.
    VYDiagLimiter limiter(5, 5);
    u32 held = 99;
    u64 now = 1000;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(limiter.Admit(now, held)) << i;
    // held starts at 99, so this shows Admit writes 0 when nothing was refused.
    EXPECT_EQ(held, 0u);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(limiter.Admit(now, held));
    now += 199;  // not quite one refill
    EXPECT_FALSE(limiter.Admit(now, held));
    now += 1;
    EXPECT_TRUE(limiter.Admit(now, held));
    // The 100 refusals in the loop plus the one at +199 make 101.
    EXPECT_EQ(held, 101u);
    EXPECT_FALSE(limiter.Admit(now, held));
    now += 60000;  // a long quiet time refills only the burst
    EXPECT_TRUE(limiter.Admit(now, held));
    // Only the refusal just before the quiet time was held back since the last line out.
    EXPECT_EQ(held, 1u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(limiter.Admit(now, held)) << i;
    EXPECT_FALSE(limiter.Admit(now, held));
    now -= 5000;  // a clock that steps back gives nothing
    EXPECT_FALSE(limiter.Admit(now, held));
}

// The writer turns "=" into "^equal" and ";" into "^scolon", and writes a value only up to its
// first NUL.
TEST(Compact, WriterEscapesSeparatorsInValues) {
    struct Case {
        std::string bencode, compact;
    };
    const std::vector<Case> cases = {
        {"de", ""},
        {"d1:a1:11:b1:xe", "a=1;b=x;"},
        {"d1:ai-5ee", "a=-5;"},
        {"d1:a3:x=ye", "a=x^equaly;"},
        {"d1:a2:;;e", "a=^scolon^scolon;"},
        {"d1:a3:x\\;e", "a=x\\^scolon;"},
        {"d1:a2:\\\\e", "a=\\\\;"},          // an even run of backslashes is harmless
        {"d1:a3:x\0ye"s, "a=x;"},             // a value is written up to its first NUL
        {"d0:1:xe", "=x;"},                  // an empty key is written as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bencode);
        DictPtr d = ParseDict(c.bencode);
        EXPECT_EQ(Compact(d.get()), c.compact);
        // The old-form size counts the terminating NUL, so it is the text length plus one.
        EXPECT_EQ(DictEncodedSizeOld(d.get()), c.compact.size() + 1);
    }
}

// Whatever a value holds (but a NUL), the compact text reads back as it.
TEST(Compact, ValuesSurviveTheRoundTrip) {
    // Values full of separators, backslashes and carets; "next" checks that the value's escapes do
    // not swallow the following statement.
    const std::vector<std::string> values = {"=", ";", "a=b;c", "\\;", "\\=", "x\\\\", "^", "x^y", "^zuz", "^^",
                                             "zuzu", "k=v;;", "=;=;", std::string(2000, ';')};
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        DictPtr d = NewDict();
        DictSetStr(d.get(), "key", value.c_str());
        DictSetStr(d.get(), "next", "1");
        DictPtr back = ParseDict(Compact(d.get()));
        EXPECT_STREQ(DictGetStr(back.get(), "key"), value.c_str());
        EXPECT_STREQ(DictGetStr(back.get(), "next"), "1");
    }
}

// A nested dictionary (type 4) or list (type 3) is reported; a key with "=" or ";", an odd run of
// backslashes at the end of a key or value, or a "^" the reader would treat as an escape is
// refused silently. Each case gives size 0 and encode result 0.
TEST(Compact, WriterRefusesWhatItCannotCarry) {
    struct Case {
        std::string bencode, report;
    };
    const std::vector<Case> cases = {
        {"d1:a1:x1:dd1:b1:yee", "Encode old fail: value type=4\n"},
        {"d1:ali1eee", "Encode old fail: value type=3\n"},
        {"d3:a=b1:xe", ""},     // a key holding "=" or ";" cannot be told apart
        {"d3:a;b1:xe", ""},
        {"d2:a\\1:xe", ""},     // nor can a key or value ending in an odd run of backslashes
        {"d1:a2:x\\e", ""},
        {"d1:a7:^^equale", ""},  // nor a "^" that the reader would take as an escape
        {"d1:a6:x^zuzue", ""},
        {"d1:a7:^scolone", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bencode);
        VYPeerDiagReset();
        DictPtr d = ParseDict(c.bencode);
        // The dictionary must hold entries, so a zero below comes from refusal and not from
        // emptiness.
        ASSERT_GT(d->count, 0u);
        EXPECT_EQ(DictEncodedSizeOld(d.get()), 0u);
        std::vector<char> buffer(256, '#');
        testing::internal::CaptureStderr();
        EXPECT_EQ(DictEncodeOld(buffer.data(), buffer.size(), d.get()), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    }
}

TEST(Compact, WriterNeverPassesItsSize) {
    DictPtr d = ParseDict("d1:a3:x=y1:bi7ee");
    const std::string text = "a=x^equaly;b=7;";
    const size_t n = text.size();
    // The writer needs n + 1 bytes for the text and its NUL; with exactly n it writes nothing and
    // returns 0.
    for (size_t size : {n + 1, n, size_t(1), size_t(0)}) {
        SCOPED_TRACE(size);
        std::vector<char> buffer(n + 8, '#');
        const int written = DictEncodeOld(buffer.data(), size, d.get());
        if (size == n + 1) {
            ASSERT_EQ(written, static_cast<int>(n));
            EXPECT_STREQ(buffer.data(), text.c_str());
        } else {
            EXPECT_EQ(written, 0);
        }
        // On success only the n + 1 bytes of text and NUL may change, and on failure nothing past
        // the given size.
        for (size_t i = written > 0 ? n + 1 : size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '#') << i;
    }
}

TEST(Compact, Conversions) {
    char out[64];
    const std::string bencoded = "d1:a1:11:bd1:x1:2ee";
    // Compact text converts to bencode, and the result is its length without the NUL.
    EXPECT_EQ(bencode_conv_old(out, sizeof out, "a=1;b=x=2;;"), static_cast<int>(bencoded.size()));
    EXPECT_EQ(out, bencoded);
    EXPECT_EQ(bencode_conv_old(out, sizeof out, "a=1"), 0);
    // "a=1;" becomes "d1:a1:1e", 8 bytes, so a 5-byte buffer makes the conversion fail with 0.
    EXPECT_EQ(bencode_conv_old(out, 5, "a=1;"), 0);

    // The length passed to the converter includes the trailing NUL.
    const std::string text = "d1:a1:11:b3:x;ye\0"s;
    const std::string compact = "a=1;b=x^scolony;";
    EXPECT_EQ(compact_conv_bencode(out, sizeof out, text.data(), text.size()), static_cast<int>(compact.size()));
    EXPECT_EQ(out, compact);
    // Compact input, or no input at all, gives 0.
    EXPECT_EQ(compact_conv_bencode(out, sizeof out, "a=1;", 4), 0);
    EXPECT_EQ(compact_conv_bencode(out, sizeof out, "", 0), 0);
}

// A null dictionary, a null or empty key, or a null value is refused: DictSetInt returns 0, and
// the other setters return null. Null is accepted by the size, encode, assign and destroy calls.
TEST(DictFunctions, SettersRefuseBadArguments) {
    DictPtr d = NewDict();
    EXPECT_EQ(DictSetStr(nullptr, "a", "x"), nullptr);
    EXPECT_EQ(DictSetStr(d.get(), nullptr, "x"), nullptr);
    EXPECT_EQ(DictSetStr(d.get(), "", "x"), nullptr);
    EXPECT_EQ(DictSetStr(d.get(), "a", nullptr), nullptr);
    EXPECT_EQ(DictSetInt(d.get(), "", 1), 0);
    EXPECT_EQ(DictSetInt(nullptr, "a", 1), 0);
    EXPECT_EQ(DictSetDict(d.get(), "", nullptr), nullptr);
    EXPECT_TRUE(DictIsEmpty(d.get()));
    EXPECT_TRUE(DictIsEmpty(nullptr));
    EXPECT_EQ(DictEncodedSize(nullptr), 0u);
    char buffer[8];
    EXPECT_EQ(DictEncode(buffer, sizeof buffer, nullptr), 0);
    EXPECT_EQ(DictEncode(nullptr, 8, d.get()), 0);
    EXPECT_EQ(DictAssign(nullptr, "de", 2), nullptr);
    DictDestroy(nullptr);
}

// DictSetInt returns 1 and stores the decimal text of its signed argument, so 4294967295u cast to
// int is kept as "-1".
TEST(DictFunctions, NumbersTravelAsSigned32BitText) {
    DictPtr d = NewDict();
    EXPECT_EQ(DictSetInt(d.get(), "neg", -5), 1);
    EXPECT_STREQ(DictGetStr(d.get(), "neg"), "-5");
    EXPECT_EQ(DictGetInt(d.get(), "neg"), -5);
    DictSetInt(d.get(), "big", static_cast<int>(4294967295u));
    EXPECT_STREQ(DictGetStr(d.get(), "big"), "-1");
    EXPECT_EQ(static_cast<unsigned>(DictGetInt(d.get(), "big")), 4294967295u);
    DictSetInt(d.get(), "min", INT32_MIN);
    EXPECT_EQ(DictGetInt(d.get(), "min"), INT32_MIN);
}

// DictGetStr gives the text of a string entry, "" for an integer, list or dictionary, and null
// when the key is absent. DictGetInt parses a leading number from the text (" 42ab" gives 42),
// reads an integer entry directly (7), and gives 0 otherwise.
TEST(DictFunctions, GettersByKind) {
    DictPtr d = ParseDict("d1:s5: 42ab1:ii7e1:lli1ee1:dd1:x1:1e1:n0:e");
    struct Case {
        const char* key;
        const char* text;  // null: absent
        int number;
    };
    const std::vector<Case> cases = {
        {"s", " 42ab", 42}, {"i", "", 7}, {"l", "", 0}, {"d", "", 0}, {"n", "", 0}, {"absent", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const char* text = DictGetStr(d.get(), c.key);
        if (c.text)
            EXPECT_STREQ(text, c.text);
        else
            EXPECT_EQ(text, nullptr);
        EXPECT_EQ(DictGetInt(d.get(), c.key), c.number);
    }
    EXPECT_EQ(DictGetStr(nullptr, "s"), nullptr);
    EXPECT_EQ(DictGetInt(nullptr, "s"), 0);
    // The fallback is used only for an absent key.
    EXPECT_STREQ(DictGetStrEx(d.get(), "absent", "fallback"), "fallback");
    EXPECT_STREQ(DictGetStrEx(d.get(), "s", "fallback"), " 42ab");
    // DictGetDict returns null for an entry that is not a dictionary.
    EXPECT_EQ(DictGetDict(d.get(), "s"), nullptr);
    ASSERT_NE(DictGetDict(d.get(), "d"), nullptr);
    EXPECT_EQ(DictFindKey(d.get(), "l")->kind, static_cast<u32>(ANY_LIST));
    EXPECT_EQ(DictFindKey(nullptr, "l"), nullptr);
}

TEST(DictFunctions, EncodeFitsExactly) {
    DictPtr d = NewDict();
    DictSetStr(d.get(), "MainCmd", "101");
    DictSetInt(d.get(), "SubCmd", -1);
    // "d7:MainCmd3:1016:SubCmd2:-1e" is 1 + 9 + 5 + 8 + 4 + 1 = 28 bytes, so the size is 29,
    // counting the NUL.
    const u32 size = DictEncodedSize(d.get());
    std::vector<char> buffer(size, '#');
    EXPECT_EQ(DictEncode(buffer.data(), size, d.get()), static_cast<int>(size - 1));
    EXPECT_STREQ(buffer.data(), "d7:MainCmd3:1016:SubCmd2:-1e");
    // One byte short of the size leaves no room for the NUL, and encoding fails.
    EXPECT_EQ(DictEncode(buffer.data(), size - 1, d.get()), 0);

    char* text = nullptr;
    // DictEncodeAlloc allocates the text and returns its length; the text is released with
    // DictEncodeFree.
    EXPECT_EQ(DictEncodeAlloc(&text, d.get()), static_cast<int>(size - 1));
    EXPECT_STREQ(text, "d7:MainCmd3:1016:SubCmd2:-1e");
    DictEncodeFree(text);
    char* untouched = buffer.data();
    // With no dictionary it returns 0 and leaves the caller's pointer as it was.
    EXPECT_EQ(DictEncodeAlloc(&untouched, nullptr), 0);
    EXPECT_EQ(untouched, buffer.data());
    DictEncodeFree(nullptr);
}

// DictUpdate merges compact or bencode text: existing keys are replaced in their places and new
// ones are appended. Bad text returns null and leaves the dictionary as it was, where DictAssign
// empties it.
TEST(DictFunctions, UpdateMergesOrLeavesUnchanged) {
    DictPtr d = ParseDict("a=1;b=2;");
    EXPECT_EQ(DictUpdate(d.get(), "b=9;c=3;", 8), d.get());
    EXPECT_EQ(Bencode(d.get()), "d1:a1:11:b1:91:c1:3e");
    EXPECT_EQ(DictUpdate(d.get(), "d1:ai5ee", 8), d.get());
    // The bencode update replaces the text "1" with the integer 5, written "i5e" below.
    EXPECT_EQ(DictGetInt(d.get(), "a"), 5);
    EXPECT_EQ(DictUpdate(d.get(), "b=7;c", 5), nullptr);
    EXPECT_EQ(Bencode(d.get()), "d1:ai5e1:b1:91:c1:3e");
    EXPECT_EQ(DictUpdate(nullptr, "a=1;", 4), nullptr);
}

// DictSetDict stores a copy of its source and returns that stored copy, so later changes to the
// source do not reach it. DictNewDict appends an empty nested dictionary that can be filled
// through the returned pointer.
TEST(DictFunctions, NestedDictionariesAreCopies) {
    DictPtr source = ParseDict("x=1;");
    DictPtr d = NewDict();
    Dict* nested = DictSetDict(d.get(), "n", source.get());
    ASSERT_NE(nested, nullptr);
    DictSetStr(source.get(), "x", "changed");
    EXPECT_STREQ(DictGetStr(nested, "x"), "1");
    Dict* fresh = DictNewDict(d.get(), "m");
    ASSERT_NE(fresh, nullptr);
    DictSetStr(fresh, "y", "2");
    EXPECT_EQ(Bencode(d.get()), "d1:nd1:x1:1e1:md1:y1:2ee");
    EXPECT_EQ(DictNewDict(nullptr, "m"), nullptr);
}
