// The Dict tree and its bencode form: byte-exact reading, sizing and writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/bencode.h"
#include "dict_helpers.h"

using namespace std::string_literals;

namespace {

// n dictionaries nested inside each other, the outermost included.
std::string nestedDicts(int n) { return "d" + repeat("1:ad", n - 1) + repeat("e", n); }

// One dictionary holding n - 1 nested lists.
std::string nestedLists(int n) { return "d1:a" + repeat("l", n - 1) + repeat("e", n - 1) + "e"; }

const char* decodeAll(Dict* d, const std::string& text) {
    return decode_dict(d, text.data(), text.data() + text.size());
}

}  // namespace

// Text that must read, size and write back byte for byte.
TEST(Bencode, ReadsSizesAndWritesBackUnchanged) {
    const std::vector<std::string> texts = {
        "de",
        "d1:b1:x1:a1:ye",  // insertion order, not sorted
        "d1:ai-2147483648ee",
        "d1:ai2147483647ee",
        "d1:ai0ee",
        "d1:ll1:xi2eee",
        "d1:alee",
        "d1:ald1:xi1eel1:yeee",
        "d1:a3:x\0ye"s,  // NUL inside a string
        "d1:dd1:xi1e1:ydeee",
        "d" + std::string("127:") + std::string(127, 'k') + "0:e",
        nestedDicts(DICT_MAX_DEPTH),
        nestedLists(DICT_MAX_DEPTH),
        "d1:a10:0123456789e",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        DictPtr d = NewDict();
        ASSERT_EQ(decodeAll(d.get(), text), text.data() + text.size());
        EXPECT_EQ(dict_sum_encoded_size(d.get()), text.size());
        EXPECT_EQ(DictEncodedSize(d.get()), text.size() + 1);
        EXPECT_EQ(Bencode(d.get()), text);
    }
}

TEST(Bencode, ReadsValuesAsStored) {
    DictPtr d = ParseDict("d1:ai-2147483648e1:s3:x\0y1:ll1:xi2eee"s);
    const Any* a = dict_get(d.get(), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind, static_cast<u32>(ANY_INT));
    EXPECT_EQ(a->integer, INT32_MIN);
    const Any* s = dict_get(d.get(), "s");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->kind, static_cast<u32>(ANY_STR));
    EXPECT_EQ(std::string(s->str.bytes, s->str.length), "x\0y"s);
    const Any* l = dict_get(d.get(), "l");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->kind, static_cast<u32>(ANY_LIST));
    ASSERT_EQ(l->list.count, 2u);
    EXPECT_EQ(l->list.values[1].integer, 2);
}

