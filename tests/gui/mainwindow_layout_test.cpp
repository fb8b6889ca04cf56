// Tile layouts: which tile stands in which cell after a layout button, a
// drag or a new video, and the call id to tile table.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QtTest>

#include <map>
#include <vector>

#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/support/gui_test_main.h"

namespace {

// Cells are r * 4 + c.
constexpr int cell(int r, int c) { return r * 4 + c; }

const std::vector<int> kShown6 = {cell(0, 0), cell(0, 2), cell(1, 2), cell(2, 0), cell(2, 1), cell(2, 2)};

std::vector<int> shownCells(int mode)
{
    switch (mode) {
    case 1: return {0};
    case 4: return {0, 1, 4, 5};
    case 6: return kShown6;
    case 9: return {0, 1, 2, 4, 5, 6, 8, 9, 10};
    default: {
        std::vector<int> all;
        for (int i = 0; i < 16; ++i)
            all.push_back(i);
        return all;
    }
    }
}

QPushButton* splitButton(Widget& w, int mode)
{
    return w.findChild<QPushButton*>(QStringLiteral("pB_splitScreen_%1").arg(mode));
}

void press(Widget& w, int mode) { splitButton(w, mode)->click(); }

void play(int tile)
{
    const QByteArray call = "call-" + QByteArray::number(tile);
    arrWidgetPlay[tile]->boundPlayInfo(unsigned(tile), true, call.constData(), "CAMT000001ABCDE", "H264", "G711",
                                       nullptr);
}

// Where a tile stands in the grid layout: row, column, row span, column span.
QList<int> position(Widget& w, int tile)
{
    QGridLayout* grid = w.findChild<QGridLayout*>(QStringLiteral("gridLayout_5"));
    int r = -1, c = -1, rs = 0, cs = 0;
    const int index = grid->indexOf(arrWidgetPlay[tile]);
    if (index >= 0)
        grid->getItemPosition(index, &r, &c, &rs, &cs);
    return {r, c, rs, cs};
}

// The cell each tile stands in, from the window's record.
std::map<int, int> cellsOfTiles(Widget& w)
{
    std::map<int, int> cells;
    for (int i = 0; i < 16; ++i)
        cells[w.arrGridWidget[i]->m_iWidgetNum] = i;
    return cells;
}

// The record and the grid layout agree for every tile, and the layout's
// cells show exactly their tiles (the large one of layout 6 spanning 2 x 2).
void checkConsistent(Widget& w)
{
    const std::vector<int> shown = shownCells(w.iPlayMode);
    for (int i = 0; i < 16; ++i) {
        const int tile = w.arrGridWidget[i]->m_iWidgetNum;
        const int span = (w.iPlayMode == 6 && i == 0) ? 2 : 1;
        QCOMPARE(position(w, tile), QList<int>({i / 4, i % 4, span, span}));
        const bool visible = std::find(shown.begin(), shown.end(), i) != shown.end();
        QVERIFY2(arrWidgetPlay[tile]->isHidden() == !visible, qPrintable(QString::number(i)));
    }
}

struct LayoutCase {
    const char* name;
    int start;
    std::vector<int> playingCells;
    int press;
    std::vector<std::pair<int, int>> moves;  // a tile from this cell now stands in that one
    bool refused;
};

}  // namespace

