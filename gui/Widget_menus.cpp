// Right-click menus of the two device trees, of the sixteen tiles and of
// the account label. Each menu is refilled every time it shows; entries are
// addressed by position, separators included.
#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include "gui/VYModalRunner.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/WidgetRecord.h"
#include "ui_Widget.h"

namespace {

// Menu types: which positions stay disabled while the menu shows.
enum MenuType {
    // Values start at 1, so the 0 that treeMenuType returns for an unknown state matches no case
    // below and leaves every entry enabled.
    LanPlaying = 1,
    LanOnlineAlone = 2,
    WanPlaying = 3,
    WanOnlineAlone = 4,
    WanOfflineAlone = 5,
    LanEmpty = 6,
    WanEmpty = 7,
    TileIdle = 8,
    LanOfflineAlone = 9,
    OnlineBesidePlaying = 10,
    OfflineBesidePlaying = 11,
    TileRecording = 12,
};

// Positions index menu->actions() in order, separators counted, so one position names different
// entries in different menus: 7 is SD Card Configuration in the LAN tree menu and Alarm Settings
// in the WAN one. Inserting an entry in addMenuActions or addLabelMenuActions shifts every later
// position.
QList<int> disabledPositions(int type, int count)
{
    switch (type) {
    case LanPlaying:
    case WanPlaying: return {0};
    case LanOnlineAlone:
    case WanOnlineAlone: return {2, 3};
    case WanOfflineAlone: return {0, 2, 3, 7};
    // Every position but the last: the LAN tree menu has 15 entries, so 0 to 13 are disabled and
    // only Refresh at 14 stays usable. With a count of 0 or 1 the list is empty.
    case LanEmpty: {
        QList<int> all;
        for (int n = 0; n < count - 1; ++n)
            all << n;
        return all;
    }
    // Of the 11 WAN tree entries this leaves only 1 and 9; 1 is disabled when it is created, so
    // Add camera is the one usable entry on blank space.
    case WanEmpty: return {0, 2, 3, 4, 5, 6, 7, 8, 10};
    // The tile menu has Begin record at 8 and Stop record at 9: an idle tile loses Stop, and the
    // TileRecording case takes away Begin instead.
    case TileIdle: return {9};
    case LanOfflineAlone: return {0, 2, 3, 5, 6, 7, 8, 10, 11};
    case OnlineBesidePlaying: return {2};
    case OfflineBesidePlaying: return {0, 2, 7};
    case TileRecording: return {8};
    default: return {};
    }
}

// Counts the tiles playing a camera from the same side as the clicked tree; empty slots in
// arrWidgetPlay are skipped.
int playingTiles(bool isLocal)
{
    int count = 0;
    for (VYPlayWidget* tile : arrWidgetPlay) {
        if (tile && tile->m_widgetInfo.bPlaying && tile->m_widgetInfo.isLocal == isLocal)
            ++count;
    }
    return count;
}

// Maps an item's nStatus to a type: 2 gives the side's Playing type, 1 and 0 the Online and
// Offline types, taking the Alone variant only when no tile of that side plays. Example: a LAN
// item with status 0 while two LAN tiles play gives OfflineBesidePlaying, which disables 0, 2 and
// 7.
int treeMenuType(int state, bool isLocal, int playing)
{
    switch (state) {
    case 2: return isLocal ? LanPlaying : WanPlaying;
    case 1: return playing == 0 ? (isLocal ? LanOnlineAlone : WanOnlineAlone) : OnlineBesidePlaying;
    case 0: return playing == 0 ? (isLocal ? LanOfflineAlone : WanOfflineAlone) : OfflineBesidePlaying;
    default: return 0;
    }
}

}  // namespace

// Returns -1 for an empty list and 1 otherwise. Positions at or past the list's end are skipped,
// so a type listing 10 and 11 cannot overrun a shorter menu.
int Widget::enableActions(QList<QAction*>& actions, int type, bool enable)
{
    if (actions.isEmpty())
        return -1;
    for (int position : disabledPositions(type, actions.size())) {
        if (position < actions.size())
            actions[position]->setEnabled(enable);
    }
    return 1;
}

