// The camera network dialog (wired and WiFi tabs), the area selector and the
// motion-detection dialog against the recording client API.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest/QtTest>

#include "Utils/VYUtilAPI.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/MyIPLineEdit.h"
#include "gui/VYAnswerWait.h"
#include "gui/Widget.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/motiondetection.h"
#include "gui/dialogs/screenshot.h"
#include "gui/support/fake_secret_store.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

// Registers QList<int> with the meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Wired info in the field order the dialog reads. The wiredInfo rows show how it is read: flag=2
// selects the fixed-address entry (index 1), ver=25 appears in the title as "V2.0.25", and
// status=200 gives "Login success.".
const char kWired[] =
    "ip=192.168.1.20;mask=255.255.255.0;wet=192.168.1.1;dns=8.8.4.4;mac=00:11:22:33:44:55;flag=2;ver=25;status=200;";
// MAC that every WiFi info text carries. The scan and send tests expect it back verbatim inside
// the DoLanGetWifiSid and SetLanWifi calls.
const char kWifiMac[] = "00:11:22:33:44:66";

QString wifiText(const QString& sid, const QString& satype, const QString& entype, int flag = 1)
{
    // Builds an eleven-item WiFi info text. The default flag 1 is the DHCP case, under which the
    // address fields stay disabled. Flag 2 is passed where a test needs the fixed-address send,
    // which then starts "SetLanWifi(2,".
    return QStringLiteral("open=1;ip=10.0.0.5;mask=255.255.255.0;wet=10.0.0.1;dns=10.0.0.2;mac=%1;flag=%2;sid=%3;"
                          "satype=%4;keytype=1;entype=%5;")
        .arg(QLatin1String(kWifiMac))
        .arg(flag)
        .arg(sid, satype, entype);
}

