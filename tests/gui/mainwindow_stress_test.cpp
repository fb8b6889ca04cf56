// The window closing while the client API keeps firing: frames for four
// tiles, LAN presences and system codes from three threads. The sanitizers
// see any touch of the window after it is gone.
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest/QtTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "tile_fixture.h"

using namespace std::chrono_literals;

class TestMainWindowStress : public QObject {
    Q_OBJECT

private slots:
    void closesWhileTheClientFires()
    {
        clientapi_fake::Reset();
        ScriptedModalRunner runner;
        auto* w = new Widget;
        g_pWidget = w;
        w->initCAMT();
        std::vector<std::string> calls;
        std::vector<int> tiles;
        for (int i = 0; i < 4; ++i) {
            const std::string id = "CAMT00000" + std::to_string(i) + "ABCDE";
            _DevInfo info;
            info.iHandle = i;
            info.nStatus = 1;
            info.nCount = 1;
            vyCopyText(info.devid, id.c_str());
            vyCopyText(info.alias, id.c_str());
            vyCopyText(info.videoType, "H264");
            w->slotAddDevice(QString::fromStdString(id), info, true);
            w->on_treeView_lan_doubleClicked(w->lanModel->item(i)->index());
            calls.push_back(clientapi_fake::LastCallId());
            _DevInfo opened;
            QVERIFY(vyItemRecord(w->lanModel->item(i), opened));
            tiles.push_back(opened.iWidget);
        }
        QCOMPARE(w->getPlayCount(), 4);

        // The clip's frames in turn: a tile that shows one unchanged picture
        // for 30 s takes its camera for gone.
        const std::vector<std::vector<char>>& frames = tiletest::clipFor(tiletest::kMJPEG).frames;
        std::atomic<bool> run{true};
        std::atomic<int> fired{0};
        // Every eighth fire waits for two turns of this thread's event loop,
        // so the threads stay a few callbacks ahead of the window: a slow
        // machine gets the same load later, not a backlog that grows until the
        // test times out. (A timer on this thread, not posted calls, so the
        // sanitizers see no hand-over between threads of ours.)
        struct Pacer {
            std::atomic<bool>& run;
            std::atomic<unsigned> turns{0};
            QTimer tick;
            explicit Pacer(std::atomic<bool>& r) : run(r)
            {
                QObject::connect(&tick, &QTimer::timeout, [this] { ++turns; });
                tick.start(5);
            }
            void step(unsigned n)
            {
                if (n % 8 != 7)
                    return;
                const unsigned from = turns;
                while (run && turns - from < 2)
                    std::this_thread::sleep_for(1ms);
            }
        } pacer(run);
        std::atomic<int> flooded{0};
        // Joined however the test ends.
        struct Threads : std::vector<std::thread> {
            std::atomic<bool>& run;
            explicit Threads(std::atomic<bool>& r) : run(r) {}
            ~Threads()
            {
                run = false;
                for (std::thread& t : *this)
                    if (t.joinable())
                        t.join();
            }
        } threads(run);
        threads.emplace_back([&] {
            for (unsigned n = 0; run; ++n) {
                const std::vector<char>& frame = frames[n / 4 % frames.size()];
                clientapi_fake::FireVideo(calls[n % 4].c_str(), n, frame.data(), int(frame.size()), 5,
                                          tiletest::kCodecMJPEG, 0, tiletest::kKey, 0);
                ++fired;
                pacer.step(unsigned(n));
                std::this_thread::sleep_for(5ms);
            }
        });
        // Pictures in every tile first: a tile that waits 30 s for its first
        // picture gives up, and the flood below must not delay them that long.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&tiles] {
                for (int t : tiles) {
                    QImage picture;
                    unsigned resolution = 0;
                    arrWidgetPlay[t]->getCurrentImage(picture, resolution);
                    if (picture.isNull())
                        return false;
                }
                return true;
            }(),
            60000);
        // Then the presences and codes, and the window goes while all three fire.
        threads.emplace_back([&] {
            for (int n = 0; run; ++n) {
                const std::string id = "LAN" + std::to_string(n % 50);
                clientapi_fake::FireLanDev(id.c_str(), "H264", n, 1 + n % 3, n % 6, "G711");
                ++flooded;
                pacer.step(unsigned(n));
                std::this_thread::sleep_for(2ms);
            }
        });
        threads.emplace_back([&] {
            const int codes[] = {0, 1, 4, 5, 9, 104, 105, 106, 108, 112, 113, 114, 115, 116, 200};
            for (int n = 0; run; ++n) {
                const int code = codes[n % int(std::size(codes))];
                const char* text = code == 105 || code == 106 ? "devid=CAMT000000ABCDE;flag=5;" : "1";
                clientapi_fake::FireWanSys(code, code < 101 ? nullptr : text, code < 101 ? 0 : 30);
                ++flooded;
                pacer.step(unsigned(n));
                std::this_thread::sleep_for(2ms);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(flooded >= 200, 60000);
        const int before = fired;
        delete w;
        QVERIFY(g_pWidget == nullptr);
        const int target = fired + 100;
        QTRY_VERIFY_WITH_TIMEOUT(fired >= target, 60000);
        run = false;
        for (std::thread& t : threads)
            t.join();
        QVERIFY(clientapi_fake::Drain(60s));
        QCoreApplication::processEvents();
        QVERIFY(fired > before);
        clientapi_fake::Reset();
    }
};

VY_GUI_TEST_MAIN(TestMainWindowStress)
#include "mainwindow_stress_test.moc"
