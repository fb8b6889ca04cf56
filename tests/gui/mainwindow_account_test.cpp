// The account's cameras against the recording client API: device texts into
// the account tree, cameras going offline and online again while they play,
// removal, the password answers, and renames from both trees.
#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QListWidget>
#include <QtTest/QtTest>

#include <algorithm>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/changewpwd.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/support/fake_secret_store.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

using namespace std::chrono_literals;

// A device text in the form the tests feed to procWanData: key%equal%value pairs joined by
// %comma%. The first deviceTexts row expects it to become one item "Garden\nonline" whose record
// has state 1, even though its status field reads 2.
const char kGarden[] =
    "DevFlag%equal%H264%comma%formid%equal%1%comma%alias%equal%Garden%comma%devid%equal%AB1234567%comma%"
    "Count%equal%0%comma%type%equal%2%comma%audio%equal%G726%comma%admin%equal%1%comma%status%equal%2%comma%"
    "popedom%equal%1";
// The same camera as an item of the account's list (type 7: H264, G726).
clientapi_fake::TreeItem gardenItem()
{
    // Carries the same devid and alias as kGarden, so the tests that receive it through the fake
    // client API can check the tooltip AB1234567 and the text Garden on the resulting row.
    return clientapi_fake::TreeItem::Device("AB1234567", "Garden", 7, 1, 0, 1, 2, 1);
}

