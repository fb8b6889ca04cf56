// The alarm log dialog over an alarm database seeded and checked with the
// sqlite3 tool.
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "gui/VYAppGlobals.h"
#include "gui/dialogs/vyalarmlogdialog.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "gui/support/sqlite_cli.h"

namespace {

// The database file the dialog reads; init deletes and reseeds it before every test.
QString alarmsDb() { return userInfoDir + QStringLiteral("/VYAlarmInfo.db"); }

// Five alarms out of time order: two on the first and last second of 2024-03-05, two just outside
// that day, and one in February that only the widest range could reach.
const char kSeed[] =
    "CREATE TABLE IF NOT EXISTS VYAlarmInfoTable (`nIndex` INTEGER PRIMARY KEY, `deviceID` VARCHAR(32), "
    "`time` VARCHAR(32), `username` VARCHAR(64), `description` VARCHAR(128));"
    "INSERT INTO VYAlarmInfoTable (deviceID, time, username, description) VALUES"
    "('CAM2','2024-03-05 00:00:00','bob','motion'),"
    "('CAM1','2024-03-04 23:59:59','ann','motion'),"
    "('CAM3','2024-03-06 00:00:00','cid','motion'),"
    "('CAM1','2024-03-05 23:59:59','ann','sound'),"
    "('CAM4','2024-02-01 12:00:00','dan','motion');";

// A missing child ends the whole run at once instead of dereferencing null later.
template <class T>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Every cell in the column must hold an item; texts come in the table's current row order.
QStringList column(QTableWidget* table, int col)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, col)->text();
    return out;
}

}  // namespace

class AlarmLogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every test starts from the same five rows.
    void init()
    {
        QFile::remove(alarmsDb());
        QDir().mkpath(userInfoDir);
        sqliteCli(alarmsDb(), QLatin1String(kSeed));
    }

    void opensWithEveryAlarmNewestFirst()
    {
        VYAlarmLogDialog d;
        auto* table = child<QTableWidget>(d, "tableWidget");
        // Column 0 is the time, newest first whatever the insert order; columns 1 to 3 are user,
        // device and description, unlike the order of the database columns.
        QCOMPARE(column(table, 0), (QStringList{"2024-03-06 00:00:00", "2024-03-05 23:59:59", "2024-03-05 00:00:00",
                                                "2024-03-04 23:59:59", "2024-02-01 12:00:00"}));
        // An alarm's cells stay together.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("ann"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("CAM1"));
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("sound"));
        // The start day opens on today, which dayRange relies on.
        QCOMPARE(child<QDateEdit>(d, "dateEdit_begin")->date(), QDate::currentDate());
        QCOMPARE(d.size(), QSize(590, 420));
    }

    void dayRange()
    {
        VYAlarmLogDialog d;
        auto* table = child<QTableWidget>(d, "tableWidget");
        auto* begin = child<QDateEdit>(d, "dateEdit_begin");
        auto* end = child<QDateEdit>(d, "dateEdit_end");
        // This sort must survive each relisting, which is why ann comes before bob below although
        // bob's alarm is older.
        table->sortByColumn(1, Qt::AscendingOrder);  // by user name, kept over listings
        end->setDate(QDate(2024, 3, 5));  // start day (today) after the end day: unchanged
        QCOMPARE(table->rowCount(), 5);
        // Start and end on the same day list both its first and last second, so both ends are
        // inclusive.
        begin->setDate(QDate(2024, 3, 5));
        QCOMPARE(column(table, 0), (QStringList{"2024-03-05 23:59:59", "2024-03-05 00:00:00"}));
        QCOMPARE(column(table, 1), (QStringList{"ann", "bob"}));
        begin->setDate(QDate(2024, 3, 7));  // after the end day again: the table stays
        QCOMPARE(table->rowCount(), 2);
        // 2024-03-07 to 2024-03-08 holds no alarm; the 2024-03-06 00:00:00 one stays out.
        end->setDate(QDate(2024, 3, 8));
        QCOMPARE(column(table, 0), QStringList{});
        begin->setDate(QDate(2024, 3, 4));
        // 2024-03-04 to 2024-03-08 takes all but the February alarm.
        QCOMPARE(table->rowCount(), 4);
    }

    void clearAsks()
    {
        VYAlarmLogDialog d;
        ScriptedModalRunner runner;
        auto* clear = child<QPushButton>(d, "pushButton");
        // The scripted No goes to the confirmation box that the click opens; its text is read back
        // through runner.records.
        runner.clickButton(QStringLiteral("No"));
        clear->click();
        QCOMPARE(runner.records.at(0).informativeText, QStringLiteral("Confirm to empty all of the alarm info ?"));
        // sqlite3 prints the count with a newline; after No, both file and table keep all five
        // rows.
        QCOMPARE(sqliteCli(alarmsDb(), "SELECT count(*) FROM VYAlarmInfoTable"), QStringLiteral("5\n"));
        QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 5);
        runner.clickButton(QStringLiteral("Yes"));
        clear->click();
        QCOMPARE(sqliteCli(alarmsDb(), "SELECT count(*) FROM VYAlarmInfoTable"), QStringLiteral("0\n"));
        QCOMPARE(child<QTableWidget>(d, "tableWidget")->rowCount(), 0);
        QVERIFY(d.isEnabled());
    }

    void missingFolderIsMadeAndEmptyLogOpens()
    {
        // With the folder gone, constructing the dialog must create the folder and the database
        // file.
        QVERIFY(QDir(userInfoDir).removeRecursively());
        VYAlarmLogDialog d;
        QVERIFY(QFile::exists(alarmsDb()));
        auto* table = child<QTableWidget>(d, "tableWidget");
        QCOMPARE(table->rowCount(), 0);
        // An empty log still shows its four headed columns.
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("DeviceID"));
    }
};

VY_GUI_TEST_MAIN(AlarmLogTest)
#include "alarmlog_test.moc"
