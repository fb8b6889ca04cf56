// The video tile on the offscreen platform: frames from a worker thread to
// the picture, the bound call, geometry, paint rules on driven paints and
// timer ticks, buttons, snapshots and thumbnails.

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <thread>

#include "gui/VYAppGlobals.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/support/gui_test_main.h"
#include "tile_fixture.h"

using namespace tiletest;

namespace {

// Every tile in these tests is bound to this call id through playing.
const char kCall[] = "call-7";

QImage solid(int w, int h, QColor c = Qt::black)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(c);
    return img;
}

// Finds a tool button by object name; it is null when the tile has no child of that name.
QToolButton* button(VYPlayWidget& tile, const char* name)
{
    return tile.findChild<QToolButton*>(name);
}

// The application's settings store, which the tile reads for folders, alarm time and user name;
// init clears it.
QSettings settings()
{
    return QSettings(vyOrgnizationName, vyApplicationName);
}

} // namespace

class TestVYPlayWidget : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void fixturesFromWorkerThread_data();
    void fixturesFromWorkerThread();
    void framesOfOtherCallsLeaveTheTileAlone();
    void currentImageBeforeAnyFrame();
    void geometry();
    void overlayTimeBox_data();
    void overlayTimeBox();
    void waitingAnimationPaints();
    void alarmBadgeTicks();
    void watchdog();
    void clickAndButtons();
    void hoverButtonsGiveWayToAModalDialog();
    void snapshots();
    void thumbnails();

private:
    // After this the tile accepts kCall's frames, and updateImage switches it to painting video.
    static void playing(VYPlayWidget& tile, const char* videoType = "MJPEG",
                        const char* deviceId = "ABC123", bool isLocal = true)
    {
        tile.boundPlayInfo(5, isLocal, kCall, deviceId, videoType, "G711", nullptr);
    }
    static int paintState(const VYPlayWidget& t) { return t.m_iPaintState; }
    // m_imgFull holds the whole decoded picture at its own size, unlike the fitted m_imgShow.
    static QImage full(const VYPlayWidget& t) { return t.m_imgFull; }

    // A path under the current test folder root.
    QString home(const QString& name) const { return GuiTestFolders::current()->root() + "/" + name; }
};

void TestVYPlayWidget::init()
{
    // Each test starts with empty settings and no selected, listening or talking tile, because
    // these globals outlive a test.
    settings().clear();
    selectWidget = -1;
    listenWidget = -1;
    speakWidget = -1;
    bEmitSignal = false;
}

void TestVYPlayWidget::cleanupTestCase()
{
    camt_test::fs::remove_all(camt_test::scratchDir());
}

void TestVYPlayWidget::fixturesFromWorkerThread_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addRow("h264 642x480") << QString(kH264.name);
    QTest::addRow("mjpeg 322x240") << QString(kMJPEG.name);
}

// Every other picture in three fragments; the last one shown must be
// ffmpeg's picture of the last frame.
void TestVYPlayWidget::fixturesFromWorkerThread()
{
    QFETCH(QString, clip);
    const TileClip& c = clip == kH264.name ? kH264 : kMJPEG;
    const camt_test::Clip& made = clipFor(c);
    QVERIFY2(made.ok(), "ffmpeg could not make the clip");

    VYPlayWidget tile;
    tile.resize(704, 480);
    // Tile number 2 is set before any frame arrives.
    tile.m_iWidgetNum = 2;
    playing(tile);
    tile.setPaintState(PaintWaiting);
    // Frames come from a separate thread, as the video callback delivers them; setCamtVData takes
    // each record's payload.
    std::thread producer([&] {
        for (size_t i = 0; i < made.frames.size(); ++i)
            for (const _CamtData& f : framesOf(kCall, made.frames[i], i == 0 ? kKey : kPredicted,
                                               c.codec, i % 2 == 1))
                tile.setCamtVData(f);
    });
    // All frames are handed over before the wait; decoding and display then finish on the tile's
    // side, hence QTRY.
    producer.join();
    const size_t last = made.frames.size() - 1;
    // The last picture can arrive later; QTRY polls for up to 60 s.
    QTRY_VERIFY_WITH_TIMEOUT(differenceFrom(full(tile), made, last) >= 0
                                 && differenceFrom(full(tile), made, last) <= c.maxDiff,
                             60000);
    QCOMPARE(paintState(tile), int(PaintVideo));
    QCOMPARE(tile.m_iFrameWidth.load(), 640u); // resolution index 5
    QCOMPARE(tile.m_iFrameHeight.load(), 480u);
    QImage current;
    unsigned resolution = 0;
    tile.getCurrentImage(current, resolution);
    QCOMPARE(resolution, 5u);
    QCOMPARE(current.size(), QSize(c.width, c.height));

    // closeVideo returns 1 here and clears the picture and frame size; the reported resolution
    // falls back to 11.
    QCOMPARE(tile.closeVideo(), 1);
    QVERIFY(full(tile).isNull());
    QCOMPARE(tile.m_iFrameWidth.load(), 0u);
    tile.getCurrentImage(current, resolution);
    QCOMPARE(resolution, 11u);
}

