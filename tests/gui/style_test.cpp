// The application style sheet: every button of the main form and of the
// tile has its pictures by object name and state, each picture is in the
// resources, the states look different, and Qt parses the sheet.
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QtTest/QtTest>

#include "gui/VYGuiHelpers.h"
#include "gui/support/gui_test_main.h"

namespace {

// Each entry is one expected style rule: the button's object name, its pseudo-state, and the
// picture under :/images/ that the rule's border-image must name.
struct Rule {
    const char* object;
    const char* state;  // "" normal, "pressed", "checked", "disabled", "checked:pressed"
    const char* image;
};

// The pictures of the button tables, state by state, and the greyed look
// of the buttons the program disables.
const Rule kRules[] = {
    {"pB_up", "", "04b.png"}, {"pB_up", "pressed", "04.png"}, {"pB_up", "disabled", "04a.png"},
    {"pB_down", "", "02b.png"}, {"pB_down", "pressed", "02.png"}, {"pB_down", "disabled", "02a.png"},
    {"pB_left", "", "03b.png"}, {"pB_left", "pressed", "03.png"}, {"pB_left", "disabled", "03a.png"},
    {"pB_right", "", "01b.png"}, {"pB_right", "pressed", "01.png"}, {"pB_right", "disabled", "01a.png"},
    {"pB_roundCruise", "", "05b.png"}, {"pB_roundCruise", "pressed", "05.png"}, {"pB_roundCruise", "disabled", "05a.png"},
    {"pB_opticalZoomAdd", "", "06b.png"}, {"pB_opticalZoomAdd", "pressed", "06.png"}, {"pB_opticalZoomAdd", "disabled", "06a.png"},
    {"pB_opticalZoomSubtract", "", "07b.png"}, {"pB_opticalZoomSubtract", "pressed", "07.png"}, {"pB_opticalZoomSubtract", "disabled", "07a.png"},
    {"pB_digitalZoomAdd", "", "08b.png"}, {"pB_digitalZoomAdd", "pressed", "08.png"}, {"pB_digitalZoomAdd", "disabled", "08a.png"},
    {"pB_digitalZoomSubtract", "", "09b.png"}, {"pB_digitalZoomSubtract", "pressed", "09.png"}, {"pB_digitalZoomSubtract", "disabled", "09a.png"},
    {"pB_apertureadd", "", "10b.png"}, {"pB_apertureadd", "pressed", "10.png"}, {"pB_apertureadd", "disabled", "10a.png"},
    {"pB_apertureSubtract", "", "11b.png"}, {"pB_apertureSubtract", "pressed", "11.png"}, {"pB_apertureSubtract", "disabled", "11a.png"},
    {"pB_snapshot", "", "12.png"}, {"pB_snapshot", "pressed", "12b.png"}, {"pB_snapshot", "disabled", "12a.png"},
    {"pB_record", "", "13.png"}, {"pB_record", "pressed", "13b.png"}, {"pB_record", "checked", "13b.png"}, {"pB_record", "disabled", "13a.png"},
    {"pB_listenIn", "", "14.png"}, {"pB_listenIn", "pressed", "14b.png"}, {"pB_listenIn", "checked", "14b.png"}, {"pB_listenIn", "disabled", "14a.png"},
    {"pB_speak", "", "15.png"}, {"pB_speak", "pressed", "15b.png"}, {"pB_speak", "checked", "15b.png"}, {"pB_speak", "disabled", "15a.png"},
    {"pB_detectionArea", "", "16.png"}, {"pB_detectionArea", "pressed", "16b.png"}, {"pB_detectionArea", "disabled", "16a.png"},
    {"pB_verticalCruise", "", "17.png"}, {"pB_verticalCruise", "pressed", "17b.png"}, {"pB_verticalCruise", "disabled", "17a.png"},
    {"pB_levelCruise", "", "18.png"}, {"pB_levelCruise", "pressed", "18b.png"}, {"pB_levelCruise", "disabled", "18a.png"},
    {"pB_flipVertical", "", "19.png"}, {"pB_flipVertical", "pressed", "19b.png"}, {"pB_flipVertical", "disabled", "19a.png"},
    {"pB_mirrorFace", "", "20.png"}, {"pB_mirrorFace", "pressed", "20b.png"}, {"pB_mirrorFace", "disabled", "20a.png"},
    {"pB_moveToPreset", "", "21.png"}, {"pB_moveToPreset", "pressed", "21b.png"}, {"pB_moveToPreset", "disabled", "21a.png"},
    {"pB_setPreset", "", "22.png"}, {"pB_setPreset", "pressed", "22b.png"}, {"pB_setPreset", "disabled", "22a.png"},
    {"pB_setParameter", "", "23.png"}, {"pB_setParameter", "pressed", "23b.png"}, {"pB_setParameter", "disabled", "23a.png"},
    {"pB_trackRoutes", "", "24.png"}, {"pB_trackRoutes", "pressed", "24b.png"}, {"pB_trackRoutes", "disabled", "24a.png"},
    {"pB_alarmLog", "", "25.png"}, {"pB_alarmLog", "pressed", "25b.png"}, {"pB_alarmLog", "disabled", "25a.png"},
    {"pB_PTZSpeed", "", "26.png"}, {"pB_PTZSpeed", "pressed", "26b.png"}, {"pB_PTZSpeed", "disabled", "26a.png"},
    {"pB_fullScreen", "", "top01.jpg"}, {"pB_fullScreen", "pressed", "top01a.jpg"},
    {"pB_cameraManager", "", "top02.jpg"}, {"pB_cameraManager", "pressed", "top02a.jpg"}, {"pB_cameraManager", "disabled", "top02_d.jpg"},
    {"pB_setting", "", "top03.jpg"}, {"pB_setting", "pressed", "top03a.jpg"},
    {"pB_changePasswd", "", "top04.jpg"}, {"pB_changePasswd", "pressed", "top04a.jpg"}, {"pB_changePasswd", "disabled", "top04_d.jpg"},
    {"pB_videoSearch", "", "top05.jpg"}, {"pB_videoSearch", "pressed", "top05a.jpg"},
    {"pB_help", "", "top06.jpg"}, {"pB_help", "pressed", "top06a.jpg"}, {"pB_help", "disabled", "top06_d.jpg"},
    {"pB_splitScreen_1", "", "split_1.jpg"}, {"pB_splitScreen_1", "pressed", "split_1a.jpg"}, {"pB_splitScreen_1", "checked", "split_1a.jpg"},
    {"pB_splitScreen_4", "", "split_4.jpg"}, {"pB_splitScreen_4", "pressed", "split_4a.jpg"}, {"pB_splitScreen_4", "checked", "split_4a.jpg"},
    {"pB_splitScreen_6", "", "split_6.jpg"}, {"pB_splitScreen_6", "pressed", "split_6a.jpg"}, {"pB_splitScreen_6", "checked", "split_6a.jpg"},
    {"pB_splitScreen_9", "", "split_9.jpg"}, {"pB_splitScreen_9", "pressed", "split_9a.jpg"}, {"pB_splitScreen_9", "checked", "split_9a.jpg"},
    {"pB_splitScreen_16", "", "split_16.jpg"}, {"pB_splitScreen_16", "pressed", "split_16a.jpg"}, {"pB_splitScreen_16", "checked", "split_16a.jpg"},
    {"pB_lanCWidget", "", "close.jpg"}, {"pB_lanCWidget", "pressed", "close_a.jpg"},
    {"pB_wanCWidget", "", "close.jpg"}, {"pB_wanCWidget", "pressed", "close_a.jpg"},
    {"pB_lanHideTool", "", "conceal.jpg"}, {"pB_lanHideTool", "pressed", "conceal_a.jpg"},
    {"pB_lanHideTool", "checked", "expand.jpg"}, {"pB_lanHideTool", "checked:pressed", "expand_a.jpg"},
    {"pB_hideTool", "", "conceal.jpg"}, {"pB_hideTool", "pressed", "conceal_a.jpg"},
    {"pB_hideTool", "checked", "expand.jpg"}, {"pB_hideTool", "checked:pressed", "expand_a.jpg"},
    {"pB_lanTool", "", "lantool2.jpg"}, {"pB_lanTool", "pressed", "lantool2_a.jpg"},
    {"pB_addDevice", "", "tool2.jpg"}, {"pB_addDevice", "pressed", "tool2_a.jpg"}, {"pB_addDevice", "disabled", "tool2_d.jpg"},
    {"pB_lanSetting", "", "set.jpg"}, {"pB_lanSetting", "pressed", "set_a.jpg"},
    {"pB_wanSetting", "", "set.jpg"}, {"pB_wanSetting", "pressed", "set_a.jpg"}, {"pB_wanSetting", "disabled", "set_d.jpg"},
    {"toolButton_snap", "", "snap2.png"}, {"toolButton_snap", "pressed", "snap.png"},
    {"toolButton_record", "", "record2.png"}, {"toolButton_record", "pressed", "record.png"}, {"toolButton_record", "checked", "record.png"},
    {"toolButton_listen", "", "listen2.png"}, {"toolButton_listen", "pressed", "listen.png"}, {"toolButton_listen", "checked", "listen.png"},
    {"toolButton_listen", "disabled", "listen_d.png"},
    {"toolButton_speak", "", "speak2.png"}, {"toolButton_speak", "pressed", "speak.png"}, {"toolButton_speak", "checked", "speak.png"},
    {"toolButton_speak", "disabled", "speak_d.png"},
};

// Pictures the widgets load themselves.
const char* const kOtherImages[] = {"REC.png", "camtLogo.png", "default.png", "ptz_1.png", "ptz_2.png",
                                    "ptz_3.png", "ptz_4.png"};

// This holds what parse() keeps from the sheet. The order field serves the precedence checks, and
// the urls field serves the lookups by selector.
struct Parsed {
    QStringList order;               // selectors in file order
    QMap<QString, QString> urls;     // selector -> url
    // These are the selectors of blocks whose body is anything other than a single border-image
    // declaration. initTestCase requires this list to be empty.
    QStringList badDeclarations;
};

// Only the narrow shape the sheet is expected to have is read. Comments are stripped, each
// "selector { body }" pair is matched, and the body must be a lone "border-image: url(...);"
// declaration.
Parsed parse(const QString& css)
{
    QString text = css;
    // Comments are removed first, matched lazily and across lines, so braces or declarations
    // inside comments cannot form rules or end one early.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    Parsed p;
    // The selector and the body may not contain braces, so nested braces never produce a match
    // that spans two rules.
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    // The pattern is anchored at both ends. A second declaration or any other property fails the
    // match, and its selector goes to badDeclarations.
    const QRegularExpression decl(QStringLiteral("^\\s*border-image\\s*:\\s*url\\(([^)]+)\\)\\s*;\\s*$"));
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString selector = m.captured(1).trimmed();
        const auto d = decl.match(m.captured(2));
        if (!d.hasMatch()) {
            p.badDeclarations << selector;
            continue;
        }
        p.order << selector;
        // A selector repeated later replaces the earlier URL in the map while order keeps both
        // entries. The map then ends up smaller than kRules, which the size comparison in
        // everyButtonHasItsRules notices.
        p.urls.insert(selector, d.captured(1).trimmed());
    }
    return p;
}

