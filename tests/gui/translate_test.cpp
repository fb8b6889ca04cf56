// The nine catalogues: lupdate finds them in step with the sources, every
// compiled catalogue answers every text with its placeholders intact, and the
// main window and every dialog show no text left in the source language.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "gui/VYAppGlobals.h"
#include "gui/VYLanguage.h"
#include "gui/Widget.h"
#include "gui/dialogs/adddevice.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/changempwd.h"
#include "gui/dialogs/changewpwd.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/motiondetection.h"
#include "gui/dialogs/preadddev.h"
#include "gui/dialogs/preferences.h"
#include "gui/dialogs/register.h"
#include "gui/dialogs/retrievepwd.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/sddownloaddialog.h"
#include "gui/dialogs/updatepwd.h"
#include "gui/dialogs/videoparameter.h"
#include "gui/dialogs/videosearch.h"
#include "gui/dialogs/vyalarmlogdialog.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

const char* const kLanguages[] = {"zh_CN", "zh_TW", "en_US", "fr_FR", "de_DE", "ko_KR", "tr_TR", "it_IT", "es_ES"};

QString catalogueFolder() { return QStringLiteral(VY_SOURCE_DIR "/gui/resources/translate"); }

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QStringList translations;  // one, or one per plural form
};

// The messages of a .ts file in file order; empty when it cannot be read.
std::vector<Message> readCatalogue(const QString& path)
{
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.push_back(m);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{};
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            m.translations << xml.readElementText();
        } else if (name == QLatin1String("translation") && !m.numerus) {
            m.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        out.clear();
    return out;
}

// Texts that a translator kept as in the source (codes, numbers, names).
QSet<QString> keptTexts(const QString& lang)
{
    QSet<QString> kept;
    QFile file(QStringLiteral(VY_SOURCE_DIR "/tests/gui/translate_same/%1.txt").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            kept.insert(line);
    }
    return kept;
}

// %1..%9 and %n in order of appearance, sorted.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%([1-9n])"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    out.sort();
    return out;
}

// The rich-text tags of a text in order.
QStringList tags(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("<[^<>]*>"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    return out;
}

// A pattern that matches the text with any values in its placeholders.
QRegularExpression filledPattern(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList pieces;
    for (const QString& piece : text.split(placeholder))
        pieces << QRegularExpression::escape(piece);
    const QString p = pieces.join(QStringLiteral(".*"));
    return QRegularExpression(QStringLiteral("\\A") + p + QStringLiteral("\\z"),
                              QRegularExpression::DotMatchesEverythingOption);
}

bool hasLetter(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

using TextSink = std::function<void(const QString& where, const QString& text)>;

// Every text a user can see on the widget and its children: titles, labels,
// buttons, group boxes, tabs, combo and list items, headers, tool tips,
// placeholders, spin box affixes, actions and menus. The main window's
// context menus are filled once when it is built and keep that language, so
// a window built before a switch is walked without them.
void walkTexts(QWidget* root, const TextSink& sink, bool menus = true)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!menus && qobject_cast<QMenu*>(w))
            continue;
        const QString where = QStringLiteral("%1/%2 (%3)")
                                  .arg(QLatin1String(root->metaObject()->className()), w->objectName(),
                                       QLatin1String(w->metaObject()->className()));
        if (w->isWindow())
            sink(where + QStringLiteral(" title"), w->windowTitle());
        sink(where + QStringLiteral(" tool tip"), w->toolTip());
        sink(where + QStringLiteral(" status tip"), w->statusTip());
        sink(where + QStringLiteral(" what's this"), w->whatsThis());
        sink(where + QStringLiteral(" accessible name"), w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w))
            sink(where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            sink(where, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            sink(where, g->title());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                sink(where + QStringLiteral(" tab"), t->tabText(i));
                sink(where + QStringLiteral(" tab tip"), t->tabToolTip(i));
            }
        }
        if (auto* t = qobject_cast<QToolBox*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                sink(where + QStringLiteral(" item"), t->itemText(i));
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                sink(where + QStringLiteral(" item"), c->itemText(i));
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            sink(where + QStringLiteral(" placeholder"), e->placeholderText());
            // A combo's own edit shows its items, seen above.
            if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                sink(where, e->text());
        }
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            sink(where + QStringLiteral(" special value"), s->specialValueText());
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            sink(where + QStringLiteral(" prefix"), s->prefix());
            sink(where + QStringLiteral(" suffix"), s->suffix());
        }
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c)
                sink(where + QStringLiteral(" header"), m->headerData(c, Qt::Horizontal).toString());
            const int rows = qMin(m->rowCount(), 64);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < m->columnCount(); ++c) {
                    sink(where + QStringLiteral(" cell"), m->index(r, c).data().toString());
                    sink(where + QStringLiteral(" cell tip"), m->index(r, c).data(Qt::ToolTipRole).toString());
                }
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(w))
            sink(where + QStringLiteral(" menu"), menu->title());
        for (QAction* a : w->actions()) {
            sink(where + QStringLiteral(" action"), a->text());
            sink(where + QStringLiteral(" action tip"), a->toolTip());
        }
    }
}