void TestVYPlayWidget::framesOfOtherCallsLeaveTheTileAlone()
{
    VYPlayWidget tile;
    // Before binding, frames are refused and the play state stays 1.
    tile.setCamtVData(frame(kCall, "abc", 3)); // not bound yet
    playing(tile);
    tile.setCamtVData(frame("other", "abc", 3));
    QCOMPARE(tile.m_iPlayState.load(), 1);
    // Refused frames start no decode thread.
    QVERIFY(!tile.m_bThreadRun);
    QCOMPARE(tile.m_queue.size(), 0);

    // A frame of the bound call starts the thread; after closeVideo the
    // same call's late frames are refused again.
    tile.setCamtVData(frame(kCall, "abc", 3, kPredicted)); // refused: no key frame yet
    // The thread starts for any frame of the bound call, even one the queue refuses, and the play
    // state becomes 4.
    QVERIFY(tile.m_bThreadRun);
    QCOMPARE(tile.m_iPlayState.load(), 4);
    tile.closeVideo();
    tile.setCamtVData(frame(kCall, "abc", 3));
    // After closeVideo the tile is closing, and frames of the same call are refused again.
    QCOMPARE(tile.m_iPlayState.load(), 1);
    QVERIFY(tile.m_bClosing);
}

void TestVYPlayWidget::currentImageBeforeAnyFrame()
{
    VYPlayWidget tile;
    QImage picture = solid(4, 4);
    unsigned resolution = 0;
    // With no frame the output image is nulled, replacing the 4x4 picture passed in.
    tile.getCurrentImage(picture, resolution);
    QVERIFY(picture.isNull());
    QCOMPARE(resolution, 11u);
    // No picture means no snapshot and no thumbnail: both return -1.
    QCOMPARE(tile.widgetSnap(), -1);
    QCOMPARE(tile.widgetSnap("ABC123", 0), -1);
}

void TestVYPlayWidget::geometry()
{
    VYPlayWidget tile;
    tile.resize(704, 480);
    playing(tile);
    // Same numbers as the fitToTile rows in the logic test: a 640x480 picture in a 704x480 tile
    // sits at x 32.
    tile.updateImage(solid(640, 480), 640, 480);
    QCOMPARE(QPoint(tile.m_iOffsetX, tile.m_iOffsetY), QPoint(32, 0));
    QCOMPARE(paintState(tile), int(PaintVideo));
    tile.m_iZoomStep = 4;
    tile.updateImage(solid(640, 480), 640, 480);
    // At zoom 4 the 960x720 picture overhangs the tile: (704 - 960) / 2 = -128 and (480 - 720) / 2
    // = -120.
    QCOMPARE(QPoint(tile.m_iOffsetX, tile.m_iOffsetY), QPoint(-128, -120));

    tile.m_iZoomStep = 0;
    tile.resize(1280, 800);
    tile.updateImage(solid(1280, 720), 1280, 720);
    // m_imgShow is the fitted picture, and getCurrentImage returns that fitted size, not the
    // 1280x720 source.
    QCOMPARE(tile.m_imgShow.size(), QSize(1280, 719));
    QImage picture;
    unsigned resolution = 0;
    tile.getCurrentImage(picture, resolution);
    QCOMPARE(picture.size(), QSize(1280, 719));
    tile.resize(1280, 600);
    tile.updateImage(solid(1280, 720), 1280, 720);
    // A 600-high tile fits 720p to its height.
    QCOMPARE(tile.m_imgShow.height(), 600);

    // A tile that does not play keeps its paint state.
    VYPlayWidget idle;
    idle.resize(320, 240);
    idle.updateImage(solid(320, 240), 320, 240);
    QCOMPARE(paintState(idle), int(PaintNothing));
    // A null picture on an idle tile must go through without failing.
    idle.updateImage(QImage(), 0, 0);
}

