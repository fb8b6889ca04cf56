// The video tile in a real window system (run under Xvfb): a drag between
// tiles by the pointer, full screen by double click and Escape, and
// closeVideo on a full-screen tile.

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "gui/VYAppGlobals.h"
#include "gui/VYPlayWidget.h"
#include "gui/support/gui_test_main.h"

namespace {

// Call id passed to boundPlayInfo for every tile in init.
const char kCall[] = "call-x";

} // namespace

// Builds one window with a 4x4 grid of sixteen tiles for the whole run, and init rebinds every
// tile before each test.
class TestTileXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_window.reset(); }
    void dragToAnotherTile();
    void fullScreenByDoubleClickAndEscape();
    void closeVideoLeavesFullScreen();

private:
    VYPlayWidget* tile(int n) { return m_tiles[n]; }
    // True when the tile is again a visible child of the grid window at the same geometry it had
    // before going full screen.
    bool backInGrid(VYPlayWidget* t, const QRect& cell)
    {
        return !t->isWindow() && t->parentWidget() == m_window.get() && t->isVisible()
               && t->geometry() == cell;
    }

    std::unique_ptr<QWidget> m_window;
    QGridLayout* m_grid = nullptr;
    VYPlayWidget* m_tiles[16] = {};
};

void TestTileXvfb::initTestCase()
{
    // The tests need the pointer and window behaviour of a real X server, so they stop early under
    // any other platform plugin.
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under Xvfb with QT_QPA_PLATFORM=xcb");
    m_window = std::make_unique<QWidget>();
    m_grid = new QGridLayout(m_window.get());
    m_grid->setSpacing(2);
    for (int n = 0; n < 16; ++n) {
        m_tiles[n] = new VYPlayWidget(m_window.get());
        // A tile's number equals its index, and it sits at row n/4, column n%4, so tile 5 is at
        // row 1, column 1.
        m_tiles[n]->m_iWidgetNum = n;
        m_tiles[n]->m_pGridLayout = m_grid;
        m_grid->addWidget(m_tiles[n], n / 4, n % 4);
    }
    m_window->resize(900, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), 60000));
}

void TestTileXvfb::init()
{
    for (VYPlayWidget* t : m_tiles) {
        // Each test starts with every tile closed and then bound again with the same call, id and
        // codecs.
        t->closeVideo();
        t->boundPlayInfo(1, true, kCall, "ABC123", "MJPEG", "G711", nullptr);
    }
    // bEmitSignal is shared by all tiles, so clearing it keeps a drag left pending by one test out
    // of the next.
    bEmitSignal = false;
}

// Press on tile 1, release over tile 4: tile 4 reports the drag when the
// pointer enters it.
void TestTileXvfb::dragToAnotherTile()
{
    QSignalSpy entered(tile(4), &VYPlayWidget::signalMouseEnter);
    const QPoint onOne = tile(1)->rect().center();
    QCursor::setPos(tile(1)->mapToGlobal(onOne));
    // The press only counts once the window system has moved the pointer onto tile 1.
    QTRY_VERIFY_WITH_TIMEOUT(tile(1)->underMouse(), 60000);
    QTest::mousePress(tile(1), Qt::LeftButton, {}, onOne);
    QCOMPARE(oldWidgetNum, 1);
    // The release position is given in tile 1's coordinates, so tile 4's centre is mapped through
    // global coordinates.
    const QPoint overFour = tile(1)->mapFromGlobal(tile(4)->mapToGlobal(tile(4)->rect().center()));
    QTest::mouseRelease(tile(1), Qt::LeftButton, {}, overFour);
    // The drag is still pending after release and is reported only when the pointer enters tile 4,
    // which clears the flag.
    QVERIFY(bEmitSignal);
    QCursor::setPos(tile(4)->mapToGlobal(tile(4)->rect().center()));
    QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 60000);
    QCOMPARE(entered.at(0).at(0).toInt(), 4);
    QVERIFY(!bEmitSignal);
}

void TestTileXvfb::fullScreenByDoubleClickAndEscape()
{
    VYPlayWidget* t = tile(5);
    const QRect cell = t->geometry();
    QTest::mouseDClick(t, Qt::LeftButton, {}, t->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(t->isWindow() && t->isFullScreen(), 60000);
    QVERIFY(QTest::qWaitForWindowExposed(t, 60000));
    QTest::keyClick(t, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(backInGrid(t, cell), 60000);

    // A tile that does not play stays in its cell.
    t->closeVideo();
    QTest::mouseDClick(t, Qt::LeftButton, {}, t->rect().center());
    // A short wait is used because the check is that nothing happens, which a retrying check
    // cannot show.
    QTest::qWait(100);
    QVERIFY(!t->isWindow());
}

void TestTileXvfb::closeVideoLeavesFullScreen()
{
    VYPlayWidget* t = tile(10);
    const QRect cell = t->geometry();
    // closeVideo is expected to set this back to -1.
    selectWidget = 10;
    t->setFullScreen(true);
    QTRY_VERIFY_WITH_TIMEOUT(t->isFullScreen(), 60000);
    QCOMPARE(t->closeVideo(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(backInGrid(t, cell), 60000);
    QCOMPARE(selectWidget, -1);
    QVERIFY(!t->m_widgetInfo.bPlaying);
}

VY_GUI_TEST_MAIN(TestTileXvfb)
#include "tile_xvfb_test.moc"
