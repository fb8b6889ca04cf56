// The SD-card download's hand-over and AVI write for a 4 Mbit/s 720p H.264
// stream: frames handed to the dialog's media callback as the client API
// hands them (copied, queued to the GUI thread) and written into the AVI
// file there. Reports frames and bytes per second.
//
//   QT_QPA_PLATFORM=offscreen bench/gui/gui_sddownload_bench

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYAppGlobals.h"
#include "gui/dialogs/sddownloaddialog.h"

namespace {

constexpr int kFps = 25;
constexpr int kBitrate = 4000000;
constexpr int kGop = 25;
constexpr int kBatch = 250;  // ten seconds of video

unsigned downloadId()
{
    unsigned id = 0;
    for (const std::string& call : clientapi_fake::Calls())
        if (call.rfind("DoLanDowSdData(", 0) == 0)
            id = static_cast<unsigned>(std::stoul(call.substr(call.rfind(',') + 1)));
    return id;
}

void BM_SdDownload720p(benchmark::State& state)
{
    QTemporaryDir dir;
    userInfoDir = dir.path();
    QSettings(vyOrgnizationName, vyApplicationName).setValue("SDCardDownload_dirname", dir.path());
    clientapi_fake::Reset();
    SDDownloadDialog dialog(QStringLiteral("BENCH"), 1, true);
    clientapi_fake::FireSdFile(304, "name=20240101000000.vyv;nid=1;size=2000000000;count=1;", 0);
    clientapi_fake::Drain();
    QCoreApplication::processEvents();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    if (table->rowCount() != 1) {
        state.SkipWithError("no row");
        return;
    }
    table->selectRow(0);
    emit table->itemPressed(table->item(0, 2));
    dialog.slotDownloadFiles();
    const unsigned id = downloadId();
    // A key frame of four times the average each second, predicted frames
    // sharing the rest.
    const int average = kBitrate / 8 / kFps;
    const int key = 4 * average;
    const int predicted = (average * kGop - key) / (kGop - 1);
    std::vector<char> keyFrame(key, '\x11'), frame(predicted, '\x22');
    long long frames = 0, bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            const bool isKey = i % kGop == 0;
            std::vector<char>& f = isKey ? keyFrame : frame;
            SDDownloadDialog::VYMediaSDCallBack(&dialog, id, f.data(), static_cast<int>(f.size()), 9, 4, 0,
                                                isKey ? 2 : 3);
            bytes += static_cast<long long>(f.size());
        }
        QCoreApplication::processEvents();
        frames += kBatch;
    }
    state.SetBytesProcessed(bytes);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// 40 batches: 10,000 frames, about 200 MB of AVI.
BENCHMARK(BM_SdDownload720p)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The download folder setting goes into a settings file of its own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QApplication app(argc, argv);
    vyOrgnizationName = QStringLiteral("vy");
    vyApplicationName = QStringLiteral("camtrove");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