// Text that reads but is written differently.
TEST(Bencode, NormalisesOnRewrite) {
    struct Case {
        std::string text, written;
    };
    const std::vector<Case> cases = {
        {"d1:a1:x1:a1:ye", "d1:a1:ye"},       // a repeated key keeps its place and its last value
        {"d1:a1:x1:b1:y1:a1:ze", "d1:a1:z1:b1:ye"},
        {"d0:1:xe", "de"},                    // an empty key stays in memory but is not written
        {"d3:a\0b1:xe"s, "d1:a1:xe"},         // a key ends at its first NUL
        {"d1:ai12xee", "d1:ai12ee"},          // digits as atoi reads them, up to the first "e"
        {"d1:ai+7ee", "d1:ai7ee"},
        {"d1:ai4294967297ee", "d1:ai1ee"},    // beyond 32 bits: (int)strtol on a 64-bit machine
        {"d1:ai99999999999999999999ee", "d1:ai-1ee"},
        {"d1:aiee", "d1:ai0ee"},
        {"d 1:a1:xe", "d1:a1:xe"},            // white space before a length, as atoi skips it
        {"d1 :a1:xe", "d1:a1:xe"},            // the length's digits end before the ":"
        {"d01:a02:xye", "d1:a2:xye"},         // leading zeros
        {"d0000000001:a0000000002:xye", "d1:a2:xye"},
        {"d8:abc\0defg1:xe"s, "d3:abc1:xe"},  // a NUL within a key of eight bytes
        {"d8:abcdefgh1:xe", "d8:abcdefgh1:xe"},
        {"d4:abcd1:x4:abce1:y4:abcd1:ze", "d4:abcd1:z4:abce1:ye"},
        {"d12:abcdefghijkl1:x12:abcdefghijkm1:y12:abcdefghijkl1:ze", "d12:abcdefghijkl1:z12:abcdefghijkm1:ye"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DictPtr d = NewDict();
        ASSERT_EQ(decodeAll(d.get(), c.text), c.text.data() + c.text.size());
        EXPECT_EQ(Bencode(d.get()), c.written);
        EXPECT_EQ(dict_sum_encoded_size(d.get()), c.written.size());
    }
    DictPtr d = ParseDict("d0:1:xe");
    EXPECT_EQ(d->count, 1u);
    ASSERT_NE(DictGetStr(d.get(), ""), nullptr);
    EXPECT_STREQ(DictGetStr(d.get(), ""), "x");
}

TEST(Bencode, BadTextFailsAsAWholeAndEmptiesTheDict) {
    const std::vector<std::string> texts = {
        "",
        "x",
        "d",
        "d1:a1:x",                                 // no closing "e"
        "d128:" + std::string(128, 'k') + "0:e",   // keys are at most 127 bytes
        "d1:ll1:xXee",                             // a list element that does not parse
        "d1:ll1:x",                                // a list cut off by the end
        "d1:a5:abe",                               // length beyond the text
        "d1:a-1:e",                                // negative length
        "d1:ai12",                                 // "i" without "e"
        "d1:a1x",                                  // no ":"
        "d1:dd1:a5:xeee",                          // a nested failure fails every level
        "d1:ae",                                   // a key without a value
        nestedDicts(DICT_MAX_DEPTH + 1),
        nestedLists(DICT_MAX_DEPTH + 1),
        "d1:al" + nestedDicts(DICT_MAX_DEPTH - 1) + "ee",  // lists and dictionaries count alike
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        DictPtr d = NewDict();
        ASSERT_NE(DictSetStr(d.get(), "old", "1"), nullptr);
        EXPECT_EQ(decodeAll(d.get(), text), text.data());
        EXPECT_EQ(d->count, 0u);
    }
}

TEST(Bencode, DecodeStopsAfterTheDictionary) {
    const std::string text = "d1:a1:xeTAIL";
    DictPtr d = NewDict();
    EXPECT_EQ(decodeAll(d.get(), text), text.data() + 8);
    EXPECT_STREQ(DictGetStr(d.get(), "a"), "x");
}

TEST(Bencode, WriterNeverPassesItsSize) {
    DictPtr d = ParseDict("d1:a3:xyz1:bli1eee");
    const std::string text = "d1:a3:xyz1:bli1eee";
    const size_t n = text.size();
    for (size_t size : {n + 1, n, n - 1, size_t(2), size_t(1), size_t(0)}) {
        SCOPED_TRACE(size);
        std::vector<char> buffer(n + 8, '#');
        const int written = encode_dict(buffer.data(), size, d.get());
        if (size >= n + 1) {
            ASSERT_EQ(written, static_cast<int>(n));
            EXPECT_EQ(std::string(buffer.data(), n), text);
        } else {
            EXPECT_EQ(written, 0);
        }
        for (size_t i = written > 0 ? n : size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '#') << i;
    }
}

TEST(Bencode, ValueOfKindNoneFailsTheWholeText) {
    DictPtr d = NewDict();
    DictSetStr(d.get(), "a", "x");
    Any none;
    none.kind = ANY_NONE;
    ASSERT_NE(dict_set(d.get(), "b", &none), nullptr);
    char buffer[64];
    EXPECT_EQ(encode_dict(buffer, sizeof buffer, d.get()), 0);
}

TEST(DictTree, OrderOfSetAndDelete) {
    DictPtr d = NewDict();
    DictSetStr(d.get(), "b", "x");
    DictSetStr(d.get(), "a", "y");
    EXPECT_EQ(Bencode(d.get()), "d1:b1:x1:a1:ye");

    DictPtr abc = ParseDict("d1:a1:11:b1:21:c1:3e");
    DictSetStr(abc.get(), "b", "9");  // replaced in place
    EXPECT_EQ(Bencode(abc.get()), "d1:a1:11:b1:91:c1:3e");
    DictDeleteKey(abc.get(), "a");    // the last entry takes the freed place
    EXPECT_EQ(Bencode(abc.get()), "d1:c1:31:b1:9e");
    DictDeleteKey(abc.get(), "zz");
    DictDeleteKey(nullptr, "a");
    EXPECT_EQ(Bencode(abc.get()), "d1:c1:31:b1:9e");
}

// Stores copy first, so a value taken from the same tree survives the
// entry array growing or the old value being freed.
TEST(DictTree, StoresValuesTakenFromTheSameTree) {
    DictPtr d = ParseDict("d1:ad1:x1:1e1:s5:hello1:0i0e1:1i1e1:2i2e1:3i3e1:4i4ee");
    ASSERT_EQ(d->count, 7u);  // the eighth entry grows the array
    ASSERT_NE(dict_set(d.get(), "copy", dict_get(d.get(), "a")), nullptr);
    ASSERT_NE(DictSetStr(d.get(), "s2", DictGetStr(d.get(), "s")), nullptr);
    ASSERT_NE(DictSetStr(d.get(), "s", DictGetStr(d.get(), "s")), nullptr);
    ASSERT_NE(DictSetDict(d.get(), "a", DictGetDict(d.get(), "a")), nullptr);
    ASSERT_NE(DictSetDict(d.get(), "copy", d.get()), nullptr);
    EXPECT_STREQ(DictGetStr(d.get(), "s2"), "hello");
    EXPECT_STREQ(DictGetStr(DictGetDict(d.get(), "a"), "x"), "1");
    EXPECT_STREQ(DictGetStr(DictGetDict(DictGetDict(d.get(), "copy"), "a"), "x"), "1");

    DictPtr target = ParseDict("d1:nd1:k1:vee");
    ASSERT_NE(copy_dict(target.get(), DictGetDict(target.get(), "n")), nullptr);
    EXPECT_EQ(Bencode(target.get()), "d1:k1:ve");
    ASSERT_NE(dict_add(target.get(), target.get()), nullptr);
    EXPECT_EQ(Bencode(target.get()), "d1:k1:ve");
}

TEST(DictTree, UpdateAddsOnlyWholeText) {
    DictPtr d = ParseDict("d1:a1:11:b1:2e");
    const std::string more = "d1:b1:91:c1:3e";
    EXPECT_EQ(dict_update(d.get(), more.data(), more.data() + more.size()), d.get());
    EXPECT_EQ(Bencode(d.get()), "d1:a1:11:b1:91:c1:3e");
    const std::string tail = "d1:x1:1eZ";
    EXPECT_EQ(dict_update(d.get(), tail.data(), tail.data() + tail.size()), nullptr);
    EXPECT_EQ(Bencode(d.get()), "d1:a1:11:b1:91:c1:3e");
}

// Many keys, each repeated later in the text, with nested dictionaries that
// reuse the outer keys: every key keeps its first place and its last value,
// and the nested keys stay apart from the outer ones.
TEST(Bencode, RepeatedKeysAmongManyKeepFirstPlaceAndLastValue) {
    const auto str = [](const std::string& s) { return std::to_string(s.size()) + ":" + s; };
    for (int keys : {5, 9, 200, 1280}) {
        std::string text = "d";
        std::string lastNested;  // the value "n" ends with
        for (int i = 1; i <= keys; ++i) {
            const std::string k = std::to_string(i);
            text += str(k) + "1:x";
            if (i % 50 == 0) {
                lastNested = "d" + str(k) + "i2ee";
                text += "1:nd" + str(k) + "i1e" + str(k) + "i2ee";
            }
        }
        std::string expected = "d";
        for (int i = 1; i <= keys; ++i) {
            const std::string k = std::to_string(i);
            text += str(k) + str(k);
            expected += str(k) + str(k);
            if (i == 50) expected += "1:n" + lastNested;
        }
        text += "e";
        expected += "e";
        DictPtr d = ParseDict(text);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Bencode(d.get()), expected) << keys << " keys";
    }
}

