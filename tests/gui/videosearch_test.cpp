// The Video Search dialog over databases seeded and checked with the sqlite3
// tool, with recording files in a temporary folder.
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest/QtTest>

#include <cstdio>

#include "gui/VYAppGlobals.h"
#include "gui/dialogs/videosearch.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/recording_opener.h"
#include "gui/support/scripted_modal_runner.h"
#include "gui/support/sqlite_cli.h"

namespace {

const char kCreateRecords[] =
    "CREATE TABLE IF NOT EXISTS VYRecord (`id` VARCHAR(32), `begin` VARCHAR(32), `end` VARCHAR(32), "
    "`size` int, `path` VARCHAR, `flag` int DEFAULT 0);";
const char kCreateDownloads[] =
    "CREATE TABLE IF NOT EXISTS VYSDDownload (`id` VARCHAR(32), `begin` VARCHAR(32), `size` int, "
    "`path` VARCHAR, `flag` int DEFAULT 0);";

// Both database paths sit under userInfoDir. init deletes both files before each test, so every
// test starts from fresh databases, and emptyDatabasesOpenEmpty expects the dialog to create them
// again.
QString recordsDb() { return userInfoDir + QStringLiteral("/VYRecordSqlite.db"); }
QString downloadsDb() { return userInfoDir + QStringLiteral("/VYSDDownloadSqlite.db"); }

// Looks up a child widget by object name. A missing name ends the whole run through qFatal, so a
// renamed widget cannot be dereferenced as null.
template <class T>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// The texts of one column, row by row.
QStringList column(QTableWidget* table, int col)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, col) ? table->item(r, col)->text() : QStringLiteral("<none>"));
    return out;
}

// Sorts a copy of the list and returns it, so listings can be compared without depending on the
// order of the table's rows.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Fills one tab's search form. Suffix "" names the recordings tab's widgets and "_2" the downloads
// tab's, e.g. "groupBox_2". ticked checks the group box, which the data rows below treat as
// switching the time range on.
void setRange(VideoSearch& d, const char* suffix, bool ticked, const QDateTime& from, const QDateTime& to)
{
    const QByteArray s(suffix);
    child<QGroupBox>(d, ("groupBox" + s).constData())->setChecked(ticked);
    child<QDateEdit>(d, ("dateEdit_start" + s).constData())->setDate(from.date());
    child<QTimeEdit>(d, ("timeEdit_start" + s).constData())->setTime(from.time());
    child<QDateEdit>(d, ("dateEdit_end" + s).constData())->setDate(to.date());
    child<QTimeEdit>(d, ("timeEdit_end" + s).constData())->setTime(to.time());
}

// Parses local date and time in the form "yyyy-MM-dd hh:mm". Text in any other form gives an
// invalid QDateTime.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd hh:mm"));
}

}  // namespace

// Each test slot runs after init, against freshly removed databases and a new temporary folder.
// m_files owns that folder and the recording files that the seeded rows point at.
class VideoSearchTest : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_files;

    // Returns the full path of name inside the temporary folder. With create true it writes a
    // three-byte file there. With create false it only builds the path, so a row can point at a
    // file that does not exist.
    QString file(const QString& name, bool create = true)
    {
        const QString path = m_files->path() + QLatin1Char('/') + name;
        if (create) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot create %s", qPrintable(path));
            f.write("avi");
        }
        return path;
    }
    // One VYRecord row; its file is made unless missing.
    QString record(const QString& id, const QString& begin, int size, bool missing = false,
                   const QString& end = QStringLiteral("01/01/2030 00:00:00"))
    {
        // The file name is the id, an underscore and only the digits of begin. For example, "A"
        // with "01/03/2024 00:00:00" gives A_01032024000000.avi, the name cellsTotalsAndSorting
        // expects in column 4.
        const QString name = id + QStringLiteral("_") + QString(begin).remove(QRegularExpression("[^0-9]")) + ".avi";
        // The trailing 0 fills flag, so each seeded record starts at zero. end defaults to
        // "01/01/2030 00:00:00"; passing QString() instead yields the blank end cell checked
        // later.
        return QStringLiteral("INSERT INTO VYRecord VALUES(%1,%2,%3,%4,%5,0);")
            .arg(sqlText(id), sqlText(begin), sqlText(end))
            .arg(size)
            .arg(sqlText(file(name, !missing)));
    }
    QString download(const QString& id, const QString& begin, int size, int flag, bool missing = false)
    {
        // Unlike records, the begin text is used as written. "A" with "20240101000000" gives
        // sd_A_20240101000000.avi. flag is passed through unchanged.
        const QString name = QStringLiteral("sd_") + id + QStringLiteral("_") + begin + ".avi";
        return QStringLiteral("INSERT INTO VYSDDownload VALUES(%1,%2,%3,%4,%5);")
            .arg(sqlText(id), sqlText(begin))
            .arg(size)
            .arg(sqlText(file(name, !missing)))
            .arg(flag);
    }

