// Draws the pictures under images/ from the table in pictures.cpp (target
// gui_draw_images; the output is checked in, and gui_pictures_test redraws
// and compares):
//   QT_QPA_PLATFORM=offscreen gui_draw_images gui/resources/images
//   gui_draw_images --table             the table as Markdown
//   gui_draw_images --sheet FILE.png    every picture on one sheet, to look at
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "gui/resources/pictures.h"

namespace {

// Every value other than Pressed or Disabled, Normal included, is printed as resting.
const char* stateName(vypictures::State s)
{
    switch (s) {
    case vypictures::State::Pressed:
        return "pressed/checked";
    case vypictures::State::Disabled:
        return "disabled";
    case vypictures::State::Normal:
        break;
    }
    return "resting";
}

void printTable()
{
    std::printf("| picture | meaning | state | glyph |\n|---|---|---|---|\n");
    for (const vypictures::Picture& p : vypictures::table()) {
        QString glyph = QLatin1String(p.glyph);
        // An empty glyph marks a drawn picture: turn then holds the spinner's step or the layout's
        // cell count, so split_4.jpg reads as a grid of 4 cells.
        if (glyph.isEmpty())
            glyph = p.frame == vypictures::Frame::Spinner ? QStringLiteral("drawn: ring of dots")
                                                          : QStringLiteral("drawn: grid of %1 cells").arg(p.turn);
        else
            glyph = QLatin1Char('`') + glyph + QLatin1Char('`');
        if (*p.badge)
            glyph += QStringLiteral(" + `%1` badge").arg(QLatin1String(p.badge));
        // Turn is reported only for glyph rows, where it is a rotation in degrees, as 19.png gives
        // `flip` turned 90°.
        if (p.turn != 0 && *p.glyph)
            glyph += QStringLiteral(" turned %1°").arg(p.turn);
        std::printf("| %s | %s | %s | %s |\n", p.name, p.meaning, stateName(p.state), glyph.toUtf8().constData());
    }
}

QImage sheet(const std::vector<QImage>& images)
{
    const int cell = 70, columns = 12;
    // Rows round up: 25 pictures over 12 columns give (25 + 11) / 12 = 3 rows.
    const int rows = int(images.size() + columns - 1) / columns;
    QImage out(columns * cell, rows * cell, QImage::Format_RGB32);
    out.fill(QColor(239, 239, 239));
    QPainter p(&out);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int x = int(i % columns) * cell, y = int(i / columns) * cell;
        // Cells alternate light and dark so each picture is seen against both kinds of background.
        p.fillRect(x + 2, y + 2, cell - 4, cell - 4, (i % 2) ? QColor(60, 60, 60) : QColor(239, 239, 239));
        const QImage& img = images[i];
        // Each picture is centred in its 70-pixel cell; a 40 by 40 button sits 15 pixels in from
        // each side.
        p.drawImage(x + (cell - img.width()) / 2, y + (cell - img.height()) / 2, img);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The table needs no fonts, so it is printed before the glyphs are loaded.
    if (args.value(0) == QLatin1String("--table")) {
        printTable();
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: gui_draw_images <images folder> | --table | --sheet FILE.png\n");
        return 2;
    }
    vypictures::Glyphs glyphs;
    QString error;
    if (!glyphs.load(QLatin1String(vypictures::kIconFont), QLatin1String(vypictures::kIconCodepoints),
                     QLatin1String(vypictures::kTextFont), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::vector<QImage> images;
    for (const vypictures::Picture& p : vypictures::table()) {
        const QImage image = vypictures::draw(p, glyphs);
        // draw returns a null image when a glyph or badge name is missing from the map or the
        // font; the first such picture stops the run.
        if (image.isNull()) {
            std::fprintf(stderr, "%s: a glyph is missing from the icon set\n", p.name);
            return 1;
        }
        images.push_back(image);
    }
    // The sheet is written only with exactly two arguments; any other first argument is taken as
    // the output folder.
    if (args.value(0) == QLatin1String("--sheet") && args.size() == 2)
        return sheet(images).save(args[1]) ? 0 : 1;
    const QString dir = args[0];
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QString name = QLatin1String(vypictures::table()[i].name);
        const QString path = dir + QLatin1Char('/') + name;
        // Names such as waitState/1.png need their subfolder made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // encode picks JPEG or PNG from the name. The run stops at the first file that cannot be
        // opened or written, keeping the files already written.
        if (!out.open(QIODevice::WriteOnly) || out.write(vypictures::encode(images[i], name)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
