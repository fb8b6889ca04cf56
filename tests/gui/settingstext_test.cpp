// Reading the client API's settings texts by position and filling the texts
// the dialogs send back.
#include <gtest/gtest.h>

#include "gui/SettingsText.h"
#include "gui/VYCallResult.h"
#include "Utils/cpacket.h"

namespace {

// Converting to std::string lets EXPECT_EQ compare the texts and print both sides when they
// differ.
std::string utf8(const QString& s) { return s.toStdString(); }

TEST(SettingsTextTest, ReadsItemsByPosition) {
    // There are seven items: an escaped '=' in a, an empty b, a value holding '=' after the first
    // one, two numbers, a non-number and a bare word without '='.
    const SettingsText t(QStringLiteral("a=x^equaly;b=;c=1=2;n=42;neg=-7;bad=12x;plain"));
    ASSERT_EQ(t.count(), 7);
    EXPECT_EQ(utf8(t.value(0)), "x=y");
    EXPECT_EQ(utf8(t.value(1)), "");
    EXPECT_EQ(utf8(t.value(2)), "1=2");
    EXPECT_EQ(utf8(t.key(2)), "c");
    EXPECT_EQ(t.number(3), 42);
    EXPECT_EQ(t.number(4), -7);
    EXPECT_EQ(t.number(5), 0);  // not a number
    EXPECT_EQ(utf8(t.value(6)), "");  // no "=" at all
    // The value -1 and the value 7 lie just outside the seven items. Reading any missing position
    // gives empty text and 0 rather than failing.
    for (int missing : {-1, 7, 100}) {
        EXPECT_EQ(utf8(t.value(missing)), "");
        EXPECT_EQ(t.number(missing), 0);
    }
    // Empty items keep their place: the trailing ";" gives one more.
    const SettingsText gaps(QStringLiteral("a=1;;c=3;"));
    EXPECT_EQ(gaps.count(), 4);
    // Position 2 is c and not the third non-empty item, because the empty item between ";;" still
    // takes a place.
    EXPECT_EQ(gaps.number(2), 3);
    // A null pointer still yields one empty item rather than none.
    EXPECT_EQ(SettingsText::fromUtf8(nullptr).count(), 1);
    // The bytes are decoded as UTF-8, so "é" survives as one character and is encoded back to the
    // same two bytes.
    EXPECT_EQ(utf8(SettingsText::fromUtf8("ssid=caf\xc3\xa9;").value(0)), "caf\xc3\xa9");
}

TEST(SettingsTextTest, UnescapesAsTheCompactReader) {
    struct Case {
        const char* raw;
        const char* value;
    };
    const Case cases[] = {
        {"^equal^scolon", "=;"},    {"^zuzuzuzuequal", "="}, {"^zuzux", "^x"}, {"^", "^"},
        {"a^^scolon", "a^;"},       {"^colon", "^colon"},    {"x^equ", "x^equ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Each raw value is wrapped as the single item "k=...;", so both readers see exactly the
        // same bytes.
        const std::string text = std::string("k=") + c.raw + ";";
        EXPECT_EQ(utf8(SettingsText::fromUtf8(text.c_str()).value(0)), c.value);
        // The landed compact reader agrees.
        Dict* d = DictCreate(text.data(), text.size());
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(DictGetStr(d, "k"), c.value);
        // The dictionary is destroyed on every pass. If creation failed, the ASSERT above has
        // already returned from the test.
        DictDestroy(d);
    }
}

TEST(SettingsTextTest, WifiRecordsEndInColons) {
    // Records end at ':' and items end at ';'. Escaped colons and semicolons inside values split
    // neither level.
    const auto records =
        SettingsText::records(QStringLiteral("sid=home^colonnet;enc=AES;stype=WPA2PSK:sid=a^scolonb;enc=(null);stype=none:"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(utf8(records[0].value(0)), "home:net");
    EXPECT_EQ(utf8(records[0].value(2)), "WPA2PSK");
    EXPECT_EQ(utf8(records[1].value(0)), "a;b");
    // The text "(null)" is kept as a literal value, not turned into an empty one.
    EXPECT_EQ(utf8(records[1].value(1)), "(null)");
    // A null text gives no records at all, unlike the single item that a null pointer gives a
    // SettingsText.
    EXPECT_TRUE(SettingsText::records(QString()).isEmpty());
}

TEST(SettingsTextTest, FillsTemplatesInOnePass) {
    QString out;
    // The value is escaped as it is placed, so its '=' and ';' cannot end the item early.
    ASSERT_TRUE(SettingsText::fill(QStringLiteral("pswd=%1;"), {QStringLiteral("p=w;d")}, &out));
    EXPECT_EQ(utf8(out), "pswd=p^equalw^scolond;");
    EXPECT_EQ(utf8(SettingsText(out).value(0)), "p=w;d");
    const std::string bytes = utf8(out);
    // Decoding through Dict checks that the escaping fill writes is the escaping the client API
    // undoes.
    Dict* d = DictCreate(bytes.data(), bytes.size());
    EXPECT_STREQ(DictGetStr(d, "pswd"), "p=w;d");  // as the client API reads it
    DictDestroy(d);

    // A value holding a placeholder is placed as it is; %10 is the tenth.
    QStringList ten;
    for (int i = 1; i <= 10; ++i) ten << QString::number(i);
    ten[0] = QStringLiteral("%2");
    // Placeholders are replaced in one pass. The "%2" arriving through %1 is not replaced again,
    // and "%10" is read as the tenth value rather than as %1 followed by "0".
    ASSERT_TRUE(SettingsText::fill(QStringLiteral("a=%1;b=%2;j=%10;"), ten, &out));
    EXPECT_EQ(utf8(out), "a=%2;b=2;j=10;");
    // Adjacent placeholders are filled independently. "%3" has no value in a two-item list.
    ASSERT_TRUE(SettingsText::fill(QStringLiteral("a=%1%2;x=%3;"), {QStringLiteral("1"), QStringLiteral("2")}, &out));
    EXPECT_EQ(utf8(out), "a=12;x=%3;");  // no such value: left as written
}

TEST(SettingsTextTest, RefusesValuesThatWouldReadBackDifferently) {
    // These values would read back changed: a trailing run of an odd number of backslashes, or a
    // '^' followed by a word the reader decodes. The second value makes the whole fill fail, not
    // just its own item.
    for (const char* bad : {"ends\\", "a\\\\\\", "^equal", "x^scolon", "^zuzu"}) {
        SCOPED_TRACE(bad);
        QString out = QStringLiteral("kept");
        EXPECT_FALSE(SettingsText::fill(QStringLiteral("a=%1;b=%2;"), {QStringLiteral("ok"), QString::fromUtf8(bad)},
                                        &out));
        // A refused fill leaves out holding its old text.
        EXPECT_EQ(utf8(out), "kept");
    }
    // These look close to the refused values but read back as written: an even run of backslashes,
    // a lone '^', and '^' before words the reader leaves alone.
    for (const char* good : {"a\\\\", "^", "^colon", "^zuz", "a^b"}) {
        SCOPED_TRACE(good);
        QString out;
        ASSERT_TRUE(SettingsText::fill(QStringLiteral("a=%1;"), {QString::fromUtf8(good)}, &out));
        EXPECT_EQ(utf8(SettingsText(out).value(0)), good);
    }
}

}  // namespace

// Only a text with exactly two ';' is read. Any other text gives an empty id and flag -1, while a
// flag value that is not a number gives 0.
TEST(CallResultTest, ReadsIdAndFlagOnlyWithTwoSeparators) {
    struct Case {
        const char* text;
        const char* devid;
        int flag;
    };
    const Case cases[] = {
        {"devid=CAMT01;flag=7;", "CAMT01", 7},
        {"devid=A^scolonB^equalC;flag=5;", "A;B=C", 5},
        {"devid=X;flag=abc;", "X", 0},
        {"devid;flag;", "", 0},
        {"devid=X;flag=7", "", -1},
        {"devid=X;flag=7;;", "", -1},
        {"", "", -1},
    };
    for (const Case& c : cases) {
        // As the second case shows, the device id comes back unescaped.
        const VYCallResult r = parseCallResult(QString::fromLatin1(c.text));
        EXPECT_EQ(r.devid, QString::fromLatin1(c.devid)) << c.text;
        EXPECT_EQ(r.flag, c.flag) << c.text;
    }
}
