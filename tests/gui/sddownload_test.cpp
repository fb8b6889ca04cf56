// The SD-card download dialog over the recording fake: the file list and
// its pages, selection, the context menu, deletes, the download folder, and
// the transfer into AVI files with its records, watchdog and end marks.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "aviio/aviio.h"
#include "clientapi/clientapi.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYAnswerWait.h"
#include "gui/VYAppGlobals.h"
#include "gui/dialogs/sddownloaddialog.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/recording_opener.h"
#include "gui/support/scripted_modal_runner.h"
#include "gui/support/sqlite_cli.h"

namespace fake = clientapi_fake;

namespace {

// Fake monotonic time in milliseconds, which initTestCase installs as the dialog's clock. Tests
// move it forward by hand, for example by 30001 to pass the 30 s wait for a list, so deadlines
// expire without real waiting.
std::atomic<int64_t> g_now{1000};

// Connection handle passed to the dialog. It appears as the first argument of the recorded calls,
// as in "DoLanReadSdData(7,1,10,0)" and "DoLocalMonDeletePhoto(7,0,...)".
constexpr int kHandle = 7;
// Device id. It appears in the window title, the AVI file names, the id column of the download
// records and the dialog's messages.
const char kDevid[] = "CAM01";

template <class T>
T* child(QObject& parent, const char* name)
{
    // Looks the widget up by object name and aborts the whole run with qFatal when it is absent,
    // so a renamed widget fails at once and is never dereferenced as null.
    T* w = parent.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QString entry(const QString& name, int nid, qint64 size, int count)
{
    // Builds one raw list entry as the list callback delivers it. For example, entry("a.vyv", 1,
    // 2048, 3) gives "name=a.vyv;nid=1;size=2048;count=3;".
    return QStringLiteral("name=%1;nid=%2;size=%3;count=%4;").arg(name).arg(nid).arg(size).arg(count);
}

// Hands these entry texts over, malformed ones too, and lets them arrive.
void firePage(const QStringList& entries)
{
    // An empty list still fires one callback with null text, so the dialog hears that the page is
    // over.
    if (entries.isEmpty())
        fake::FireSdFile(304, nullptr, 0);
    // The last argument counts down to 0 on the final entry, for example 2, 1, 0 for three
    // entries.
    for (int i = 0; i < entries.size(); ++i)
        fake::FireSdFile(304, entries[i].toUtf8().constData(), entries.size() - 1 - i);
    // Drain waits until the fake has delivered what was fired; processEvents then runs the slots
    // those deliveries queued. Checks made straight after this therefore see the updated table.
    QVERIFY(fake::Drain());
    QCoreApplication::processEvents();
}

// A page of the card's list as the client API reports it: files named
// "<name>.vyv" with ids from 1, `total` files on the card.
void fireFiles(const QList<QPair<QString, qint64>>& files, int total)
{
    // Strips a trailing ".vyv" before handing names to SdPage, which reports names as
    // "<name>.vyv". Without this, "a.vyv" would list as "a.vyv.vyv". Ids run from 1 in page order.
    std::vector<fake::SdFile> page;
    for (int i = 0; i < files.size(); ++i) {
        QString name = files[i].first;
        if (name.endsWith(QLatin1String(".vyv")))
            name.chop(4);
        page.push_back({name.toStdString(), i + 1, int(files[i].second)});
    }
    fake::SdPage(page, total);
    QVERIFY(fake::Drain());
    QCoreApplication::processEvents();
}

int rowOf(QTableWidget* table, const QString& name)
{
    // Column 2 holds the file name. The item null check skips rows whose cells are not filled, and
    // -1 means no such row.
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 2) && table->item(r, 2)->text() == name)
            return r;
    return -1;
}

QString state(QTableWidget* table, const QString& name)
{
    int r = rowOf(table, name);
    // Column 4 is the status text. The "<no row>" value makes a missing file show up as a readable
    // mismatch instead of a null dereference.
    return r < 0 ? QStringLiteral("<no row>") : table->item(r, 4)->text();
}

// Selects the rows of these files and presses the first.
void pick(QTableWidget* table, const QStringList& names)
{
    // Clears the old selection first, so only the named rows are selected afterwards.
    table->clearSelection();
    for (const QString& n : names) {
        int r = rowOf(table, n);
        QVERIFY2(r >= 0, qPrintable(n));
        // Selects every cell of the row, the way a full-row selection would, so that checks
        // counting selected items see whole rows.
        for (int c = 0; c < table->columnCount(); ++c)
            table->item(r, c)->setSelected(true);
    }
    // Emits itemPressed on the first file's name cell, as a mouse press would. Selecting cells
    // programmatically does not emit this signal.
    emit table->itemPressed(table->item(rowOf(table, names.first()), 2));
}

// The lParam of the latest download call: the id its frames carry.
unsigned lastDownloadId()
{
    // Walks all recorded call texts and keeps the number after the last comma of the latest
    // "DoLanDowSdData(" call. It returns 0 when no download was started; the tests treat 0 as no
    // download.
    unsigned id = 0;
    for (const std::string& call : fake::Calls()) {
        // rfind with position 0 only tests whether the call text starts with the prefix.
        if (call.rfind("DoLanDowSdData(", 0) == 0)
            id = static_cast<unsigned>(std::stoul(call.substr(call.rfind(',') + 1)));
    }
    return id;
}

int countCalls(const char* prefix)
{
    int n = 0;
    // Each call starting with the prefix adds 1, because the bool comparison converts to 0 or 1.
    for (const std::string& call : fake::Calls())
        n += call.rfind(prefix, 0) == 0;
    return n;
}

void fireFrames(unsigned id, int count, int bytes, short codec, short kind, short resolution = 9)
{
    // Fires count identical frames of the given size filled with 'x', all tagged with the download
    // id. In these tests, kind 2 is a key frame and kind 3 a predicted frame, per downloadIntoAvi.
    // Codec 4 with resolution 9 is written as H264 at 1280x720.
    QByteArray frame(bytes, 'x');
    for (int i = 0; i < count; ++i)
        fake::FireSdData(id, frame.constData(), frame.size(), resolution, codec, 0, kind);
}

