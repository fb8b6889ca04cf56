// The main window's form: every object by name and class, the fixed sizes,
// flags, tool tips and tab order, and how it holds its sizes.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <set>

#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/support/gui_test_main.h"
#include "ui_Widget.h"

namespace {

// One expected object: its object name, and the class name its metaObject must report.
struct ObjectRow {
    const char* name;
    const char* className;
};

// Every object of the form with its class.
QList<ObjectRow> objectTable()
{
    // Layouts, labels, containers and tree views; the push buttons and tiles are appended below.
    QList<ObjectRow> rows = {
        {"gridLayout_6", "QGridLayout"}, {"horizontalLayout_10", "QHBoxLayout"},
        {"horizontalLayout_9", "QHBoxLayout"}, {"horizontalLayout", "QHBoxLayout"},
        {"verticalLayout", "QVBoxLayout"}, {"horizontalLayout_2", "QHBoxLayout"},
        {"label_logout", "QLabelClicked"}, {"tabWidget", "QTabWidget"}, {"widget", "QWidget"},
        {"gridLayout_5", "QGridLayout"}, {"label_log", "QLabel"}, {"label_dataRate", "QLabel"},
        {"tab_lan", "QWidget"}, {"gridLayout", "QGridLayout"}, {"treeView_lan", "MyTreeView"},
        {"horizontalLayout_8", "QHBoxLayout"}, {"tab_internet", "QWidget"}, {"gridLayout_8", "QGridLayout"},
        {"verticalLayout_2", "QVBoxLayout"}, {"stackedWidget", "QStackedWidget"},
        {"horizontalLayout_7", "QHBoxLayout"}, {"page_1", "QWidget"}, {"gridLayout_4", "QGridLayout"},
        {"horizontalLayout_11", "QHBoxLayout"}, {"label_userName", "QLabel"},
        {"label_register", "QLabelClicked"}, {"comboBox_userName", "QComboBox"},
        {"horizontalLayout_13", "QHBoxLayout"}, {"label_passwd", "QLabel"},
        {"label_forgetPasswd", "QLabelClicked"}, {"lineEdit_passwd", "QLineEdit"},
        {"horizontalLayout_3", "QHBoxLayout"}, {"checkBox_autoLogin", "QCheckBox"},
        {"checkBox_savePasswd", "QCheckBox"}, {"horizontalLayout_4", "QHBoxLayout"},
        {"pushButton_login", "QPushButton"}, {"page_2", "QWidget"}, {"gridLayout_7", "QGridLayout"},
        {"treeView_internet", "MyTreeView"}, {"gridLayout_9", "QGridLayout"}, {"gridLayout_3", "QGridLayout"},
        {"gridLayout_2", "QGridLayout"},
    };
    // Every name here gets the same class, QPushButton.
    for (const char* b : {"pB_fullScreen", "pB_cameraManager", "pB_setting", "pB_changePasswd", "pB_videoSearch",
                          "pB_help", "pB_splitScreen_1", "pB_splitScreen_4", "pB_splitScreen_9",
                          "pB_splitScreen_16", "pB_splitScreen_6", "pB_lanCWidget", "pB_lanTool",
                          "pB_lanSetting", "pB_lanHideTool", "pB_wanCWidget", "pB_addDevice", "pB_wanSetting",
                          "pB_hideTool", "pB_up", "pB_down", "pB_left", "pB_right", "pB_roundCruise",
                          "pB_opticalZoomAdd", "pB_opticalZoomSubtract", "pB_digitalZoomAdd",
                          "pB_digitalZoomSubtract", "pB_apertureadd", "pB_apertureSubtract", "pB_snapshot",
                          "pB_record", "pB_listenIn", "pB_speak", "pB_detectionArea", "pB_levelCruise",
                          "pB_verticalCruise", "pB_moveToPreset", "pB_setPreset", "pB_PTZSpeed",
                          "pB_flipVertical", "pB_mirrorFace", "pB_trackRoutes", "pB_alarmLog",
                          "pB_setParameter"})
        rows.append(ObjectRow{b, "QPushButton"});
    // Static because each ObjectRow keeps only the raw pointer from constData(); the byte arrays
    // must outlive this call. The list is filled on the first call only, with widget_play_1 to
    // widget_play_16.
    static QList<QByteArray> tileNames;
    if (tileNames.isEmpty())
        for (int n = 1; n <= 16; ++n)
            tileNames << "widget_play_" + QByteArray::number(n);
    for (const QByteArray& t : tileNames)
        rows.append(ObjectRow{t.constData(), "VYPlayWidget"});
    return rows;
}

// Toolbar and PTZ buttons, 37 names, each fixed at 40x40 in buttonsFlagsAndFixedSizes.
const QStringList kToolbarAndPtz = {
    "pB_fullScreen", "pB_cameraManager", "pB_setting", "pB_changePasswd", "pB_videoSearch", "pB_help",
    "pB_splitScreen_1", "pB_splitScreen_4", "pB_splitScreen_9", "pB_splitScreen_16", "pB_splitScreen_6",
    "pB_up", "pB_down", "pB_left", "pB_right", "pB_roundCruise", "pB_opticalZoomAdd", "pB_opticalZoomSubtract",
    "pB_digitalZoomAdd", "pB_digitalZoomSubtract", "pB_apertureadd", "pB_apertureSubtract", "pB_snapshot",
    "pB_record", "pB_listenIn", "pB_speak", "pB_detectionArea", "pB_levelCruise", "pB_verticalCruise",
    "pB_moveToPreset", "pB_setPreset", "pB_PTZSpeed", "pB_flipVertical", "pB_mirrorFace", "pB_trackRoutes",
    "pB_alarmLog", "pB_setParameter"};
// The eight tree-panel buttons, each fixed at 62x18.
const QStringList kTreeButtons = {"pB_lanCWidget", "pB_lanTool",  "pB_lanSetting", "pB_lanHideTool",
                                  "pB_wanCWidget", "pB_addDevice", "pB_wanSetting", "pB_hideTool"};
// The only buttons that must be checkable; every other button must not be.
const std::set<QString> kCheckable = {"pB_splitScreen_1", "pB_splitScreen_4", "pB_splitScreen_6",
                                      "pB_splitScreen_9", "pB_splitScreen_16", "pB_record",
                                      "pB_listenIn", "pB_speak", "pB_lanHideTool", "pB_hideTool"};

// Plain words only; textsAndRichToolTips wraps each one in the rich-text frame before comparing.
const QList<QPair<const char*, const char*>> kToolTips = {
    {"pB_fullScreen", "Full screen"},
    {"pB_cameraManager", "Camera management"},
    {"pB_setting", "Setting"},
    {"pB_changePasswd", "Change password"},
    {"pB_videoSearch", "Video Search"},
    {"pB_help", "Help"},
    {"pB_splitScreen_1", "A split screen"},
    {"pB_splitScreen_4", "Four screen"},
    {"pB_splitScreen_9", "Nine Screen"},
    {"pB_splitScreen_16", "Sixteen screen"},
    {"pB_splitScreen_6", "Six screen"},
    {"pB_lanCWidget", "Close video"},
    {"pB_lanTool", "Refresh"},
    {"pB_lanSetting", "Configuring Network"},
    {"pB_wanCWidget", "Close video"},
    {"pB_addDevice", "Add Camera"},
    {"pB_wanSetting", "Camera Management"},
    {"pB_right", "Right"},
    {"pB_digitalZoomSubtract", "Zoom (digital zoom)"},
    {"pB_roundCruise", "Cruise(ON/OFF)"},
    {"pB_apertureadd", "Amplification (aperture)"},
    {"pB_opticalZoomSubtract", "Optics Zoom out"},
    {"pB_digitalZoomAdd", "Narrow (digital zoom)"},
    {"pB_down", "Down"},
    {"pB_apertureSubtract", "Reduce (aperture)"},
    {"pB_opticalZoomAdd", "Optics Zoom in"},
    {"pB_up", "Up"},
    {"pB_left", "Left"},
    {"pB_snapshot", "Capture"},
    {"pB_record", "Record"},
    {"pB_listenIn", "Listen"},
    {"pB_speak", "Talk"},
    {"pB_detectionArea", "Motion detection area"},
    {"pB_levelCruise", "Level cruising(ON/OFF)"},
    {"pB_verticalCruise", "Vertical cruising"},
    {"pB_moveToPreset", "Go to preset position"},
    {"pB_setPreset", "Set preset position"},
    {"pB_PTZSpeed", "Set the PTZ rate"},
    {"pB_flipVertical", "Vertical Flip"},
    {"pB_mirrorFace", "Mirror"},
    {"pB_trackRoutes", "Set WIFI connection"},
    {"pB_alarmLog", "Alarm log"},
    {"pB_setParameter", "Setting"},    {"pushButton_login", "Login"},
};

// The tab order the form declares; tabOrderChain expects the focus chain to visit these in a
// rotated order.
const QStringList kTabOrder = {
    "checkBox_autoLogin", "checkBox_savePasswd", "pushButton_login", "pB_help", "pB_splitScreen_4",
    "pB_splitScreen_9", "pB_splitScreen_16", "pB_splitScreen_6", "tabWidget", "treeView_lan", "pB_lanTool",
    "pB_setting", "pB_fullScreen", "pB_changePasswd", "pB_videoSearch", "treeView_internet", "pB_wanCWidget",
    "pB_addDevice", "pB_hideTool", "pB_right", "pB_digitalZoomSubtract", "pB_roundCruise", "pB_apertureadd",
    "pB_opticalZoomSubtract", "pB_digitalZoomAdd", "pB_down", "pB_apertureSubtract", "pB_opticalZoomAdd",
    "pB_up", "pB_left", "pB_snapshot", "pB_record", "pB_listenIn", "pB_speak", "pB_detectionArea",
    "pB_levelCruise", "pB_verticalCruise", "pB_moveToPreset", "pB_setPreset", "pB_PTZSpeed", "pB_flipVertical",
    "pB_mirrorFace", "pB_trackRoutes", "pB_alarmLog", "pB_setParameter"};

// Searches all descendants by name and stops the whole run with qFatal when none matches, so no
// test dereferences a null pointer.
template <class T = QWidget>
T* child(QWidget& top, const QString& name)
{
    T* found = top.findChild<T*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// Lets the layouts place everything at the window's current size.
void settle(QWidget& w)
{
    // Computes the layout geometry now instead of waiting for a deferred layout request.
    w.layout()->activate();
    // Delivers the pending resize and layout events so the widths read next are current.
    QApplication::processEvents();
}

}  // namespace

// Builds the main window or its bare form and checks names, classes, flags, sizes, texts, tab
// order and the starting pages.
class TestMainForm : public QObject {
    Q_OBJECT

private:
    // Objects of the main form itself, leaving out the tiles' own forms.
    static QList<QObject*> formObjects(QWidget& top, const QString& name)
    {
        // Climbs from each match up to top; a VYPlayWidget anywhere on the way marks it as part of
        // a tile's own form and leaves it out.
        QList<QObject*> found;
        for (QObject* o : top.findChildren<QObject*>(name)) {
            bool inTile = false;
            for (QObject* p = o->parent(); p && p != &top; p = p->parent())
                inTile = inTile || qobject_cast<VYPlayWidget*>(p) != nullptr;
            if (!inTile)
                found << o;
        }
        return found;
    }

private slots:
    // Runs before every test, so each Widget starts from empty settings.
    void init() { QSettings(vyOrgnizationName, vyApplicationName).clear(); }

