// Tile layouts (1, 4, 6, 9, 16), the record of which tile stands in which
// grid cell, tile swaps, the choice of the next free tile, and the call id
// to tile table.
#include <QGridLayout>
#include <QPushButton>

#include <initializer_list>
#include <vector>

#include "Utils/VYAutoLock.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "ui_Widget.h"

namespace {

// Grid cells are numbered r * 4 + c over a 4-column grid.
constexpr int kCols = 4;

// Cells a layout shows (r * 4 + c), in scanning order; empty for others.
std::vector<int> layoutCells(int mode)
{
    switch (mode) {
    case 1: return {0};
    case 4: return {0, 1, 4, 5};
    // In the 6 layout, cell 0 spans 2 by 2 (see applyLayout), so cells 2, 6, 8, 9 and 10 fill the
    // rest of the 3 by 3 square.
    case 6: return {0, 2, 6, 8, 9, 10};
    case 9: return {0, 1, 2, 4, 5, 6, 8, 9, 10};
    case 16: {
        std::vector<int> all;
        for (int i = 0; i < VY_TILE_COUNT; ++i)
            all.push_back(i);
        return all;
    }
    default: return {};
    }
}

bool inLayout(int mode, int cell)
{
    for (int c : layoutCells(mode))
        if (c == cell)
            return true;
    return false;
}

// A null tile counts as not playing.
bool isPlaying(const VYPlayWidget* tile) { return tile && tile->m_widgetInfo.bPlaying; }

bool validTile(int n) { return n >= 0 && n < VY_TILE_COUNT; }

}  // namespace

int Widget::getPlayCount()
{
    int count = 0;
    for (VYPlayWidget* tile : arrWidgetPlay)
        if (isPlaying(tile))
            ++count;
    return count;
}

void Widget::setButtonChecked(const bool& record, const bool& listen, const bool& speak)
{
    ui->pB_record->setChecked(record);
    ui->pB_listenIn->setChecked(listen);
    ui->pB_speak->setChecked(speak);
}

void Widget::exchangeWindows(int a, int b)
{
    // The first tile must be playing, and the second need only exist, so a playing tile can be
    // moved into an idle one's place.
    if (!validTile(a) || !validTile(b) || a == b || !isPlaying(arrWidgetPlay[a]) || !arrWidgetPlay[b])
        return;
    VYPlayWidget* tileA = arrWidgetPlay[a];
    VYPlayWidget* tileB = arrWidgetPlay[b];
    QGridLayout* grid = ui->gridLayout_5;
    const int ia = grid->indexOf(tileA);
    const int ib = grid->indexOf(tileB);
    // Both tiles must be in the grid, or nothing changes.
    if (ia < 0 || ib < 0)
        return;
    int ra, ca, rsa, csa, rb, cb, rsb, csb;
    grid->getItemPosition(ia, &ra, &ca, &rsa, &csa);
    grid->getItemPosition(ib, &rb, &cb, &rsb, &csb);
    grid->removeWidget(tileA);
    grid->removeWidget(tileB);
    // Each tile takes the other's position and span.
    grid->addWidget(tileA, rb, cb, rsb, csb);
    grid->addWidget(tileB, ra, ca, rsa, csa);

    int cellA = -1;
    int cellB = -1;
    // The cell map is updated to match the grid; if either tile is missing from it, the grid is
    // swapped but the map is not.
    for (int i = 0; i < VY_TILE_COUNT; ++i) {
        if (arrGridWidget[i] == tileA)
            cellA = i;
        else if (arrGridWidget[i] == tileB)
            cellB = i;
    }
    if (cellA >= 0 && cellB >= 0) {
        arrGridWidget[cellA] = tileB;
        arrGridWidget[cellB] = tileA;
    }
}

int Widget::changePlayMode(int oldMode, int newMode)
{
    const int playing = getPlayCount();
    // Returns -1 when more tiles play than the new layout shows, when none play, when the mode is
    // unchanged, or when the mode is unknown.
    if (playing > newMode || playing == 0 || oldMode == newMode || layoutCells(newMode).empty())
        return -1;
    // Coming from the 1 layout, or when only the tile in cell 0 plays, nothing is moved and 0 is
    // returned.
    if (oldMode == 1 || (isPlaying(arrGridWidget[0]) && playing == 1))
        return 0;

    // Moves the playing tile of a cell to the first free cell of the new layout.
    auto moveIn = [this, newMode](int cell) {
        VYPlayWidget* from = arrGridWidget[cell];
        if (!isPlaying(from))
            return;
        for (int target : layoutCells(newMode)) {
            VYPlayWidget* to = arrGridWidget[target];
            if (to && !isPlaying(to)) {
                exchangeWindows(from->m_iWidgetNum, to->m_iWidgetNum);
                return;
            }
        }
    };

    switch (newMode) {
    case 1:
        // The first playing tile in cell order is swapped into cell 0.
        for (int cell = 0; cell < VY_TILE_COUNT; ++cell) {
            VYPlayWidget* tile = arrGridWidget[cell];
            if (isPlaying(tile)) {
                if (arrGridWidget[0])
                    exchangeWindows(tile->m_iWidgetNum, arrGridWidget[0]->m_iWidgetNum);
                break;
            }
        }
        return 1;
    case 4:
    case 6: {
        int square = 0;
        // square is the side of the old layout's square that is scanned. For example, 9 to 4 scans
        // 3 by 3 and moves the tiles of cells 2, 6, 8, 9 and 10, which the 4 layout does not show.
        if (newMode == 4)
            square = (oldMode == 6 || oldMode == 9) ? 3 : (oldMode == 16 ? 4 : 0);
        else
            square = oldMode == 4 ? 2 : (oldMode == 9 ? 3 : (oldMode == 16 ? 4 : 0));
        for (int r = 0; r < square; ++r)
            for (int c = 0; c < square; ++c)
                if (!inLayout(newMode, r * kCols + c))
                    moveIn(r * kCols + c);
        return 1;
    }
    case 9:
        // The 4 and 6 layouts lie inside the 3 by 3 square, so there is nothing to move.
        if (oldMode == 4 || oldMode == 6)
            return 0;
        // From 16, these are the cells outside the 3 by 3 square.
        if (oldMode == 16)
            for (int cell : {3, 7, 11, 12, 13, 14, 15})
                moveIn(cell);
        return 1;
    default:
        return 0;
    }
}

