// MD5 digests checked against the system's md5sum.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Utils/md5.h"

using namespace std::string_literals;

namespace {

// md5sum's hex digest of the bytes, through a temporary file.
std::string md5sum(const std::string& bytes) {
    // mkstemp replaces the trailing XXXXXX in place, so the path must be a writable array; the
    // file is unlinked once md5sum has read it.
    char path[] = "/tmp/vy_md5_XXXXXX";
    const int fd = mkstemp(path);
    // This error text is not 32 characters long, so the caller's size check fails and prints it.
    if (fd < 0) return "mkstemp failed";
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    std::string out;
    if (written) {
        FILE* p = popen(("md5sum " + std::string(path)).c_str(), "r");
        if (p) {
            char line[128] = {0};
            // md5sum prints the 32 hex digits first and the file name after them; only the digits
            // are kept.
            if (fgets(line, sizeof line, p)) out.assign(line, 32);
            pclose(p);
        }
    }
    unlink(path);
    return out;
}

std::string hexDigest(const std::string& bytes) {
    char out[33];
    // The 33-byte buffer holds the 32 hex digits and the terminating NUL.
    VYMakeMD5(bytes.data(), static_cast<int>(bytes.size()), out);
    return out;
}

std::string int64Digest(const std::string& bytes) {
    // 21 bytes hold the up to 20 decimal digits of a u64 and a NUL.
    char out[21];
    EXPECT_EQ(MakeMD5Int64(bytes.data(), bytes.size(), out), 0);
    return out;
}

}  // namespace

TEST(MD5, AgreesWithMd5sum) {
    std::string binary;
    for (int i = 0; i < 1000; ++i) binary.push_back(static_cast<char>(i * 7));
    // The inputs also cover an embedded NUL and a 1000-byte input that spans several 64-byte
    // blocks.
    const std::vector<std::string> inputs = {
        "",
        "abc",
        "message digest",
        "pass\0word"s,
        std::string(55, 'a'),  // padding fits the last block
        std::string(56, 'a'),  // padding needs another block
        std::string(64, 'a'),
        binary,
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.size());
        const std::string reference = md5sum(input);
        ASSERT_EQ(reference.size(), 32u) << reference;
        EXPECT_EQ(hexDigest(input), reference);
        // The decimal form equals the first 16 hex digits read as one unsigned 64-bit number, that
        // is, the first eight digest bytes taken high byte first.
        EXPECT_EQ(int64Digest(input), std::to_string(strtoull(reference.substr(0, 16).c_str(), nullptr, 16)));
    }
}

TEST(MD5, KnownDecimalForms) {
    EXPECT_EQ(hexDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(int64Digest("abc"), "10376663631224000432");
    EXPECT_EQ(int64Digest(""), "15284527576400310788");
}

// A digest whose first byte is 0 gives fewer than 20 digits, no leading zero.
TEST(MD5, LeadingZeroByteGivesShortDecimal) {
    std::string input;
    // Tries "n0", "n1" and so on until a digest starts with a zero byte; the ASSERT below fails if
    // none does within 100000 tries.
    for (int i = 0; i < 100000 && hexDigest(input).compare(0, 2, "00") != 0; ++i) input = "n" + std::to_string(i);
    ASSERT_EQ(hexDigest(input).substr(0, 2), "00");
    const std::string reference = md5sum(input);
    const std::string decimal = int64Digest(input);
    EXPECT_LT(decimal.size(), 20u);
    EXPECT_NE(decimal[0], '0');
    EXPECT_EQ(decimal, std::to_string(strtoull(reference.substr(0, 16).c_str(), nullptr, 16)));
}
