#include "gui/VYGuiHelpers.h"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QWidget>

#include <arpa/inet.h>

#include "gui/VYAppGlobals.h"
#include "gui/VYModalRunner.h"

namespace {

// Width for a message label, in average characters: a paragraph up to
// kOneLine stays on one line; a longer one gets two lines of about equal
// length, at least kNarrowest and at most kWidest (or what the screen
// leaves) wide. Left to itself the box is about 190 pixels wide and one
// sentence runs over three or four lines.
constexpr int kOneLine = 60;
constexpr int kNarrowest = 40;
constexpr int kWidest = 90;

// Lines the paragraph takes when wrapped at words within width pixels.
int wrappedLines(const QFont& font, const QString& paragraph, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

int messageWidth(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const int average = fm.averageCharWidth();
    int widest = kWidest * average;
    if (const QScreen* screen = QGuiApplication::primaryScreen())  // less the icon, margins and frame
        widest = qMax(10 * average, qMin(widest, screen->availableGeometry().width() - 120));
    const int oneLine = qMin(kOneLine * average, widest);
    int width = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A pixel or two of slack: the label rounds glyph advances itself.
        int w = fm.horizontalAdvance(paragraph) + 2;
        if (w > oneLine) {
            w = qMax(qMin(kNarrowest * average, widest), w / 2);
            while (w < widest && wrappedLines(font, paragraph, w) > 2)
                w += average;
        }
        width = qMax(width, qMin(w, widest));
    }
    return width;
}

}  // namespace

int popMessageBox(QMessageBox::Icon icon, const QString& text, const QString& informativeText,
                  unsigned type)
{
    QMessageBox box(icon, QLatin1String(kProgramName), text, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informativeText);
    // Texts may come from peers: never rich text.
    if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        info->setTextFormat(Qt::PlainText);
        // Measured in the font the style sheet gives the label.
        box.ensurePolished();
        info->setMinimumWidth(messageWidth(info->font(), informativeText));
    }
    QList<QAbstractButton*> added;
    if (type == 1) {
        added << box.addButton(QObject::tr("Ok"), QMessageBox::AcceptRole);
    } else if (type == 2) {
        added << box.addButton(QObject::tr("Yes"), QMessageBox::AcceptRole);
        added << box.addButton(QObject::tr("No"), QMessageBox::RejectRole);
    }
    runDialog(&box);
    const int index = added.indexOf(box.clickedButton());
    if (index >= 0)
        return index;
    return type == 2 ? 1 : 0;
}

bool checkIPAddress(QString text)
{
    if (text.contains(QChar(0)))
        return true;
    const QByteArray ascii = text.toLatin1();
    in_addr address;
    // inet_pton takes exactly four decimal octets: no leading zeros, no
    // shortened forms, nothing around them.
    return inet_pton(AF_INET, ascii.constData(), &address) != 1;
}

QString fileNamePart(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                          || u == '_' || u == '.' || u == '-';
        out.append(keep ? c : QChar('_'));
    }
    out.replace(QStringLiteral(".."), QStringLiteral("_"));
    if (out.isEmpty() || out == QLatin1String("."))
        out = QStringLiteral("_");
    return out;
}

QString loadStyleSheet(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

void centreWindow(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int x = area.x() + (area.width() - window->width()) / 2;
    const int y = area.y() + (area.height() - window->height()) / 2;
    window->setGeometry(x, y, window->width(), window->height());
}

namespace {

class DisabledPressFilter : public QObject {
public:
    DisabledPressFilter(QWidget* target, std::function<void()> explain)
        : QObject(target), m_explain(std::move(explain))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->isEnabled() && event->type() == QEvent::MouseButtonPress)
            m_explain();
        return false;
    }

private:
    std::function<void()> m_explain;
};

}  // namespace

void explainDisabledPress(QWidget* target, std::function<void()> explain)
{
    target->installEventFilter(new DisabledPressFilter(target, std::move(explain)));
}