// Fills a menu according to which member pointer it is: logoutMenu gets the user name, a separator
// and Logout; both tree menus share the first six entries (0 to 5) and then append their own. Any
// other menu gets only those six. The order here is what disabledPositions counts against.
void Widget::addMenuActions(QMenu* menu)
{
    if (!menu)
        return;
    if (menu == logoutMenu) {
        // A disabled entry showing the account name as a heading.
        menu->addAction(strUserName)->setEnabled(false);
        menu->addSeparator();
        connect(menu->addAction(tr("Logout")), &QAction::triggered, this, &Widget::slotLogout);
        return;
    }
    connect(menu->addAction(tr("H264/MPEG4 player")), &QAction::triggered, this, &Widget::slotWidgetPlay);
    // No menu type lists position 1, so this entry is never re-enabled and has no slot.
    menu->addAction(tr("View all the camera in this group"))->setEnabled(false);
    connect(menu->addAction(tr("Close H264/MPEG4")), &QAction::triggered, this, &Widget::closeWidgetByItem);
    connect(menu->addAction(tr("Close all the video in this group")), &QAction::triggered, this,
            &Widget::slotCloseAllVideo);
    menu->addSeparator();
    connect(menu->addAction(tr("Change the camera alias")), &QAction::triggered, this, &Widget::slotUpdateDevAlias);
    if (menu == lanTreeMenu) {
        connect(menu->addAction(tr("Configuring Network")), &QAction::triggered, this, &Widget::slotSetNetwork);
        connect(menu->addAction(tr("SD Card Configuration")), &QAction::triggered, this, &Widget::slotSDCardSet);
        connect(menu->addAction(tr("SD Card Download")), &QAction::triggered, this, &Widget::slotSDCardDownload);
        connect(menu->addAction(tr("Alarm Settings")), &QAction::triggered, this, &Widget::slotAlarmSettings);
        menu->addSeparator();
        connect(menu->addAction(tr("Camera Restart")), &QAction::triggered, this, &Widget::slotRestartLanDevice);
        connect(menu->addAction(tr("Restore the default setting")), &QAction::triggered, this,
                &Widget::slotRestoreDevice);
        menu->addSeparator();
        QAction* refresh = menu->addAction(tr("Refresh"));
        refresh->setShortcut(QKeySequence(Qt::Key_F5));
        connect(refresh, &QAction::triggered, this, &Widget::slotRefresh);
    } else if (menu == wanTreeMenu) {
        connect(menu->addAction(tr("Change camera password")), &QAction::triggered, this,
                &Widget::slotChangeAccessPWD);
        connect(menu->addAction(tr("Alarm Settings")), &QAction::triggered, this, &Widget::slotAlarmSettings);
        menu->addSeparator();
        connect(menu->addAction(tr("Add camera")), &QAction::triggered, this, &Widget::addDevice);
        connect(menu->addAction(tr("Remove camera")), &QAction::triggered, this, &Widget::removeDevice);
    }
}

void Widget::addLabelMenuActions(QMenu* menu)
{
    if (!menu)
        return;
    // Adds one entry wired to a no-argument Widget slot; a key of 0 means no shortcut.
    auto add = [this, menu](const QString& text, void (Widget::*slot)(), int key = 0) {
        QAction* action = menu->addAction(text);
        if (key != 0)
            action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("Close"), &Widget::closeWidget);
    menu->addSeparator();
    add(tr("Direction left"), &Widget::slotPTZLeft, Qt::Key_Left);
    add(tr("Direction right"), &Widget::slotPTZRight, Qt::Key_Right);
    add(tr("Direction top"), &Widget::slotPTZUp, Qt::Key_Up);
    add(tr("Direction bottom"), &Widget::slotPTZDown, Qt::Key_Down);
    add(tr("Cruise(ON/OFF)"), &Widget::on_pB_roundCruise_clicked, Qt::Key_F1);
    menu->addSeparator();
    // Both record entries call the same toggling slot; the menu type decides which of the two can
    // be chosen.
    add(tr("Begin record"), &Widget::on_pB_record_clicked);
    add(tr("Stop record"), &Widget::on_pB_record_clicked);
    menu->addSeparator();
    add(tr("More..."), &Widget::on_pB_setParameter_clicked);
    add(tr("Enter/Exit full screen"), &Widget::enterFullScreen);
}