// Counts the recorded fake client API calls whose text starts with prefix; rfind(prefix, 0) == 0
// is a starts-with test. Callers end prefixes with a quote or parenthesis, as in
// "vy_DoMonCloseDialog(\"A\"", to count calls for one device or one function only. The calls are
// taken once into a local, so the count works on a single snapshot.
int count(const std::string& prefix)
{
    const auto calls = clientapi_fake::Calls();
    return int(std::count_if(calls.begin(), calls.end(),
                             [&prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Builds a device text in the same %equal%/%comma% layout as kGarden, varying only alias, devid,
// Count, status and DevFlag. For example, deviceText("Gate", "AB1234567", "1", "0") begins
// "DevFlag%equal%H264%comma%formid%equal%1%comma%alias%equal%Gate" and, per the deviceTexts data,
// yields the item "Gate\noffline".
QString deviceText(const QString& alias, const QString& devid, const QString& channels, const QString& status,
                   const QString& video = QStringLiteral("H264"))
{
    const QStringList pairs = {"DevFlag%equal%" + video, "formid%equal%1", "alias%equal%" + alias,
                               "devid%equal%" + devid, "Count%equal%" + channels, "type%equal%2",
                               "audio%equal%G726", "admin%equal%1", "status%equal%" + status, "popedom%equal%1"};
    // join puts separators only between pairs, so no trailing %comma% follows popedom, which
    // matches kGarden.
    return pairs.join(QStringLiteral("%comma%"));
}

// Builds a _DevInfo in the shape slotAddDevice takes. Local records get handle 7 and account
// records get -1. The audio type is fixed at G711, and the defaults are one channel, H264 and
// admin 1. cameraPasswordDialogOffersTheKindToAdminsOnly passes admin 0 to get a non-admin camera.
_DevInfo record(const char* id, const char* alias, bool local, int state, int channels = 1,
                const char* video = "H264", int admin = 1)
{
    _DevInfo info;
    info.iHandle = local ? 7 : -1;
    info.nStatus = state;
    info.nCount = channels;
    info.isLocal = local;
    info.iAdmin = admin;
    vyCopyText(info.devid, id);
    vyCopyText(info.alias, alias);
    vyCopyText(info.videoType, video);
    vyCopyText(info.audioType, "G711");
    return info;
}

// Reads the record stored on a tree item. qFatal ends the whole run when an item has none, so a
// blank _DevInfo can never pass the comparisons that follow by accident.
_DevInfo recordOf(const QStandardItem* item)
{
    _DevInfo info;
    if (!vyItemRecord(item, info))
        qFatal("item without a record");
    return info;
}

// Looks up the device registry by id, local flag and channel. On a miss, nStatus is set to -99, a
// value no real entry in these tests carries. removingACamera compares against it to prove that
// both of a recorder's channel entries are gone.
_DevInfo registryEntry(const QString& id, bool local, unsigned channel)
{
    QString key = id;
    _DevInfo out;
    if (!FindLANMapDevInfo(key, out, local, channel, 1))
        out.nStatus = -99;
    return out;
}

// Makes a modal answer that clicks one standard button and returns the dialog's result. It returns
// -1 without clicking when the dialog is not a QMessageBox or has no such button. For Yes, it also
// requires Yes to be the box's default button, so the removal box must offer Yes as its default.
ScriptedModalRunner::DialogAnswer clickStandard(QMessageBox::StandardButton which)
{
    return [which](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box || !box->button(which))
            return -1;
        if (which == QMessageBox::Yes && box->defaultButton() != box->button(QMessageBox::Yes))
            return -1;
        box->button(which)->click();
        // Read after the click, so result() holds whatever the click set on the box.
        return dialog->result();
    };
}

// Returns the texts of the top-level rows in order. The tests compare whole lists, so both the row
// order and the "\nonline"/"\noffline" state word must match.
QStringList texts(QStandardItemModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r)->text();
    return out;
}

// Members are built in declaration order, so the secret store and the modal runner exist before
// the Widget and outlive it. The destructor body runs before any member is destroyed, so the drain
// and closeAllVideo still find the runner in place.
struct Window {
    FakeSecretStore store;
    ScriptedModalRunner runner;
    Widget w;
    // Points the global at this widget so callbacks arriving through the fake client API reach
    // this window.
    Window() { g_pWidget = &w; }
    ~Window()
    {
        // Waits up to 30 s for queued fake callbacks to finish. QVERIFY returns on failure, so
        // closeAllVideo runs only after a successful drain.
        QVERIFY(clientapi_fake::Drain(30s));
        // Stops every tile still playing before the widget is destroyed.
        w.closeAllVideo();
    }
    // Returns the first top-level account row whose text starts with text, or null if none does.
    // "A" therefore matches "A\nonline" as well as "A_CH1\noffline", and the tests pick ids that
    // do not prefix one another.
    QStandardItem* wan(const QString& text)
    {
        for (int r = 0; r < w.wanModel->rowCount(); ++r)
            if (w.wanModel->item(r)->text().startsWith(text))
                return w.wanModel->item(r);
        return nullptr;
    }
    void addWan(const _DevInfo& info)
    {
        // Passes false to add the record to the account tree. The id argument is taken from the
        // record's own devid, so the two always agree.
        w.slotAddDevice(QString::fromLatin1(info.devid), info, false);
    }
    // Simulates the press that selects an item; removeDevice, slotUpdateDevAlias and
    // slotChangeAccessPWD act on the item pressed last.
    void pressWan(QStandardItem* item) { w.on_treeView_internet_pressed(item->index()); }
    // Queues one answer for the next modal. For a ChangeDevAlias dialog, it writes the alias and
    // returns result; these tests use 1 as accepted and 0 as rejected. Any other dialog gets 0 and
    // is left untouched.
    void answerAlias(const QString& alias, int result)
    {
        runner.answer([alias, result](QDialog* dialog) {
            auto* d = qobject_cast<ChangeDevAlias*>(dialog);
            if (!d)
                return 0;
            d->alias = alias;
            return result;
        });
    }
    // Returns the informative text of each recorded modal, in the order they were shown.
    QStringList shown()
    {
        QStringList out;
        for (const ModalRecord& r : runner.records)
            out << r.informativeText;
        return out;
    }
};

}  // namespace

class TestMainWindowAccount : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test. It clears the application's settings, resets the fake's recorded
    // calls and results, and empties the device registry, so no entry or call count leaks from one
    // test into the next.
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        ClearLANMAPDevInfo();
    }

    // Each row gives a device text, procWanData's expected return, the expected top-level item
    // texts, and the channel count and state expected in the first item's record. Rows expecting
    // -1 expect no items.
    void deviceTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("state");
        QTest::newRow("as the service writes it")
            << QString::fromLatin1(kGarden) << 0 << QStringList{"Garden\nonline"} << 1 << 1;
        QTest::newRow("no alias") << deviceText("", "AB1234567", "1", "1") << 0 << QStringList{"AB1234567\nonline"}
                                  << 1 << 1;
        QTest::newRow("offline") << deviceText("Gate", "AB1234567", "1", "0") << 0 << QStringList{"Gate\noffline"}
                                 << 1 << 0;
        // A DevFlag of vydvr with Count 2 gives one item per channel, with _CH2 listed above _CH1.
        QTest::newRow("recorder") << deviceText("Nvr", "AB1234567", "2", "1", "vydvr") << 0
                                  << QStringList{"Nvr_CH2\nonline", "Nvr_CH1\nonline"} << 2 << 1;
        // A group text has no devid. It returns -1 and adds no row.
        QTest::newRow("group") << "formid%equal%1%comma%parendid%equal%0%comma%formanme%equal%Home%comma%type%equal%1"
                               << -1 << QStringList{} << 0 << 0;
        QTest::newRow("damaged") << "%comma%%comma%" << -1 << QStringList{} << 0 << 0;
        // A Count of 100000 is refused with -1, so the parse never builds rows for an absurd
        // channel count.
        QTest::newRow("absurd channel count") << deviceText("Big", "AB1234567", "100000", "1") << -1
                                              << QStringList{} << 0 << 0;
        // A 100-character alias shows as its first 63 characters, the length the record's alias
        // field keeps.
        QTest::newRow("long alias cut to the field")
            << deviceText(QString(100, QLatin1Char('x')), "AB1234567", "1", "1") << 0
            << QStringList{QString(63, QLatin1Char('x')) + "\nonline"} << 1 << 1;
    }
    // For parsed rows, checks the first item's record (channels, state, admin 1, handle -1, not
    // local), its tooltip, and the registry entry for channel 0, which must carry the same state
    // as the item.
    void deviceTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QStringList, items);
        QFETCH(int, channels);
        QFETCH(int, state);
        Window win;
        QCOMPARE(win.w.procWanData(text), result);
        QCOMPARE(texts(win.w.wanModel), items);
        // Rows with no items stop here, because item(0) would be null.
        if (items.isEmpty())
            return;
        const _DevInfo info = recordOf(win.w.wanModel->item(0));
        QCOMPARE(info.nCount, channels);
        QCOMPARE(info.nStatus, state);
        QCOMPARE(info.iAdmin, 1);
        QCOMPARE(info.iHandle, -1);
        QVERIFY(!info.isLocal);
        QCOMPARE(win.w.wanModel->item(0)->toolTip(), QStringLiteral("AB1234567"));
        QCOMPARE(registryEntry(QStringLiteral("AB1234567"), false, 0).nStatus, state);
    }

    // The device list reaches the widget through the fake's client thread after initCAMT. Both the
    // account tree and the open DeviceManage list must gain the camera, with the alias as its text
    // and the devid as its tooltip. QTRY waits because delivery is asynchronous.
    void deviceTextFromTheClientThread()
    {
        Window win;
        auto* manage = new DeviceManage;
        // The widget forwards devices to the dialog through pDeviceManage. The pointer is cleared
        // before the dialog is deleted, so the widget never holds a freed dialog.
        win.w.pDeviceManage = manage;
        manage->show();
        manage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(manage, 30000));
        // initCAMT comes before the list is fired, as in every test here that waits on client API
        // callbacks.
        win.w.initCAMT();
        clientapi_fake::DeviceList({gardenItem()});
        QTRY_COMPARE_WITH_TIMEOUT(win.w.wanModel->rowCount(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->count(), 1, 30000);
        QCOMPARE(manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->item(0)->toolTip(), QStringLiteral("AB1234567"));
        QCOMPARE(manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->item(0)->text(), QStringLiteral("Garden"));
        win.w.pDeviceManage = nullptr;
        delete manage;
    }

    // The client API's lengths as it sends them: 0 with the registration's
    // "1", the answer's item count (2: a group and this camera) with a device.
    void signInAsTheClientApiReportsIt()
    {
        Window win;
        win.w.initCAMT();
        QSignalSpy success(&win.w, &Widget::loginsuccessed);
        // Mode 0 selects the login path: AccountResult(0) wakes the worker, which calls
        // vy_RegionMonServer. MonitorRegistered(true) then brings loginsuccessed and vy_GetItem,
        // and the device list answers that request.
        win.w.iAccountMode = 0;
        clientapi_fake::AccountResult(0);
        // Checked with >= 1 because, as the bridge test notes, a worker that had not reached its
        // first wait may act twice.
        QTRY_VERIFY_WITH_TIMEOUT(count("vy_RegionMonServer") >= 1, 30000);
        clientapi_fake::MonitorRegistered(true);
        QTRY_VERIFY_WITH_TIMEOUT(success.count() >= 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(count("vy_GetItem") >= 1, 30000);
        clientapi_fake::DeviceList({clientapi_fake::TreeItem::Group(1, 0, "Home"), gardenItem()});
        // The group adds no row, so the camera is the only one.
        QTRY_COMPARE_WITH_TIMEOUT(win.w.wanModel->rowCount(), 1, 30000);
        QCOMPARE(win.w.wanModel->item(0)->toolTip(), QStringLiteral("AB1234567"));
        // No dialog was shown at any step of the sign-in.
        QVERIFY(win.runner.records.isEmpty());
    }

    // Answers are semicolon-separated key=value pairs, and the expected value is the number after
    // result=. An empty text, or one where result has no value, gives 0.
    void addCameraAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("added") << "result=1;Count=1;DevFlag=H264;audio=G726;devid=AB1;alias=x;" << 1;
        QTest::newRow("exists") << "result=0;Count=1;" << 0;
        QTest::newRow("no such id") << "result=2;" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no value") << "result;x=5;" << 0;
    }
    void addCameraAnswer()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        Window win;
        QCOMPARE(win.w.procAddDevInfo(text), value);
    }

    // A camera that played is reopened when it comes back online; a recorder is not, and its
    // single item carries _CH1.
    void playingCameraGoesOfflineAndReturns_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("reopens");
        QTest::newRow("camera") << "H264" << true;
        QTest::newRow("recorder") << "vydvr" << false;
    }
    // Three account cameras are added, with A added last so it stands first, and A is played. The
    // offline notice closes A's call, moves A below the already-offline C, and clears its play
    // fields in both the item and the registry. Only a camera is remembered in offlinePlayTable.
    // The online notice moves A just above the first offline row and invites a camera again.
    void playingCameraGoesOfflineAndReturns()
    {
        QFETCH(QString, video);
        QFETCH(bool, reopens);
        Window win;
        // Holds the Latin-1 bytes alive while record copies from constData.
        const QByteArray v = video.toLatin1();
        win.addWan(record("C", "C", false, 0));
        win.addWan(record("B", "B", false, 1));
        win.addWan(record("A", "A", false, 1, 1, v.constData()));
        QStandardItem* a = win.wan(QStringLiteral("A"));
        win.w.on_treeView_internet_doubleClicked(a->index());
        QCOMPARE(win.w.getPlayCount(), 1);
        // A recorder's item text carries a channel suffix; a camera's does not.
        const QString suffix = reopens ? QString() : QStringLiteral("_CH1");

        emit win.w.signalDeviceOnOffLine(QStringLiteral("A"), false);
        QCOMPARE(count("vy_DoMonCloseDialog(\"A\""), 1);
        QCOMPARE(win.w.getPlayCount(), 0);
        // B stays first, and A drops to the bottom, below C, which was already offline.
        QCOMPARE(texts(win.w.wanModel),
                 (QStringList{"B\nonline", "C\noffline", "A" + suffix + "\noffline"}));
        // Row 2 is A after the move.
        const _DevInfo off = recordOf(win.w.wanModel->item(2));
        QCOMPARE(off.nStatus, 0);
        QVERIFY(!off.bPlaying);
        QCOMPARE(off.iWidget, -1);
        QCOMPARE(QByteArray(off.callid), QByteArray());
        const _DevInfo offEntry = registryEntry(QStringLiteral("A"), false, 0);
        QCOMPARE(offEntry.nStatus, 0);
        QCOMPARE(offEntry.iWidget, -1);
        QCOMPARE(QByteArray(offEntry.callid), QByteArray());
        // The key joins the devid and "WAN" with '&'.
        QCOMPARE(win.w.offlinePlayTable.contains(QStringLiteral("A&WAN")), reopens);

        emit win.w.signalDeviceOnOffLine(QStringLiteral("A"), true);
        // Only the name is compared: an item opened while playing can lack the state word, as P
        // shows in treeStatesRefreshAndRebuild. Row 1 is just above C, the first offline row.
        QCOMPARE(texts(win.w.wanModel).at(1).left(1 + suffix.size()), "A" + suffix);
        QCOMPARE(texts(win.w.wanModel).at(2), QStringLiteral("C\noffline"));
        // The count includes the first double-click, so a reopened camera makes 2 invites and a
        // recorder stays at 1.
        QCOMPARE(count("vy_DoInvite("), reopens ? 2 : 1);
        QCOMPARE(win.w.getPlayCount(), reopens ? 1 : 0);
        // The table is emptied whether or not the camera was reopened.
        QVERIFY(win.w.offlinePlayTable.isEmpty());

        // The rebuild from the registry keeps A, with its suffix and the state word online.
        win.w.wanRefrush();
        QStandardItem* back = win.wan(QStringLiteral("A"));
        QVERIFY(back);
        QCOMPARE(back->text(), "A" + suffix + "\nonline");
    }

    void onlineNoticeMovesAboveTheFirstOffline()
    {
        Window win;
        win.addWan(record("C", "C", false, 0));
        win.addWan(record("B", "B", false, 1));
        win.addWan(record("A", "A", false, 1));
        // Added in the order C, B, A, each new online camera lands at the top and the offline one
        // below, giving A, B, C.
        QCOMPARE(texts(win.w.wanModel), (QStringList{"A\nonline", "B\nonline", "C\noffline"}));
        // An item above the first offline one lands just above it.
        emit win.w.signalDeviceOnOffLine(QStringLiteral("A"), true);
        QCOMPARE(texts(win.w.wanModel), (QStringList{"B\nonline", "A\nonline", "C\noffline"}));
        // The only offline camera comes online where it is.
        emit win.w.signalDeviceOnOffLine(QStringLiteral("C"), true);
        QCOMPARE(texts(win.w.wanModel), (QStringList{"B\nonline", "A\nonline", "C\nonline"}));
        // The online notice also updates the registry's state for C's channel 0.
        QCOMPARE(registryEntry(QStringLiteral("C"), false, 0).nStatus, 1);
        // With no offline item anywhere, nothing moves; unknown ids change nothing.
        emit win.w.signalDeviceOnOffLine(QStringLiteral("B"), true);
        emit win.w.signalDeviceOnOffLine(QStringLiteral("nobody"), true);
        emit win.w.signalDeviceOnOffLine(QStringLiteral("nobody"), false);
        QCOMPARE(texts(win.w.wanModel), (QStringList{"B\nonline", "A\nonline", "C\nonline"}));
        // procOffLineDev returns -1 for an empty id, and for an online notice about a camera that
        // is already online.
        QCOMPARE(win.w.procOffLineDev(QString(), false), -1);
        QCOMPARE(win.w.procOffLineDev(QStringLiteral("A"), true), -1);
    }

    // A recorder R with two channels sits between A and the offline C, and one LAN camera L is
    // added. The removal must name the recorder once, whichever channel is pressed. It must wait
    // for the service's 113 answer and then drop both rows, the playing channel's call, and both
    // registry entries, even after the rows have moved.
    void removingACamera()
    {
        Window win;
        win.addWan(record("C", "C", false, 0));
        win.addWan(record("R", "R", false, 1, 2, "vydvr"));
        win.addWan(record("A", "A", false, 1));
        // Passing true puts L in the LAN tree, so the account tree still has four rows.
        win.w.slotAddDevice(QStringLiteral("L"), record("L", "L", true, 1), true);
        QCOMPARE(texts(win.w.wanModel), (QStringList{"A\nonline", "R_CH2\nonline", "R_CH1\nonline", "C\noffline"}));

        // A LAN item is no account item.
        win.w.on_treeView_lan_pressed(win.w.lanModel->item(0)->index());
        win.w.removeDevice();
        // No box was shown, because the pressed LAN item is not an account item.
        QCOMPARE(win.runner.records.size(), 0);

        // Pressing channel 1 still names the recorder R in the confirmation box.
        win.pressWan(win.wan(QStringLiteral("R_CH1")));
        win.runner.answer(clickStandard(QMessageBox::Cancel));
        win.w.removeDevice();
        // Cancel shows the box once, with two buttons, and sends no delete request.
        QCOMPARE(win.runner.records.size(), 1);
        QCOMPARE(win.runner.records.at(0).text, QStringLiteral("Confirm to delete the selected camera R?"));
        QCOMPARE(win.runner.records.at(0).buttons.size(), 2);
        QCOMPARE(count("DoWanDeleteDev"), 0);

        win.runner.answer(clickStandard(QMessageBox::Yes));
        win.w.removeDevice();
        // Yes sends the delete request but removes nothing until the service answers.
        QCOMPARE(count("DoWanDeleteDev(\"R\",0)"), 1);
        QCOMPARE(win.w.wanModel->rowCount(), 4);

        // Rows move, and a channel starts playing before the answer.
        emit win.w.signalDeviceOnOffLine(QStringLiteral("A"), false);
        win.w.on_treeView_internet_doubleClicked(win.wan(QStringLiteral("R_CH2"))->index());
        QCOMPARE(win.w.getPlayCount(), 1);
        // A "0" answer (two bytes with the terminator) removes nothing and, as the next answer
        // shows, leaves the removal pending.
        win.w.VYSystemCallBack(nullptr, 113, const_cast<char*>("0"), 2);
        QCOMPARE(win.w.wanModel->rowCount(), 4);

        // The "1" answer drops both R rows even though A has since moved below C. It closes the
        // playing channel with one request, removes both channel entries from the registry, and
        // leaves A's entry at state 0.
        win.w.VYSystemCallBack(nullptr, 113, const_cast<char*>("1"), 2);
        QCOMPARE(texts(win.w.wanModel), (QStringList{"C\noffline", "A\noffline"}));
        QCOMPARE(win.w.getPlayCount(), 0);
        QCOMPARE(count("vy_DoMonCloseDialog(\"R\""), 1);
        QCOMPARE(registryEntry(QStringLiteral("R"), false, 0).nStatus, -99);
        QCOMPARE(registryEntry(QStringLiteral("R"), false, 1).nStatus, -99);
        QCOMPARE(registryEntry(QStringLiteral("A"), false, 0).nStatus, 0);
        QVERIFY(win.w.strPendingRemoveId.isEmpty());
        // A second answer finds nothing pending.
        win.w.VYSystemCallBack(nullptr, 113, const_cast<char*>("1"), 2);
        QCOMPARE(win.w.wanModel->rowCount(), 2);
    }

    // Each row gives a system code, its text, and the informative text expected in a box; an empty
    // box text means no box is shown.
    void answersToAccountCommands_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::newRow("114 1") << 114 << "1" << "";
        QTest::newRow("114 0") << 114 << "0" << "Failed to add camera!";
        QTest::newRow("115 1") << 115 << "1" << "Watch password change success!";
        QTest::newRow("115 0") << 115 << "0" << "Change the watch password failed!";
        QTest::newRow("116 1") << 116 << "1" << "Management password change success!";
        QTest::newRow("116 0") << 116 << "0" << "Change the management password failed!";
    }
    void answersToAccountCommands()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, box);
        Window win;
        QByteArray bytes = text.toLatin1();
        // The length counts the terminator that QByteArray keeps after its data, so "1" is passed
        // as 2 bytes.
        win.w.VYSystemCallBack(nullptr, code, bytes.data(), bytes.size() + 1);
        QCOMPARE(win.shown(), box.isEmpty() ? QStringList{} : QStringList{box});
        // The boxes shown for these answers use the Information icon, failures included.
        if (!box.isEmpty())
            QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Information);
        // changeManagePwdSuccess(true, 3) adds no box of its own, so the record count stays as the
        // answer left it.
        win.w.changeManagePwdSuccess(true, 3);
        QCOMPARE(win.runner.records.size(), box.isEmpty() ? 0 : 1);
    }

    // Two account cameras are added, M with admin 1 and V with admin 0. The password dialog opened
    // for each must receive that camera's devid, and it hides the kind choice only for the
    // non-admin V. addDevice then opens a modal whose class is AddDevice.
    void cameraPasswordDialogOffersTheKindToAdminsOnly()
    {
        Window win;
        win.addWan(record("M", "M", false, 1, 1, "H264", 1));
        win.addWan(record("V", "V", false, 1, 1, "H264", 0));
        QList<bool> hidden;
        QStringList ids;
        for (const char* id : {"M", "V"}) {
            // Queued before each press and answered while slotChangeAccessPWD runs its modal, so
            // the references are still valid when the lambda runs.
            win.runner.answer([&hidden, &ids](QDialog* dialog) {
                auto* d = qobject_cast<ChangeWPwd*>(dialog);
                // A dialog of another class records false and an empty id, which fails both
                // comparisons below.
                hidden << (d && d->m_bHiden);
                ids << (d ? d->m_strDevid : QString());
                return 0;
            });
            win.pressWan(win.wan(QString::fromLatin1(id)));
            win.w.slotChangeAccessPWD();
        }
        QCOMPARE(hidden, (QList<bool>{false, true}));
        QCOMPARE(ids, (QStringList{"M", "V"}));
        win.w.addDevice();
        QCOMPARE(win.runner.records.last().className, QStringLiteral("AddDevice"));
    }

    // A LAN recorder with four channels plus a camera give five rows. Pressing the recorder's
    // third row hands the dialog the recorder's alias and the LAN flag, and accepting renames all
    // four channels at once without waiting for any answer.
    void renamingALanRecorderRenamesEveryChannel()
    {
        Window win;
        win.w.slotAddDevice(QStringLiteral("NVR1"), record("NVR1", "NVR", true, 1, 4, "vydvr"), true);
        win.w.slotAddDevice(QStringLiteral("CAM1"), record("CAM1", "Cam", true, 1), true);
        // The recorder's four channel rows come first, followed by Cam.
        QCOMPARE(win.w.lanModel->rowCount(), 5);
        QString seenAlias;
        bool seenLan = false;
        win.runner.answer([&](QDialog* dialog) {
            auto* d = qobject_cast<ChangeDevAlias*>(dialog);
            seenAlias = d->alias;
            seenLan = d->m_bLan;
            d->alias = QStringLiteral("Yard");
            return 1;
        });
        win.w.on_treeView_lan_pressed(win.w.lanModel->item(2)->index());
        win.w.slotUpdateDevAlias();
        QCOMPARE(seenAlias, QStringLiteral("NVR"));
        QVERIFY(seenLan);
        QCOMPARE(texts(win.w.lanModel), (QStringList{"Yard_CH1\nonline", "Yard_CH2\nonline", "Yard_CH3\nonline",
                                                     "Yard_CH4\nonline", "Cam\nonline"}));
        // A LAN rename waits for nothing.
        QVERIFY(win.w.strPendingRenameId.isEmpty());

        // The plain LAN camera at row 4 is renamed at once as well.
        win.answerAlias(QStringLiteral("Porch"), 1);
        win.w.on_treeView_lan_pressed(win.w.lanModel->item(4)->index());
        win.w.slotUpdateDevAlias();
        QCOMPARE(win.w.lanModel->item(4)->text(), QStringLiteral("Porch\nonline"));
    }

    // Renaming from the recorder's second channel changes nothing until the 112 answer arrives.
    // The pending id is the recorder's devid, not the channel's. When the answer comes, both
    // channels take the new alias in their items and in the registry, even though the rows have
    // moved meanwhile.
    void renamingAnAccountCameraWaitsForTheService()
    {
        Window win;
        win.addWan(record("C", "C", false, 0));
        win.addWan(record("DVR1", "Door", false, 1, 2, "vydvr"));
        win.addWan(record("A", "A", false, 1));
        win.pressWan(win.wan(QStringLiteral("Door_CH2")));
        win.answerAlias(QStringLiteral("Porch"), 1);
        win.w.slotUpdateDevAlias();
        QCOMPARE(texts(win.w.wanModel),
                 (QStringList{"A\nonline", "Door_CH2\nonline", "Door_CH1\nonline", "C\noffline"}));
        // The pending id names DVR1, the device, rather than the Door_CH2 row.
        QCOMPARE(win.w.strPendingRenameId, QStringLiteral("DVR1"));

        // Rows move before the answer; the answer still names the recorder.
        emit win.w.signalDeviceOnOffLine(QStringLiteral("A"), false);
        win.w.VYSystemCallBack(nullptr, 112, const_cast<char*>("1"), 2);
        QCOMPARE(texts(win.w.wanModel),
                 (QStringList{"Porch_CH2\nonline", "Porch_CH1\nonline", "C\noffline", "A\noffline"}));
        // Row 1 holds channel 0 (_CH1) and row 0 holds channel 1 (_CH2), so row 1 - ch pairs each
        // row with its channel.
        for (int ch = 0; ch < 2; ++ch) {
            QCOMPARE(QString::fromLocal8Bit(recordOf(win.w.wanModel->item(1 - ch)).alias), QStringLiteral("Porch"));
            QCOMPARE(recordOf(win.w.wanModel->item(1 - ch)).nChannel, ch);
            QCOMPARE(QString::fromLocal8Bit(registryEntry(QStringLiteral("DVR1"), false, unsigned(ch)).alias),
                     QStringLiteral("Porch"));
        }
        QVERIFY(win.w.strPendingRenameId.isEmpty());
        // The rebuild from the registry keeps the new name.
        win.w.wanRefrush();
        QVERIFY(win.wan(QStringLiteral("Porch_CH2")));
    }

    // A rename rejected in the dialog never waits. A refused 112 answer shows a Warning box, keeps
    // the old text and clears the pending rename. A late "1" then renames nothing, and a text
    // other than "0" or "1" is not an answer at all.
    void refusedAndRejectedRenames()
    {
        Window win;
        win.addWan(record("A", "A", false, 1));
        win.pressWan(win.wan(QStringLiteral("A")));

        // Rejected by the dialog: nothing waits.
        win.answerAlias(QStringLiteral("A"), 0);
        win.w.slotUpdateDevAlias();
        QVERIFY(win.w.strPendingRenameId.isEmpty());

        win.answerAlias(QStringLiteral("Front"), 1);
        win.w.slotUpdateDevAlias();
        // Clears the alias dialog's record so that shown() holds only the box from the answer.
        win.runner.records.clear();
        win.w.VYSystemCallBack(nullptr, 112, const_cast<char*>("0"), 2);
        QCOMPARE(win.shown(), QStringList{"Change camera alias failed!"});
        QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Warning);
        QCOMPARE(texts(win.w.wanModel), QStringList{"A\nonline"});
        QVERIFY(win.w.strPendingRenameId.isEmpty());
        // A late confirmation finds nothing to rename.
        win.w.VYSystemCallBack(nullptr, 112, const_cast<char*>("1"), 2);
        QCOMPARE(texts(win.w.wanModel), QStringList{"A\nonline"});
        // Other texts are not answers.
        win.w.VYSystemCallBack(nullptr, 112, const_cast<char*>("2"), 2);
        // The "2" text added no box; the one record is the failure warning.
        QCOMPARE(win.runner.records.size(), 1);
    }

    // Both paths end in slotChangeAlias(true). For a rename started in the management dialog, the
    // dialog's pending id, alias and index pick the list row. For one started from the tree, the
    // list row for that camera follows. In both cases the account tree gets the new alias.
    void renamesWithTheManagementDialogOpen()
    {
        Window win;
        win.addWan(record("A", "A", false, 1));
        win.addWan(record("B", "B", false, 1));
        auto* manage = new DeviceManage;
        win.w.pDeviceManage = manage;
        manage->addDeviceListItem(QStringLiteral("A"), QStringLiteral("A"));
        manage->addDeviceListItem(QStringLiteral("B"), QStringLiteral("B"));
        manage->show();
        manage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(manage, 30000));

        // Started in the dialog: its own pending rename names the camera.
        manage->m_strPendingId = QStringLiteral("B");
        manage->m_strPendingAlias = QStringLiteral("Back");
        manage->m_pendingIndex = manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->model()->index(1, 0);
        win.w.slotChangeAlias(true);
        QCOMPARE(manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->item(1)->text(), QStringLiteral("Back"));
        QVERIFY(win.wan(QStringLiteral("Back\nonline")));

        // Started from the tree: the dialog's list follows.
        win.pressWan(win.wan(QStringLiteral("A")));
        // Starts the rename of A from the tree, which leaves it pending until slotChangeAlias.
        win.answerAlias(QStringLiteral("Front"), 1);
        win.w.slotUpdateDevAlias();
        manage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(manage, 30000));
        win.w.slotChangeAlias(true);
        QCOMPARE(manage->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->item(0)->text(), QStringLiteral("Front"));
        QVERIFY(win.wan(QStringLiteral("Front\nonline")));
        win.w.pDeviceManage = nullptr;
        delete manage;
    }

    // changeItemAlias replaces the text before the first newline and keeps the state word after
    // it. A text without a newline is replaced whole, and a null item is accepted without any
    // effect.
    void itemTextsWithoutAStateWord()
    {
        Window win;
        QStandardItem item(QStringLiteral("Old"));
        win.w.changeItemAlias(&item, QStringLiteral("New"));
        QCOMPARE(item.text(), QStringLiteral("New"));
        item.setText(QStringLiteral("Old\nonline"));
        win.w.changeItemAlias(&item, QStringLiteral("New"));
        QCOMPARE(item.text(), QStringLiteral("New\nonline"));
        win.w.changeItemAlias(nullptr, QStringLiteral("x"));
    }
};

// Q_OBJECT in a .cpp file needs its moc output included after the class, which the next line does.
VY_GUI_TEST_MAIN(TestMainWindowAccount)
#include "mainwindow_account_test.moc"