// A decoded tree takes stores, deletes and growth of its arrays like any
// other (the sanitizers watch the memory).
TEST(DictTree, DecodedTreeTakesEveryChange) {
    DictPtr d = ParseDict("d1:a1:11:b1:21:c1:31:d1:41:e1:51:f1:61:g1:71:hl1:x1:y1:z1:w1:v1:u1:t1:see");
    ASSERT_EQ(d->count, 8u);  // a full array of 8: the next key grows it
    ASSERT_NE(DictSetStr(d.get(), "i", "9"), nullptr);
    ASSERT_NE(DictSetStr(d.get(), "a", "replaced"), nullptr);
    ASSERT_NE(dict_set(d.get(), "l2", dict_get(d.get(), "h")), nullptr);
    for (const char* k : {"b", "c", "d", "e", "f", "g"}) DictDeleteKey(d.get(), k);
    ASSERT_NE(DictNewDict(d.get(), "n"), nullptr);
    ASSERT_NE(DictSetStr(DictGetDict(d.get(), "n"), "k", "v"), nullptr);
    EXPECT_EQ(Bencode(d.get()),
              "d1:a8:replaced2:l2l1:x1:y1:z1:w1:v1:u1:t1:se1:i1:91:hl1:x1:y1:z1:w1:v1:u1:t1:se1:nd1:k1:vee");
    for (const char* k : {"a", "h", "i", "l2", "n"}) DictDeleteKey(d.get(), k);
    EXPECT_EQ(Bencode(d.get()), "de");
}