// Judges texts of one language: a text is untranslated when it is a source
// text (or a filled-in source text) that the language's catalogue does not
// hold as a translation and that its translator did not list as kept.
class Judge {
public:
    Judge(const std::vector<Message>& messages, const QSet<QString>& kept, bool withTranslations)
        : m_kept(kept)
    {
        for (const Message& m : messages) {
            m_sources.insert(m.source);
            if (!placeholders(m.source).isEmpty())
                m_sourcePatterns.push_back(filledPattern(m.source));
            if (!withTranslations)
                continue;
            for (const QString& t : m.translations) {
                m_translations.insert(t);
                if (!placeholders(t).isEmpty())
                    m_translationPatterns.push_back(filledPattern(t));
            }
        }
    }

    bool untranslated(const QString& text) const
    {
        if (!hasLetter(text) || m_kept.contains(text) || m_translations.contains(text))
            return false;
        if (m_sources.contains(text))
            return true;
        auto matches = [&text](const std::vector<QRegularExpression>& patterns) {
            for (const QRegularExpression& p : patterns) {
                if (p.match(text).hasMatch())
                    return true;
            }
            return false;
        };
        return matches(m_sourcePatterns) && !matches(m_translationPatterns);
    }

private:
    QSet<QString> m_kept;
    QSet<QString> m_sources;
    QSet<QString> m_translations;
    std::vector<QRegularExpression> m_sourcePatterns;
    std::vector<QRegularExpression> m_translationPatterns;
};

// Every dialog, built the way its opener builds it.
std::vector<std::unique_ptr<QWidget>> buildDialogs()
{
    std::vector<std::unique_ptr<QWidget>> out;
    QString devid = QStringLiteral("CAM1");
    QString password = QStringLiteral("secret");
    QImage still(640, 480, QImage::Format_RGB32);
    still.fill(Qt::darkGray);
    out.emplace_back(new AddDevice);
    out.emplace_back(new AlarmConfig);
    out.emplace_back(new ChangeDevAlias);
    out.emplace_back(new ChangeMPwd(devid));
    out.emplace_back(new ChangeWPwd(devid));
    out.emplace_back(new ConfigureNetwork(devid, 3));
    out.emplace_back(new DeviceManage);
    out.emplace_back(new MotionDetection(7, devid, 9, nullptr, still));
    out.emplace_back(new PreAddDev);
    out.emplace_back(new preferences);
    out.emplace_back(new Register);
    out.emplace_back(new RetrievePwd);
    out.emplace_back(new SDCardConfigure(devid, 1));
    out.emplace_back(new SDDownloadDialog(devid, 1, true));
    out.emplace_back(new UpdatePwd(password));
    out.emplace_back(new VideoParameter);
    out.emplace_back(new VideoSearch);
    out.emplace_back(new VYAlarmLogDialog);
    return out;
}

QString tr_(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Texts wider (or, wrapped, taller) than the widget that shows them, on the
// visible widgets of the window; every page of its stacked and tab widgets
// is shown in turn.
QStringList clippedTexts(QWidget* dialog)
{
    QStringList out;
    auto check = [&out, dialog]() {
        QCoreApplication::processEvents();
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString text;
            bool clipped = false;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull())
                    continue;
                text = l->text();
                clipped = l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                                        : l->sizeHint().width() > l->width();
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (b->text().isEmpty())
                    continue;
                text = b->text();
                clipped = b->sizeHint().width() > b->width();
            }
            if (clipped)
                out << QStringLiteral("%1/%2: \"%3\" needs %4, has %5")
                           .arg(QLatin1String(dialog->metaObject()->className()), w->objectName(), text)
                           .arg(w->sizeHint().width())
                           .arg(w->width());
        }
    };
    dialog->show();
    check();
    for (auto* stack : dialog->findChildren<QStackedWidget*>()) {
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            check();
        }
        stack->setCurrentIndex(current);
    }
    for (auto* tabs : dialog->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            check();
        }
        tabs->setCurrentIndex(current);
    }
    dialog->hide();
    out.removeDuplicates();
    return out;
}