private slots:
    // Runs before every test function. It removes both databases and makes sure userInfoDir
    // exists. It also replaces the temporary folder, which deletes the previous test's files.
    void init()
    {
        QFile::remove(recordsDb());
        QFile::remove(downloadsDb());
        QDir().mkpath(userInfoDir);
        m_files.reset(new QTemporaryDir);
        QVERIFY(m_files->isValid());
    }

    void emptyDatabasesOpenEmpty()
    {
        // With no database files present, both tabs must open with no rows, "0 MB", Clear disabled
        // and the range unticked. The first tab must be current.
        VideoSearch d;
        for (const char* s : {"", "_2"}) {
            const QByteArray sfx(s);
            QCOMPARE(child<QTableWidget>(d, ("tableWidget" + sfx).constData())->rowCount(), 0);
            QCOMPARE(child<QLabel>(d, ("label_totalSpace" + sfx).constData())->text(), QStringLiteral("0 MB"));
            QVERIFY(!child<QPushButton>(d, ("pushButton_clear" + sfx).constData())->isEnabled());
            QVERIFY(!child<QGroupBox>(d, ("groupBox" + sfx).constData())->isChecked());
        }
        QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentIndex(), 0);
        QCOMPARE(d.windowTitle(), QStringLiteral("Video Search"));
        QVERIFY(QFile::exists(recordsDb()));
        QVERIFY(QFile::exists(downloadsDb()));
    }

    // At the size the dialog opens with, each table shows all its columns,
    // also once its rows need the vertical scroll bar.
    void columnsFitTheDialog()
    {
        VideoSearch d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTabWidget* tabs = child<QTabWidget>(d, "tabWidget");
        for (int tab : {0, 1}) {
            tabs->setCurrentIndex(tab);
            QTableWidget* table = child<QTableWidget>(d, tab == 0 ? "tableWidget" : "tableWidget_2");
            // Rows are added with no items, only so the vertical scroll bar appears and takes
            // width from the viewport.
            table->setRowCount(100);
            // QTRY_VERIFY polls, because the scroll bar shows after a layout pass rather than at
            // once.
            QTRY_VERIFY(table->verticalScrollBar()->isVisible());
            // The header length is the sum of the column widths. It must fit in the viewport,
            // which is already narrowed by the scroll bar.
            QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                     qPrintable(QStringLiteral("tab %1: columns %2, room %3")
                                    .arg(tab)
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->viewport()->width())));
        }
    }

    void recordListingForms_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("begins");
        const QDateTime dec1 = at("2023-12-01 00:00"), jan31 = at("2024-01-31 23:59");
        // The six record begins that have files, in MM/dd/yyyy text. The seventh seeded row (A,
        // 12/20/2023) lacks its file and is never expected in any row.
        const QStringList all = {"03/20/2023 10:00:00", "12/15/2023 08:00:00", "01/10/2024 09:30:00",
                                 "11/30/2023 23:00:00", "02/01/2024 00:00:00", "03/20/2024 10:00:00"};
        // With the range unticked, from and to are ignored, and all six rows with files list.
        QTest::newRow("everything") << false << dec1 << jan31 << "" << all;
        QTest::newRow("by id") << false << dec1 << jan31 << "A"
                               << QStringList{"03/20/2023 10:00:00", "12/15/2023 08:00:00", "02/01/2024 00:00:00"};
        // From Dec 1 to Jan 31 this keeps 12/15/2023 and 01/10/2024. 11/30/2023 and 02/01/2024
        // fall just outside, and 12/20/2023 has no file.
        QTest::newRow("December to January, by time")
            << true << dec1 << jan31 << "" << QStringList{"12/15/2023 08:00:00", "01/10/2024 09:30:00"};
        QTest::newRow("range and id") << true << dec1 << jan31 << "B" << QStringList{"01/10/2024 09:30:00"};
        // On the records tab, a range whose end precedes its begin is expected to be ignored. Only
        // the id filter remains, giving both B rows. The downloads tab expects nothing in the same
        // case.
        QTest::newRow("end before begin drops the range")
            << true << jan31 << dec1 << "B" << QStringList{"01/10/2024 09:30:00", "11/30/2023 23:00:00"};
        // Only the 2024 record falls inside 09:00–11:00 on 2024-03-20. The 2023 record with the
        // same month, day and time must stay out.
        QTest::newRow("same day of another year stays out")
            << true << at("2024-03-20 09:00") << at("2024-03-20 11:00") << "" << QStringList{"03/20/2024 10:00:00"};
        // The id must match exactly: "A " with a trailing blank lists nothing.
        QTest::newRow("trailing blank") << false << dec1 << jan31 << "A " << QStringList{};
        // An id containing quotes must list nothing. recordListingForms then checks that the table
        // still holds all 7 rows.
        QTest::newRow("quote in id") << false << dec1 << jan31 << "x' OR '1'='1" << QStringList{};
    }

    void recordListingForms()
    {
        QFETCH(bool, ticked);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, id);
        QFETCH(QStringList, begins);
        // Seven rows of size 1; the last is seeded with missing set, so its file is never created.
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "03/20/2023 10:00:00", 1)
                                   + record("A", "12/15/2023 08:00:00", 1) + record("B", "01/10/2024 09:30:00", 1)
                                   + record("B", "11/30/2023 23:00:00", 1) + record("A", "02/01/2024 00:00:00", 1)
                                   + record("C", "03/20/2024 10:00:00", 1)
                                   + record("A", "12/20/2023 08:00:00", 1, true));
        VideoSearch d;
        setRange(d, "", ticked, from, to);
        child<QLineEdit>(d, "lineEdit_devid")->setText(id);
        child<QPushButton>(d, "pushButton_search")->click();
        auto* table = child<QTableWidget>(d, "tableWidget");
        // Column 1 holds begin. Both lists are sorted, because listing order is not under test
        // here.
        QCOMPARE(sorted(column(table, 1)), sorted(begins));
        // Clear must be enabled exactly when the listing has at least one row.
        QCOMPARE(child<QPushButton>(d, "pushButton_clear")->isEnabled(), !begins.isEmpty());
        // The injected text matched nothing and changed nothing.
        QCOMPARE(sqliteCli(recordsDb(), "SELECT count(*) FROM VYRecord"), QStringLiteral("7\n"));
    }

    void downloadListingForms_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("times");
        const QDateTime dec1 = at("2023-12-01 00:00"), jan31 = at("2024-01-31 23:59");
        // Download begins are stored as yyyyMMddhhmmss and expected as dd/MM/yyyy hh:mm:ss;
        // 20231215080000 shows as 15/12/2023 08:00:00. D's "notatime" shows as an empty string and
        // lists only when the range is off.
        QTest::newRow("everything") << false << dec1 << jan31 << ""
                                    << QStringList{"15/12/2023 08:00:00", "10/01/2024 09:30:00",
                                                   "01/02/2024 00:00:00", ""};
        QTest::newRow("range") << true << dec1 << jan31 << ""
                               << QStringList{"15/12/2023 08:00:00", "10/01/2024 09:30:00"};
        QTest::newRow("range and id") << true << dec1 << jan31 << "B" << QStringList{"10/01/2024 09:30:00"};
        // On this tab, an end before the begin leaves the listing empty.
        QTest::newRow("end before begin finds nothing") << true << jan31 << dec1 << "" << QStringList{};
        QTest::newRow("by id") << false << dec1 << jan31 << "A"
                               << QStringList{"15/12/2023 08:00:00", "01/02/2024 00:00:00"};
        QTest::newRow("quote in id") << false << dec1 << jan31 << "x' OR '1'='1" << QStringList{};
    }

    void downloadListingForms()
    {
        QFETCH(bool, ticked);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, id);
        QFETCH(QStringList, times);
        // Four rows, all with files. A's second row has flag 0 and still lists under "by id", so
        // flag does not filter.
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("A", "20231215080000", 1, 1)
                                     + download("B", "20240110093000", 1, 1) + download("A", "20240201000000", 1, 0)
                                     + download("D", "notatime", 1, 1));
        VideoSearch d;
        // The downloads tab's widgets carry the _2 suffix.
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        setRange(d, "_2", ticked, from, to);
        child<QLineEdit>(d, "lineEdit_devid_2")->setText(id);
        child<QPushButton>(d, "pushButton_search_2")->click();
        QCOMPARE(sorted(column(child<QTableWidget>(d, "tableWidget_2"), 1)), sorted(times));
    }

    void cellsTotalsAndSorting()
    {
        // Sizes are stored in bytes. The tables show them in MB with one decimal.
        const int mb = 1024 * 1024;
        // Four records: 9 MB, 10 MB, 0 bytes with a blank end, and a half-MB row whose file is
        // missing.
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "01/02/2024 00:00:00", 9 * mb)
                                   + record("A", "01/03/2024 00:00:00", 10 * mb)
                                   + record("A", "01/04/2024 00:00:00", 0, false, QString())
                                   + record("A", "01/05/2024 00:00:00", mb / 2, true));
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("A", "20240101000000", mb, 1)
                                     + download("B", "20240102000000", 3 * mb, 0));
        VideoSearch d;
        auto* table = child<QTableWidget>(d, "tableWidget");
        // The hidden row's size counts in the total.
        QCOMPARE(child<QLabel>(d, "label_totalSpace")->text(), QStringLiteral("19.5 MB"));
        // Column 3 is size. The expected order 0.0, 9.0, 10.0 is numeric, since text order would
        // put "10.0" before "9.0".
        table->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(column(table, 3), (QStringList{"0.0", "9.0", "10.0"}));
        QCOMPARE(column(table, 2), (QStringList{"", "01/01/2030 00:00:00", "01/01/2030 00:00:00"}));
        // After the size sort, row 2 is the 10 MB record. Its cell shows the bare file name and
        // keeps the full path as the tooltip.
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("A_01032024000000.avi"));
        QCOMPARE(table->item(2, 4)->toolTip(), m_files->path() + QStringLiteral("/A_01032024000000.avi"));
        table->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(column(table, 1), (QStringList{"01/04/2024 00:00:00", "01/03/2024 00:00:00", "01/02/2024 00:00:00"}));

        auto* downloads = child<QTableWidget>(d, "tableWidget_2");
        // Downloads have no end column, so size sits in column 2 and flag shows in column 4. A (1
        // MB, flag 1) reads YES and B (3 MB, flag 0) reads NO; 1 + 3 gives 4.0 MB.
        downloads->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(column(downloads, 4), (QStringList{"YES", "NO"}));
        QCOMPARE(column(downloads, 2), (QStringList{"1.0", "3.0"}));
        QCOMPARE(child<QLabel>(d, "label_totalSpace_2")->text(), QStringLiteral("4.0 MB"));
        QVERIFY(child<QPushButton>(d, "pushButton_clear_2")->isEnabled());
    }

    void missingRecordingCountsThenGoes()
    {
        // Only paths are built here, with no files yet. A never gets its file, and B's file is
        // written after 30 listings.
        const QString path = file("gone.avi", false);
        const QString back = file("back.avi", false);
        sqliteCli(recordsDb(),
                  QLatin1String(kCreateRecords)
                      + QStringLiteral("INSERT INTO VYRecord VALUES('A','01/01/2024 00:00:00','',1,%1,0);"
                                       "INSERT INTO VYRecord VALUES('B','01/02/2024 00:00:00','',1,%2,0);")
                            .arg(sqlText(path), sqlText(back)));
        VideoSearch d;  // the first listing
        auto* search = child<QPushButton>(d, "pushButton_search");
        const QString flagOf = QStringLiteral("SELECT flag FROM VYRecord WHERE id='A'");
        // Before the nth click, n listings have run: the constructor plus n−1 clicks. So A's flag
        // must read n. The loop ends after 51 clicks, which makes 52 listings.
        for (int n = 1; n <= 51; ++n) {
            QCOMPARE(sqliteCli(recordsDb(), flagOf), QString::number(n) + QLatin1Char('\n'));
            // B missed the first 30 listings. The final check expects B still present with flag 0
            // once its file is found again.
            if (n == 30)
                file("back.avi");  // B's file comes back
            search->click();
        }
        // The 52nd listing met the counter at 51 and deleted the row.
        QCOMPARE(sqliteCli(recordsDb(), "SELECT id, flag FROM VYRecord"), QStringLiteral("B|0\n"));
        QCOMPARE(column(child<QTableWidget>(d, "tableWidget"), 0), QStringList{"B"});
    }

    void missingDownloadGoesAtOnce()
    {
        // Unlike records, a download row whose file is missing must be deleted by the very first
        // listing, with no counting.
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("A", "20240101000000", 1, 1, true)
                                     + download("B", "20240102000000", 1, 1));
        VideoSearch d;
        QCOMPARE(sqliteCli(downloadsDb(), "SELECT id FROM VYSDDownload"), QStringLiteral("B\n"));
        QCOMPARE(column(child<QTableWidget>(d, "tableWidget_2"), 0), QStringList{"B"});
    }

    void removeSelectedRows()
    {
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "01/01/2024 00:00:00", 1)
                                   + record("B", "01/02/2024 00:00:00", 1) + record("C", "01/03/2024 00:00:00", 1)
                                   + record("D", "01/04/2024 00:00:00", 1));
        VideoSearch d;
        auto* table = child<QTableWidget>(d, "tableWidget");
        // Sorting by id fixes A, B, C and D at rows 0–3, so the selection below can address rows
        // by index.
        table->sortByColumn(0, Qt::AscendingOrder);
        ScriptedModalRunner runner;
        // Nothing selected: the menu's Remove asks nothing.
        table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
        table->clearSelection();
        // chooseAction arms the runner to pick that entry from the next menu. The single record is
        // the menu itself with its three entries, so no question box appeared.
        runner.chooseAction(QStringLiteral("Remove file"));
        emit table->customContextMenuRequested(QPoint(1, 1));
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].buttons, (QStringList{"Open file", "Open Directory", "Remove file"}));

        // Rows 0, 2 and 3 are A, C and D.
        for (int r : {0, 2, 3})
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        runner.chooseAction(QStringLiteral("Remove file"));
        runner.clickButton(QStringLiteral("Yes"));
        emit table->customContextMenuRequested(QPoint(1, 1));
        // This round adds two records: the menu, then the Yes/No question naming 3 files.
        QCOMPARE(runner.records.size(), 3);
        QCOMPARE(runner.records[2].informativeText, QStringLiteral("Confirm to delete these 3 files?"));
        QCOMPARE(runner.records[2].icon, QMessageBox::Question);
        // Only B remains in the table, and only B's file remains on disk.
        QCOMPARE(column(table, 0), QStringList{"B"});
        QDir dir(m_files->path());
        QCOMPARE(dir.entryList(QDir::Files), QStringList{"B_01022024000000.avi"});
        // Rows stay, counting the listings that miss their files.
        QCOMPARE(sqliteCli(recordsDb(), "SELECT id, flag FROM VYRecord ORDER BY id"),
                 QStringLiteral("A|1\nB|0\nC|1\nD|1\n"));
    }

    void openFileAndFolder()
    {
        // A single download row whose file exists.
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("A", "20240101000000", 1, 1));
        VideoSearch d;
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        auto* table = child<QTableWidget>(d, "tableWidget_2");
        // opener.opened collects, in order, the paths the dialog asked to open.
        RecordingOpener opener;
        ScriptedModalRunner runner;
        table->setCurrentCell(0, 0);
        // A double click is expected to open the file, and the menu's "Open Directory" its
        // containing folder.
        emit table->itemDoubleClicked(table->item(0, 0));
        runner.chooseAction(QStringLiteral("Open Directory"));
        emit table->customContextMenuRequested(QPoint(1, 1));
        QCOMPARE(opener.opened, (QStringList{m_files->path() + "/sd_A_20240101000000.avi", m_files->path()}));
    }

    void clearEachTab()
    {
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "01/01/2024 00:00:00", 1));
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("A", "20240101000000", 1, 1)
                                     + download("B", "20240102000000", 1, 1));
        VideoSearch d;
        ScriptedModalRunner runner;
        // Clear on the downloads tab must touch only VYSDDownload and its files.
        auto* clear = child<QPushButton>(d, "pushButton_clear_2");
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        // clickButton arms the answer for the next message box. With No, both rows must stay.
        runner.clickButton(QStringLiteral("No"));
        clear->click();
        QCOMPARE(sqliteCli(downloadsDb(), "SELECT count(*) FROM VYSDDownload"), QStringLiteral("2\n"));
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Confirm to empty all of the video files?"));

        runner.clickButton(QStringLiteral("Yes"));
        clear->click();
        QCOMPARE(sqliteCli(downloadsDb(), "SELECT count(*) FROM VYSDDownload"), QStringLiteral("0\n"));
        // Both download files are gone; the record's file and row remain.
        QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{"A_01012024000000.avi"});
        QCOMPARE(sqliteCli(recordsDb(), "SELECT count(*) FROM VYRecord"), QStringLiteral("1\n"));
        QCOMPARE(child<QTableWidget>(d, "tableWidget_2")->rowCount(), 0);
        QCOMPARE(child<QLabel>(d, "label_totalSpace_2")->text(), QStringLiteral("0 MB"));
        QVERIFY(!clear->isEnabled());
        // The dialog must be enabled again once clearing ends, and the records tab keeps its row.
        QVERIFY(d.isEnabled());
        QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 1);
    }

    void returnSearchesTheVisibleTab()
    {
        VideoSearch d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, 30000));
        // The databases are seeded after the dialog opened, so rows appear only if Return runs a
        // new search.
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "01/01/2024 00:00:00", 1));
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("B", "20240101000000", 1, 1));
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        // Return in a tab's id field must search only that tab, leaving the other tab's table
        // empty.
        QTest::keyClick(child<QLineEdit>(d, "lineEdit_devid_2"), Qt::Key_Return);
        QCOMPARE(child<QTableWidget>(d, "tableWidget_2")->rowCount(), 1);
        QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 0);
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(0);
        QTest::keyClick(child<QLineEdit>(d, "lineEdit_devid"), Qt::Key_Return);
        QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 1);
    }

    void unopenableDatabaseLeavesTheTabEmpty()
    {
        sqliteCli(downloadsDb(), QLatin1String(kCreateDownloads) + download("B", "20240101000000", 1, 1));
        // Making a folder at the database path makes the records database unopenable. The records
        // tab must then stay empty while the downloads tab still lists.
        QVERIFY(QDir().mkpath(recordsDb()));  // a folder where the file should be
        {
            // The inner scope destroys the dialog before the folder is removed.
            VideoSearch d;
            child<QPushButton>(d, "pushButton_search")->click();
            QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 0);
            QCOMPARE(child<QLabel>(d, "label_totalSpace")->text(), QStringLiteral("0 MB"));
            QVERIFY(!child<QPushButton>(d, "pushButton_clear")->isEnabled());
            QCOMPARE(child<QTableWidget>(d, "tableWidget_2")->rowCount(), 1);
        }
        // QFile::remove in init cannot delete a directory, so the folder is removed here to let
        // the next test start clean.
        QVERIFY(QDir(recordsDb()).removeRecursively());
    }

    // Another process holding the write lock for 500 ms does not cut a listing.
    void listingWaitsForAWriter()
    {
        // Two rows exist when the dialog opens. A third row, C, is written by a separate sqlite3
        // process.
        sqliteCli(recordsDb(), QLatin1String(kCreateRecords) + record("A", "01/01/2024 00:00:00", 1)
                                   + record("B", "01/02/2024 00:00:00", 1));
        VideoSearch d;
        const QString held = file("held.avi");
        // The holder begins an exclusive transaction, inserts C, prints "locked", sleeps half a
        // second, and only then commits.
        const QString holder = QStringLiteral("sqlite3 '%1' 'BEGIN EXCLUSIVE;' "
                                              "\"INSERT INTO VYRecord VALUES('C','01/03/2024 00:00:00','',1,'%2',0);\" "
                                              "'.shell echo locked' '.shell sleep 0.5' 'COMMIT;'")
                                   .arg(recordsDb(), held);
        // popen runs the command through the shell. Reading "locked" proves the lock is held
        // before the search is clicked.
        FILE* p = popen(holder.toUtf8().constData(), "r");
        QVERIFY(p);
        char line[64] = {};
        QVERIFY(fgets(line, sizeof line, p));
        QCOMPARE(line, "locked\n");
        // The click happens while the lock is held. The listing must wait for the commit and
        // include C.
        child<QPushButton>(d, "pushButton_search")->click();
        // pclose returns the holder's exit status; 0 means its commit went through.
        QCOMPARE(pclose(p), 0);
        QCOMPARE(sorted(column(child<QTableWidget>(d, "tableWidget"), 0)), (QStringList{"A", "B", "C"}));
    }
};

// The moc include supplies the Q_OBJECT code for a class defined in this .cpp file.
VY_GUI_TEST_MAIN(VideoSearchTest)
#include "videosearch_test.moc"