void TestVYPlayWidget::overlayTimeBox_data()
{
    QTest::addColumn<QString>("videoType");
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<bool>("timeBox");
    QTest::addColumn<bool>("idBox");
    QTest::newRow("H264") << "H264" << "ABC123" << false << true;
    QTest::newRow("vydvr") << "vydvr" << "ABC123" << false << true;
    QTest::newRow("MJPEG") << "MJPEG" << "ABC123" << true << true;
    // Without a device id, neither box shows even for MJPEG.
    QTest::newRow("no device id") << "MJPEG" << "" << false << false;
}

// A black picture: the boxes' light backdrop is what shows them.
void TestVYPlayWidget::overlayTimeBox()
{
    QFETCH(QString, videoType);
    QFETCH(QString, deviceId);
    QFETCH(bool, timeBox);
    QFETCH(bool, idBox);
    VYPlayWidget tile;
    tile.resize(704, 480);
    tile.m_iWidgetNum = 0; // not the selected tile: no frame
    playing(tile, videoType.toLatin1().constData(), deviceId.toLatin1().constData());
    // A black picture fills the tile, so any lit pixel in the corners belongs to an overlay.
    tile.updateImage(solid(704, 480), 704, 480);
    QImage canvas(tile.size(), QImage::Format_RGB32);
    tile.render(&canvas);
    // True when any pixel in r is brighter than gray level 20.
    const auto lit = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(canvas.pixel(x, y)) > 20)
                    return true;
        return false;
    };
    // The time box sits at the top left and the id box at the top right.
    QCOMPARE(lit(QRect(2, 0, 60, 8)), timeBox);
    QCOMPARE(lit(QRect(704 - 40, 0, 30, 8)), idBox);
}

// Seven paints per image, images 1 to 11, then 1 again.
void TestVYPlayWidget::waitingAnimationPaints()
{
    VYPlayWidget tile;
    tile.resize(320, 240);
    playing(tile);
    // Text for the waiting screen; each render advances the wait animation.
    tile.setConnectString("Connecting...");
    tile.setPaintState(PaintWaiting);
    QImage canvas(tile.size(), QImage::Format_RGB32);
    for (int paint = 0; paint < 78; ++paint) {
        // Checked before the render, so paint 0 sees image 1 and paint 77 sees the wrap back.
        QCOMPARE(tile.m_iWaitFrame, paint < 77 ? paint / 7 + 1 : 1);
        tile.render(&canvas);
    }
    tile.closeVideo();
    // closeVideo rewinds the animation.
    QCOMPARE(tile.m_iWaitFrame, 1);
    QCOMPARE(tile.m_iWaitCount, 0);
}

void TestVYPlayWidget::alarmBadgeTicks()
{
    // Two seconds of alarm blink give four half-second ticks.
    settings().setValue(vykeys::kAlarmVideoTime, 2);
    VYPlayWidget tile;
    tile.receiveNewAlarm();
    QVERIFY(tile.m_bAlarmIconEnable);
    QVERIFY(tile.m_timerAlarm.isActive());
    QCOMPARE(tile.m_timerAlarm.interval(), 500);
    for (int tick = 1; tick <= 4; ++tick) {
        QVERIFY(tile.m_timerAlarm.isActive());
        // Each call stands for one timer tick; the fourth stops the timer and hides the badge.
        tile.slotAlarmStop();
    }
    QVERIFY(!tile.m_timerAlarm.isActive());
    QVERIFY(!tile.m_bAlarmIconEnable);
    tile.closeVideo(); // the blink is not the video's
}

void TestVYPlayWidget::watchdog()
{
    VYPlayWidget tile;
    tile.resize(320, 240);
    tile.m_iWidgetNum = 6;
    playing(tile);
    tile.updateImage(solid(320, 240), 320, 240);
    QImage canvas(tile.size(), QImage::Format_RGB32);
    // The first painted video frame starts the 30 s no-data timer.
    tile.render(&canvas);
    QVERIFY(tile.m_timerNoData.isActive());
    QCOMPARE(tile.m_timerNoData.interval(), 30000);
    QSignalSpy offline(&tile, &VYPlayWidget::signalLanDeviceOffline);
    // While the main window is minimized, a no-data tick raises no offline signal and leaves the
    // timer running.
    tile.m_bMainMinimized = true;
    tile.slotnodata();
    QCOMPARE(offline.count(), 0);
    QVERIFY(tile.m_timerNoData.isActive()); // fires again 30 s later
    QCOMPARE(paintState(tile), int(PaintVideo));
    tile.m_bMainMinimized = false;
    // Otherwise the tile reports its number as offline, goes back to waiting and stops the timer.
    tile.slotnodata();
    QCOMPARE(offline.count(), 1);
    QCOMPARE(offline.at(0).at(0).toInt(), 6);
    QCOMPARE(paintState(tile), int(PaintWaiting));
    QVERIFY(!tile.m_timerNoData.isActive());

    // Play time-out: only while still waiting on a playing tile.
    QSignalSpy timeout(&tile, &VYPlayWidget::signalPlayTimeOut);
    tile.setPaintState(PaintWaiting);
    // Waiting on a playing tile: the time-out signal fires once and the play timer stops.
    tile.slotPlayTimeOut();
    QCOMPARE(timeout.count(), 1);
    QVERIFY(!tile.m_timerPlay.isActive());
    tile.closeVideo();
    // After closeVideo the tile no longer plays, so there is no second signal.
    tile.slotPlayTimeOut();
    QCOMPARE(timeout.count(), 1);
}

