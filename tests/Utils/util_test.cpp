// Logging facade, scrambler, token ids, clock and the settings file.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

TEST(Scrambler, XorsWithTheLowKeyByteFromMode2) {
    // The seven bytes include a leading NUL and 0xff, so each call is given its length explicitly.
    const std::string clear("\x00\x01pass\xff", 7);
    struct Case {
        int length, key;
        u16 mode;
        bool changes;
    };
    // Modes 0 and 1 and lengths of 0 or less leave the bytes as they are; from mode 2 on, each
    // byte is XORed with the low byte of the key, so 0x15A scrambles like 0x5A.
    const std::vector<Case> cases = {
        {7, 0x5A, 0, false}, {7, 0x5A, 1, false}, {0, 0x5A, 2, false}, {-3, 0x5A, 2, false},
        {7, 0x5A, 2, true},  {7, 0x15A, 2, true}, {7, 0x5A, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.key << " " << c.mode);
        std::string buffer = clear;
        // The buffer pointer comes back in every case, and a null buffer gives nullptr.
        EXPECT_EQ(EncodeBuf(&buffer[0], c.length, c.key, c.mode), &buffer[0]);
        if (!c.changes) {
            EXPECT_EQ(buffer, clear);
            continue;
        }
        for (size_t i = 0; i < clear.size(); ++i) EXPECT_EQ(buffer[i], static_cast<char>(clear[i] ^ 0x5A));
        // XOR with the same byte undoes itself, so DecodeBuf with the same arguments restores the
        // clear bytes.
        DecodeBuf(&buffer[0], c.length, c.key, c.mode);
        EXPECT_EQ(buffer, clear);
    }
    EXPECT_EQ(EncodeBuf(nullptr, 5, 1, 2), nullptr);
}

TEST(Scrambler, TextKeyRoundTripsAsciiWithoutNul) {
    std::string text;
    // The text holds every character from 1 to 127.
    for (int c = 1; c < 128; ++c) text.push_back(static_cast<char>(c));
    std::string buffer = text;
    EXPECT_EQ(EncodeStr(&buffer[0]), &buffer[0]);
    EXPECT_NE(buffer, text);
    EXPECT_EQ(buffer.find('\0'), std::string::npos);  // still one whole text
    // DecodeStr works on the NUL-terminated text, so it restores the whole text only because no
    // scrambled byte became 0.
    DecodeStr(&buffer[0]);
    EXPECT_EQ(buffer, text);
    EXPECT_EQ(EncodeStr(nullptr), nullptr);
}

TEST(Scrambler, KeysCanBeOverridden) {
    EXPECT_EQ(VYGetLinkKey(), VY_LINK_KEY_DEFAULT);
    EXPECT_EQ(VYGetTextKey(), VY_TEXT_KEY_DEFAULT);
    // With text key 0x11, 'a' becomes 'a' ^ 0x11; the defaults are restored afterwards so that
    // later tests see them.
    VYSetTextKey(0x11);
    char text[] = "ab";
    EncodeStr(text);
    EXPECT_EQ(text[0], 'a' ^ 0x11);
    VYSetTextKey(VY_TEXT_KEY_DEFAULT);
    VYSetLinkKey(0x22);
    EXPECT_EQ(VYGetLinkKey(), 0x22);
    VYSetLinkKey(VY_LINK_KEY_DEFAULT);
}

TEST(TokenId, PacksTwo16BitNumbers) {
    struct Case {
        int high, low;
        u32 token;
        u16 h, l;
    };
    // high goes into the upper 16 bits and low into the lower 16, each cut to 16 bits: -1 gives
    // 0xFFFF and 0x12345 gives 0x2345.
    const std::vector<Case> cases = {
        {1, 2, 0x00010002u, 1, 2},
        {1, -1, 0x0001FFFFu, 1, 65535},
        {0xFFFF, 0x12345, 0xFFFF2345u, 0xFFFF, 0x2345},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const u32 token = VYMakeTokenID(c.high, c.low);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(VYGetHPid(token), c.h);
        EXPECT_EQ(VYGetLPid(token), c.l);
    }
}

TEST(Log, PrintIsSilentWhateverItIsGiven) {
    // Each format, the null one included, is passed with every level, a null file and function,
    // and a negative line.
    const char* formats[] = {"%s %s %s %n", "%d %f %p", "%", nullptr};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const char* format : formats)
        for (int level : {-1, 0, 3, 99}) LOG_Print(level, nullptr, nullptr, -1, format, 1, "x");
    // None of these calls writes anything to stderr or stdout.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Log, LevelsAndStderrPrinter) {
    // The level starts at LOG_LEVEL_DEBUG and printing to stderr starts off; each change is undone
    // so that later tests see that state.
    EXPECT_EQ(LOG_GetLevel(), LOG_LEVEL_DEBUG);
    LOG_SetLevel(0);
    EXPECT_EQ(LOG_GetLevel(), 0);
    LOG_SetLevel(LOG_LEVEL_DEBUG);
    EXPECT_EQ(LOG_IsStderr(), 0);
    LOG_Foreground();
    EXPECT_EQ(LOG_IsStderr(), 1);
    LOG_Background();
    EXPECT_EQ(LOG_IsStderr(), 0);

    const std::vector<std::string> names = {"ERROR", "WARNING", "INFO", "DEBUG", ""};
    // Levels 0 to 3 map to names, and 4 and -1 give an empty text.
    for (int level = 0; level < 5; ++level) EXPECT_EQ(level2txt(level), names[level]);
    EXPECT_STREQ(level2txt(-1), "");

    testing::internal::CaptureStderr();
    // dprint writes the process id in parentheses, the level name, the file, the function and the
    // line, then the formatted message, with no trailing newline.
    dprint(1, "file.cpp", "Func", 12, "value %d", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(" + std::to_string(getpid()) + ") WARNING: file.cpp (Func:12): value 5");
}

