// How the main window answers the window system and the buttons that act
// on the window itself: close, keys, language and minimise, full screen,
// closing a tile's video, the PTZ panel, the login/account page switch.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

#include "clientapi/clientapi.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLanguage.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "ui_Widget.h"

namespace {

// A tile number is valid only inside 0..VY_TILE_COUNT-1 with a tile present. The -1 meaning "no
// selection" always fails this test.
bool validTile(int n) { return n >= 0 && n < VY_TILE_COUNT && arrWidgetPlay[n]; }
bool tilePlays(int n) { return validTile(n) && arrWidgetPlay[n]->m_widgetInfo.bPlaying; }

// The values the stored close setting may take. Any other stored value is treated as CloseAsk.
enum CloseMode { CloseMinimise = 1, CloseExit = 2, CloseAsk = 3 };

}  // namespace

void Widget::closeEvent(QCloseEvent* event)
{
    // A missing key reads as 0, which is out of range and so falls to CloseAsk.
    int mode = QSettings(vyOrgnizationName, vyApplicationName).value(vykeys::kCloseMainWindow).toInt();
    if (mode < CloseMinimise || mode > CloseAsk)
        mode = CloseAsk;
    if (mode == CloseMinimise) {
        event->ignore();
        showMinimized();
        return;
    }
    // Any answer other than 0 from the question box keeps the window open. On exit, all video is
    // closed before the event is accepted.
    if (mode == CloseAsk && popMessageBox(QMessageBox::Question, QString(), tr("Confirm exit?"), 2) != 0) {
        event->ignore();
        return;
    }
    closeAllVideo();
    event->accept();
}

// A click on the window outside the tiles clears the tile selection and unchecks the record,
// listen and speak buttons. setChecked changes only the check state; it does not emit clicked.
void Widget::mousePressEvent(QMouseEvent* event)
{
    selectWidget = -1;
    ui->pB_record->setChecked(false);
    ui->pB_listenIn->setChecked(false);
    ui->pB_speak->setChecked(false);
    QWidget::mousePressEvent(event);
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape is ignored so it passes on to the parent instead of acting here.
        event->ignore();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter signs in only on page 0, and only while focus is on a control of the login form.
        if (ui->stackedWidget->currentIndex() != 0)
            break;
        QWidget* focus = focusWidget();
        // The user-name box edits through a line edit of its own.
        const bool onForm = focus && (focus == ui->lineEdit_passwd || focus == ui->comboBox_userName ||
                                      ui->comboBox_userName->isAncestorOf(focus) ||
                                      focus == ui->checkBox_autoLogin || focus == ui->checkBox_savePasswd ||
                                      focus == ui->pushButton_login);
        if (onForm)
            on_pushButton_login_clicked();
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // From here on the tile's own key events steer the camera.
        if (tilePlays(selectWidget))
            arrWidgetPlay[selectWidget]->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_F1:
        if (selectWidget != -1)
            PTZControl(vy_AutoControl, vy_LanAutoControl, 3);
        break;
    case Qt::Key_F5:
        slotRefresh();
        break;
    default:
        break;
    }
}

