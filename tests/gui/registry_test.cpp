// The shared records, the device registry and the capability test.
#include <QtTest/QtTest>

#include <cstdlib>

#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiRecords.h"
#include "gui/support/gui_test_main.h"

namespace {

// Builds a registry record from an id, a kind, a channel, a status and an alias. Local records get
// handle 7 and account records get -1, so a field check can show which stored entry survived.
_DevInfo dev(const char* id, bool isLocal, int channel, int state = 1, const char* alias = "cam")
{
    _DevInfo d;
    vyCopyText(d.devid, id);
    vyCopyText(d.alias, alias);
    d.isLocal = isLocal;
    d.nChannel = channel;
    d.nStatus = state;
    d.iHandle = isLocal ? 7 : -1;
    return d;
}

// Adds the record under its own devid as key, with its local flag and channel as the match fields.
// The tests read the result as 1 for a new entry, 0 for a replaced one and 2 for a playing entry
// that was kept.
int add(_DevInfo d, int keepPlaying = 0)
{
    QString id = QString::fromLatin1(d.devid);
    return AddLANMapDevInfo(id, d, d.isLocal, keepPlaying, unsigned(d.nChannel));
}

// The final argument 1 asks the lookup to copy the match into out. On a miss, out stays a default
// record. found, when given, receives the lookup's result.
_DevInfo find(const char* id, bool isLocal, int channel, bool* found = nullptr)
{
    QString key = QString::fromLatin1(id);
    _DevInfo out;
    const bool ok = FindLANMapDevInfo(key, out, isLocal, unsigned(channel), 1);
    if (found)
        *found = ok;
    return out;
}

}  // namespace

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    // Empties the global registry before every slot, so sizes and counts below start from zero.
    void init() { ClearLANMAPDevInfo(); }

    // Pins the default field values that other code relies on, such as -1 for unset handles and
    // counts and true for isLocal.
    void defaults()
    {
        const _DevInfo d;
        QCOMPARE(d.bPlaying, false);
        QCOMPARE(d.iHandle, -1);
        QCOMPARE(d.nStatus, -1);
        QCOMPARE(d.nCount, -1);
        QCOMPARE(d.nChannel, 0);
        QCOMPARE(d.iFormId, -1);
        QCOMPARE(d.iPermission, 0);
        QCOMPARE(d.isLocal, true);
        QCOMPARE(d.iWidget, -1);
        QCOMPARE(d.devid[0], '\0');
        const _WidgetInfo w;
        QCOMPARE(w.isLocal, true);
        QCOMPARE(w.iHandle, -1);
        QCOMPARE(w.iWidgetNum, -1);
        QVERIFY(w.pItem == nullptr);
        const _CamtData c;
        QCOMPARE(c.nPlayState, 4);
        QVERIFY(c.pData == nullptr);
        QCOMPARE(_AudioOrVideo106().iType, 0);
    }

    // vyCopyText keeps at most 15 characters in videoType and always terminates the text. It
    // accepts char strings, QByteArray and QString, and a null char pointer gives an empty string.
    void textsAreCutAndTerminated()
    {
        _DevInfo d;
        vyCopyText(d.videoType, "H264_0123456789ABCDEF");  // 21 bytes
        QCOMPARE(std::strlen(d.videoType), size_t(15));
        QCOMPARE(QByteArray(d.videoType), QByteArray("H264_0123456789"));
        vyCopyText(d.videoType, QByteArray(20, 'x'));
        QCOMPARE(QByteArray(d.videoType), QByteArray(15, 'x'));
        vyCopyText(d.audioType, QStringLiteral("G726"));
        QCOMPARE(QByteArray(d.audioType), QByteArray("G726"));
        vyCopyText(d.alias, static_cast<const char*>(nullptr));
        QCOMPARE(d.alias[0], '\0');
    }

    // Equality compares every field checked here, including iPermission and listenCallid, not just
    // the id.
    void devInfoCopyAndCompare()
    {
        _DevInfo a = dev("ABC123456", true, 1, 2, "front door");
        vyCopyText(a.callid, "call-1");
        _DevInfo b;
        b = a;
        QVERIFY(b == a);
        _DevInfo& self = b;
        b = self;  // self-assignment keeps the record
        QVERIFY(b == a);
        b.iPermission = 3;
        QVERIFY(!(b == a));
        b = a;
        vyCopyText(b.listenCallid, "x");
        QVERIFY(!(b == a));
    }

    // Assigning a _WidgetInfo copies devid, iWidgetNum and bPlaying but leaves callid and
    // videoType empty, even when the target held text there.
    void widgetInfoAssignmentEmptiesTexts()
    {
        _WidgetInfo target;
        vyCopyText(target.callid, "old-call");
        vyCopyText(target.devid, "OLDDEV");
        vyCopyText(target.videoType, "MJPEG");
        _WidgetInfo source;
        source.bPlaying = true;
        source.iWidgetNum = 5;
        vyCopyText(source.devid, "NEWDEV");
        target = source;
        QCOMPARE(target.callid[0], '\0');
        QCOMPARE(target.videoType[0], '\0');
        QCOMPARE(QByteArray(target.devid), QByteArray("NEWDEV"));
        QCOMPARE(target.iWidgetNum, 5);
        QVERIFY(target.bPlaying);
    }

    void metaTypeNames()
    {
        vyRegisterGuiMetaTypes();
        for (const char* name : {"_DevInfo", "DevInfo", "WidgetInfo", "AudioOrVideo106"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        // "DevInfo" is registered as another name for the same type id as _DevInfo.
        QCOMPARE(QMetaType::type("DevInfo"), qMetaTypeId<_DevInfo>());
        // Records travel inside QVariant as tree item data.
        const QVariant v = QVariant::fromValue(dev("X1", true, 0));
        QCOMPARE(QByteArray(v.value<_DevInfo>().devid), QByteArray("X1"));
    }

    // A second add with the same id, kind and channel replaces the stored record in place, so the
    // size stays 1.
    void addResults()
    {
        QCOMPARE(add(dev("CAM0001", true, 0, 1, "first")), 1);
        QCOMPARE(add(dev("CAM0001", true, 0, 1, "second")), 0);
        QCOMPARE(g_LanMAPDevInfo.size(), 1);
        QCOMPARE(QByteArray(find("CAM0001", true, 0).alias), QByteArray("second"));

        // A playing entry stays when asked to keep it, and is replaced otherwise.
        QCOMPARE(add(dev("CAM0002", true, 0, 2, "playing")), 1);
        // With keepPlaying 1, the stored entry with status 2 stays as it was and 2 is returned.
        QCOMPARE(add(dev("CAM0002", true, 0, 1, "refresh"), 1), 2);
        QCOMPARE(QByteArray(find("CAM0002", true, 0).alias), QByteArray("playing"));
        // With keepPlaying 0, the same playing entry is overwritten and 0 is returned.
        QCOMPARE(add(dev("CAM0002", true, 0, 1, "refresh"), 0), 0);
        QCOMPARE(QByteArray(find("CAM0002", true, 0).alias), QByteArray("refresh"));
        QCOMPARE(g_LanMAPDevInfo.size(), 2);
    }

    void lanAndAccountEntriesOfOneId()
    {
        QCOMPARE(add(dev("CAM0003", true, 0, 1, "lan")), 1);
        QCOMPARE(add(dev("CAM0003", false, 0, 1, "wan")), 1);
        QCOMPARE(add(dev("CAM0003", false, 1, 1, "wan ch1")), 1);
        // A count of 3 shows that g_LanMAPDevInfo holds duplicate keys. The entries of one id are
        // told apart only by kind and channel.
        QCOMPARE(g_LanMAPDevInfo.count(QStringLiteral("CAM0003")), 3);
        // The newest entry of a key comes first.
        QCOMPARE(QByteArray(g_LanMAPDevInfo.find(QStringLiteral("CAM0003"))->alias), QByteArray("wan ch1"));

        QString id = QStringLiteral("CAM0003");
        // Only the entry matching both kind and channel goes, so a second removal finds nothing
        // and returns false.
        QVERIFY(RemoveLANMapDevInfo(id, true, 0));
        QVERIFY(!RemoveLANMapDevInfo(id, true, 0));
        bool found = false;
        QCOMPARE(QByteArray(find("CAM0003", false, 0, &found).alias), QByteArray("wan"));
        QVERIFY(found);
        find("CAM0003", true, 0, &found);
        QVERIFY(!found);
    }

    // A final argument of 0 only reports whether the entry exists and leaves out untouched. A miss
    // also leaves out untouched, even with 1.
    void findWithoutCopyOut()
    {
        add(dev("CAM0004", true, 0, 1, "stored"));
        QString id = QStringLiteral("CAM0004");
        _DevInfo out = dev("UNTOUCHED", false, 9);
        const _DevInfo before = out;
        QVERIFY(FindLANMapDevInfo(id, out, true, 0, 0));
        QVERIFY(out == before);
        QString missing = QStringLiteral("NOPE");
        QVERIFY(!FindLANMapDevInfo(missing, out, true, 0, 1));
        QVERIFY(out == before);
        QVERIFY(FindLANMapDevInfo(id, out, true, 0, 1));
        QCOMPARE(QByteArray(out.alias), QByteArray("stored"));
    }

    void clearing()
    {
        // On an empty registry ClearLANMAPDevInfo returns false, while the refresh clear still
        // returns 1.
        QVERIFY(!ClearLANMAPDevInfo());
        QCOMPARE(ClearLanMapDevInfoByRefresh(), 1);  // empty registry
        add(dev("LAN1", true, 0, 1));
        add(dev("LAN2", true, 0, 2));   // plays: survives a refresh
        add(dev("LAN3", true, 0, 0));
        add(dev("WAN1", false, 0, 1));
        add(dev("WAN2", false, 0, 0));
        add(dev("LAN1", false, 0, 1));  // account twin of a LAN device
        // The refresh clear drops local entries whose status is not 2 (LAN1 and LAN3). It keeps
        // LAN2, which plays, and every account entry, including the account twin of LAN1.
        QCOMPARE(ClearLanMapDevInfoByRefresh(), 1);
        QStringList left;
        for (auto it = g_LanMAPDevInfo.cbegin(); it != g_LanMAPDevInfo.cend(); ++it)
            left << QStringLiteral("%1/%2").arg(it.key()).arg(it->isLocal ? "lan" : "wan");
        // Iteration runs in key order, which gives the expected order of this list.
        QCOMPARE(left, QStringList({"LAN1/wan", "LAN2/lan", "WAN1/wan", "WAN2/wan"}));

        // Clearing by flag false removes every account entry, which leaves only LAN2.
        QCOMPARE(ClearLanMapDevInfoByFlag(false), 1);
        QCOMPARE(g_LanMAPDevInfo.size(), 1);
        QVERIFY(ClearLANMAPDevInfo());
        QVERIFY(g_LanMAPDevInfo.isEmpty());
    }

    // Matching uses the new record's own isLocal and nChannel, not the flag and channel arguments.
    void changeDeviceInfoMatchesKindAndChannel()
    {
        add(dev("CAM0005", true, 0, 1, "lan"));
        add(dev("CAM0005", false, 1, 1, "wan1"));
        QString id = QStringLiteral("CAM0005");
        _DevInfo wrongKind = dev("CAM0005", false, 0, 1, "new");
        // wrongKind is an account entry on channel 0, and no such entry exists. The call returns 0
        // and adds nothing, although the arguments true and 0 would match the LAN entry.
        QCOMPARE(changeDeviceInfo(id, wrongKind, true, 0), 0);
        QString other = QStringLiteral("CAM9999");
        _DevInfo absent = dev("CAM9999", true, 0);
        QCOMPARE(changeDeviceInfo(other, absent, true, 0), 0);
        QCOMPARE(g_LanMAPDevInfo.size(), 2);

        _DevInfo renamed = dev("CAM0005", false, 1, 2, "renamed");
        // The arguments true and 7 match nothing, yet the account entry on channel 1 is replaced
        // because the record itself carries false and 1.
        QCOMPARE(changeDeviceInfo(id, renamed, true, 7), 1);
        QCOMPARE(g_LanMAPDevInfo.size(), 2);
        QCOMPARE(QByteArray(find("CAM0005", false, 1).alias), QByteArray("renamed"));
        QCOMPARE(QByteArray(find("CAM0005", true, 0).alias), QByteArray("lan"));
    }

    // Each row gives an id and the expected answers for SD card, PTZ and optical zoom. A null id
    // gives all false, and ids of 8 characters or empty ones give all true.
    void checkIdOpt_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<bool>("sd");
        QTest::addColumn<bool>("ptz");
        QTest::addColumn<bool>("zoom");
        QTest::newRow("null") << QByteArray() << true << false << false << false;
        QTest::newRow("8 chars") << QByteArray("ABCDEFGH") << false << true << true << true;
        QTest::newRow("empty") << QByteArray("") << false << true << true << true;
        // For 9 characters the third one decides.
        QTest::newRow("digit 4") << QByteArray("AB4DEFGHI") << false << false << true << false;
        QTest::newRow("digit 8") << QByteArray("AB8DEFGHI") << false << false << false << false;
        QTest::newRow("digit 0") << QByteArray("AB0DEFGHI") << false << true << true << true;
        QTest::newRow("letter") << QByteArray("ABXDEFGHI") << false << true << true << true;
        QTest::newRow("digit 3") << QByteArray("AB3DEFGHI") << false << true << false << false;
        QTest::newRow("digit 5") << QByteArray("AB5DEFGHI") << false << true << true << false;
        QTest::newRow("digit 6") << QByteArray("AB6DEFGHI") << false << false << true << true;
        QTest::newRow("digit 7") << QByteArray("AB7DEFGHI") << false << true << true << true;
        QTest::newRow("digit 1") << QByteArray("AB1DEFGHI") << false << false << false << false;
        QTest::newRow("digit 9") << QByteArray("AB9DEFGHI") << false << false << false << false;
        // The id has 13 characters. The seventh character from the end is '4', and the answers
        // match the "digit 4" row.
        QTest::newRow("long id, 7th from end") << QByteArray("VY00004AAAAAA") << false << false << true << false;
    }

    void checkIdOpt()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, isNull);
        QFETCH(bool, sd);
        QFETCH(bool, ptz);
        QFETCH(bool, zoom);
        // A default QByteArray still yields a pointer to an empty string, so isNull is what
        // selects a real null pointer.
        const char* p = isNull ? nullptr : id.constData();
        QCOMPARE(CheckIDOpt(p, VY_OPT_SDCARD), sd);
        QCOMPARE(CheckIDOpt(p, VY_OPT_PTZ), ptz);
        QCOMPARE(CheckIDOpt(p, VY_OPT_OPTICAL_ZOOM), zoom);
    }

    void unusedHelpers()
    {
        // Any non-null id gives 1 here, and null gives -1.
        QCOMPARE(GetDspByID("x"), 1);
        QCOMPARE(GetDspByID(nullptr), -1);
        _CamtData frame;
        frame.nLen = 3;
        // nLen 3 marks this frame, so the pop below can be checked against it.
        frame.pData = static_cast<char*>(std::malloc(3));
        QCOMPARE(PushLanCamtData(frame), 1);
        _CamtData second;
        second.pData = static_cast<char*>(std::malloc(1));
        QCOMPARE(PushLanCamtData(second), 1);
        _CamtData out;
        // With two frames queued the pop returns 2 and yields the first frame pushed, with nLen 3.
        // The caller then frees the popped buffer.
        QCOMPARE(PopLanCamtData(out), 2);
        QCOMPARE(out.nLen, 3);
        std::free(out.pData);
        QCOMPARE(ClearLanCamtData(), 1);
        // After ClearLanCamtData the queue is empty, so the pop returns 0.
        QCOMPARE(PopLanCamtData(out), 0);
        QCOMPARE(testttttt(), 0);
    }
};

VY_GUI_TEST_MAIN(RegistryTest)
#include "registry_test.moc"