void fireEnd(unsigned id)
{
    // A null frame with length -110 on the download's id, which the tests use as the camera's end
    // of a file.
    fake::FireSdData(id, nullptr, -110, 0, 0, 0, 0);
}

void arrive()
{
    QVERIFY(fake::Drain());
    QCoreApplication::processEvents();
}

QString downloadsDb()
{
    // The dialog's download records live in this SQLite file under userInfoDir. init deletes it
    // before every test, so each test starts with no records.
    return userInfoDir + QStringLiteral("/VYSDDownloadSqlite.db");
}

// Records which actions a menu offered enabled, then answers as scripted.
class MenuRunner : public ScriptedModalRunner {
public:
    // Notes, in menu order and skipping separators, whether each action was enabled, then lets the
    // scripted runner answer. contextMenu compares that on/off list.
    QAction* execMenu(QMenu* menu, const QPoint& pos) override
    {
        enabled.clear();
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                enabled << (a->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        return ScriptedModalRunner::execMenu(menu, pos);
    }
    QStringList enabled;
};

}  // namespace

// Each slot gets a reset fake, no download records and a download folder under a fresh temporary
// directory, all set up by init.
class SDDownloadTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object goes. The download folder and any chosen
    // folders live under it.
    QTemporaryDir m_dir;
    QString m_folder;
    // Owning the dialog through unique_ptr lets tests destroy it mid-download with reset() and
    // then check the teardown calls and records.
    std::unique_ptr<SDDownloadDialog> m_dialog;
    // Points into the dialog, so it is only valid until the dialog is reset and open() runs again.
    QTableWidget* m_table = nullptr;

    SDDownloadDialog& open(bool isLan = true)
    {
        // The assignment builds the new dialog before the old one is destroyed, which is why
        // downloadIntoAvi resets first before opening again.
        m_dialog = std::make_unique<SDDownloadDialog>(QString::fromLatin1(kDevid), kHandle, isLan);
        m_table = child<QTableWidget>(*m_dialog, "tableWidget");
        return *m_dialog;
    }

    // A listed page of these files, sizes in bytes.
    void listed(const QList<QPair<QString, qint64>>& files) { fireFiles(files, files.size()); }

    // Expected output path "<folder>/CAM01_<begin>.avi", for example
    // ".../Download/CAM01_20240102030405.avi".
    QString avi(const QString& begin) const { return m_folder + QStringLiteral("/%1_%2.avi").arg(kDevid, begin); }