// Names that start with toolButton_ become QToolButton and all others become QPushButton. A
// non-empty state is appended after ':'. For example, pB_lanHideTool with "checked:pressed" gives
// QPushButton#pB_lanHideTool:checked:pressed.
QString selectorOf(const Rule& r)
{
    const QString cls = QString::fromLatin1(r.object).startsWith(QLatin1String("toolButton_"))
                            ? QStringLiteral("QToolButton")
                            : QStringLiteral("QPushButton");
    QString s = cls + QLatin1Char('#') + QLatin1String(r.object);
    // This tests for the empty state on the C string itself, so no ':' is appended for the normal
    // look.
    if (*r.state)
        s += QLatin1Char(':') + QLatin1String(r.state);
    return s;
}

// Messages are collected here while captureWarnings is installed. The list is global because a Qt
// message handler is a plain function that cannot carry its own state.
QStringList g_parseWarnings;
// Every message is kept whatever its type, so any output Qt gives while applying the sheet fails
// qtParsesTheSheet.
void captureWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_parseWarnings << message;
}

}  // namespace

// The sheet is read and parsed once in initTestCase. The later slots check that result, or the
// picture files it names, against kRules and kOtherImages.
class StyleTest : public QObject {
    Q_OBJECT
private:
    // QtTest runs initTestCase before the other slots, so every later slot sees this filled in.
    Parsed m_css;

private slots:
    void initTestCase()
    {
        // loadStyleSheet returns empty text for a missing file, as styleSheetStopsAtNul shows, so
        // the empty check also catches a missing resource.
        const QString css = loadStyleSheet(QStringLiteral(":/files/camt.css"));
        QVERIFY(!css.isEmpty());
        m_css = parse(css);
        // A failure in initTestCase stops the remaining slots. That fits here, because lookups
        // against a sheet of unexpected shape would tell nothing.
        QVERIFY2(m_css.badDeclarations.isEmpty(), qPrintable(m_css.badDeclarations.join(QLatin1Char('\n'))));
    }

