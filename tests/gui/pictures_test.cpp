// The program's pictures: every name the forms, the style sheet and the code
// load has a row in the drawing table and a file in the resources; the
// states of one button look different; a disabled button looks greyed,
// also as Qt paints it in the main window; and the checked-in files are
// what the table draws from the icon font.
#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest/QtTest>

#include <algorithm>
#include <map>
#include <set>

#include "gui/VYGuiHelpers.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/resources/pictures.h"
#include "gui/support/gui_test_main.h"

namespace {

const QString kSource = QStringLiteral(VY_SOURCE_DIR);

// Names built in code from a number, with the numbers the code uses.
struct Built {
    const char* pattern;
    int first;
    int last;
};
const Built kBuilt[] = {
    {"waitState/%1.png", 1, 11},  // the waiting animation's frames
    {"ptz_%1.png", 1, 4},         // the arrows up, down, left, right
};

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every picture name the program's sources load, with the file naming it.
std::map<QString, QString> loadedNames(QStringList* unknownPatterns)
{
    static const QRegularExpression use(QStringLiteral(":/images/([A-Za-z0-9_%./-]+)"));
    std::map<QString, QString> names;
    QDirIterator it(kSource + QStringLiteral("/gui"), {"*.ui", "*.css", "*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (auto m = use.globalMatch(readAll(path)); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!name.contains(QLatin1Char('%'))) {
                names.emplace(name, path);
                continue;
            }
            const auto b = std::find_if(std::begin(kBuilt), std::end(kBuilt),
                                        [&](const Built& x) { return name == QLatin1String(x.pattern); });
            if (b == std::end(kBuilt)) {
                unknownPatterns->append(name + QStringLiteral(" in ") + path);
                continue;
            }
            for (int n = b->first; n <= b->last; ++n)
                names.emplace(name.arg(n), path);
        }
    }
    return names;
}

// Selector ("QPushButton#pB_up:pressed") to picture name, from the sheet.
std::map<QString, QString> sheetRules()
{
    QString css = loadStyleSheet(QStringLiteral(":/files/camt.css"));
    css.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression rule(
        QStringLiteral("([A-Za-z]+#[A-Za-z0-9_]+(?::[a-z:]+)?)\\s*\\{\\s*border-image:\\s*url\\(:/images/([^)]+)\\);"));
    std::map<QString, QString> rules;
    for (auto m = rule.globalMatch(css); m.hasNext();) {
        const auto r = m.next();
        rules[r.captured(1)] = r.captured(2);
    }
    return rules;
}

// The picture as it shows on the window's grey.
QImage onGrey(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(QColor(239, 239, 239));
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels that differ plainly (one channel by more than a quarter).
int plainlyDifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = onGrey(a), y = onGrey(b);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += channelDistance(x.pixel(col, row), y.pixel(col, row)) > 64;
    return n;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col) {
            const QRgb x = a.pixel(col, row), y = b.pixel(col, row);
            most = std::max({most, channelDistance(x, y), std::abs(qAlpha(x) - qAlpha(y))});
        }
    return most;
}

// Greyed: hardly any colour, and its lights and darks closer together than
// the resting picture's.
QString greyedFault(const QImage& disabled, const QImage& resting)
{
    const auto spread = [](const QImage& image, int* colour) {
        const QImage g = onGrey(image);
        int lo = 255, hi = 0;
        *colour = 0;
        for (int row = 0; row < g.height(); ++row)
            for (int col = 0; col < g.width(); ++col) {
                const QRgb p = g.pixel(col, row);
                const int l = qGray(p);
                lo = std::min(lo, l);
                hi = std::max(hi, l);
                *colour = std::max(*colour, std::max({qRed(p), qGreen(p), qBlue(p)}) -
                                                std::min({qRed(p), qGreen(p), qBlue(p)}));
            }
        return hi - lo;
    };
    int colourDisabled = 0, colourResting = 0;
    const int d = spread(disabled, &colourDisabled), r = spread(resting, &colourResting);
    if (colourDisabled > 24)
        return QStringLiteral("coloured (%1)").arg(colourDisabled);
    if (d >= r)
        return QStringLiteral("contrast %1 not below the resting %2").arg(d).arg(r);
    return {};
}

QImage resource(const QString& name) { return QImage(QStringLiteral(":/images/") + name); }