private slots:
    void initTestCase() { setMonotonicClock([] { return g_now.load(); }); }
    // Puts back a default VYMonotonicClock, so g_now no longer drives the dialog after the class's
    // tests end.
    void cleanupTestCase() { setMonotonicClock(VYMonotonicClock()); }
    void init()
    {
        // The download folder setting is written before any dialog is opened, because the
        // constructor reads it into lineEdit, as construction checks.
        fake::Reset();
        QFile::remove(downloadsDb());
        m_folder = m_dir.path() + QStringLiteral("/Download");
        QDir().mkpath(m_folder);
        QSettings(vyOrgnizationName, vyApplicationName).setValue("SDCardDownload_dirname", m_folder);
    }
    void cleanup()
    {
        // The dialog is destroyed before the fake is reset, so its teardown calls, such as the
        // callback unregistrations and any hang-up, still reach the live fake.
        m_dialog.reset();
        fake::Reset();
    }

    void construction()
    {
        SDDownloadDialog& d = open();
        QCOMPARE(d.windowTitle(), QStringLiteral("SD Card Download (CAM01)"));
        QCOMPARE(child<QLineEdit>(d, "lineEdit")->text(), m_folder);
        // Construction registers the list callback, asks for page 1 with 10 files per page, then
        // registers the data callback. Destruction unregisters both with null arguments, in the
        // same order.
        QVERIFY(fake::WaitForCalls(3));
        const std::vector<std::string> calls = fake::Calls();
        QCOMPARE(calls.at(0), std::string("InitSdFile(ptr,fn)"));
        QCOMPARE(calls.at(1), std::string("DoLanReadSdData(7,1,10,0)"));
        QCOMPARE(calls.at(2), std::string("vy_InitSdData(ptr,fn)"));
        m_dialog.reset();
        const std::vector<std::string> after = fake::Calls();
        QCOMPARE(after.at(3), std::string("InitSdFile(null,null)"));
        QCOMPARE(after.at(4), std::string("vy_InitSdData(null,null)"));
    }

    void pages_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("next");
        // Total pages is the file count divided by 10 and rounded up: 25 gives 3, 20 gives 2, 10
        // gives 1, 0 gives 0. Next is enabled only when there is more than one page.
        QTest::newRow("25 files") << 25 << "3" << true;
        QTest::newRow("20 files") << 20 << "2" << true;
        QTest::newRow("10 files") << 10 << "1" << false;
        QTest::newRow("none") << 0 << "0" << false;
    }
    void pages()
    {
        QFETCH(int, files);
        QFETCH(QString, total);
        QFETCH(bool, next);
        SDDownloadDialog& d = open();
        QList<QPair<QString, qint64>> page;
        // Only the first page's rows, at most 10, are fired, while the total passed along is the
        // full count on the card. Names get a two-digit suffix, 00 to 09.
        for (int i = 0; i < qMin(files, 10); ++i)
            page.append({QStringLiteral("202401020304%1.vyv").arg(i, 2, 10, QLatin1Char('0')), 1000});
        fireFiles(page, files);
        QCOMPARE(m_table->rowCount(), qMin(files, 10));
        // An empty card shows page 0, not 1.
        QCOMPARE(child<QLabel>(d, "label_currentPage")->text(), files ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(child<QLabel>(d, "label_totalPage")->text(), total);
        QCOMPARE(child<QPushButton>(d, "pushButton_next")->isEnabled(), next);
        QVERIFY(!child<QPushButton>(d, "pushButton_prev")->isEnabled());
        QVERIFY(d.isEnabled());
        if (!next)
            return;
        // The next page is asked for; its rows come with its entries.
        QTest::mouseClick(child<QPushButton>(d, "pushButton_next"), Qt::LeftButton);
        // Next asks for page 2 with the same page size and clears the table right away. The rows
        // only appear when the page arrives.
        QCOMPARE(QString::fromStdString(fake::Calls().back()), QStringLiteral("DoLanReadSdData(7,2,10,0)"));
        QCOMPARE(m_table->rowCount(), 0);
        fireFiles({{QStringLiteral("20240103000000.vyv"), 1000}}, files);
        QCOMPARE(child<QLabel>(d, "label_currentPage")->text(), QStringLiteral("2"));
        QVERIFY(child<QPushButton>(d, "pushButton_prev")->isEnabled());
    }

    void rowsAndMalformedEntries()
    {
        open();
        // Five entries give four rows. Only the entry with too few items is dropped; the one whose
        // numbers do not parse stays, with a size of 0.
        firePage({entry(QStringLiteral("20240102030405.vyv"), 1, 3500000, 3),
                  entry(QStringLiteral("odd.vyv"), 2, 1000000, 3),
                  QStringLiteral("name=short.vyv;nid=3;"),                    // too few items: dropped
                  QStringLiteral("name=nan.vyv;nid=x;size=y;count=-4;"),   // numbers that do not read
                  entry(QStringLiteral("x^scolony.vyv"), 5, 2048, 3)});
        QCOMPARE(m_table->rowCount(), 4);
        int r = rowOf(m_table, QStringLiteral("20240102030405.vyv"));
        // The 14-digit name is read as a yyyyMMddhhmmss stamp and shown as dd/MM/yyyy hh:mm:ss in
        // both time columns.
        QCOMPARE(m_table->item(r, 0)->text(), QStringLiteral("02/01/2024 03:04:05"));
        QCOMPARE(m_table->item(r, 1)->text(), QStringLiteral("02/01/2024 03:04:05"));
        // Column 3 shows the size in whole MiB, rounded down: 3500000 bytes gives 3, and 1000000
        // bytes gives 0 for odd.vyv.
        QCOMPARE(m_table->item(r, 3)->text(), QStringLiteral("3"));
        QCOMPARE(m_table->item(r, 4)->text(), QStringLiteral("Downloadable"));
        r = rowOf(m_table, QStringLiteral("odd.vyv"));
        QCOMPARE(m_table->item(r, 1)->text(), QString());
        QCOMPARE(m_table->item(r, 3)->text(), QStringLiteral("0"));
        QCOMPARE(m_table->item(rowOf(m_table, QStringLiteral("nan.vyv")), 3)->text(), QStringLiteral("0"));
        // The fifth entry's escaped name lists as "x;y.vyv". refusedNames shows that such a name
        // is then refused as an output name.
        QVERIFY(rowOf(m_table, QStringLiteral("x;y.vyv")) >= 0);
        // The negative count reads 0 pages; the last count wins.
        QCOMPARE(child<QLabel>(*m_dialog, "label_totalPage")->text(), QStringLiteral("1"));
    }

    void downloadIntoAvi()
    {
        SDDownloadDialog& d = open();
        listed({{QStringLiteral("20240102030405.vyv"), 3500000}});
        pick(m_table, {QStringLiteral("20240102030405.vyv")});
        QTest::mouseClick(child<QPushButton>(d, "pushButton_download"), Qt::LeftButton);
        // 3500000 bytes is 3417 kB after dividing by 1024 and rounding down.
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Downloading (0/3417 kB)"));
        const unsigned id = lastDownloadId();
        QVERIFY(id != 0);
        QVERIFY(QString::fromStdString(fake::Calls().back()).contains(QStringLiteral(",7,\"20240102030405.vyv\",")));
        // The record is written when the download starts: size empty, flag 0, and the path of the
        // AVI file about to be written.
        QCOMPARE(sqliteCli(downloadsDb(), "select id,begin,size,flag,path from VYSDDownload"),
                 QStringLiteral("CAM01|20240102030405||0|%1\n").arg(avi(QStringLiteral("20240102030405"))));
        // Two predicted frames before the first key frame count but are not written.
        fireFrames(id, 2, 1000, 4, 3);
        fireFrames(id, 1, 3000, 4, 2);
        fireFrames(id, 3, 1000, 4, 3);
        // A frame tagged with another download's id counts for nothing, neither in the row nor in
        // the file.
        fireFrames(id + 100, 1, 5000, 4, 2);  // another call's frame
        arrive();
        // All 8000 bytes count toward progress, predicted frames before the key frame included:
        // 2×1000 + 3000 + 3×1000 = 8000, which is 7 kB.
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Downloading (7/3417) kB"));
        fireEnd(id);
        arrive();
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Download success"));
        // The stored size is the 8000 bytes received and flag 1 marks the file complete. The
        // connection is closed once the file ends.
        QCOMPARE(sqliteCli(downloadsDb(), "select size,flag from VYSDDownload"), QStringLiteral("8000|1\n"));
        QVERIFY(QString::fromStdString(fake::CallText()).contains(QStringLiteral("vy_DoLanClose(\"")));
        avi_handle* in = AVI_open_input_file(avi(QStringLiteral("20240102030405")).toUtf8().constData(), 1);
        QVERIFY(in);
        // Four frames were written: the key frame and the three predicted frames after it. The
        // first frame is the 3000-byte key frame.
        QCOMPARE(AVI_video_frames(in), 4L);
        QCOMPARE(AVI_video_width(in), 1280);
        QCOMPARE(AVI_video_height(in), 720);
        QCOMPARE(QString::fromLatin1(AVI_video_compressor(in)), QStringLiteral("H264"));
        QVERIFY(qAbs(AVI_frame_rate(in) - 25.0) < 0.01);
        QCOMPARE(AVI_frame_size(in, 0), 3000L);
        AVI_close(in);
        // A fresh listing knows the file is complete.
        m_dialog.reset();
        open();
        // The new dialog takes the "Download success" state from the flag-1 record, not from
        // anything in the list itself.
        listed({{QStringLiteral("20240102030405.vyv"), 3500000}});
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Download success"));
    }

    // A list nobody asked for, arriving while a file downloads, neither adds
    // rows nor takes the download's record: it ends as it would have.
    void anUnaskedListDuringADownload()
    {
        SDDownloadDialog& d = open();
        const QString a = QStringLiteral("20240102030405.vyv");
        const QString b = QStringLiteral("20240102030406.vyv");
        listed({{a, 5000}, {b, 5000}});
        pick(m_table, {a});
        QTest::mouseClick(child<QPushButton>(d, "pushButton_download"), Qt::LeftButton);
        const unsigned id = lastDownloadId();
        fireFrames(id, 1, 3000, 4, 2);
        arrive();
        listed({{a, 5000}, {b, 5000}});
        // The second listing leaves the two rows as they are, and the download keeps its
        // "Downloading" state.
        QCOMPARE(m_table->rowCount(), 2);
        // 3000 bytes of 5000 shows as 2/4 kB: 3000/1024 rounds down to 2 and 5000/1024 to 4.
        QCOMPARE(state(m_table, a), QStringLiteral("Downloading (2/4) kB"));
        fireFrames(id, 2, 1000, 4, 3);
        arrive();
        // The two extra frames bring the total to 5000, the listed size, which completes the file
        // without an end mark.
        QCOMPARE(state(m_table, a), QStringLiteral("Download success"));
        QCOMPARE(state(m_table, b), QStringLiteral("Downloadable"));
        QCOMPARE(sqliteCli(downloadsDb(), "select begin,size,flag from VYSDDownload"),
                 QStringLiteral("20240102030405|5000|1\n"));
        // Exactly one hang-up follows, even though a list arrived during the download.
        QCOMPARE(countCalls("vy_DoLanClose("), 1);
    }

    void formatByCodec_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QString>("compressor");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Each row maps a codec and resolution pair to the expected AVI compressor, frame rate and
        // frame size.
        QTest::newRow("mpeg4") << 1 << 5 << "FMP4" << 15.0 << 640 << 480;
        QTest::newRow("mjpeg") << 2 << 2 << "JPEG" << 15.0 << 352 << 288;
        // Resolution 0 is unknown: the dialog warns and falls back to 1280x720, as for resolution
        // 9.
        QTest::newRow("h264 unknown size") << 5 << 0 << "H264" << 25.0 << 1280 << 720;
    }
    void formatByCodec()
    {
        QFETCH(int, codec);
        QFETCH(int, resolution);
        QFETCH(QString, compressor);
        QFETCH(double, fps);
        QFETCH(int, width);
        QFETCH(int, height);
        // Declaring the warning beforehand keeps QtTest from failing the test when the warning is
        // printed.
        if (resolution == 0)
            QTest::ignoreMessage(QtWarningMsg, "Unknown resolution type.\n");
        SDDownloadDialog& d = open();
        listed({{QStringLiteral("20240102030405.vyv"), 5000}});
        pick(m_table, {QStringLiteral("20240102030405.vyv")});
        // Calling the slot directly skips the button; it starts the download of the picked row
        // just the same.
        d.slotDownloadFiles();
        const unsigned id = lastDownloadId();
        fireFrames(id, 2, 1500, static_cast<short>(codec), 2, static_cast<short>(resolution));
        // The third frame is sent with kind 1 for codec 2 and kind 3 otherwise. Two frames of 1500
        // plus one of 2000 make exactly the listed 5000 bytes.
        fireFrames(id, 1, 2000, static_cast<short>(codec), codec == 2 ? 1 : 3, static_cast<short>(resolution));
        arrive();
        // 5000 bytes reached the size: complete without an end mark.
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Download success"));
        avi_handle* in = AVI_open_input_file(avi(QStringLiteral("20240102030405")).toUtf8().constData(), 1);
        QVERIFY(in);
        QCOMPARE(AVI_video_frames(in), 3L);
        QCOMPARE(QString::fromLatin1(AVI_video_compressor(in)), compressor);
        QVERIFY(qAbs(AVI_frame_rate(in) - fps) < 0.01);
        QCOMPARE(AVI_video_width(in), width);
        QCOMPARE(AVI_video_height(in), height);
        AVI_close(in);
    }

    // How a file ends: by the watchdog (end 0), the camera's end mark
    // (SdEnd) or a cut (SdCut: lost link, dropped session). Only the
    // camera's end makes a file complete.
    void endings_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("record");
        const int watchdog = 0, camera = ClientCode::SdEnd, cut = ClientCode::SdCut;
        // 1024 bytes is 1 kB of 10240 kB. Across the rows, 1024 bytes is enough to keep a partial
        // file as incomplete, while 1023 bytes fails and leaves no record, whatever the ending.
        QTest::newRow("watchdog, 1024 bytes of 10 MiB") << qint64(10485760) << 1024 << watchdog
                                                        << "incomplete (1/10240) kB" << "1024|0\n";
        // 2097152 − 614400 = 1482752 bytes, which is 1448 kB of 2048 kB.
        QTest::newRow("watchdog, 600 KiB missing") << qint64(2097152) << (2097152 - 614400) << watchdog
                                                   << "incomplete (1448/2048) kB" << "1482752|0\n";
        QTest::newRow("watchdog, 1023 bytes") << qint64(10485760) << 1023 << watchdog << "Download failed" << "";
        QTest::newRow("end mark before any frame") << qint64(10485760) << 0 << camera << "Download failed" << "";
        QTest::newRow("end mark after 1023 bytes") << qint64(10485760) << 1023 << camera << "Download failed" << "";
        QTest::newRow("cut after 2000 bytes of 10 MiB") << qint64(10485760) << 2000 << cut
                                                        << "incomplete (1/10240) kB" << "2000|0\n";
        // 4095 of 4096 bytes shows 3/4 kB, because 4095/1024 rounds down to 3.
        QTest::newRow("cut with 1 byte missing") << qint64(4096) << 4095 << cut << "incomplete (3/4) kB"
                                                 << "4095|0\n";
        QTest::newRow("cut after 1023 bytes") << qint64(10485760) << 1023 << cut << "Download failed" << "";
        // The camera's own end: all it sent arrived, whatever the listed size.
        QTest::newRow("end mark after 2000 bytes") << qint64(10485760) << 2000 << camera << "Download success"
                                                   << "2000|1\n";
    }
    void endings()
    {
        QFETCH(qint64, size);
        QFETCH(int, received);
        QFETCH(int, end);
        QFETCH(QString, row);
        QFETCH(QString, record);
        open();
        listed({{QStringLiteral("20240102030405.vyv"), size}, {QStringLiteral("20240102030406.vyv"), size}});
        pick(m_table, {QStringLiteral("20240102030405.vyv"), QStringLiteral("20240102030406.vyv")});
        // Both rows are queued at once. Only one download call is made; the other row waits.
        m_dialog->slotDownloadFiles();
        // The queue's order is the table's; whichever started, the other waits.
        QString first = QStringLiteral("20240102030405.vyv"), second = QStringLiteral("20240102030406.vyv");
        // Whichever row shows the waiting state is the one that did not start, so the names are
        // swapped to make first the active one.
        if (state(m_table, first) == QStringLiteral("Wait for download"))
            std::swap(first, second);
        QCOMPARE(state(m_table, second), QStringLiteral("Wait for download"));
        const unsigned id = lastDownloadId();
        if (received > 0)
            fake::FireSdData(id, QByteArray(received, '\1').constData(), received, 9, 2, 0, 2);
        if (end != 0)
            fake::FireSdData(id, nullptr, end, 0, 0, 0, 0);
        arrive();
        if (end == 0)
            QVERIFY(QMetaObject::invokeMethod(m_dialog.get(), "slotDownloadTimeout"));
        QCOMPARE(state(m_table, first), row);
        // first.left(14) is the 14-digit stamp that the record stores in its begin column.
        QCOMPARE(sqliteCli(downloadsDb(), QStringLiteral("select size,flag from VYSDDownload where begin='%1'")
                                              .arg(first.left(14))),
                 record);
        // The next queued file starts in every case.
        QVERIFY(lastDownloadId() != id);
        // A different download id shows that the second file was started with a call of its own.
        QCOMPARE(state(m_table, second).left(11), QStringLiteral("Downloading"));
    }

    // A cancelled file's late frames and end mark never reach the next one.
    void cancelThenNext()
    {
        open();
        listed({{QStringLiteral("20240102030405.vyv"), 100000}, {QStringLiteral("20240102030406.vyv"), 100000}});
        pick(m_table, {QStringLiteral("20240102030405.vyv")});
        m_dialog->slotDownloadFiles();
        const unsigned first = lastDownloadId();
        fireFrames(first, 2, 2000, 4, 2);
        arrive();
        // Cancelling puts the row back to "Downloadable" and deletes its record, so nothing is
        // left behind for a partial file.
        m_dialog->slotCancelDownloadFiles();
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Downloadable"));
        QCOMPARE(sqliteCli(downloadsDb(), "select count(*) from VYSDDownload"), QStringLiteral("0\n"));
        pick(m_table, {QStringLiteral("20240102030406.vyv")});
        m_dialog->slotDownloadFiles();
        const unsigned second = lastDownloadId();
        QVERIFY(second != first && second != 0);
        // Frames and the end mark still tagged with the cancelled id arrive after the new download
        // started; they are ignored.
        fireFrames(first, 3, 2000, 4, 2);
        fireEnd(first);
        fireFrames(second, 1, 1500, 4, 2);
        arrive();
        // Only the new download's 1500 bytes count: 1 kB of 97 kB, since 100000/1024 rounds down
        // to 97.
        QCOMPARE(state(m_table, QStringLiteral("20240102030406.vyv")), QStringLiteral("Downloading (1/97) kB"));
        fireEnd(second);
        arrive();
        QCOMPARE(state(m_table, QStringLiteral("20240102030406.vyv")), QStringLiteral("Download success"));
        QCOMPARE(sqliteCli(downloadsDb(), "select begin,size,flag from VYSDDownload"),
                 QStringLiteral("20240102030406|1500|1\n"));
        // Cancel on a file neither current nor queued changes nothing.
        pick(m_table, {QStringLiteral("20240102030406.vyv")});
        m_dialog->slotCancelDownloadFiles();
        QCOMPARE(state(m_table, QStringLiteral("20240102030406.vyv")), QStringLiteral("Download success"));
        QCOMPARE(sqliteCli(downloadsDb(), "select count(*) from VYSDDownload"), QStringLiteral("1\n"));
    }

    void refusedNames()
    {
        open();
        // The total is given as 4 while five rows are sent; the table still shows all five.
        fireFiles({{QStringLiteral("../x"), 5000}, {QStringLiteral("a/b"), 5000}, {QStringLiteral("x;y"), 5000},
                   {QString(), 5000}, {QStringLiteral("20240102030405"), 5000}},
                  4);
        // One warning is expected for each of the four refused names, in whatever order the queue
        // meets them.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused output name")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused output name")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused output name")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused output name")));
        m_table->selectAll();
        // Select-all does not emit itemPressed, so the press is emitted by hand, as pick does.
        emit m_table->itemPressed(m_table->item(0, 2));
        m_dialog->slotDownloadFiles();
        // Whatever the queue's order, the good file downloads once and the
        // refused ones do not hold up the rest.
        QCOMPARE(countCalls("DoLanDowSdData("), 1);
        // A single 5000-byte frame equals the listed size, so the good file completes at once.
        fireFrames(lastDownloadId(), 1, 5000, 4, 2);
        arrive();
        for (const char* bad : {"../x.vyv", "a/b.vyv", "x;y.vyv", ".vyv"})
            QCOMPARE(state(m_table, QString::fromLatin1(bad)), QStringLiteral("Download failed"));
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Download success"));
        QCOMPARE(countCalls("DoLanDowSdData("), 1);
        QCOMPARE(sqliteCli(downloadsDb(), "select begin,flag from VYSDDownload"), QStringLiteral("20240102030405|1\n"));
        // Nothing is written into the temporary directory itself, the parent of the download
        // folder. A path-like name therefore did not place a file outside the folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void missingFolder()
    {
        ScriptedModalRunner runner;
        // The scripted answer is set before any message box can appear, so the message does not
        // block the test.
        runner.clickButton(QStringLiteral("Ok"));
        QSettings(vyOrgnizationName, vyApplicationName).setValue("SDCardDownload_dirname", m_folder + "/gone");
        open();
        listed({{QStringLiteral("20240102030405.vyv"), 5000}});
        pick(m_table, {QStringLiteral("20240102030405.vyv")});
        m_dialog->slotDownloadFiles();
        QCOMPARE(runner.records.size(), 1);
        // The missing folder is reported when a download is requested, not when the dialog opens.
        // The row keeps its state and no download call is made.
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Directory %1/gone is not exist.").arg(m_folder));
        QCOMPARE(state(m_table, QStringLiteral("20240102030405.vyv")), QStringLiteral("Downloadable"));
        QCOMPARE(countCalls("DoLanDowSdData("), 0);
    }

    void contextMenu_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("enabled");
        // The order is Download, Cancel Download, Open file, Remove file, as checked below.
        const QStringList all{"on", "on", "on", "on"};
        QTest::newRow("none selected") << "none" << all;
        // With two rows selected, only Download and Remove are enabled. With one listed row, Open
        // file needs a completed record and Cancel Download an active or queued file.
        QTest::newRow("two selected") << "two" << QStringList{"on", "off", "off", "on"};
        QTest::newRow("downloading") << "downloading" << QStringList{"off", "on", "off", "off"};
        QTest::newRow("queued") << "queued" << QStringList{"on", "on", "off", "on"};
        QTest::newRow("downloaded") << "downloaded" << QStringList{"off", "off", "on", "on"};
        QTest::newRow("listed") << "listed" << QStringList{"on", "off", "off", "on"};
    }
    void contextMenu()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, enabled);
        if (setup == "downloaded")
            sqliteCli(downloadsDb(), "CREATE TABLE IF NOT EXISTS VYSDDownload (`id` VARCHAR(32), `begin` "
                                     "VARCHAR(32), `size` int, `path` VARCHAR, `flag` int DEFAULT 0);"
                                     "INSERT INTO VYSDDownload VALUES('CAM01','20240101000000',5,'/p',1);");
        open();
        const QString a = QStringLiteral("20240101000000.vyv"), b = QStringLiteral("20240101000001.vyv"),
                      c = QStringLiteral("20240101000002.vyv");
        listed({{a, 500000}, {b, 500000}, {c, 500000}});
        if (setup == "downloading" || setup == "queued") {
            pick(m_table, {b});
            m_dialog->slotDownloadFiles();  // b downloads
            pick(m_table, {c});
            m_dialog->slotDownloadFiles();  // c waits
            QCOMPARE(state(m_table, c), QStringLiteral("Wait for download"));
            pick(m_table, {setup == "downloading" ? b : c});
        } else if (setup == "two") {
            pick(m_table, {a, b});
        } else if (setup != "none") {
            pick(m_table, {a});
        } else {
            // The current cell is set and then the selection is cleared, so nothing is selected;
            // this gives the "none" case, with every action enabled.
            m_table->setCurrentCell(0, 2);
            m_table->clearSelection();
        }
        MenuRunner runner;
        // An empty choice closes the menu without acting, so only the enabled states are observed.
        runner.chooseAction(QString());
        // Moving the current cell to a without touching the selection means that, in the
        // downloading and queued rows, the menu reflects the selected b or c, not a.
        m_table->setCurrentCell(rowOf(m_table, a), 2, QItemSelectionModel::NoUpdate);
        QVERIFY(QMetaObject::invokeMethod(m_dialog.get(), "on_tableWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, QPoint())));
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].buttons,
                 (QStringList{"Download", "Cancel Download", "Open file", "Remove file"}));
        QCOMPARE(runner.enabled, enabled);
    }

    void openFileAndFolder()
    {
        // RecordingOpener collects the paths the dialog asks to open instead of opening them.
        RecordingOpener opener;
        ScriptedModalRunner runner;
        sqliteCli(downloadsDb(), "CREATE TABLE IF NOT EXISTS VYSDDownload (`id` VARCHAR(32), `begin` "
                                 "VARCHAR(32), `size` int, `path` VARCHAR, `flag` int DEFAULT 0);"
                                 "INSERT INTO VYSDDownload VALUES('CAM01','20240101000000',5,'/p/x.avi',1);");
        SDDownloadDialog& d = open();
        listed({{QStringLiteral("20240101000000.vyv"), 500000}});
        pick(m_table, {QStringLiteral("20240101000000.vyv")});
        // Open file uses the path stored in the record, /p/x.avi; the open button opens the
        // download folder.
        d.slotOpenFile();
        QTest::mouseClick(child<QPushButton>(d, "pushButton_open"), Qt::LeftButton);
        QCOMPARE(opener.opened, (QStringList{"/p/x.avi", m_folder}));
        runner.clickButton(QStringLiteral("Ok"));
        child<QLineEdit>(d, "lineEdit")->setText(m_folder + "/none");
        QTest::mouseClick(child<QPushButton>(d, "pushButton_open"), Qt::LeftButton);
        QCOMPARE(runner.records.size(), 1);
        // The open button checks that the typed folder exists and reports it with one message
        // instead of opening it.
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Directory %1/none is not exist.").arg(m_folder));
        // The chooser appends the suffix and makes the folder.
        runner.answerFile(m_dir.path() + "/chosen");
        QTest::mouseClick(child<QPushButton>(d, "pushButton_choose"), Qt::LeftButton);
        // The chosen folder gets "/Download" appended, and that folder is created on disk.
        QCOMPARE(child<QLineEdit>(d, "lineEdit")->text(), m_dir.path() + "/chosen/Download");
        QVERIFY(QDir(m_dir.path() + "/chosen/Download").exists());
    }

    void folderOnFocusOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // "/Download" is appended unless the text already ends with it in the same case.
        // "/download" is therefore extended, and an empty text stays empty.
        QTest::newRow("appended") << "/sd" << "/sd/Download";
        QTest::newRow("kept") << "/sd/Download" << "/sd/Download";
        QTest::newRow("case differs") << "/download" << "/download/Download";
        QTest::newRow("emptied") << "" << "";
    }
    void folderOnFocusOut()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        if (!typed.isEmpty()) {
            // Paths are put under the temporary directory so the test never touches real folders;
            // the empty row is left empty.
            typed.prepend(m_dir.path());
            stored.prepend(m_dir.path());
        }
        SDDownloadDialog& d = open();
        auto* edit = child<QLineEdit>(d, "lineEdit");
        edit->setText(typed);
        QFocusEvent out(QEvent::FocusOut);
        // A synthetic focus-out event triggers the same handling as leaving the field.
        QCoreApplication::sendEvent(edit, &out);
        QCOMPARE(edit->text(), stored);
        // The adjusted text is saved to the same settings key that init writes.
        QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value("SDCardDownload_dirname").toString(), stored);
        // No folder is made here.
        QVERIFY(stored.isEmpty() || !QDir(stored).exists());
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<bool>("isLan");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<bool>("reload");
        QTest::newRow("two rows") << false << false << true << QStringList{"a.vyv", "b.vyv"} << false;
        // Deleting every listed file, with none downloading, asks for the list again and disables
        // the dialog until it arrives. Deleting some rows only removes them from the table.
        QTest::newRow("select all") << true << false << true << QStringList{"a.vyv", "b.vyv", "c.vyv"} << true;
        // A file that is downloading is spared from a select-all delete. Without a full delete,
        // the list is not reloaded.
        QTest::newRow("select all, one downloading") << true << true << true << QStringList{"b.vyv", "c.vyv"}
                                                     << false;
        // A dialog that is not on the LAN sends no delete call, but still drops the two selected
        // rows from the table.
        QTest::newRow("not LAN") << false << false << false << QStringList{} << false;
    }
    void deleting()
    {
        QFETCH(bool, selectAll);
        QFETCH(bool, downloading);
        QFETCH(bool, isLan);
        QFETCH(QStringList, deleted);
        QFETCH(bool, reload);
        ScriptedModalRunner runner;
        runner.clickButton(QStringLiteral("Yes"));
        SDDownloadDialog& d = open(isLan);
        listed({{"a.vyv", 500000}, {"b.vyv", 500000}, {"c.vyv", 500000}});
        if (downloading) {
            pick(m_table, {"a.vyv"});
            d.slotDownloadFiles();
        }
        if (selectAll) {
            QTest::mouseClick(child<QCheckBox>(d, "checkBox"), Qt::LeftButton);
            // Select-all selects every cell: 3 rows × 5 columns = 15 items. It also checks the
            // check box item in column 0.
            QCOMPARE(m_table->selectedItems().size(), 15);
            QCOMPARE(m_table->item(2, 0)->checkState(), Qt::Checked);
        } else {
            pick(m_table, {"a.vyv", "b.vyv"});
        }
        // Earlier calls are cleared, so the counts below only see what the delete triggered.
        fake::ClearCalls();
        QTest::mouseClick(child<QPushButton>(d, "pushButton_delete"), Qt::LeftButton);
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Confirm to delete these files ?"));
        QStringList sent;
        for (const std::string& call : fake::Calls())
            if (call.rfind("DoLocalMonDeletePhoto(", 0) == 0)
                sent << QString::fromStdString(call);
        QStringList want;
        for (const QString& n : deleted)
            want << QStringLiteral("DoLocalMonDeletePhoto(7,0,\"%1\")").arg(n);
        // Delete calls are sorted before comparing, so their order does not matter.
        sent.sort();
        QCOMPARE(sent, want);
        QCOMPARE(countCalls("DoLanReadSdData("), reload ? 1 : 0);
        QCOMPARE(d.isEnabled(), !reload);
        if (downloading)
            QCOMPARE(state(m_table, "a.vyv"), QStringLiteral("Downloading (0/488 kB)"));
        if (reload) {
            // The empty reload page re-enables the dialog.
            fireFiles({}, 0);
            QVERIFY(d.isEnabled());
        } else {
            QCOMPARE(m_table->rowCount(), 3 - (isLan ? deleted.size() : 2));
        }
    }

    // Until the camera lists a page the pointer is busy and the status line
    // says what is awaited. A list that does not come in 30 s ends in one
    // message, and the dialog, with nothing to show, goes (enabled again
    // after a delete that waited for the reload).
    void aListThatDoesNotCome_data()
    {
        QTest::addColumn<bool>("afterDelete");
        QTest::newRow("the first page") << false;
        QTest::newRow("the reload after a delete") << true;
    }
    void aListThatDoesNotCome()
    {
        QFETCH(bool, afterDelete);
        ScriptedModalRunner runner;
        QLabel status;
        VYAnswerWait::setStatusLabel(&status);
        // The scope guard unhooks the status label when the test returns, even after a failed
        // check, because the label is a local that is about to go away.
        auto unset = qScopeGuard([] { VYAnswerWait::setStatusLabel(nullptr); });
        SDDownloadDialog& d = open();
        QSignalSpy rejected(&d, &QDialog::rejected);
        QCOMPARE(status.text(), QStringLiteral("Waiting for the SD card files of camera CAM01..."));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        if (afterDelete) {
            listed({{"a.vyv", 500000}, {"b.vyv", 500000}});
            // When the page arrives, the busy cursor goes and the status line is cleared.
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(status.text(), QString());
            runner.clickButton(QStringLiteral("Yes"));
            QTest::mouseClick(child<QCheckBox>(d, "checkBox"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, "pushButton_delete"), Qt::LeftButton);
            // A full delete disables the dialog and shows the busy cursor again while the reload
            // is awaited.
            QVERIFY(!d.isEnabled());
            QVERIFY(QApplication::overrideCursor());
        }
        const int before = runner.records.size();
        runner.clickButton(QStringLiteral("Ok"));
        // The clock jumps past the 30000 ms deadline at once. QTRY then polls in real time until
        // the dialog's check has run and shown its message.
        g_now += 30001;
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), before + 1, 30000);
        QCOMPARE(runner.records.last().informativeText, QStringLiteral("The camera CAM01 did not answer."));
        // After the message the dialog is rejected once and is enabled again. The cursor and the
        // status line are both cleared.
        QCOMPARE(rejected.count(), 1);
        QVERIFY(d.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(status.text(), QString());
        QCOMPARE(runner.unanswered, 0);
    }

    // A list that comes after its deadline, before the check has run, is
    // dropped, and so is one after the check: the wait ends with the one
    // message only.
    void aListAfterItsDeadline()
    {
        ScriptedModalRunner runner;
        SDDownloadDialog& d = open();
        QSignalSpy rejected(&d, &QDialog::rejected);
        runner.clickButton(QStringLiteral("Ok"));
        // The deadline has passed before the list arrives, so the list is dropped and shows no
        // rows.
        g_now += 30001;
        listed({{"a.vyv", 500000}, {"b.vyv", 500000}});
        QCOMPARE(m_table->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 1, 30000);
        QCOMPARE(runner.records.last().informativeText, QStringLiteral("The camera CAM01 did not answer."));
        QCOMPARE(rejected.count(), 1);
        // A list arriving after the check has run is dropped too, and no second message follows.
        listed({{"c.vyv", 500000}});
        QCOMPARE(m_table->rowCount(), 0);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(runner.unanswered, 0);
    }

    void closeAsksWhileDownloading()
    {
        ScriptedModalRunner runner;
        SDDownloadDialog& d = open();
        listed({{"a.vyv", 500000}});
        QCloseEvent idle;
        // A close with no download is accepted without asking anything.
        QCoreApplication::sendEvent(&d, &idle);
        QVERIFY(idle.isAccepted());
        QCOMPARE(runner.records.size(), 0);
        pick(m_table, {"a.vyv"});
        d.slotDownloadFiles();
        runner.clickButton(QStringLiteral("No"));
        QCloseEvent no;
        QCoreApplication::sendEvent(&d, &no);
        // While downloading, closing asks a question; "No" refuses the close and the download goes
        // on.
        QVERIFY(!no.isAccepted());
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].icon, QMessageBox::Question);
        fireFrames(lastDownloadId(), 1, 2048, 4, 2);
        arrive();
        // 2048 bytes is 2 kB of 488 kB.
        QCOMPARE(state(m_table, "a.vyv"), QStringLiteral("Downloading (2/488) kB"));
        runner.clickButton(QStringLiteral("Yes"));
        QCloseEvent yes;
        QCoreApplication::sendEvent(&d, &yes);
        QVERIFY(yes.isAccepted());
        // Destroyed mid-download: hung up, recorded as stopped.
        m_dialog.reset();
        QVERIFY(QString::fromStdString(fake::CallText()).contains(QStringLiteral("vy_DoLanClose(")));
        // Destroying the dialog mid-download hangs up and keeps a record of the 2048 bytes
        // received, with flag 0.
        QCOMPARE(sqliteCli(downloadsDb(), "select size,flag from VYSDDownload"), QStringLiteral("2048|0\n"));
    }

    // Frames fired from two threads while the dialog goes away.
    void destroyedWhileFiring()
    {
        open();
        // A size of 1 << 30 bytes is never reached by the frames sent here, so the download cannot
        // complete by size during the test.
        listed({{"a.vyv", 1 << 30}});
        pick(m_table, {"a.vyv"});
        m_dialog->slotDownloadFiles();
        const unsigned id = lastDownloadId();
        std::atomic<bool> stop{false};
        std::atomic<int> fired{0};
        auto fire = [&] {
            const QByteArray frame(512, 'f');
            while (!stop.load()) {
                fake::FireSdData(id, frame.constData(), frame.size(), 9, 4, 0, 2);
                fired.fetch_add(1);
                std::this_thread::yield();
            }
        };
        std::thread one(fire), two(fire);
        // The test waits until more than 200 frames have been fired, so both threads are running
        // before the dialog is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(fired.load() > 200, 30000);
        // The dialog is destroyed while both threads are still firing; they only stop afterwards.
        m_dialog.reset();
        stop = true;
        one.join();
        two.join();
        // After the threads are joined, every frame fired must still be delivered within 30 s. The
        // test passes if that drain succeeds and nothing crashes.
        QVERIFY(fake::Drain(std::chrono::seconds(30)));
        QCoreApplication::processEvents();
    }
};

VY_GUI_TEST_MAIN(SDDownloadTest)
#include "sddownload_test.moc"