void TestVYPlayWidget::clickAndButtons()
{
    QWidget grid;
    grid.resize(700, 500);
    VYPlayWidget tile(&grid);
    tile.setGeometry(10, 10, 320, 240);
    tile.m_iWidgetNum = 1;
    QSignalSpy clicked(&tile, &VYPlayWidget::signalClicked);
    QSignalSpy record(&tile, &VYPlayWidget::signalRecord);

    // Record button on a tile that does not play while tile 3 is selected.
    selectWidget = 3;
    // While the tile does not play, clicking record neither toggles it, nor signals, nor changes
    // the selection.
    QToolButton* rec = button(tile, "toolButton_record");
    const bool before = rec->isChecked();
    rec->click();
    QCOMPARE(rec->isChecked(), before);
    QCOMPARE(record.count(), 0);
    QCOMPARE(selectWidget, 3);

    playing(tile);
    // Once the tile plays, record signals once, and the click also selects tile 1 and emits
    // signalClicked.
    rec->click();
    QCOMPARE(record.count(), 1);
    QCOMPARE(selectWidget, 1);
    QCOMPARE(clicked.count(), 1);

    // Release inside the tile selects it.
    selectWidget = -1;
    // A press records this tile's number in the global oldWidgetNum.
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(oldWidgetNum, 1);
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(60, 60));
    // A release within the tile selects it and signals the click with its number.
    QCOMPARE(selectWidget, 1);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(qvariant_cast<WidgetInfo>(clicked.last().at(0)).iWidgetNum, 1);
    QVERIFY(!bEmitSignal);
    // Released outside: a drag is under way.
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(400, 50));
    // A release outside the tile's rectangle sets bEmitSignal instead.
    QVERIFY(bEmitSignal);

    // Tool buttons follow listen and talk state.
    listenWidget = 1;
    speakWidget = 4;
    // Showing the buttons syncs them with the globals: listening is on tile 1, this tile, so that
    // button is checked and enabled; talking is on tile 4, so this tile's talk button is unchecked
    // and disabled.
    tile.setToolButtonHiden(false);
    QVERIFY(button(tile, "toolButton_listen")->isChecked() && button(tile, "toolButton_listen")->isEnabled());
    QVERIFY(!button(tile, "toolButton_speak")->isChecked() && !button(tile, "toolButton_speak")->isEnabled());
    QVERIFY(!button(tile, "toolButton_snap")->isHidden());
    tile.setToolButtonHiden(true);
    QVERIFY(button(tile, "toolButton_snap")->isHidden());

    QSignalSpy keys(&tile, &VYPlayWidget::signalKeyPressed);
    QTest::keyClick(&tile, Qt::Key_Left);
    QTest::keyClick(&tile, Qt::Key_A);
    // Only the arrow key produces signalKeyPressed; the letter does not.
    QCOMPARE(keys.count(), 1);
}

// A modal dialog over the window takes the pointer's clicks: the hover
// buttons of a tile the pointer rests on go when it opens, though no leave
// event reaches the tile (under X11 none does when the dialog comes from the
// tile's menu), and come back when it closes with the pointer still there.
void TestVYPlayWidget::hoverButtonsGiveWayToAModalDialog()
{
    QWidget window;
    window.setGeometry(100, 100, 700, 500);
    VYPlayWidget tile(&window);
    tile.setGeometry(10, 10, 320, 240);
    playing(tile);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton* snap = button(tile, "toolButton_snap");
    // The tile's centre in screen coordinates, where the pointer stays in the first pass.
    const QPoint onTile = tile.mapToGlobal(tile.rect().center());

    for (const bool pointerStays : {true, false}) {
        QEvent enter(QEvent::Enter);
        // A synthetic enter event shows the hover buttons, as a real pointer would.
        QApplication::sendEvent(&tile, &enter);
        QVERIFY(snap->isVisible());
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(snap->isHidden());
        // The pointer moves before the dialog closes, so the tile sees where it is at that moment.
        QCursor::setPos(pointerStays ? onTile : QPoint(900, 900));
        dialog.hide();
        // The buttons come back only when the pointer is over the tile at close.
        QCOMPARE(snap->isVisible(), pointerStays);
    }
}