// The status line's sentences that do not fit on it at the window's size
// (with a camera id of the usual length).
QStringList clippedStatusSentences(QWidget& window)
{
    const QString id = QStringLiteral("CAMT00001ABCDE");
    const std::pair<const char*, QString> sentences[] = {
        {"Widget", tr_("Widget", "Waiting for the alarm settings of camera %1...").arg(id)},
        {"Widget", tr_("Widget", "Waiting for the SD card settings of camera %1...").arg(id)},
        {"Widget", tr_("Widget", "%1 videos are playing; this layout shows %2. Close some first.").arg(10).arg(9)},
        {"Widget", tr_("Widget", "Select a playing video first.")},
        {"Widget", tr_("Widget", "Sign in first to change the password.")},
        {"Widget", tr_("Widget", "Sign in first to manage your cameras.")},
        {"SDDownloadDialog", tr_("SDDownloadDialog", "Waiting for the SD card files of camera %1...").arg(id)},
        {"VideoParameter", tr_("VideoParameter", "Waiting for the video parameters of camera %1...").arg(id)},
        {"ConfigureNetwork", tr_("ConfigureNetwork", "Waiting for the WiFi scan of camera %1...").arg(id)},
    };
    QStringList out;
    auto* status = window.findChild<QLabel*>(QStringLiteral("label_log"));
    if (!status)
        return {QStringLiteral("no status line")};
    window.show();
    QCoreApplication::processEvents();
    for (const auto& [context, text] : sentences) {
        status->setText(text);
        if (status->sizeHint().width() > status->width())
            out << QStringLiteral("%1 on the status line: \"%2\" needs %3, has %4")
                       .arg(QLatin1String(context), text)
                       .arg(status->sizeHint().width())
                       .arg(status->width());
    }
    status->clear();
    window.hide();
    return out;
}

}  // namespace