void Widget::keyReleaseEvent(QKeyEvent* event)
{
    // The Escape release is passed on as well, matching the press.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void Widget::changeEvent(QEvent* event)
{
    // retranslateUi resets texts to the form's own strings. The user name label and window title
    // are set again afterwards, and both trees are rebuilt so their status words use the new
    // language.
    if (ui && event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        slotRefresh();
        wanRefrush();
        if (ui->stackedWidget->currentIndex() == 1)
            ui->label_logout->setText(strUserName);
        setWindowTitle(strWindowTitle);
    } else if (event->type() == QEvent::WindowStateChange) {
        // Every tile learns whether the main window is minimised. The base handler runs for every
        // event type.
        const bool minimised = windowState().testFlag(Qt::WindowMinimized);
        for (VYPlayWidget* tile : arrWidgetPlay) {
            if (tile)
                tile->m_bMainMinimized = minimised;
        }
    }
    QWidget::changeEvent(event);
}

// The translator is removed while changeLanguage runs. Installing it again sends LanguageChange to
// the widgets, which reaches changeEvent above.
void Widget::slotLangSwitcher(int iLang)
{
    QApplication::removeTranslator(&myappTranslator);
    changeLanguage(iLang);
    QApplication::installTranslator(&myappTranslator);
}

// ---- full screen and closing a tile -----------------------------------------

namespace {
void toggleFullScreen(VYPlayWidget* tile) { tile->setFullScreen(!tile->isFullScreen()); }
}  // namespace

void Widget::on_pB_fullScreen_clicked()
{
    if (!tilePlays(selectWidget)) {
        slotCAMTLog(tr("Select a playing video first."));
        return;
    }
    // The selected tile is remembered in iCurrentWidget, which enterFullScreen and exitFullScreen
    // act on later.
    iCurrentWidget = selectWidget;
    toggleFullScreen(arrWidgetPlay[iCurrentWidget]);
}

// This toggles, so on a tile already in full screen it leaves full screen. exitFullScreen below
// only ever leaves.
void Widget::enterFullScreen()
{
    if (validTile(iCurrentWidget))
        toggleFullScreen(arrWidgetPlay[iCurrentWidget]);
}

void Widget::exitFullScreen()
{
    if (validTile(iCurrentWidget))
        arrWidgetPlay[iCurrentWidget]->setFullScreen(false);
}

void Widget::closeWidget()
{
    if (!tilePlays(iCurrentWidget))
        return;
    const _WidgetInfo& info = arrWidgetPlay[iCurrentWidget]->m_widgetInfo;
    // isLocal is read before CloseLan and used again after it. Closing an account tile rebuilds
    // the account tree.
    const bool local = info.isLocal;
    CloseLan(info.pItem, local);
    if (!local)
        wanRefrush();
}

void Widget::on_pB_lanCWidget_clicked()
{
    if (!tilePlays(selectWidget))
        return;
    iCurrentWidget = selectWidget;
    closeWidget();
}

// Both close buttons share one path; closeWidget tells LAN tiles from account tiles by the tile's
// isLocal.
void Widget::on_pB_wanCWidget_clicked() { on_pB_lanCWidget_clicked(); }

// Closes every playing account tile and rebuilds the account tree after each one. iCurrentWidget
// is left at the last tile closed, and the result is always 0.
int Widget::clearWanWidget()
{
    for (int n = 0; n < VY_TILE_COUNT; ++n) {
        if (!tilePlays(n) || arrWidgetPlay[n]->m_widgetInfo.isLocal)
            continue;
        iCurrentWidget = n;
        CloseLan(arrWidgetPlay[n]->m_widgetInfo.pItem, false);
        wanRefrush();
    }
    return 0;
}

// ---- panel, pages, tiles -------------------------------------------------------

void Widget::on_pB_lanHideTool_clicked(bool checked)
{
    // Both toolbar buttons keep the same check state and tooltip whichever was clicked. The hidden
    // state is saved to the settings store.
    ui->pB_lanHideTool->setChecked(checked);
    ui->pB_hideTool->setChecked(checked);
    ui->widget->setVisible(!checked);
    const QString tip = checked ? tr("Show Toolbar") : tr("Hide Toolbar");
    ui->pB_lanHideTool->setToolTip(tip);
    ui->pB_hideTool->setToolTip(tip);
    QSettings(vyOrgnizationName, vyApplicationName).setValue(vykeys::kHideTool, checked);
}

void Widget::on_pB_hideTool_clicked(bool checked) { on_pB_lanHideTool_clicked(checked); }

void Widget::on_stackedWidget_currentChanged(int index)
{
    // Only pages 0 and 1 count. Page 1 means signed in and enables the account buttons.
    if (index != 0 && index != 1)
        return;
    const bool signedIn = index == 1;
    ui->pB_changePasswd->setEnabled(signedIn);
    ui->pB_cameraManager->setEnabled(signedIn);
    ui->pB_addDevice->setEnabled(signedIn);
    ui->pB_wanSetting->setEnabled(signedIn);
}

void Widget::setWigetVisible(bool visible)
{
    for (VYPlayWidget* tile : arrWidgetPlay) {
        if (tile)
            tile->setVisible(visible);
    }
}

// Unchecks every split button, then checks the one whose count matches. A count outside 1, 4, 6, 9
// and 16 leaves all of them unchecked.
void Widget::setSplitChecked(int count)
{
    QPushButton* const buttons[] = {ui->pB_splitScreen_1, ui->pB_splitScreen_4, ui->pB_splitScreen_6,
                                    ui->pB_splitScreen_9, ui->pB_splitScreen_16};
    const int counts[] = {1, 4, 6, 9, 16};
    for (QPushButton* b : buttons)
        b->setChecked(false);
    for (int n = 0; n < 5; ++n) {
        if (counts[n] == count)
            buttons[n]->setChecked(true);
    }
}

void Widget::slotSetTrayIcon() {}
