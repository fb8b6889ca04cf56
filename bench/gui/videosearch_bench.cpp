// Filling the Video Search dialog's Record table with 10,000 recordings
// whose files exist: one search, rows read, files tested, cells set and the
// table sorted once. Reports the time per search in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen bench/gui/gui_videosearch_bench

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "gui/VYAppGlobals.h"
#include "gui/dialogs/videosearch.h"

namespace {

constexpr int kRows = 10000;

// VYRecord with kRows rows, each naming its own empty file, in one transaction.
bool seed(const QString& folder)
{
    const QByteArray db = (folder + QStringLiteral("/VYRecordSqlite.db")).toUtf8();
    sqlite3* h = nullptr;
    if (sqlite3_open(db.constData(), &h) != SQLITE_OK)
        return false;
    std::string sql =
        "CREATE TABLE VYRecord (`id` VARCHAR(32), `begin` VARCHAR(32), `end` VARCHAR(32), `size` int, "
        "`path` VARCHAR, `flag` int DEFAULT 0); BEGIN;";
    for (int i = 0; i < kRows; ++i) {
        const QString path = QStringLiteral("%1/CAM%2_240101_%3.avi").arg(folder).arg(i % 16).arg(i, 6, 10, QChar('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO VYRecord VALUES('CAM%d','%02d/%02d/2024 %02d:%02d:%02d','',%d,'%s',0);", i % 16,
                      1 + i % 12, 1 + i % 28, i % 24, i % 60, (i / 60) % 60, 1000 * i, path.toUtf8().constData());
        sql += row;
    }
    sql += "COMMIT;";
    const bool ok = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return ok;
}

void BM_VideoSearchFill10000(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !seed(dir.path())) {
        state.SkipWithError("cannot seed the database");
        return;
    }
    userInfoDir = dir.path();
    VideoSearch dialog;
    auto* search = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_search"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (auto _ : state) {
        search->click();
        if (table->rowCount() != kRows) {
            state.SkipWithError("not every row listed");
            return;
        }
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_VideoSearchFill10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The search's trace lines would be the most of the output.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