template <class T>
T* part(QWidget* w, const char* name)
{
    // findChild searches recursively. This reaches the inner octet edits of a MyIPLineEdit as well
    // as the dialog's own widgets.
    T* child = w->findChild<T*>(QLatin1String(name));
    // qFatal ends the whole run. QVERIFY cannot be used here because it returns from a function
    // that must return a pointer.
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// The four octet fields as given, the validator bypassed.
void setOctets(MyIPLineEdit* edit, const QStringList& octets)
{
    // QStringList::value yields an empty string past the end. A list shorter than four octets
    // clears the remaining fields, and an empty list clears all four.
    for (int i = 0; i < 4; ++i)
        part<QLineEdit>(edit, qPrintable(QStringLiteral("lineEdit_%1").arg(i)))->setText(octets.value(i));
}

std::string scrambled(const QString& password)
{
    // EncodeStr works in place on the Latin-1 bytes. This gives the expected pswd= value, built
    // the same way the dialog is expected to build it.
    QByteArray bytes = password.toLatin1();
    EncodeStr(bytes.data());
    return bytes.toStdString();
}

QStringList names(ConfigureNetwork& d)
{
    QStringList out;
    // The SSID combo's items in order. The scan tests compare them with the expected names and
    // their order.
    auto* box = part<QComboBox>(&d, "comboBox_name");
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

bool okEnabled(QDialog& d)
{
    // Reads the Ok button's enabled state. The dialog disables it right after reading camera info,
    // until something is edited.
    return part<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
}

void pressOk(QDialog& d)
{
    // Clicking Ok runs the dialog's checks and send. It either records a client API call or shows
    // a warning through the ScriptedModalRunner.
    part<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

std::string lastCall()
{
    const std::vector<std::string> calls = clientapi_fake::Calls();
    // An empty string when nothing was recorded. A missing call then shows up as a plain
    // comparison failure.
    return calls.empty() ? std::string() : calls.back();
}

// A macro because QCOMPARE returns from the calling test function. Comparing as QString prints
// both call texts when the check fails.
#define CHECK_CALL(expected) QCOMPARE(QString::fromStdString(lastCall()), QString::fromStdString(std::string(expected)))

QString lastWarning(const ScriptedModalRunner& runner)
{
    // An empty QString means no message box was shown. Tests compare against QString() to assert
    // that no warning appeared.
    return runner.records.isEmpty() ? QString() : runner.records.last().informativeText;
}

// QTest moves the cursor for a move, which no offscreen window sees: the
// move is sent as an event.
void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    // Local and global positions of the target point, with no button changing and the left button
    // held. This is how ScreenShot sees a drag in progress.
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

// The fourth argument of the last recorded area send.
QString lastAreaText()
{
    QString last;
    // rfind with position 0 is a prefix test. The loop keeps the whole text of the last matching
    // call, not only an argument.
    for (const std::string& c : clientapi_fake::Calls())
        if (c.rfind("DoLocalMonSetAlarmRng(", 0) == 0)
            last = QString::fromStdString(c);
    return last;
}

// What the client API caches from a send and hands out as kind 207.
void cacheAreas(const QString& call)
{
    // Captures 1 to 5 are the handle, the camera id, the area count, the point text and the
    // sensitivity. Only the camera id, count, point text and sensitivity are used below.
    static const QRegularExpression re(
        QStringLiteral("^DoLocalMonSetAlarmRng\\((-?\\d+),\"([^\"]*)\",(-?\\d+),\"([^\"]*)\",(-?\\d+),"));
    const auto m = re.match(call);
    QVERIFY(m.hasMatch());
    const int count = m.captured(3).toInt();
    // X/Y slots for three areas, zeroed so that areas not sent are cached as zeros.
    qint64 points[6] = {0};
    for (const QString& item : m.captured(4).split(QLatin1Char(';'))) {
        const QStringList kv = item.split(QLatin1Char('='));
        // Only keys of exactly seven characters, such as "pointX0", are taken. The "NULL" text of
        // an empty send leaves all points at zero.
        if (kv.size() != 2 || kv[0].size() != 7)
            continue;
        // The area index is the key's last digit. An index at or above count is dropped, for
        // example "pointX1" when count is 1.
        const int i = kv[0].right(1).toInt();
        if (count >= 1 && count <= 3 && i < count)
            points[2 * i + (kv[0].startsWith(QLatin1String("pointY")) ? 1 : 0)] = kv[1].toLongLong();
    }
    // Always writes all three point pairs. For count 1 with sensitivity 4 the text is
    // "count=1;sens=4;pointX0=..;pointY0=..;pointX1=0;pointY1=0;pointX2=0;pointY2=0;", which has
    // the eight separators the dialog requires.
    QString text = QStringLiteral("count=%1;sens=%2;").arg(count).arg(m.captured(5));
    for (int i = 0; i < 3; ++i)
        text += QStringLiteral("pointX%1=%2;pointY%1=%3;").arg(i).arg(int(points[2 * i])).arg(int(points[2 * i + 1]));
    // Stored under kind 207 for the camera id. The next MotionDetection built for that camera
    // reads it back.
    clientapi_fake::SetLanSysInfo(207, m.captured(2).toStdString(), text.toStdString());
}

QImage picture(int w, int h, QColor color = Qt::white)
{
    // RGB32 filled with one colour. Pixel checks in areaShownUndimmed can then tell the picture
    // from the dimming and the outline.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

}  // namespace

class NetworkTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. Recorded calls and cached info from one test do not show up
    // in lastCall or CallText of the next.
    void init() { clientapi_fake::Reset(); }

    // ---- wired tab -----------------------------------------------------------------

    void wiredInfo_data()
    {
        // One row per info text, giving the return value of setDevIPInfo and the state the dialog
        // is left in.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("dhcp");
        QTest::addColumn<bool>("fieldsEnabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        // The title base is "Configure Network" plus the camera id. A version appears only when at
        // least seven items were read.
        const QString t = QStringLiteral("Configure Network CAM1");
        const QString failed = QStringLiteral("Login failed (Check the Camera network configuration).");
        // status=200 is read as a successful login. flag=2 shows as the fixed entry, with the
        // address fields enabled.
        QTest::newRow("fixed, ok") << kWired << 1 << "192.168.1.20" << 1 << true << t + " (V2.0.25)"
                                   << "Login success.";
        // flag=1 selects DHCP (index 0), which disables the mask and other fields. status=1 gives
        // the account error.
        QTest::newRow("dhcp, bad login")
            << "ip=1.2.3.4;mask=;wet=;dns=;mac=;flag=1;ver=3;status=1;" << 1 << "1.2.3.4" << 0 << false
            << t + " (V2.0.3)" << "Account or password error.";
        // flag=0 leaves no entry selected (-1), and a status other than 1 or 200 gives the general
        // login failure.
        QTest::newRow("flag 0") << "ip=1.2.3.4;mask=;wet=;dns=;mac=;flag=0;ver=3;status=3;" << 1 << "1.2.3.4" << -1
                                << true << t + " (V2.0.3)" << failed;
        // A non-numeric flag is treated like flag 0. The "(null)" ip comes out as empty octets
        // ("...") and the empty version as "V2.0.".
        QTest::newRow("flag not a number") << "ip=(null);mask=;wet=;dns=;mac=;flag=x;ver=;status=0;" << 1 << "..."
                                           << -1 << true << t + " (V2.0.)" << failed;
        // Seven items (no status) are still accepted. A missing status is treated as a failed
        // login.
        QTest::newRow("seven items") << "ip=1.2.3.4;mask=;wet=;dns=;mac=;flag=2;ver=9;" << 1 << "1.2.3.4" << 1
                                     << true << t + " (V2.0.9)" << failed;
        // Six items or fewer are refused with -1. The fields keep their defaults and the title
        // gets no version.
        QTest::newRow("six items") << "ip=1.2.3.4;mask=;wet=;dns=;mac=;flag=2;" << -1 << "0.0.0.0" << 0 << true << t
                                   << "";
        QTest::newRow("empty") << "" << -1 << "0.0.0.0" << 0 << true << t << "";
    }
    void wiredInfo()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        // The constructor's second argument is the handle, which appears as the second argument of
        // SetLanDevIP in the send tests.
        ConfigureNetwork d(QStringLiteral("CAM1"), 3);
        // setDevIPInfo takes a writable char*, so the text is copied into a local byte array.
        QByteArray bytes = text.toLatin1();
        QCOMPARE(d.setDevIPInfo(bytes.data()), result);
        QTEST(part<MyIPLineEdit>(&d, "lineEdit_IP")->text(), "ip");
        QTEST(part<QComboBox>(&d, "comboBox_ipDHCP")->currentIndex(), "dhcp");
        QTEST(part<MyIPLineEdit>(&d, "lineEdit_mask")->isEnabled(), "fieldsEnabled");
        QTEST(d.windowTitle(), "title");
        QTEST(part<QLabel>(&d, "label_devStatus")->text(), "status");
        // Ok is disabled only after a successful read (result 1). After a refused text it stays
        // enabled.
        QCOMPARE(okEnabled(d), result != 1);
        // A null pointer is refused the same way as a short text.
        QCOMPARE(d.setDevIPInfo(nullptr), -1);
    }

    void wiredFixedAddressSent()
    {
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 3);
        QByteArray bytes(kWired);
        d.setDevIPInfo(bytes.data());
        // Changing one field re-enables Ok after the read, and it changes the sent DNS value.
        part<MyIPLineEdit>(&d, "lineEdit_DNS")->setText(QStringLiteral("8.8.8.8"));
        pressOk(d);
        // Fixed mode sends 2 first, then the handle. The gateway goes out as "netwet", and the
        // read MAC goes out as both mac and newmac.
        CHECK_CALL(
                 std::string("SetLanDevIP(2,3,\"ip=192.168.1.20;netwet=192.168.1.1;netmask=255.255.255.0;"
                             "dns=8.8.8.8;mac=00:11:22:33:44:55;newmac=00:11:22:33:44:55;\")"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isWifiConfigure());
        // A valid send shows no message box.
        QCOMPARE(runner.records.size(), 0);
    }

    // A gateway typed after a click into its first field, as a user types
    // it, is the one sent.
    void wiredGatewayTypedAfterAClick()
    {
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 3);
        QByteArray bytes(kWired);
        d.setDevIPInfo(bytes.data());
        part<MyIPLineEdit>(&d, "lineEdit_DNS")->setText(QStringLiteral("8.8.8.8"));
        // The dialog must be shown and active for the click to give keyboard focus and for the key
        // clicks to reach it.
        d.show();
        QApplication::setActiveWindow(&d);
        auto* first = part<QLineEdit>(part<MyIPLineEdit>(&d, "lineEdit_gateway"), "lineEdit_0");
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
        // Each key goes to whichever field currently has focus. The dots and full octets must move
        // focus on to the next octet field, otherwise the address would be split wrongly.
        for (const char key : std::string("192.168.1.254"))
            QTest::keyClick(QApplication::focusWidget(), key);
        pressOk(d);
        QCOMPARE(lastWarning(runner), QString());
        CHECK_CALL(
                 std::string("SetLanDevIP(2,3,\"ip=192.168.1.20;netwet=192.168.1.254;netmask=255.255.255.0;"
                             "dns=8.8.8.8;mac=00:11:22:33:44:55;newmac=00:11:22:33:44:55;\")"));
    }

    // A camera on our LAN stack announces its node's instance tag as its
    // "MacIP"; the dialog names the camera by it. Anything else is refused.
    void wiredCameraNamedByInstanceTag_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("sent");
        // Two decimal numbers joined by '+' are accepted as the camera's name and sent as both mac
        // and newmac.
        QTest::newRow("tag") << "2718281+31415" << true;
        QTest::newRow("tag without second number") << "2718281+" << false;
        QTest::newRow("three numbers") << "1+2+3" << false;
        QTest::newRow("five pairs") << "00:11:22:33:44" << false;
    }
    void wiredCameraNamedByInstanceTag()
    {
        QFETCH(QString, mac);
        QFETCH(bool, sent);
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 3);
        // Replaces only the MAC inside the otherwise valid wired text, so the MAC check is the
        // only one that can fail.
        QByteArray bytes = QByteArray(kWired).replace("00:11:22:33:44:55", mac.toLatin1());
        d.setDevIPInfo(bytes.data());
        part<MyIPLineEdit>(&d, "lineEdit_DNS")->setText(QStringLiteral("8.8.8.8"));
        pressOk(d);
        if (sent) {
            CHECK_CALL(std::string("SetLanDevIP(2,3,\"ip=192.168.1.20;netwet=192.168.1.1;netmask=255.255.255.0;"
                                   "dns=8.8.8.8;mac=") + mac.toStdString() + ";newmac=" + mac.toStdString() + ";\")");
        } else {
            QCOMPARE(lastWarning(runner), QStringLiteral("Unknown camera MAC address!"));
        }
    }

    void wiredRefusals_data()
    {
        // Each row breaks exactly one field, leaving the rest of kWired valid.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<int>("dhcp");
        QTest::addColumn<QString>("message");
        // An empty list clears all four octets of the IP field.
        QTest::newRow("empty ip") << "lineEdit_IP" << QStringList() << 1 << "Invalid IP address!";
        QTest::newRow("three octets mask") << "lineEdit_mask" << QStringList{"1", "2", "3"} << 1
                                           << "Invalid subnet mask!";
        // The octet fields are set directly, bypassing the validator, so an out-of-range octet
        // reaches the Ok checks.
        QTest::newRow("octet 256 gateway") << "lineEdit_gateway" << QStringList{"1", "2", "3", "256"} << 1
                                           << "Invalid gateway address!";
        QTest::newRow("dns") << "lineEdit_DNS" << QStringList{"a", "2", "3", "4"} << 1 << "Invalid DNS server!";
        // No current item counts as DHCP, the MAC is still needed.
        QTest::newRow("no mac") << "lineEdit_mac" << QStringList() << -1 << "Unknown camera MAC address!";
    }
    void wiredRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, octets);
        QFETCH(int, dhcp);
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 3);
        QByteArray bytes(kWired);
        d.setDevIPInfo(bytes.data());
        // The MAC has no octet fields. A truncated text stands in for a bad value.
        if (field == QLatin1String("lineEdit_mac"))
            part<QLineEdit>(&d, "lineEdit_mac")->setText(QStringLiteral("00:11:22"));
        else
            setOctets(part<MyIPLineEdit>(&d, qPrintable(field)), octets);
        // Index 1 keeps fixed mode, so that the address checks run. Index -1 tests the DHCP path.
        part<QComboBox>(&d, "comboBox_ipDHCP")->setCurrentIndex(dhcp);
        pressOk(d);
        QTEST(lastWarning(runner), "message");
        // Every refusal is a warning box, not a question or an information box.
        QCOMPARE(runner.records.last().icon, QMessageBox::Warning);
        QCOMPARE(clientapi_fake::CallText().find("SetLanDevIP"), std::string::npos);
        // A refused Ok leaves the dialog unaccepted.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void dhcpSentWithMode1()
    {
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 4);
        // flag=0 leaves no mode selected, and the empty address fields must still be sent in mode
        // 1.
        QByteArray bytes("ip=;mask=;wet=;dns=;mac=00:11:22:33:44:55;flag=0;ver=1;status=200;");
        d.setDevIPInfo(bytes.data());
        // An edit and its undo: OK comes back, the fields are as read.
        setOctets(part<MyIPLineEdit>(&d, "lineEdit_gateway"), {"1"});
        // Clearing the field again returns the form to what was read. Ok must still be enabled,
        // and the empty fields are sent as "...".
        setOctets(part<MyIPLineEdit>(&d, "lineEdit_gateway"), {});
        pressOk(d);
        // DHCP mode sends 1 and the handle 4, and the four address fields go out empty, each as
        // "...".
        CHECK_CALL(
                 std::string("SetLanDevIP(1,4,\"ip=...;netwet=...;netmask=...;dns=...;"
                             "mac=00:11:22:33:44:55;newmac=00:11:22:33:44:55;\")"));
    }

    // ---- WiFi tab ------------------------------------------------------------------

    void wifiInfoFillsTheTab()
    {
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        // Turns to the WiFi tab. The next call with an index the dialog does not have must leave
        // the tab unchanged.
        d.setCurrentTableWidget(1);
        d.setCurrentTableWidget(2);  // no such tab
        QCOMPARE(part<QTabWidget>(&d, "tabWidget")->currentIndex(), 1);
        // An SSID of "(null)" counts as no network. The list stays empty, the counter shows 0 and
        // the security type falls to index 0.
        QByteArray none = wifiText(QStringLiteral("(null)"), QStringLiteral("none"), QString()).toLatin1();
        QCOMPARE(d.setDevWifiInfo(none.data()), 1);
        QVERIFY(names(d).isEmpty());
        QCOMPARE(part<QLabel>(&d, "label_ssidNum")->text(), QStringLiteral("0"));
        QCOMPARE(part<QComboBox>(&d, "comboBox_type")->currentIndex(), 0);

        // "wpa2" selects security index 2, and "AES" selects data index 0 with the data combo
        // enabled.
        QByteArray home = wifiText(QStringLiteral("home"), QStringLiteral("wpa2"), QStringLiteral("AES")).toLatin1();
        QCOMPARE(d.setDevWifiInfo(home.data()), 1);
        QCOMPARE(names(d), QStringList{"home"});
        QCOMPARE(part<QComboBox>(&d, "comboBox_type")->currentIndex(), 2);
        QCOMPARE(part<QComboBox>(&d, "comboBox_data")->currentIndex(), 0);
        QVERIFY(part<QComboBox>(&d, "comboBox_data")->isEnabled());
        QCOMPARE(part<QLabel>(&d, "label_ssidNum")->text(), QStringLiteral("1"));
        // As on the wired tab, Ok is disabled right after the read.
        QVERIFY(!okEnabled(d));
        QVERIFY(!part<MyIPLineEdit>(&d, "lineEdit_aDNS")->isEnabled());  // DHCP

        // The password contains ';' and '='. The send must carry the scrambled bytes, not the raw
        // text that would break the key=value list.
        part<QLineEdit>(&d, "lineEdit_pwd")->setText(QStringLiteral("se;cr=et"));
        pressOk(d);
        const std::string pswd = scrambled(QStringLiteral("se;cr=et"));
        // The first argument is the flag (1) and the second is 1 for the WiFi send, followed by
        // the handle. "wpa2" is sent as "WPA2PSK".
        CHECK_CALL(
                 "SetLanWifi(1,1,5,\"entype=AES;sid=home;stype=WPA2PSK;option=;keytype=1;pswd=" + pswd +
                     ";mac=00:11:22:33:44:66;ip=10.0.0.5;netmask=255.255.255.0;netwet=10.0.0.1;dns=10.0.0.2;\")");
        QVERIFY(d.isWifiConfigure());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(runner.records.size(), 0);
        // A two-item WiFi text is refused with -1.
        QCOMPARE(d.setDevWifiInfo(const_cast<char*>("open=1;ip=;")), -1);
    }

    void scansAddNamesOnce()
    {
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        // Records each count the dialog emits, to check the counter without reading the label.
        QSignalSpy counts(&d, &ConfigureNetwork::signalUpdateSsidNum);
        QByteArray home = wifiText(QStringLiteral("home"), QStringLiteral("NONE"), QString()).toLatin1();
        d.setDevWifiInfo(home.data());
        // Scan records are separated by ':', each with sid, enc and stype. The count argument
        // gives how many records to read.
        QByteArray first("sid=A;enc=AES;stype=WPA2PSK:sid=B;enc=;stype=WEP:");
        d.addSsidInfo(first.data(), 2);
        QCOMPARE(names(d), (QStringList{"home", "A", "B"}));
        QCOMPARE(part<QLabel>(&d, "label_ssidNum")->text(), QStringLiteral("3"));
        QCOMPARE(part<QComboBox>(&d, "comboBox_name")->currentText(), QStringLiteral("home"));
        // Adding scan results keeps the current network selected and its security type unchanged.
        QCOMPARE(part<QComboBox>(&d, "comboBox_type")->currentIndex(), 3);  // home's NONE

        // B is a duplicate and only updates its record. "(null)", a blank and an empty SSID are
        // skipped. "^colon" and "^scolon" are shown as ':' and ';'.
        QByteArray second("sid=B;enc=TKIP;stype=WPAPSK:sid=(null);enc=;stype=none:sid= ;enc=;stype=none:"
                          "sid=;enc=;stype=NONE:sid=C^colon^scolon;enc=AES;stype=WEP:");
        d.addSsidInfo(second.data(), 5);
        QCOMPARE(names(d), (QStringList{"home", "A", "B", "C:;"}));
        // The emitted count is a string.
        QCOMPARE(counts.last().first().toString(), QStringLiteral("4"));

        // All skipped: the first network re-applied and the count re-emitted.
        const int before = counts.size();
        QByteArray skipped("sid=(null);enc=;stype=none:");
        d.addSsidInfo(skipped.data(), 1);
        // Even a list with no usable entry emits the count once more.
        QCOMPARE(counts.size(), before + 1);

        auto* name = part<QComboBox>(&d, "comboBox_name");
        auto* type = part<QComboBox>(&d, "comboBox_type");
        // B now has its newer record: WPAPSK gives type 1 and TKIP gives data 1.
        name->setCurrentIndex(2);  // B, the newer record
        QCOMPARE(type->currentIndex(), 1);
        QCOMPARE(part<QComboBox>(&d, "comboBox_data")->currentIndex(), 1);
        name->setCurrentIndex(1);
        QCOMPARE(type->currentIndex(), 2);
        // A name not in the list gives type 0, disables the data combo and enables Ok.
        name->setEditText(QStringLiteral("typed"));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!part<QComboBox>(&d, "comboBox_data")->isEnabled());
        QVERIFY(okEnabled(d));

        QString many;
        // 300 distinct names, more than the combo may hold.
        for (int i = 0; i < 300; ++i)
            many += QStringLiteral("sid=n%1;enc=AES;stype=WEP:").arg(i);
        QByteArray bytes = many.toLatin1();
        d.addSsidInfo(bytes.data(), 300);
        // The list is capped at kMaxSsidNames.
        QCOMPARE(names(d).size(), ConfigureNetwork::kMaxSsidNames);
    }

    void wifiRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("ip");
        QTest::addColumn<bool>("mac");
        QTest::addColumn<QString>("message");
        // A valid fixed address for the rows whose failure lies elsewhere.
        const QStringList good{"10", "0", "0", "5"};
        // Without info the dialog has no MAC, but the empty SSID is refused first.
        QTest::newRow("no name") << "" << 0 << "" << QStringList() << false << "SSID can not be empty!";
        QTest::newRow("wep no password") << "n" << 0 << "" << good << true << "Password can not be empty!";
        // Type 3 sends no password, so the refusal comes from the three-octet address.
        QTest::newRow("fixed, bad ip") << "n" << 3 << "" << (QStringList{"10", "0", "0"}) << true
                                       << "Invalid IP address!";
        QTest::newRow("no mac") << "n" << 3 << "" << good << false << "Unknown camera MAC address!";
        // The row names say these passwords scramble to text holding a zero byte or ending in a
        // backslash. Both are built from VYGetTextKey and must be refused before any send.
        QTest::newRow("scrambles to 0") << "n" << 2 << QString(QChar(VYGetTextKey()))
                                        << good << true << "The text contains characters that cannot be sent.";
        QTest::newRow("ends in backslash") << "n" << 2 << QString(QChar('\\' ^ VYGetTextKey())) << good << true
                                           << "The text contains characters that cannot be sent.";
    }
    void wifiRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, password);
        QFETCH(QStringList, ip);
        QFETCH(bool, mac);
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        d.setCurrentTableWidget(1);
        if (mac) {
            // Flag 2 puts the WiFi tab in fixed mode, so the address checks apply.
            QByteArray info = wifiText(QStringLiteral("x"), QStringLiteral("NONE"), QString(), 2).toLatin1();
            d.setDevWifiInfo(info.data());
        }
        part<QComboBox>(&d, "comboBox_name")->setEditText(name);
        part<QComboBox>(&d, "comboBox_type")->setCurrentIndex(type);
        part<QLineEdit>(&d, "lineEdit_pwd")->setText(password);
        if (!ip.isEmpty())
            setOctets(part<MyIPLineEdit>(&d, "lineEdit_wifiIP"), ip);
        pressOk(d);
        QTEST(lastWarning(runner), "message");
        QCOMPARE(clientapi_fake::CallText().find("SetLanWifi"), std::string::npos);
        QVERIFY(!d.isWifiConfigure());
    }

    void noneSendsEmptySecurity()
    {
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        d.setCurrentTableWidget(1);
        // The SSID is read with its escape left as is and sent back unchanged.
        QByteArray info = wifiText(QStringLiteral("a^scolonb"), QStringLiteral("WEP"), QString(), 2).toLatin1();
        d.setDevWifiInfo(info.data());
        // Type 3 disables the password field and sends an empty stype.
        part<QComboBox>(&d, "comboBox_type")->setCurrentIndex(3);
        QVERIFY(!part<QLineEdit>(&d, "lineEdit_pwd")->isEnabled());
        // A wired edit is not applied from the WiFi tab.
        part<MyIPLineEdit>(&d, "lineEdit_IP")->setText(QStringLiteral("192.168.9.9"));
        pressOk(d);
        // Only the tab that is showing is sent.
        QCOMPARE(clientapi_fake::CallText().find("SetLanDevIP"), std::string::npos);
        CHECK_CALL(
                 std::string("SetLanWifi(2,1,5,\"entype=AES;sid=a^scolonb;stype=;option=;keytype=1;pswd=;"
                             "mac=00:11:22:33:44:66;ip=10.0.0.5;netmask=255.255.255.0;netwet=10.0.0.1;"
                             "dns=10.0.0.2;\")"));
    }

    // The dialog is as tall as the tab it shows: no empty band under the
    // shorter wired tab, whichever tab it opens on or turns to.
    void heightFollowsTheShownTab()
    {
        // Opens on each tab in turn, then turns away from it and back again.
        for (const int first : {0, 1}) {
            ConfigureNetwork d(QStringLiteral("CAM1"), 5);
            d.setCurrentTableWidget(first);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto* tabs = part<QTabWidget>(&d, "tabWidget");
            // Sequence first, other, first: the height must follow each change in both directions.
            for (const int tab : {first, 1 - first, first}) {
                tabs->setCurrentIndex(tab);
                QWidget* page = tabs->currentWidget();
                // (The offscreen screen may leave the taller tab less.)
                QTRY_VERIFY2(page->height() - page->sizeHint().height() <= 2,
                             qPrintable(QStringLiteral("tab %1: %2 high for %3").arg(tab).arg(page->height())
                                            .arg(page->sizeHint().height())));
                // Shrinking to the tab must never cut the dialog below its minimum size.
                QVERIFY(d.height() >= d.minimumSizeHint().height());
            }
        }
    }

    void scanBusyUntilTheTimeOut()
    {
        ScriptedModalRunner runner;
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        auto* scan = part<QPushButton>(&d, "pushButton");
        auto* tabs = part<QTabWidget>(&d, "tabWidget");
        // Without info the dialog has no MAC to scan with. It warns and sends nothing.
        scan->click();  // no MAC known yet
        QCOMPARE(lastWarning(runner), QStringLiteral("Unknown camera MAC address!"));
        QVERIFY(tabs->isEnabled());
        QCOMPARE(clientapi_fake::CallText().find("DoLanGetWifiSid"), std::string::npos);

        QByteArray info = wifiText(QStringLiteral("home"), QStringLiteral("NONE"), QString()).toLatin1();
        d.setDevWifiInfo(info.data());
        scan->click();
        // The scan call carries the handle and the MAC read from the info.
        CHECK_CALL( std::string("DoLanGetWifiSid(5,\"00:11:22:33:44:66\",0)"));
        QVERIFY(!tabs->isEnabled());
        QCOMPARE(d.cursor().shape(), Qt::WaitCursor);
        QByteArray list("sid=A;enc=AES;stype=WPA2PSK:");
        // A scan list fills the names but leaves the tabs disabled.
        d.addSsidInfo(list.data(), 1);
        QVERIFY(!tabs->isEnabled());  // a list does not end the busy time
        // The time-out slot is private and invoked by name. It ends the busy state and restores
        // the cursor.
        QVERIFY(QMetaObject::invokeMethod(&d, "slotGetSsidTimeOut"));
        QVERIFY(tabs->isEnabled());
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    }

    // While a scan waits for the camera's list the status line says so; a
    // scan the camera does not answer in its time ends in one message, with
    // the tabs usable again. One that is answered ends quietly.
    void scanWithoutAnAnswer()
    {
        // A driven clock: scan deadlines move only when "now" is changed.
        int64_t now = 1000;
        setMonotonicClock([&now] { return now; });
        ScriptedModalRunner runner;
        QLabel status;
        VYAnswerWait::setStatusLabel(&status);
        // Restores the global status label and the real clock, even if a check fails midway.
        auto restore = qScopeGuard([] {
            VYAnswerWait::setStatusLabel(nullptr);
            setMonotonicClock(VYMonotonicClock());
        });
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        QByteArray info = wifiText(QStringLiteral("home"), QStringLiteral("NONE"), QString()).toLatin1();
        d.setDevWifiInfo(info.data());
        auto* scan = part<QPushButton>(&d, "pushButton");
        auto* tabs = part<QTabWidget>(&d, "tabWidget");

        // The status label names the camera being waited for, and an override cursor is set.
        scan->click();
        QCOMPARE(status.text(), QStringLiteral("Waiting for the WiFi scan of camera CAM1..."));
        QVERIFY(QApplication::overrideCursor());
        QByteArray list("sid=A;enc=AES;stype=WPA2PSK:");
        // An answer clears both the override cursor and the status text.
        d.addSsidInfo(list.data(), 1);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(status.text(), QString());
        // Ends the answered scan's busy state so that the next scan starts clean.
        QVERIFY(QMetaObject::invokeMethod(&d, "slotGetSsidTimeOut"));

        scan->click();
        // The runner answers the next message box with "Ok", so the no-answer warning does not
        // block.
        runner.clickButton("Ok");
        // Moves one millisecond past the scan time, so the deadline check finds it expired.
        now += ConfigureNetwork::kScanMs + 1;
        // Waits for the dialog's own deadline check to run and show the warning.
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 1, 30000);
        QCOMPARE(lastWarning(runner), QStringLiteral("The camera CAM1 did not answer."));
        QVERIFY(tabs->isEnabled());
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(status.text(), QString());

        // A list after the deadline, before the check has run, is dropped:
        // the scan ends with the one message only, and so does a list after it.
        scan->click();
        runner.clickButton("Ok");
        now += ConfigureNetwork::kScanMs + 1;
        // Arrives after the deadline has passed but before the check ran. It must not reach the
        // names.
        QByteArray late("sid=LATE;enc=AES;stype=WPA2PSK:");
        d.addSsidInfo(late.data(), 1);
        QCOMPARE(names(d), (QStringList{"home", "A"}));
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 2, 30000);
        QCOMPARE(lastWarning(runner), QStringLiteral("The camera CAM1 did not answer."));
        d.addSsidInfo(late.data(), 1);
        QCOMPARE(names(d), (QStringList{"home", "A"}));
        QVERIFY(tabs->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // Every message box shown was answered by the runner.
        QCOMPARE(runner.unanswered, 0);
    }

    void listDroppedWhileABoxIsActive()
    {
        FakeSecretStore store;
        Widget w;
        ConfigureNetwork d(QStringLiteral("CAM1"), 5);
        // The main widget forwards scan lists to this dialog through the pointer.
        w.pConfigureNetwork = &d;
        // Declared after d, so it runs before d is destroyed: w never holds a pointer to a
        // destroyed dialog.
        auto forget = qScopeGuard([&w] { w.pConfigureNetwork = nullptr; });
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d, 30000));
        // While the dialog is the active window, the callback adds the list and returns 0.
        QCOMPARE(w.VYWifiSsidCallBack(QByteArray("sid=A;enc=AES;stype=WEP:"), 1), 0);
        QCOMPARE(names(d), QStringList{"A"});

        QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("busy"), QMessageBox::Ok);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box, 30000));
        // While a message box is active, the list is dropped and the callback returns -1.
        QCOMPARE(w.VYWifiSsidCallBack(QByteArray("sid=B;enc=AES;stype=WEP:"), 1), -1);
        QCOMPARE(names(d), QStringList{"A"});
    }

    // ---- area selector ---------------------------------------------------------------

    void dragGivesTheSameAreaBothWays_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("area");
        // Reversing a drag gives the same normalized rectangle.
        QTest::newRow("down right") << QPoint(10, 10) << QPoint(110, 60) << QRect(10, 10, 100, 50);
        QTest::newRow("up left") << QPoint(110, 60) << QPoint(10, 10) << QRect(10, 10, 100, 50);
        // Clamped inside the 640 by 480 widget: the right edge stops at x 638, so the width is 39.
        QTest::newRow("past the right edge") << QPoint(600, 10) << QPoint(700, 50) << QRect(600, 10, 39, 40);
        // The left edge stops at x 1, so the area spans x 1 to 49.
        QTest::newRow("past the left edge") << QPoint(50, 10) << QPoint(-20, 50) << QRect(1, 10, 49, 40);
        // The bottom stops at y 478, so the height is 79.
        QTest::newRow("past the bottom") << QPoint(50, 400) << QPoint(60, 900) << QRect(50, 400, 10, 79);
    }
    void dragGivesTheSameAreaBothWays()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        ScreenShot s;
        s.loadBackgroundPixmap(picture(640, 480));
        s.resize(640, 480);
        QSignalSpy changed(&s, &ScreenShot::signalAreaChanged);
        // Returns -1 here yet arms the selector, as the single change signal shows.
        QCOMPARE(s.addNewArea(), -1);
        drag(&s, from, to);
        QTEST(s.areaRect(0), "area");
        QCOMPARE(s.areaIndex(), 0);
        QCOMPARE(changed.size(), 1);  // only the arming
        QVERIFY(!s.isArmed());
        // State 2 marks a finished drag, after which the selector ignores further drags.
        QCOMPARE(s.dragState(), 2);
        // Finished: another drag changes nothing.
        drag(&s, QPoint(1, 1), QPoint(5, 5));
        QTEST(s.areaRect(0), "area");
    }

    void areasArmedDroppedAndCleared()
    {
        ScreenShot s;
        s.loadBackgroundPixmap(picture(640, 480));
        s.resize(640, 480);
        QSignalSpy changed(&s, &ScreenShot::signalAreaChanged);
        s.addNewArea();
        // A click without a move drops the armed area and emits -1.
        QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(s.areaIndex(), -1);
        QCOMPARE(changed.last().first().toInt(), -1);
        QCOMPARE(s.areaRect(0), QRect(0, 0, 0, 0));

        // Index 3 is past the last area slot and is refused with -1.
        QCOMPARE(s.setSelectedRect(QPoint(1, 1), QPoint(5, 5), 3), -1);
        QCOMPARE(s.setSelectedRect(QPoint(1, 1), QPoint(5, 5), 0), 0);
        // A zero-width rectangle is still accepted at its index.
        QCOMPARE(s.setSelectedRect(QPoint(1, 1), QPoint(1, 9), 1), 1);  // empty, accepted
        QCOMPARE(s.addNewArea(), 1);
        QVERIFY(s.isArmed());
        // A second call while armed disarms and returns -1.
        QCOMPARE(s.addNewArea(), -1);
        QVERIFY(!s.isArmed());
        QCOMPARE(s.areaIndex(), 3);
        QCOMPARE(changed.last().first().toInt(), 3);
        s.clearAllArea();
        // Clearing emits 0 and empties every slot.
        QCOMPARE(changed.last().first().toInt(), 0);
        QCOMPARE(s.areaIndex(), -1);
        QCOMPARE(s.areaRect(0), QRect(0, 0, 0, 0));
        // A right button never draws.
        s.addNewArea();
        // Only the left button starts a drag.
        QTest::mousePress(&s, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(s.dragState(), 0);
    }

    void areaShownUndimmed()
    {
        ScreenShot s;
        s.loadBackgroundPixmap(picture(200, 100));
        s.resize(200, 100);
        s.setSelectedRect(QPoint(20, 20), QPoint(80, 80), 0);
        const QImage shot = s.grab().toImage();
        // Inside the area the picture shows undimmed, while outside it is greyed.
        QCOMPARE(QColor(shot.pixel(50, 50)), QColor(Qt::white));
        QVERIFY(qGray(shot.pixel(150, 50)) < 200);
        // The outline, half of it under the undimmed copy.
        QVERIFY(QColor(shot.pixel(19, 50)).blue() > 200);
        QVERIFY(QColor(shot.pixel(19, 50)).red() < 100);
    }

    // ---- motion-detection dialog --------------------------------------------------------

    void picturePlacedAndHalved()
    {
        MotionDetection big(7, QStringLiteral("CAM1"), 9, nullptr, picture(1280, 720));
        // 1280 by 720 is halved to 640 by 360 and centred in a 480-high band starting at y 16: 16
        // + (480 - 360) / 2 = 76.
        QCOMPARE(part<ScreenShot>(&big, "widget")->geometry(), QRect(0, 76, 640, 360));
        QCOMPARE(big.windowTitle(), QStringLiteral("Area motion detection (CAM1)"));
        MotionDetection small(7, QStringLiteral("CAM1"), 9, nullptr, picture(640, 480));
        // A picture that fits is shown at full size at the top of the band.
        QCOMPARE(part<ScreenShot>(&small, "widget")->geometry(), QRect(0, 16, 640, 480));
    }

    void dragSentInCameraPixels()
    {
        MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(1280, 720));
        // The channel is sent as the last argument.
        d.channel = 2;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, 30000));
        // The sensitivity index appears as the fifth argument of the send.
        part<QComboBox>(&d, "comboBox")->setCurrentIndex(6);
        part<QPushButton>(&d, "pushButton_add")->click();
        drag(part<ScreenShot>(&d, "widget"), QPoint(10, 10), QPoint(110, 60));
        part<QPushButton>(&d, "pushButton_apply")->click();
        CHECK_CALL(
                 std::string("DoLocalMonSetAlarmRng(7,\"CAM1\",1,\"pointX0=1310740;pointY0=14286966;\",6,9,2)"));
        // Apply sends without closing the dialog.
        QVERIFY(d.isVisible());  // Apply keeps the dialog open
    }

    void noAreasSendNull()
    {
        MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(640, 480));
        auto* apply = part<QPushButton>(&d, "pushButton_apply");
        apply->click();
        // No area sends count 0 and the text "NULL".
        CHECK_CALL( std::string("DoLocalMonSetAlarmRng(7,\"CAM1\",0,\"NULL\",0,9,0)"));
        part<QPushButton>(&d, "pushButton_add")->click();
        apply->click();
        // An armed but undrawn area counts as 1 and still sends "NULL".
        CHECK_CALL( std::string("DoLocalMonSetAlarmRng(7,\"CAM1\",1,\"NULL\",0,9,0)"));
        part<QPushButton>(&d, "pushButton_clear")->click();
        apply->click();
        CHECK_CALL( std::string("DoLocalMonSetAlarmRng(7,\"CAM1\",0,\"NULL\",0,9,0)"));
    }

    void addButtonFollowsTheAreas()
    {
        MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(640, 480));
        auto* add = part<QPushButton>(&d, "pushButton_add");
        auto* s = part<ScreenShot>(&d, "widget");
        // Each area is dragged at a different x, so the three do not overlap.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(add->isEnabled());
            add->click();
            drag(s, QPoint(10 + 100 * i, 10), QPoint(60 + 100 * i, 60));
        }
        // With three areas drawn, Add is disabled.
        QVERIFY(!add->isEnabled());
        part<QPushButton>(&d, "pushButton_clear")->click();
        QVERIFY(add->isEnabled());
        add->click();
        // A click without a drag drops the area, and Add becomes enabled again.
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // dropped
        QVERIFY(add->isEnabled());
    }

    void storedAreasComeBackUnchanged()
    {
        // One stored area from the points (100,50) and (300,200), with sensitivity 4, padded to
        // three pairs as the dialog expects.
        clientapi_fake::SetLanSysInfo(207, "CAM1",
                                      QStringLiteral("count=1;sens=4;pointX0=%1;pointY0=%2;pointX1=0;pointY1=0;"
                                                     "pointX2=0;pointY2=0;")
                                          .arg(VYMakeTokenID(100, 50))
                                          .arg(VYMakeTokenID(300, 200))
                                          .toStdString());
        {
            MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(1280, 720));
            // Shown at half scale: (100,50) to (300,200) becomes (50,25) to (150,100). Counted
            // inclusively, that is 101 by 76.
            QCOMPARE(part<ScreenShot>(&d, "widget")->areaRect(0), QRect(50, 25, 101, 76));
            QCOMPARE(part<QComboBox>(&d, "comboBox")->currentIndex(), 4);
            part<QPushButton>(&d, "pushButton_add")->click();
            // Adds a second area so the send holds more than the stored one.
            drag(part<ScreenShot>(&d, "widget"), QPoint(200, 100), QPoint(301, 201));
            part<QPushButton>(&d, "pushButton_apply")->click();
        }
        const QString first = lastAreaText();
        // The stored area must come back unchanged in the send.
        QVERIFY(first.contains(
            QStringLiteral("pointX0=%1;pointY0=%2;").arg(VYMakeTokenID(100, 50)).arg(VYMakeTokenID(300, 200))));
        for (int round = 0; round < 5; ++round) {
            // Feeds each send back as the cached info. Five rounds must give the same text, so no
            // rounding drifts.
            cacheAreas(lastAreaText());
            MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(1280, 720));
            part<QPushButton>(&d, "pushButton_apply")->click();
            QCOMPARE(lastAreaText(), first);
        }
        // A text without exactly eight separators is not read.
        clientapi_fake::SetLanSysInfo(207, "CAM1", "count=1;sens=4;pointX0=1;pointY0=99999;");
        MotionDetection d(7, QStringLiteral("CAM1"), 9, nullptr, picture(1280, 720));
        QCOMPARE(part<ScreenShot>(&d, "widget")->areaIndex(), -1);
        QCOMPARE(part<QComboBox>(&d, "comboBox")->currentIndex(), 0);
    }

    void accountTileSendsNothing()
    {
        ScriptedModalRunner runner;
        // A handle of -1 cannot be configured. Apply warns and sends nothing.
        MotionDetection d(-1, QStringLiteral("CAM1"), 9, nullptr, picture(640, 480));
        part<QPushButton>(&d, "pushButton_apply")->click();
        QCOMPARE(lastWarning(runner), QStringLiteral("Camera not supported!"));
        QCOMPARE(clientapi_fake::CallText().find("DoLocalMonSetAlarmRng"), std::string::npos);
    }
};

VY_GUI_TEST_MAIN(NetworkTest)
#include "network_test.moc"