namespace {

QPushButton* splitButton(Ui::Widget* ui, int mode)
{
    switch (mode) {
    case 1: return ui->pB_splitScreen_1;
    case 4: return ui->pB_splitScreen_4;
    case 6: return ui->pB_splitScreen_6;
    case 9: return ui->pB_splitScreen_9;
    // Any other mode maps to the 16 button.
    default: return ui->pB_splitScreen_16;
    }
}

}  // namespace

// The steps every layout button takes, mode being its tile count.
static void applyLayout(Widget& w, int mode)
{
    Ui::Widget* ui = w.ui;
    if (w.iPlayMode == mode) {
        // Clicking the button of the current layout only checks it again.
        splitButton(ui, mode)->setChecked(true);
        return;
    }
    const int playing = w.getPlayCount();
    // The layout is refused: its button is unchecked and the log explains why.
    if (playing > mode) {
        splitButton(ui, mode)->setChecked(false);
        w.slotCAMTLog(Widget::tr("%1 videos are playing; this layout shows %2. Close some first.")
                          .arg(playing)
                          .arg(mode));
        return;
    }
    const int oldMode = w.iPlayMode;
    w.iPlayMode = mode;
    // The result is not checked; the new layout is shown either way.
    w.changePlayMode(oldMode, mode);

    if (mode == 16) {
        for (VYPlayWidget* tile : w.arrGridWidget)
            if (tile)
                tile->show();
    } else {
        // Every tile is hidden first, then only the cells of the layout are shown.
        for (VYPlayWidget* tile : w.arrGridWidget)
            if (tile)
                tile->hide();
        for (int cell : layoutCells(mode))
            if (w.arrGridWidget[cell])
                w.arrGridWidget[cell]->show();
    }

    if (VYPlayWidget* first = w.arrGridWidget[0]) {
        QGridLayout* grid = ui->gridLayout_5;
        grid->removeWidget(first);
        // Cell 0 is re-added with a 2 by 2 span in the 6 layout and a single cell otherwise, then
        // raised above its siblings in the 6 layout.
        const int span = mode == 6 ? 2 : 1;
        grid->addWidget(first, 0, 0, span, span);
        if (mode == 6)
            first->raise();
    }

    // The layout buttons act as exclusive: all are unchecked, then the chosen one is checked.
    for (int m : {1, 4, 6, 9, 16})
        splitButton(ui, m)->setChecked(false);
    splitButton(ui, mode)->setChecked(true);
    w.setButtonChecked(false, false, false);
}

void Widget::on_pB_splitScreen_1_clicked() { applyLayout(*this, 1); }
void Widget::on_pB_splitScreen_4_clicked() { applyLayout(*this, 4); }
void Widget::on_pB_splitScreen_6_clicked() { applyLayout(*this, 6); }
void Widget::on_pB_splitScreen_9_clicked() { applyLayout(*this, 9); }
void Widget::on_pB_splitScreen_16_clicked() { applyLayout(*this, 16); }

void Widget::slotMouseDraged(int iNum)
{
    // The drag swaps only if its source tile is playing; the drag state resets either way.
    if (validTile(iNum) && validTile(oldWidgetNum) && iNum != oldWidgetNum &&
        isPlaying(arrWidgetPlay[oldWidgetNum]))
        exchangeWindows(oldWidgetNum, iNum);
    bEmitSignal = false;
    oldWidgetNum = -1;
    setButtonChecked(false, false, false);
}

int Widget::getPlayWidget()
{
    // -1 when every place of the layout is taken; otherwise this is the first idle tile in the
    // layout's scanning order.
    if (iPlayMode <= getPlayCount())
        return -1;
    for (int cell : layoutCells(iPlayMode)) {
        VYPlayWidget* tile = arrGridWidget[cell];
        if (tile && !isPlaying(tile))
            return tile->m_iWidgetNum;
    }
    return -1;
}

int Widget::findPlayWidget(QString callid)
{
    // The lock is needed because VyMiedDataCallBack looks call ids up from the client API's
    // thread.
    VYAutoLock lock(&callidWidgetLock);
    return callidWidgetHash.value(callid, -1);
}

void Widget::addCallidWithWidget(QString callid, int tile)
{
    VYAutoLock lock(&callidWidgetLock);
    // insert replaces any tile already mapped to the same call id.
    callidWidgetHash.insert(callid, tile);
}
