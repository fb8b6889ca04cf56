// The SD-card download dialog over the real client API, for
// sddownload_check.py: finds the LAN camera, waits for its card's page,
// downloads and prints what the rows went through.
//
//   sddownload_node <devid> <datadir> <folder> <rows> all
//       selects every row and downloads the lot
//   sddownload_node <devid> <datadir> <folder> <rows> cancel <A> <B>
//       downloads A, cancels it at its first progress and at once downloads B
//
// Standard output: "STATE <name> <text>" for every new row text, then
// "ROW <name> <text>" per row at the end and "DONE"; with VY_SD_SHOT set,
// a PNG of the dialog as it ended is saved there; "FAIL <why>" and exit 1
// when the camera or its page does not come within the deadline.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "clientapi/clientapi.h"
#include "gui/VYAppGlobals.h"
#include "gui/dialogs/sddownloaddialog.h"

namespace {

constexpr qint64 kDeadlineMs = 120000;
std::string g_devid;
std::atomic<int> g_handle{0};

void Lan(void*, const char* devid, const char*, int handle, int, int, const char*)
{
    if (devid && g_devid == devid && handle > 0)
        g_handle.store(handle);
}

void say(const QString& line)
{
    printf("%s\n", line.toUtf8().constData());
    fflush(stdout);
}

// Runs the event loop until done() or the deadline. It sleeps between
// events: the tick wakes it to look at what the client API's threads set
// without posting an event (a loop that never waited burnt a core).
template <class F>
bool waitFor(F done, qint64 deadline = kDeadlineMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (timer.elapsed() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int rowOf(QTableWidget* table, const QString& name)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 2) && table->item(r, 2)->text() == name)
            return r;
    return -1;
}

QString text(QTableWidget* table, int row)
{
    QTableWidgetItem* item = table->item(row, 4);
    return item ? item->text() : QString();
}

bool busy(QTableWidget* table)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString t = text(table, r);
        if (t.startsWith(QLatin1String("Downloading")) || t == QLatin1String("Wait for download"))
            return true;
    }
    return false;
}

void pick(QTableWidget* table, int row)
{
    table->clearSelection();
    table->selectRow(row);
    emit table->itemPressed(table->item(row, 2));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: sddownload_node devid datadir folder rows all|cancel A B\n");
        return 2;
    }
    QApplication app(argc, argv);
    g_devid = argv[1];
    vyOrgnizationName = QStringLiteral("vy");
    vyApplicationName = QStringLiteral("camtrove");
    userInfoDir = QString::fromLocal8Bit(argv[2]);
    QSettings(vyOrgnizationName, vyApplicationName).setValue("SDCardDownload_dirname", QString::fromLocal8Bit(argv[3]));
    const int rows = atoi(argv[4]);
    const QString mode = QString::fromLatin1(argv[5]);

    vy_InitLAN(nullptr, Lan);
    QElapsedTimer refresh;
    refresh.start();
    vy_LanRefresh();
    if (!waitFor([&] {
            if (refresh.elapsed() > 1000) {
                vy_LanRefresh();
                refresh.restart();
            }
            return g_handle.load() > 0;
        })) {
        say(QStringLiteral("FAIL no camera"));
        vy_UnInitLAN();
        return 1;
    }

    int result = 0;
    {
        SDDownloadDialog dialog(QString::fromStdString(g_devid), g_handle.load(), true);
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QObject::connect(table, &QTableWidget::itemChanged, [table](QTableWidgetItem* item) {
            if (item->column() == 4 && table->item(item->row(), 2))
                say(QStringLiteral("STATE %1 %2").arg(table->item(item->row(), 2)->text(), item->text()));
        });
        // The first request may leave before the link to the camera is up.
        refresh.restart();
        bool listed = waitFor([&] {
            if (refresh.elapsed() > 3000 && table->rowCount() < rows) {
                dialog.getFilesByPage(1);
                refresh.restart();
            }
            return table->rowCount() >= rows;
        });
        if (!listed) {
            say(QStringLiteral("FAIL no page"));
            result = 1;
        } else if (mode == QLatin1String("all")) {
            table->selectAll();
            emit table->itemPressed(table->item(0, 2));
            dialog.slotDownloadFiles();
            if (!waitFor([&] { return !busy(table); }))
                result = 1;
        } else if (mode == QLatin1String("cancel") && argc >= 8) {
            const int a = rowOf(table, QString::fromUtf8(argv[6]));
            const int b = rowOf(table, QString::fromUtf8(argv[7]));
            pick(table, a);
            dialog.slotDownloadFiles();
            if (!waitFor([&] { return text(table, a).endsWith(QLatin1String(") kB")); }))
                result = 1;
            dialog.slotCancelDownloadFiles();
            pick(table, b);
            dialog.slotDownloadFiles();
            if (!waitFor([&] { return !busy(table); }))
                result = 1;
        } else {
            result = 2;
        }
        // A picture of the dialog as it ended, for a person to look at.
        const QByteArray shot = qgetenv("VY_SD_SHOT");
        if (!shot.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(shot));
        for (int r = 0; r < table->rowCount(); ++r)
            say(QStringLiteral("ROW %1 %2").arg(table->item(r, 2)->text(), text(table, r)));
        say(QStringLiteral("LABELS %1 %2").arg(dialog.findChild<QWidget*>(QStringLiteral("label_currentPage"))
                                                  ->property("text").toString(),
                                              dialog.findChild<QWidget*>(QStringLiteral("label_totalPage"))
                                                  ->property("text").toString()));
    }
    vy_UnInitLAN();
    say(result == 0 ? QStringLiteral("DONE") : QStringLiteral("FAIL %1").arg(result));
    return result;
}