    void objectsExistOnceWithTheirClass()
    {
        Widget w;
        QCOMPARE(w.objectName(), QStringLiteral("Widget"));
        for (const ObjectRow& row : objectTable()) {
            const QList<QObject*> found = formObjects(w, QString::fromLatin1(row.name));
            // Exactly one match: a missing object or a duplicate name in the main form both fail.
            QVERIFY2(found.size() == 1, row.name);
            QVERIFY2(qstrcmp(found.first()->metaObject()->className(), row.className) == 0, row.name);
        }
        // The global tile array follows the form's numbering shifted by one: arrWidgetPlay[0] is
        // widget_play_1 and carries m_iWidgetNum 0.
        for (int n = 0; n < VY_TILE_COUNT; ++n) {
            QCOMPARE(arrWidgetPlay[n], child<VYPlayWidget>(w, QStringLiteral("widget_play_%1").arg(n + 1)));
            QCOMPARE(arrWidgetPlay[n]->m_iWidgetNum, n);
        }
    }

    void buttonsFlagsAndFixedSizes()
    {
        Widget w;
        const QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
        // 37 + 8 + 1 = 46. Because findChildren searches every level, this also shows no other
        // push button exists anywhere under the window, tiles included.
        QCOMPARE(buttons.size(), kToolbarAndPtz.size() + kTreeButtons.size() + 1);  // and the login button
        for (QPushButton* b : buttons) {
            // Checkable exactly when the name is in kCheckable.
            QVERIFY2(b->isCheckable() == (kCheckable.count(b->objectName()) == 1), qPrintable(b->objectName()));
            QVERIFY(!b->autoRepeat());
            // The login button is the only one allowed a text; all others rely on icons and tool
            // tips.
            QVERIFY(b->text().isEmpty() || b == w.findChild<QPushButton*>("pushButton_login"));
        }
        for (const QString& name : kToolbarAndPtz) {
            QPushButton* b = child<QPushButton>(w, name);
            QVERIFY2(b->minimumSize() == QSize(40, 40) && b->maximumSize() == QSize(40, 40), qPrintable(name));
        }
        for (const QString& name : kTreeButtons) {
            QPushButton* b = child<QPushButton>(w, name);
            QVERIFY2(b->minimumSize() == QSize(62, 18) && b->maximumSize() == QSize(62, 18), qPrintable(name));
        }
        QCOMPARE(child<QPushButton>(w, "pB_setting")->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!child<QPushButton>(w, "pB_help")->isEnabled());
    }

