// What the video tile computes for display, apart from the widget: fitting a
// picture into the tile, the visible part and the overlay's places, the
// waiting animation and the alarm blink, and the names of snapshots and
// thumbnails.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace vytile {

// A picture of dWidth x dHeight scaled for a tile of `tile` size at zoom
// step 0..4 (each step adds an eighth of the fitted size), ready to paint.
QImage fitToTile(const QImage& picture, double dWidth, double dHeight, QSize tile, int zoomStep);

// The full picture as the tile hands it out: 1280 x 720 becomes 1280 x 719.
QImage fullPicture(const QImage& decoded);

// The part of a scaled picture placed at `offset` that the tile shows.
struct VisibleArea {
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
    int size = 0; // the larger of width and height
};
VisibleArea visibleArea(QSize scaled, QPoint offset, QSize tile);

// Overlay font size: the painter's point size scaled by size / 256, at least 1.
int overlayPointSize(int painterPointSize, int visibleSize);

// Cameras of these video types print their own time on the picture.
bool showsTimeBox(const char* videoType);

// Where the PTZ arrow of direction 1..4 goes; (0, 0) with `shown` false otherwise.
QPoint ptzArrowPos(int direction, QSize scaled, QPoint corner, QSize arrow, bool& shown);

// One paint of the waiting animation: each image 1..11 for seven paints.
void advanceWait(int& waitCount, int& waitFrame);

// One half-second step of the alarm badge; false once it has ended (off).
bool alarmTick(int& count, bool& on);

// Snapshot file "<folder>/IMG<id>_<yyyyMMdd_hhmmss>.jpg"; empty when the
// name would leave the folder.
QString snapshotPath(const QString& folder, const QString& deviceId, const QDateTime& when);

// Thumbnail file of a device-tree item in `folder`: "lan_<id>[_<channel>]"
// for a LAN camera, "<user>_wan_<id>[_<channel>]" for an account camera.
QString thumbnailPath(const QString& folder, bool isLocal, const QString& user,
                      const QString& deviceId, unsigned channel);

// True when `path` names something inside `folder` (not the folder itself).
bool insideFolder(const QString& folder, const QString& path);

} // namespace vytile