void TestVYPlayWidget::snapshots()
{
    VYPlayWidget tile;
    tile.resize(320, 240);
    playing(tile, "MJPEG", "ABC123");
    QSignalSpy log(&tile, &VYPlayWidget::signalCAMTLog);
    QCOMPARE(tile.widgetSnap(), -1); // no picture: nothing said
    QCOMPARE(log.count(), 0);
    tile.updateImage(solid(322, 240, Qt::red), 322, 240);

    // With a picture but no snapshot folder set, the snapshot fails and says why through the log
    // signal.
    QCOMPARE(tile.widgetSnap(), -1);
    QCOMPARE(log.last().at(0).toString(),
             QString("You cannot save the snapshot file without setting a  valid path."));

    // A folder several levels deep that does not exist yet; widgetSnap creates it.
    const QString folder = home("snaps/missing/sub");
    settings().setValue(vykeys::kSnapshotFolder, folder);
    QCOMPARE(tile.widgetSnap(), 1);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The name is IMG, then the device id, then eight date digits and six time digits.
    QVERIFY2(QRegularExpression("^IMGABC123_\\d{8}_\\d{6}\\.jpg$").match(files[0]).hasMatch(),
             qPrintable(files[0]));
    const QString path = folder + "/" + files[0];
    QCOMPARE(log.last().at(0).toString(), QString("Capture file is saved as %1.").arg(path));
    // The full 322x240 picture is saved, not the fitted one.
    QCOMPARE(QImage(path).size(), QSize(322, 240));

    // A hostile device id still names a file inside the folder.
    tile.closeVideo();
    playing(tile, "MJPEG", "../x");
    tile.updateImage(solid(64, 48), 64, 48);
    // The path parts of ../x have no effect: the file lands in the same folder, and nothing is
    // written one level up.
    QCOMPARE(tile.widgetSnap(), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QCOMPARE(QDir(home("snaps/missing")).entryList(QDir::Files).size(), 0);

    // A folder that cannot be made: failure, said as such.
    QFile blocker(home("plainfile"));
    // A plain file where the folder should be means the folder cannot be created.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings().setValue(vykeys::kSnapshotFolder, blocker.fileName());
    QCOMPARE(tile.widgetSnap(), -1);
    QVERIFY2(log.last().at(0).toString().startsWith("Capture file ")
                 && log.last().at(0).toString().endsWith(" could not be saved."),
             qPrintable(log.last().at(0).toString()));
}

void TestVYPlayWidget::thumbnails()
{
    // Thumbnails go to ItemIcons under the user info folder.
    const QString icons = userInfoDir + "/ItemIcons";
    settings().setValue(vykeys::kCurrentLoginUserName, "user1");
    VYPlayWidget tile;
    playing(tile, "H264", "ABC123", true);
    tile.updateImage(solid(1280, 720), 1280, 720);
    // Index 0 writes a file with no suffix, index 2 one with _2.
    QCOMPARE(tile.widgetSnap("ABC123", 0), 1);
    QCOMPARE(tile.widgetSnap("ABC123", 2), 1);
    // The 1280x720 picture is stored as a 640x480 thumbnail.
    QCOMPARE(QImage(icons + "/lan_ABC123.jpg").size(), QSize(640, 480));
    QVERIFY(QFile::exists(icons + "/lan_ABC123_2.jpg"));
    tile.closeVideo();
    // A remote binding: the file is named after the login user set above.
    playing(tile, "H264", "ABC123", false);
    tile.updateImage(solid(320, 240), 320, 240);
    QCOMPARE(tile.widgetSnap("ABC123", 0), 1);
    QVERIFY(QFile::exists(icons + "/user1_wan_ABC123.jpg"));
    // A device id with path parts still writes inside ItemIcons.
    QCOMPARE(tile.widgetSnap("../../x", 0), 1);
    // No file may land directly in the user info folder.
    for (const QFileInfo& f : QDir(userInfoDir).entryInfoList(QDir::Files))
        QFAIL(qPrintable("outside the icon folder: " + f.filePath()));
}

// Runs the tests through the shared GUI test main, which also installs the warning guard.
VY_GUI_TEST_MAIN(TestVYPlayWidget)
#include "tile_widget_test.moc"
