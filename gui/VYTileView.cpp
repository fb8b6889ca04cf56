/*
 * Stateless helpers for the tile's display: scaling and cropping, overlay sizes and positions, the
 * wait and alarm counters, and file names that must stay inside a folder. The counters live in the
 * caller and are passed by reference, so each call advances the caller's own state.
 */
#include "gui/VYTileView.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include "gui/VYGuiHelpers.h"

namespace vytile {

namespace {

// A target width of exactly 1280 always gives 1280 x 719.
const QSize k719(1280, 719);

} // namespace

QImage fitToTile(const QImage& picture, double dWidth, double dHeight, QSize tile, int zoomStep)
{
    const int w = tile.width();
    const int h = tile.height();
    if (picture.isNull() || w <= 0 || h <= 0 || dWidth <= 0 || dHeight <= 0)
        return QImage();
    QImage scaled;
    // A source wider than the tile fits to the tile's width; otherwise it fits to the height. A
    // 1280 × 720 picture in a 400 × 300 tile, for example, scales to width 400 at step 0 and to
    // 400 + 50 = 450 at step 1.
    if (dWidth / dHeight > static_cast<double>(w) / h) {
        const int target = w + w * zoomStep / 8;
        // Only a target of exactly 1280 uses the fixed 1280 × 719 size, which ignores the
        // picture's own aspect ratio.
        scaled = target == k719.width()
                     ? picture.scaled(k719, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     : picture.scaledToWidth(target, Qt::FastTransformation);
    } else {
        scaled = picture.scaledToHeight(h + h * zoomStep / 8, Qt::FastTransformation);
    }
    // In the backing store's own format, so that every paint is a plain copy.
    return scaled.convertToFormat(QImage::Format_RGB32);
}

QImage fullPicture(const QImage& decoded)
{
    // Only an exact 1280 × 720 picture is changed; any other size is returned as decoded, sharing
    // its buffer.
    if (decoded.width() == 1280 && decoded.height() == 720)
        return decoded.scaled(k719, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return decoded;
}

VisibleArea visibleArea(QSize scaled, QPoint offset, QSize tile)
{
    VisibleArea a;
    // Each side is the smaller of picture and tile, and a negative offset counts as 0. A 450 × 253
    // picture in a 400 × 300 tile at (-25, 23), for example, gives 400 × 253 from (0, 23), with
    // size 400.
    a.width = std::min(scaled.width(), tile.width());
    a.height = std::min(scaled.height(), tile.height());
    a.x0 = std::max(offset.x(), 0);
    a.y0 = std::max(offset.y(), 0);
    a.size = std::max(a.width, a.height);
    return a;
}

int overlayPointSize(int painterPointSize, int visibleSize)
{
    // QFont refuses a size below 1 with a warning; a tiny tile keeps 1.
    return std::max(1, static_cast<int>(painterPointSize * visibleSize * 0.00390625));
}

bool showsTimeBox(const char* videoType)
{
    // A null type shows the box. The comparison is exact and case-sensitive, so only "H264" and
    // "vydvr" hide it.
    return videoType == nullptr
           || (std::strcmp(videoType, "H264") != 0 && std::strcmp(videoType, "vydvr") != 0);
}

QPoint ptzArrowPos(int direction, QSize scaled, QPoint corner, QSize arrow, bool& shown)
{
    const int pw = scaled.width();
    const int ph = scaled.height();
    const int aw = arrow.width();
    const int ah = arrow.height();
    const int x0 = corner.x();
    const int y0 = corner.y();
    shown = true;
    // For example, with picture width 400, arrow width 40 and corner (10, 0), direction 1 puts the
    // arrow at ((400 - 40) / 2 + 10, 0) = (190, 0), centred on the top edge.
    switch (direction) {
    case 1:
        return QPoint((pw - aw) / 2 + x0, y0);
    case 2:
        return QPoint((pw - aw) / 2 + x0, ph + y0 - ah);
    case 3:
        return QPoint(x0, (ph - ah) / 2 + y0);
    case 4:
        return QPoint(pw + x0 - aw, (ph - ah) / 2 + y0);
    default:
        shown = false;
        return QPoint();
    }
}

void advanceWait(int& waitCount, int& waitFrame)
{
    // The post-increment advances the frame on every seventh call, so a waitFrame that starts at 0
    // reaches 1 after seven calls. After 11, waitFrame becomes 12 and is reset to 1 in the same
    // call.
    if (waitCount++ == 6) {
        ++waitFrame;
        waitCount = 0;
    }
    if (waitFrame >= 12)
        waitFrame = 1;
}

bool alarmTick(int& count, bool& on)
{
    // Each tick flips the badge and counts down. With count 4 and the badge off, the first three
    // ticks give on, off, on; the fourth forces it off and returns false.
    --count;
    on = !on;
    if (count < 1) {
        on = false;
        return false;
    }
    return true;
}

bool insideFolder(const QString& folder, const QString& path)
{
    // Both paths are made absolute and cleaned, so "." and ".." parts are resolved before the
    // case-sensitive comparison. The trailing slash stops a sibling folder whose name merely
    // starts with the same text from matching.
    const QString base = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return full.startsWith(base) && full.size() > base.size();
}

QString snapshotPath(const QString& folder, const QString& deviceId, const QDateTime& when)
{
    const QString path = QStringLiteral("%1/IMG%2_%3.jpg")
                             .arg(folder, fileNamePart(deviceId),
                                  when.toString(QStringLiteral("yyyyMMdd_hhmmss")));
    // The device id goes through fileNamePart first. Whatever that returns, a result outside the
    // folder gives an empty path.
    return insideFolder(folder, path) ? path : QString();
}

QString thumbnailPath(const QString& folder, bool isLocal, const QString& user,
                      const QString& deviceId, unsigned channel)
{
    const QString id = fileNamePart(deviceId);
    QString name;
    // The user name also goes through fileNamePart and appears only in account-camera names;
    // channel 0 adds no suffix.
    if (isLocal)
        name = channel != 0 ? QStringLiteral("lan_%1_%2").arg(id).arg(channel)
                            : QStringLiteral("lan_%1").arg(id);
    else
        name = channel != 0 ? QStringLiteral("%1_wan_%2_%3").arg(fileNamePart(user), id).arg(channel)
                            : QStringLiteral("%1_wan_%2").arg(fileNamePart(user), id);
    const QString path = QStringLiteral("%1/%2.jpg").arg(folder, name);
    return insideFolder(folder, path) ? path : QString();
}

} // namespace vytile