TEST(Clock, TickFollowsSleep) {
    const u64 start = VYMSGetTick();
    VYSleep(30);
    // VYMSGetTick counts milliseconds, so a 30 ms sleep adds at least 30; sleeps of 0 and -5 still
    // return.
    EXPECT_GE(VYMSGetTick() - start, 30u);
    VYSleep(0);
    VYSleep(-5);
    // VYGetNow gives the time as year-month-day hours:minutes:seconds.
    EXPECT_TRUE(std::regex_match(VYGetNow(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

class ConfFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces XXXXXX in place, so each test gets its own directory, which TearDown
        // removes with its contents.
        char dir[] = "/tmp/vy_conf_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        m_path = m_dir + "/settings";
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf " + m_dir).c_str()), 0); }

    void write(const std::string& text) { std::ofstream(m_path) << text; }
    std::string read() {
        std::stringstream s;
        s << std::ifstream(m_path).rdbuf();
        return s.str();
    }
    std::string get(const char* key, size_t size = 64) {
        // The buffer has one extra '#' byte past size; if that byte stays '#', conf_get wrote no
        // more than size bytes, terminator included.
        std::vector<char> buffer(size + 1, '#');
        const char* r = conf_get(m_path.c_str(), key, buffer.data(), size);
        if (!r) return "<none>";
        EXPECT_EQ(buffer[size], '#');
        return r;
    }

    std::string m_dir, m_path;
};

TEST_F(ConfFile, Get) {
    write("a =1\n  b=two  \t\nc=3\nc=4\nlong=abcdef\n");
    EXPECT_EQ(get("a"), "<none>");  // a space before "=" is no match
    EXPECT_EQ(get("b"), "two");     // leading space allowed, trailing space dropped
    EXPECT_EQ(get("c"), "3");       // the first match wins
    // With size 4, "abcdef" comes back as "abc": three characters and the NUL.
    EXPECT_EQ(get("long", 4), "abc");
    EXPECT_EQ(get("missing"), "<none>");
    // conf_get_int reads the first match, like conf_get, and a missing key gives 0.
    EXPECT_EQ(conf_get_int(m_path.c_str(), "c"), 3);
    EXPECT_EQ(conf_get_int(m_path.c_str(), "missing"), 0);
    // A null path or a file that does not exist gives nullptr.
    EXPECT_EQ(conf_get(nullptr, "a", nullptr, 0), nullptr);
    EXPECT_EQ(conf_get((m_dir + "/absent").c_str(), "a", nullptr, 0), nullptr);
}

TEST_F(ConfFile, Set) {
    write("x=1   \n  key=old\nkey=older\nother=2\n");
    EXPECT_EQ(conf_set(m_path.c_str(), "key", "new"), m_path.c_str());
    // Every line with the key is replaced and keeps its leading spaces, and trailing spaces on
    // other lines, such as "x=1   ", are dropped.
    EXPECT_EQ(read(), "x=1\n  key=new\nkey=new\nother=2\n");
    // A null value removes every line with the key.
    EXPECT_EQ(conf_set(m_path.c_str(), "key", nullptr), m_path.c_str());
    EXPECT_EQ(read(), "x=1\nother=2\n");
    conf_set_int(m_path.c_str(), "n", -7);
    // The first call appends n=-7 and the second finds and rewrites that line, so it appears only
    // once.
    conf_set_int(m_path.c_str(), "n", -7);
    EXPECT_EQ(read(), "x=1\nother=2\nn=-7\n");

    const std::string fresh = m_dir + "/fresh";
    // conf_set creates a missing file and returns the path; the non-numeric value "v" reads as 0
    // through conf_get_int.
    EXPECT_EQ(conf_set(fresh.c_str(), "k", "v"), fresh.c_str());
    EXPECT_EQ(conf_get_int(fresh.c_str(), "k"), 0);
    char value[8];
    EXPECT_STREQ(conf_get(fresh.c_str(), "k", value, sizeof value), "v");
    EXPECT_EQ(conf_set(nullptr, "k", "v"), nullptr);
    // A path in a directory that does not exist, like a null path, gives nullptr.
    EXPECT_EQ(conf_set((m_dir + "/no/such/dir").c_str(), "k", "v"), nullptr);

    // A line longer than 511 bytes is handled as several lines.
    write(std::string(600, 'z') + "\n");
    conf_set(m_path.c_str(), "k", "v");
    // The 600 z's are read as 511 and 89, and each part is written as its own line; k=v is
    // appended because neither part matches.
    EXPECT_EQ(read(), std::string(511, 'z') + "\n" + std::string(89, 'z') + "\nk=v\n");
}