    void sizesHoldAtAnyWindowSize()
    {
        Widget w;
        // 300x200 lies below this minimum, so the loop below checks that the resize is clamped
        // rather than shrinking the window.
        QCOMPARE(w.minimumSize(), QSize(940, 590));
        w.on_pB_splitScreen_16_clicked();
        w.show();
        // At the minimum, a large size and a too-small size alike, the tab widget stays at 250,
        // the panel named "widget" stays between 240 and 250, and each tile keeps at least
        // 160x120.
        for (const QSize size : {QSize(940, 590), QSize(1600, 1000), QSize(300, 200)}) {
            w.resize(size);
            settle(w);
            QVERIFY(w.width() >= 940 && w.height() >= 590);
            QCOMPARE(child(w, "tabWidget")->width(), 250);
            const int ptz = child(w, "widget")->width();
            QVERIFY2(ptz >= 240 && ptz <= 250, qPrintable(QString::number(ptz)));
            for (VYPlayWidget* tile : arrWidgetPlay)
                QVERIFY2(tile->width() >= 160 && tile->height() >= 120, qPrintable(tile->objectName()));
        }
    }

    void textsAndRichToolTips()
    {
        Widget w;
        // Binds each pair's first and second and expects, for example, "Up" to appear as
        // <html><head/><body><p>Up</p></body></html>.
        for (const auto& [name, words] : kToolTips)
            QCOMPARE(child(w, name)->toolTip(),
                     QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(QString::fromUtf8(words)));
        // Spelled out once in full so the frame itself is checked and not just built from the same
        // template as the loop.
        QCOMPARE(child(w, "pB_fullScreen")->toolTip(),
                 QStringLiteral("<html><head/><body><p>Full screen</p></body></html>"));
        QCOMPARE(child<QLabel>(w, "label_userName")->text(), QStringLiteral("Username:"));
        QCOMPARE(child<QLabel>(w, "label_passwd")->text(), QStringLiteral("Password:"));
        QVERIFY(child<QLabel>(w, "label_register")->text().contains(QStringLiteral("Create Account")));
        QVERIFY(child<QLabel>(w, "label_forgetPasswd")->text().contains(QStringLiteral("Recover password ?")));
        auto* tabs = child<QTabWidget>(w, "tabWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("LAN"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("WAN"));
        // The window title is compared character for character.
        QCOMPARE(w.windowTitle(), QStringLiteral("OrbitLensApp V8.F.03.26"));
        // Peers' texts reach these two, so they never render markup.
        for (const char* name : {"label_log", "label_logout"}) {
            QCOMPARE(child<QLabel>(w, name)->textFormat(), Qt::PlainText);
            QVERIFY(child<QLabel>(w, name)->text().isEmpty());
        }
        // The password field hides what is typed and the user name box accepts free input.
        QVERIFY(child<QLineEdit>(w, "lineEdit_passwd")->echoMode() == QLineEdit::Password);
        QVERIFY(child<QComboBox>(w, "comboBox_userName")->isEditable());
    }

    void tabOrderChain()
    {
        Widget w;
        // Only these widgets are recorded; other widgets in the focus chain are passed over.
        QSet<QWidget*> listed;
        for (const QString& name : kTabOrder)
            listed.insert(child(w, name));
        // The listed widgets in the order the focus chain visits them, once round.
        QStringList visited;
        QWidget* first = child(w, kTabOrder[0]);
        QWidget* at = first;
        // Follows nextInFocusChain from the first listed widget until it comes back round; the
        // size limit stops the walk if a widget keeps being recorded without the round closing.
        do {
            if (listed.contains(at))
                visited << at->objectName();
            at = at->nextInFocusChain();
        } while (at != first && visited.size() <= kTabOrder.size());
        // Qt 5 keeps a compound widget's focus children right behind it, so the
        // tab widget's pages (the login fields first) follow the tab widget and
        // the stretch from pB_help to tabWidget closes the round.
        const QStringList expected = kTabOrder.mid(0, 3) + kTabOrder.mid(9) + kTabOrder.mid(3, 6);
        QCOMPARE(visited, expected);
    }

    void setupUiStartsOnAccountTabLoginPage()
    {
        // The generated form is set up on a plain host, so only setupUi decides the start state,
        // without anything Widget's constructor may change.
        QWidget host;
        Ui::Widget form;
        form.setupUi(&host);
        // Starts on the second tab and, inside it, on the first stacked page, page_1.
        QCOMPARE(form.tabWidget->currentIndex(), 1);
        QCOMPARE(form.stackedWidget->currentIndex(), 0);
        QCOMPARE(form.stackedWidget->currentWidget(), form.page_1);
        for (int n = 0; n < VY_TILE_COUNT; ++n) {
            auto* tile = host.findChild<VYPlayWidget*>(QStringLiteral("widget_play_%1").arg(n + 1));
            int r, c, rs, cs;
            // Tile n sits at row n / 4 and column n % 4 spanning one cell: n = 6 gives row 1,
            // column 2.
            form.gridLayout_5->getItemPosition(form.gridLayout_5->indexOf(tile), &r, &c, &rs, &cs);
            QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({n / 4, n % 4, 1, 1}));
        }
        // No push button starts checked, the checkable ones included.
        for (QPushButton* b : host.findChildren<QPushButton*>())
            QVERIFY(!b->isChecked());
    }
};

VY_GUI_TEST_MAIN(TestMainForm)
#include "mainwindow_form_test.moc"
