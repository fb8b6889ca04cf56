// Draws the simple pictures under images/: one per name the forms and the
// style sheet use, the state readable from colour and mark. Run by hand
// (target gui_draw_images) when a name is added:
//   QT_QPA_PLATFORM=offscreen gui_draw_images <gui/resources/images>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

struct Look {
    QColor fill;
    QString mark;
};

// State by the name's suffix: "a"/"_a" pressed or disabled, "b" the other
// resting look, "2" the tile buttons' resting look.
Look lookOf(const QString& base)
{
    if (base.endsWith(QLatin1String("_a")))
        return {QColor(200, 120, 30), QStringLiteral("A")};
    if (base.endsWith(QLatin1Char('a')) && base.size() > 1 && base[base.size() - 2].isDigit())
        return {QColor(150, 150, 150), QStringLiteral("a")};
    if (base.endsWith(QLatin1Char('b')) && base.size() > 1 && base[base.size() - 2].isDigit())
        return {QColor(40, 90, 170), QStringLiteral("b")};
    if (base.endsWith(QLatin1Char('2')) && !base.startsWith(QLatin1String("split")))
        return {QColor(60, 140, 60), QStringLiteral("2")};
    return {QColor(30, 60, 110), QString()};
}

void draw(const QString& dir, const QString& name, QSize size, const QString& label)
{
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('/'), -1);
    const Look look = lookOf(base);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(look.fill);
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(7, size.height() / 3));
    p.setFont(font);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label + look.mark);
    p.end();
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    const bool jpg = name.endsWith(QLatin1String(".jpg"));
    if (jpg) {
        QImage flat(size, QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        flat.save(path, "JPG", 90);
    } else {
        image.save(path, "PNG");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_draw_images <images folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QSize button(40, 40);
    for (int i = 1; i <= 26; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* s : {"", "a", "b"})
            draw(dir, n + QLatin1String(s) + QStringLiteral(".png"), button, n);
    }
    for (int i = 1; i <= 6; ++i)
        for (const char* s : {"", "a"})
            draw(dir, QStringLiteral("top0%1%2.jpg").arg(i).arg(QLatin1String(s)), button, QStringLiteral("T%1").arg(i));
    for (int n : {1, 4, 6, 9, 16})
        for (const char* s : {"", "a"})
            draw(dir, QStringLiteral("split_%1%2.jpg").arg(n).arg(QLatin1String(s)), button, QString::number(n));
    const QSize small(62, 18);
    for (const char* b : {"close", "conceal", "expand", "lantool2", "tool2", "set"}) {
        draw(dir, QLatin1String(b) + QStringLiteral(".jpg"), small, QString(QLatin1String(b).left(3)));
        draw(dir, QLatin1String(b) + QStringLiteral("_a.jpg"), small, QString(QLatin1String(b).left(3)));
    }
    const QSize tool(23, 23);
    for (const char* b : {"snap", "record", "listen", "speak"}) {
        draw(dir, QLatin1String(b) + QStringLiteral(".png"), tool, QString(QLatin1String(b).left(1)).toUpper());
        draw(dir, QLatin1String(b) + QStringLiteral("2.png"), tool, QString(QLatin1String(b).left(1)).toUpper());
    }
    for (int i = 1; i <= 11; ++i)
        draw(dir, QStringLiteral("waitState/%1.png").arg(i), QSize(48, 48), QString::number(i));
    for (int i = 1; i <= 4; ++i)
        draw(dir, QStringLiteral("ptz_%1.png").arg(i), QSize(40, 40), QStringLiteral("P%1").arg(i));
    draw(dir, QStringLiteral("REC.png"), QSize(36, 16), QStringLiteral("REC"));
    draw(dir, QStringLiteral("camtLogo.png"), QSize(64, 64), QStringLiteral("CT"));
    draw(dir, QStringLiteral("default.png"), QSize(48, 36), QStringLiteral("cam"));
    return 0;
}