constexpr int kPlainlyDifferent = 12;  // pixels; the smallest real change (a chevron turned) has far more

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLoadedNameHasARowAndAFile()
    {
        QStringList unknown;
        const auto names = loadedNames(&unknown);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("built names without numbers here: ") +
                                               unknown.join(QStringLiteral(", "))));
        QVERIFY(names.size() > 100);
        QStringList missing;
        for (const auto& [name, file] : names)
            if (vypictures::find(name) == nullptr)
                missing << name + QStringLiteral(" (") + file + QLatin1Char(')');
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));

        // The resource file ships the table's pictures and nothing else.
        static const QRegularExpression entry(QStringLiteral("<file>images/([^<]+)</file>"));
        std::set<QString> shipped, drawn;
        for (auto m = entry.globalMatch(readAll(kSource + QStringLiteral("/gui/resources/camt.qrc"))); m.hasNext();)
            shipped.insert(m.next().captured(1));
        for (const vypictures::Picture& p : vypictures::table()) {
            drawn.insert(QLatin1String(p.name));
            QVERIFY2(!resource(QLatin1String(p.name)).isNull(), p.name);
        }
        QCOMPARE(shipped, drawn);
    }

    void statesOfOneButtonLookDifferent()
    {
        std::map<QString, std::set<QString>> byObject;
        for (const auto& [selector, picture] : sheetRules())
            byObject[selector.section(QLatin1Char(':'), 0, 0)].insert(picture);
        QVERIFY(byObject.size() >= 49);
        QStringList alike;
        for (const auto& [object, pictures] : byObject)
            for (auto a = pictures.begin(); a != pictures.end(); ++a)
                for (auto b = std::next(a); b != pictures.end(); ++b)
                    if (plainlyDifferentPixels(resource(*a), resource(*b)) < kPlainlyDifferent)
                        alike << QStringLiteral("%1: %2 and %3").arg(object, *a, *b);
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QLatin1Char('\n'))));
    }

    void disabledPicturesAreGreyed()
    {
        const auto rules = sheetRules();
        int checked = 0;
        QStringList faults;
        for (const auto& [selector, picture] : rules) {
            if (!selector.endsWith(QLatin1String(":disabled")))
                continue;
            const QString resting = rules.at(selector.section(QLatin1Char(':'), 0, 0));
            const QString fault = greyedFault(resource(picture), resource(resting));
            if (!fault.isEmpty())
                faults << selector + QStringLiteral(": ") + fault;
            ++checked;
        }
        QVERIFY(checked >= 26);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // As Qt paints them: the buttons the window starts with disabled, and
    // the tile's listen and talk buttons (disabled while another tile
    // listens or talks), differ from their enabled look and are greyed.
    void disabledButtonsLookDisabledInTheWindow()
    {
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral(":/files/camt.css")));
        Widget w;
        VYPlayWidget tile;
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (!b->isEnabled() && b->objectName().startsWith(QLatin1String("pB_")))
                buttons << b;
        QVERIFY(buttons.size() >= 5);  // help, and the account's buttons before sign-in
        for (const char* name : {"toolButton_listen", "toolButton_speak"}) {
            auto* b = tile.findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(b != nullptr);
            b->setEnabled(false);
            buttons << b;
        }
        QStringList faults;
        for (QAbstractButton* b : buttons) {
            const QImage disabled = b->grab().toImage();
            b->setEnabled(true);
            const QImage enabled = b->grab().toImage();
            b->setEnabled(false);
            if (plainlyDifferentPixels(disabled, enabled) < kPlainlyDifferent)
                faults << b->objectName() + QStringLiteral(": looks enabled");
            else if (const QString f = greyedFault(disabled, enabled); !f.isEmpty())
                faults << b->objectName() + QStringLiteral(": ") + f;
        }
        qApp->setStyleSheet(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The checked-in files are the table's drawings. The files were written
    // by gui_draw_images; a redraw may differ from them by the raster
    // engine's rounding only.
    void filesAreWhatTheTableDraws()
    {
        vypictures::Glyphs glyphs;
        QString error;
        QVERIFY2(glyphs.load(QLatin1String(vypictures::kIconFont), QLatin1String(vypictures::kIconCodepoints),
                             QLatin1String(vypictures::kTextFont), &error),
                 qPrintable(error));
        QStringList stale;
        for (const vypictures::Picture& p : vypictures::table()) {
            const QString name = QLatin1String(p.name);
            const QImage drawn = vypictures::draw(p, glyphs);
            QVERIFY2(!drawn.isNull(), p.name);
            const QImage redrawn =
                QImage::fromData(vypictures::encode(drawn, name)).convertToFormat(QImage::Format_ARGB32);
            const QImage shipped = resource(name).convertToFormat(QImage::Format_ARGB32);
            if (redrawn.size() != shipped.size())
                stale << QStringLiteral("%1: size %2x%3, drawn %4x%5")
                             .arg(name)
                             .arg(shipped.width())
                             .arg(shipped.height())
                             .arg(redrawn.width())
                             .arg(redrawn.height());
            else if (const int d = largestDifference(redrawn, shipped); d > 3)
                stale << QStringLiteral("%1: differs by %2").arg(name).arg(d);
        }
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("redraw with gui_draw_images:\n") +
                                             stale.join(QLatin1Char('\n'))));
    }
};

VY_GUI_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