class TestMainWindowLayouts : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings(vyOrgnizationName, vyApplicationName).clear(); }

    void layoutButtons()
    {
        const std::vector<LayoutCase> cases = {
            {"9 to 1 moves the one playing tile to (0,0)", 9, {cell(2, 1)}, 1,
             {{cell(2, 1), cell(0, 0)}, {cell(0, 0), cell(2, 1)}}, false},
            {"two playing refuse 1", 9, {cell(0, 0), cell(1, 1)}, 1, {}, true},
            {"two playing still allow 16", 9, {cell(0, 0), cell(1, 1)}, 16, {}, false},
            {"seven playing refuse 6", 16,
             {cell(0, 0), cell(0, 1), cell(0, 2), cell(1, 0), cell(1, 1), cell(1, 2), cell(3, 3)}, 6, {}, true},
            {"6 to 4", 6, {cell(0, 0), cell(0, 2), cell(1, 2), cell(2, 0)}, 4,
             {{cell(0, 2), cell(0, 1)}, {cell(1, 2), cell(1, 0)}, {cell(2, 0), cell(1, 1)},
              {cell(0, 1), cell(0, 2)}, {cell(1, 0), cell(1, 2)}, {cell(1, 1), cell(2, 0)}},
             false},
            {"16 to 9", 16,
             {cell(0, 0), cell(0, 2), cell(1, 2), cell(2, 0), cell(2, 1), cell(2, 2), cell(0, 1), cell(3, 3),
              cell(2, 3)},
             9, {{cell(2, 3), cell(1, 0)}, {cell(3, 3), cell(1, 1)}, {cell(1, 0), cell(2, 3)}, {cell(1, 1), cell(3, 3)}},
             false},
            {"4 to 6 brings hidden cells into view", 4, {cell(0, 1), cell(1, 1)}, 6,
             {{cell(0, 1), cell(0, 0)}, {cell(0, 0), cell(0, 1)}, {cell(1, 1), cell(0, 2)}, {cell(0, 2), cell(1, 1)}},
             false},
            {"the current layout only re-checks", 4, {cell(1, 0)}, 4, {}, false},
            {"nothing playing moves nothing", 16, {}, 6, {}, false},
        };
        for (const LayoutCase& c : cases) {
            Widget w;
            press(w, c.start);
            QCOMPARE(w.iPlayMode, c.start);
            for (int i : c.playingCells)
                play(w.arrGridWidget[i]->m_iWidgetNum);
            std::map<int, int> expected = cellsOfTiles(w);
            for (const auto& [from, to] : c.moves)
                expected[w.arrGridWidget[from]->m_iWidgetNum] = to;
            splitButton(w, c.start)->setChecked(false);  // a re-press checks it again
            press(w, c.press);

            QVERIFY2(cellsOfTiles(w) == expected, c.name);
            QCOMPARE(w.iPlayMode, c.refused ? c.start : c.press);
            for (int m : {1, 4, 6, 9, 16}) {
                const bool checked = c.refused ? false : m == c.press;
                if (!(c.refused && m == c.start))
                    QVERIFY2(splitButton(w, m)->isChecked() == checked, c.name);
            }
            checkConsistent(w);
            // A refusal says why on the status line.
            const QString why =
                c.refused ? QStringLiteral("%1 videos are playing; this layout shows %2. Close some first.")
                                .arg(c.playingCells.size())
                                .arg(c.press)
                          : QString();
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("label_log"))->text(), why);
            // Every playing tile stays in view.
            for (VYPlayWidget* tile : arrWidgetPlay)
                if (tile->m_widgetInfo.bPlaying)
                    QVERIFY2(!tile->isHidden(), c.name);
        }
    }

    void nextFreeTileInLayout6()
    {
        Widget w;
        press(w, 6);
        std::vector<int> offered;
        for (int n = 0; n < 7; ++n) {
            const int tile = w.getPlayWidget();
            offered.push_back(tile);
            if (tile >= 0)
                play(tile);
        }
        // Tile numbers are still the cells' numbers, as nothing has moved.
        std::vector<int> expected = kShown6;
        expected.push_back(-1);
        QCOMPARE(offered, expected);
        // A full layout refuses the buttons that show fewer.
        press(w, 4);
        QCOMPARE(w.iPlayMode, 6);
        QVERIFY(!splitButton(w, 4)->isChecked());
    }

    void dragsSwapTiles()
    {
        Widget w;
        press(w, 6);
        play(2);
        // A playing tile dragged onto the large one takes its place and span.
        oldWidgetNum = 2;
        bEmitSignal = true;
        emit arrWidgetPlay[0]->signalMouseEnter(0);
        QCOMPARE(position(w, 2), QList<int>({0, 0, 2, 2}));
        QCOMPARE(position(w, 0), QList<int>({0, 2, 1, 1}));
        QCOMPARE(oldWidgetNum, -1);
        QVERIFY(!bEmitSignal);
        checkConsistent(w);

        // A free tile dragged onto a playing one, onto itself, or from
        // nowhere changes nothing.
        const std::map<int, int> before = cellsOfTiles(w);
        for (const auto& [from, onto] : std::vector<std::pair<int, int>>{{6, 2}, {2, 2}, {-1, 6}, {2, 16}}) {
            oldWidgetNum = from;
            w.slotMouseDraged(onto);
            QCOMPARE(oldWidgetNum, -1);
        }
        QVERIFY(cellsOfTiles(w) == before);
        checkConsistent(w);
    }

    void callIdTable()
    {
        Widget w;
        QCOMPARE(w.findPlayWidget(QStringLiteral("never-stored")), -1);
        w.addCallidWithWidget(QStringLiteral("call-5"), 5);
        QCOMPARE(w.findPlayWidget(QStringLiteral("call-5")), 5);
        QCOMPARE(w.findPlayWidget(QString()), -1);
    }
};

VY_GUI_TEST_MAIN(TestMainWindowLayouts)
#include "mainwindow_layout_test.moc"