namespace {

// Rebuilds the menu from scratch, snapshots its action list, disables the positions of the chosen
// type, shows it, then re-enables the same positions so the next build starts clean. A click on
// blank space uses the side's Empty type.
void popTreeMenu(Widget& w, QMenu* menu, QTreeView* view, QStandardItemModel* model, bool isLocal,
                 const QPoint& pos)
{
    if (!menu)
        return;
    menu->clear();
    w.addMenuActions(menu);
    QList<QAction*> actions = menu->actions();
    int type = isLocal ? LanEmpty : WanEmpty;
    // The click position only decides whether an item was hit; the camera itself comes from
    // w.pressedIndex, and the menu is not shown at all if that index is invalid, belongs to the
    // other tree's model or has no readable record.
    if (view->indexAt(pos).isValid()) {
        const QModelIndex pressed = w.pressedIndex;
        if (!pressed.isValid())
            return;
        _DevInfo info;
        QStandardItem* item = pressed.model() == model ? model->itemFromIndex(pressed) : nullptr;
        if (!item || !vyItemRecord(item, info))
            return;
        type = treeMenuType(info.nStatus, isLocal, playingTiles(isLocal));
    }
    w.enableActions(actions, type, false);
    runMenu(menu, QCursor::pos());
    // A triggered slot may have cleared or rebuilt the menu, and clearing deletes the snapshotted
    // actions; they are touched again only while the list is still the same.
    if (menu->actions() == actions)
        w.enableActions(actions, type, true);
}

}  // namespace

void Widget::on_treeView_lan_customContextMenuRequested(QPoint pos)
{
    popTreeMenu(*this, lanTreeMenu, ui->treeView_lan, lanModel, true, pos);
}

void Widget::on_treeView_internet_customContextMenuRequested(QPoint pos)
{
    popTreeMenu(*this, wanTreeMenu, ui->treeView_internet, wanModel, false, pos);
}

// selectWidget is set before the checks, so right-clicking an idle tile still selects it but shows
// no menu.
void Widget::popWidgetMenu(int select_widget)
{
    if (select_widget < 0 || select_widget >= VY_TILE_COUNT)
        return;
    selectWidget = select_widget;
    VYPlayWidget* tile = arrWidgetPlay[select_widget];
    QMenu* menu = widgetMenus[select_widget];
    if (!tile || !tile->m_widgetInfo.bPlaying || !menu)
        return;
    menu->clear();
    addLabelMenuActions(menu);
    QList<QAction*> actions = menu->actions();
    // m_recordInfo is indexed like the tiles, 0 to VY_TILE_COUNT-1.
    const int type = m_recordInfo[select_widget].bRecording ? TileRecording : TileIdle;
    enableActions(actions, type, false);
    runMenu(menu, QCursor::pos());
    if (menu->actions() == actions)
        enableActions(actions, type, true);
}

// The menu follows the tile, wherever layouts and drags have put it.
#define VY_TILE_MENU(n)                                                      \
    void Widget::on_widget_play_##n##_customContextMenuRequested(QPoint)     \
    {                                                                        \
        iCurrentWidget = (n)-1;                                              \
        popWidgetMenu((n)-1);                                                \
    }
// Slot names count tiles from 1 and the arrays from 0, so widget_play_16 selects index 15.
// iCurrentWidget is set even when no menu follows.
VY_TILE_MENU(1)
VY_TILE_MENU(2)
VY_TILE_MENU(3)
VY_TILE_MENU(4)
VY_TILE_MENU(5)
VY_TILE_MENU(6)
VY_TILE_MENU(7)
VY_TILE_MENU(8)
VY_TILE_MENU(9)
VY_TILE_MENU(10)
VY_TILE_MENU(11)
VY_TILE_MENU(12)
VY_TILE_MENU(13)
VY_TILE_MENU(14)
VY_TILE_MENU(15)
VY_TILE_MENU(16)
#undef VY_TILE_MENU