class TranslateTest : public QObject {
    Q_OBJECT
private:
    // Switches the application's translator the way the main window does;
    // the language change reaches the open windows through the event loop.
    static void switchTo(Widget& window, int index)
    {
        window.slotLangSwitcher(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private slots:
    void cleanup() { qApp->removeTranslator(&myappTranslator); }

    // Running lupdate over the sources leaves every catalogue as it is.
    void cataloguesInStepWithSources()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList copies;
        for (const char* lang : kLanguages) {
            const QString name = QStringLiteral("CAMT_%1.ts").arg(QLatin1String(lang));
            const QString copy = dir.filePath(name);
            QVERIFY(QFile::copy(catalogueFolder() + QLatin1Char('/') + name, copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            copies << copy;
        }
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VY_SOURCE_DIR "/gui"));
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VY_LUPDATE), QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                                              QStringLiteral(VY_SOURCE_DIR "/gui"),
                                                              QStringLiteral("-ts")} + copies);
        QVERIFY2(lupdate.waitForFinished(300000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        for (const char* lang : kLanguages) {
            const QString name = QStringLiteral("CAMT_%1.ts").arg(QLatin1String(lang));
            QFile a(catalogueFolder() + QLatin1Char('/') + name);
            QFile b(dir.filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name + QStringLiteral(" differs after lupdate")));
        }
    }

    void compiledCatalogues_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* lang : kLanguages)
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    // Each compiled catalogue answers every text it was made from, with the
    // source's placeholders and rich-text tags, and differs from the source
    // where it must.
    void compiledCatalogues()
    {
        QFETCH(QString, lang);
        const std::vector<Message> messages =
            readCatalogue(catalogueFolder() + QStringLiteral("/CAMT_%1.ts").arg(lang));
        QVERIFY(messages.size() > 500);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translate/CAMT_%1.qm").arg(lang)));
        const QSet<QString> kept = keptTexts(lang);
        const bool english = lang == QLatin1String("en_US");
        QStringList faults;
        for (const Message& m : messages) {
            const QStringList wanted = placeholders(m.source);
            // Enough counts to reach every plural form of the nine languages.
            const QList<int> counts = m.numerus ? QList<int>{0, 1, 2, 5, 21} : QList<int>{-1};
            for (int n : counts) {
                const QString t = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                       m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData(),
                                                       n);
                const QString what = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\" n=") +
                                     QString::number(n) + QStringLiteral(": ");
                if (t.isEmpty())
                    faults << what + QStringLiteral("no translation");
                else if (placeholders(t) != wanted)
                    faults << what + QStringLiteral("placeholders of \"%1\"").arg(t);
                else if (tags(t) != tags(m.source))
                    faults << what + QStringLiteral("rich-text tags of \"%1\"").arg(t);
                else if (t == m.source && !english && !kept.contains(m.source))
                    faults << what + QStringLiteral("same as the source and not listed as kept");
            }
        }
        // Kept texts name texts of the catalogue that really stay as they are.
        for (const QString& k : kept) {
            const bool found = std::any_of(messages.begin(), messages.end(),
                                           [&k](const Message& m) { return m.source == k; });
            if (!found)
                faults << QStringLiteral("kept text \"%1\" is no source text").arg(k);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.mid(0, 15).join(QStringLiteral("\n  ")))));
    }

    void everyWidgetTranslated_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lang");
        for (int i = 0; i < VY_LANGUAGE_COUNT; ++i)
            QTest::newRow(kLanguages[i]) << i + 1 << QString::fromLatin1(kLanguages[i]);
    }
    // The main window switched to the language while it is open, a main
    // window and every dialog built afterwards, show only translated texts.
    void everyWidgetTranslated()
    {
        QFETCH(int, index);
        QFETCH(QString, lang);
        QCOMPARE(languageCatalogue(index), QStringLiteral(":/translate/CAMT_") + lang);
        ScriptedModalRunner runner;
        auto before = std::make_unique<Widget>();
        switchTo(*before, index);
        const Judge judge(readCatalogue(catalogueFolder() + QStringLiteral("/CAMT_%1.ts").arg(lang)), keptTexts(lang),
                          true);
        QStringList faults;
        int seen = 0;
        const TextSink sink = [&](const QString& where, const QString& text) {
            if (text.isEmpty())
                return;
            ++seen;
            if (judge.untranslated(text))
                faults << QStringLiteral("%1: \"%2\"").arg(where, text);
        };
        walkTexts(before.get(), sink, false);
        before.reset();
        Widget window;
        walkTexts(&window, sink);
        for (const auto& dialog : buildDialogs())
            walkTexts(dialog.get(), sink);
        QVERIFY(seen > 300);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 untranslated, first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.mid(0, 20).join(QStringLiteral("\n  ")))));
    }

    void nothingClipped_data() { everyWidgetTranslated_data(); }
    // The main window and each dialog, shown in the language, have room for
    // their labels and buttons on every page, and the status line for what
    // it says while a camera's answer is awaited or why a button did nothing.
    void nothingClipped()
    {
        QFETCH(int, index);
        ScriptedModalRunner runner;
        Widget window;
        switchTo(window, index);
        // Measured with the program's style sheet and the font it gets in a
        // bare X session (the offscreen platform's own font is larger).
        QFile css(QStringLiteral(":/files/camt.css"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QFont font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
        QStringList faults = clippedTexts(&window);
        for (const auto& w : buildDialogs())
            faults << clippedTexts(w.get());
        faults << clippedStatusSentences(window);
        qApp->setStyleSheet(QString());
        QApplication::setFont(font);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 clipped:\n  %2")
                                                  .arg(faults.size())
                                                  .arg(faults.join(QStringLiteral("\n  ")))));
    }

    // The room check sees a label too narrow for its text, on a page that
    // is not the first one.
    void clipCheckFindsNarrowLabel()
    {
        QDialog dialog;
        auto* stack = new QStackedWidget(&dialog);
        stack->addWidget(new QWidget);
        auto* label = new QLabel(QStringLiteral("A rather long text for a narrow label"));
        label->setObjectName(QStringLiteral("narrow"));
        label->setFixedWidth(40);
        auto* page = new QWidget;
        (new QHBoxLayout(page))->addWidget(label);
        stack->addWidget(page);
        const QStringList found = clippedTexts(&dialog);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().startsWith(QStringLiteral("QDialog/narrow:")));
    }

    // The walk does find source texts: with no catalogue loaded nearly every
    // text it sees is one.
    void walkFindsUntranslatedTexts()
    {
        ScriptedModalRunner runner;
        Widget window;
        switchTo(window, 12);
        const Judge judge(readCatalogue(catalogueFolder() + QStringLiteral("/CAMT_en_US.ts")), {}, false);
        QSet<QString> found;
        const TextSink sink = [&](const QString&, const QString& text) {
            if (judge.untranslated(text))
                found.insert(text);
        };
        walkTexts(&window, sink);
        for (const auto& dialog : buildDialogs())
            walkTexts(dialog.get(), sink);
        // Titles filled in with a camera id are caught by their pattern.
        QVERIFY(found.contains(QStringLiteral("SD Card Download (CAM1)")));
        QVERIFY2(found.size() > 300, qPrintable(QString::number(found.size())));
    }
};

VY_GUI_TEST_MAIN(TranslateTest)
#include "translate_test.moc"