    void everyButtonHasItsRules()
    {
        QStringList missing;
        for (const Rule& r : kRules) {
            const QString want = QStringLiteral(":/images/") + QLatin1String(r.image);
            // A selector the sheet lacks gives an empty QString, which shows in the report as an
            // empty "has" part.
            const QString got = m_css.urls.value(selectorOf(r));
            if (got != want)
                missing << QStringLiteral("%1 -> %2 (has %3)").arg(selectorOf(r), want, got);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        // Nothing in the sheet that the tables do not ask for.
        QCOMPARE(m_css.urls.size(), int(sizeof(kRules) / sizeof(kRules[0])));
    }

    // Among rules of equal specificity, the one later in the sheet wins, so the order decides
    // which picture shows when states combine. For pB_record, a disabled and checked button shows
    // the disabled picture. For pB_listenIn and pB_speak, the pressed and checked rules come
    // later, so they win over disabled.
    void ruleOrderOfTheCheckableButtons()
    {
        // A missing selector gives -1. Whether each selector is present is checked by
        // everyButtonHasItsRules.
        const auto at = [this](const char* s) { return m_css.order.indexOf(QLatin1String(s)); };
        QVERIFY(at("QPushButton#pB_record:disabled") > at("QPushButton#pB_record:checked"));
        for (const char* b : {"pB_listenIn", "pB_speak"}) {
            const QString base = QStringLiteral("QPushButton#") + QLatin1String(b);
            const int disabled = m_css.order.indexOf(base + QStringLiteral(":disabled"));
            QVERIFY(disabled < m_css.order.indexOf(base + QStringLiteral(":pressed")));
            QVERIFY(disabled < m_css.order.indexOf(base + QStringLiteral(":checked")));
        }
    }

    void everyPictureIsInTheResources()
    {
        // A set is used so that pictures named by several rules, such as close.jpg or set.jpg, are
        // loaded only once.
        QSet<QString> paths;
        for (const QString& url : qAsConst(m_css.urls))
            paths << url;
        for (const char* name : kOtherImages)
            paths << QStringLiteral(":/images/") + QLatin1String(name);
        // The twelve wait-state frames, numbered 1 to 12, appear in neither table, so they are
        // added here.
        for (int i = 1; i <= 12; ++i)
            paths << QStringLiteral(":/images/waitState/%1.png").arg(i);
        for (const QString& path : qAsConst(paths)) {
            // QImage is null both when the resource is missing and when it cannot be decoded, so
            // this one check covers both cases.
            QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
        }
    }

    void statesLookDifferent()
    {
        // Rules are grouped by object and then by state, so each button's other pictures can be
        // compared with its normal one.
        QMap<QString, QMap<QString, QString>> byObject;
        for (const Rule& r : kRules)
            byObject[QLatin1String(r.object)][QLatin1String(r.state)] = QLatin1String(r.image);
        for (auto it = byObject.cbegin(); it != byObject.cend(); ++it) {
            // The normal picture is stored under the empty state key.
            const QImage normal(QStringLiteral(":/images/") + it->value(QString()));
            for (auto s = it->cbegin(); s != it->cend(); ++s) {
                // The normal state is skipped so that it is not compared with itself.
                if (s.key().isEmpty())
                    continue;
                const QImage other(QStringLiteral(":/images/") + s.value());
                // This compares decoded images, not file names. Two differently named files with
                // the same pixels would still fail.
                QVERIFY2(other != normal, qPrintable(it.key() + QLatin1Char(':') + s.key()));
            }
        }
    }

    void qtParsesTheSheet()
    {
        // The list is global and outlives each slot, so it is cleared before collecting.
        g_parseWarnings.clear();
        // The previous handler is kept so it can be put back once the sheet has been applied.
        const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral(":/files/camt.css")));
        // A checkable pB_record brings in the rules with checked states. Polishing and grabbing
        // make Qt apply the sheet and load its pictures while the handler is still installed.
        QPushButton button;
        button.setObjectName(QStringLiteral("pB_record"));
        button.setCheckable(true);
        button.ensurePolished();
        button.grab();
        // The handler is restored before the QVERIFY, because a failing QVERIFY returns from the
        // slot and would leave captureWarnings installed.
        qInstallMessageHandler(previous);
        // The application-wide sheet is cleared so that widgets in later slots are not styled by
        // it.
        qApp->setStyleSheet(QString());
        QVERIFY2(g_parseWarnings.isEmpty(), qPrintable(g_parseWarnings.join(QLatin1Char('\n'))));
    }

    // loadStyleSheet must cut the text at the first NUL byte and return empty text for a file that
    // does not exist.
    void styleSheetStopsAtNul()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // The length 31 counts 22 characters of the rule, the NUL byte and the 8 letters of
        // "trailing". The explicit length is needed because a plain C string would stop at the
        // NUL.
        file.write(QByteArray("QLabel { color: red; }\0trailing", 31));
        file.close();
        QCOMPARE(loadStyleSheet(file.fileName()), QStringLiteral("QLabel { color: red; }"));
        QCOMPARE(loadStyleSheet(QStringLiteral(":/files/missing.css")), QString());
    }
};

VY_GUI_TEST_MAIN(StyleTest)
#include "style_test.moc"
