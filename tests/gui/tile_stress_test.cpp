// A producer thread delivers 20,000 frames while the GUI thread binds and
// closes the tile 200 times: run under ThreadSanitizer for races and under
// AddressSanitizer for leaks of refused, queued and late payloads.

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include "gui/VYAppGlobals.h"
#include "gui/VYPlayWidget.h"
#include "gui/support/gui_test_main.h"
#include "tile_fixture.h"

using namespace tiletest;

namespace {

constexpr int kFrames = 20000;
constexpr int kRounds = 200;

std::string callName(int n)
{
    return "call-" + std::to_string(n);
}

} // namespace

class TestTileStress : public QObject {
    Q_OBJECT

private slots:
    void bindAndCloseWhileFramesArrive();
    void cleanupTestCase() { camt_test::fs::remove_all(camt_test::scratchDir()); }
};

void TestTileStress::bindAndCloseWhileFramesArrive()
{
    const TileClip small = {"tile_stress_mjpeg", kCodecMJPEG, "-c:v mjpeg -pix_fmt yuvj422p",
                            "mjpeg", 48, 32, 0};
    const camt_test::Clip& clip = clipFor(small);
    QVERIFY2(clip.ok(), "ffmpeg could not make the clip");

    auto tile = std::make_unique<VYPlayWidget>();
    tile->resize(160, 120);
    tile->m_iWidgetNum = 0;
    std::atomic<int> round{1};
    std::atomic<bool> done{false};

    // The framework's view: frames of the current call, now and then a late
    // one of the call before, every third picture in fragments; about a
    // round's share of frames while each binding lasts.
    std::atomic<int> sent{0};
    std::thread producer([&] {
        for (int i = 0; i < kFrames; ++i) {
            const int r = round.load();
            const std::string id = callName(i % 7 == 0 ? r - 1 : r);
            const auto& bits = clip.frames[static_cast<size_t>(i) % clip.frames.size()];
            for (const _CamtData& f : framesOf(id.c_str(), bits, kKey, kCodecMJPEG, i % 3 == 0))
                tile->setCamtVData(f);
            sent = i + 1;
            while (i + 1 >= round.load() * (kFrames / kRounds) && round.load() < kRounds)
                std::this_thread::yield();
        }
        done = true;
    });

    int shownRounds = 0;
    for (int r = 1; r <= kRounds; ++r) {
        const std::string id = callName(r);
        tile->boundPlayInfo(1, true, id.c_str(), "ABC123", "MJPEG", "G711", nullptr);
        tile->setPaintState(PaintWaiting);
        round = r;
        // Until the round's frames are out, showing what gets decoded.
        while (sent.load() < r * (kFrames / kRounds) && !done)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QImage picture;
        unsigned resolution = 0;
        tile->getCurrentImage(picture, resolution);
        shownRounds += picture.isNull() ? 0 : 1;
        tile->closeVideo();
    }
    producer.join();

    // After all that the tile still plays a fresh call.
    const std::string last = callName(kRounds + 1);
    tile->boundPlayInfo(1, true, last.c_str(), "ABC123", "MJPEG", "G711", nullptr);
    tile->setCamtVData(frame(last.c_str(), clip.frames[0]));
    QImage picture;
    unsigned resolution = 0;
    QTRY_VERIFY_WITH_TIMEOUT((tile->getCurrentImage(picture, resolution), !picture.isNull()), 60000);
    QCOMPARE(differenceFrom(picture, clip, 0), 0);
    std::printf("rounds with a picture: %d of %d\n", shownRounds, kRounds);
    tile.reset(); // joins the decode thread with frames possibly still queued
}

VY_GUI_TEST_MAIN(TestTileStress)
#include "tile_stress_test.moc"
