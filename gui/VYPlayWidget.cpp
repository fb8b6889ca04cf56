/*
 * A video tile. Frames arrive on the caller's thread through setCamtVData and wait in m_queue, and
 * the tile's own thread, started by the first frame of the bound call, decodes them. showImage
 * signals carry the results to the GUI thread, where updateImage scales the picture that
 * paintEvent draws. The queue lock guards the call binding and widget info, m_decodeLock keeps
 * decoding and closeVideo apart, and m_imageLock guards the pictures shared with painting.
 * closeVideo unbinds the call, resets the decoder and discards pictures still in flight.
 */
#include "gui/VYPlayWidget.h"

#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

#include <cstdlib>
#include <cstring>

#include "Utils/VYAutoLock.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYSettingsKeys.h"
#include "gui/VYTileView.h"
#include "ui_VYPlayWidget.h"

namespace {

// Frames per second of the waiting animation's images on disk.
constexpr int kWaitImages = 11;

const QColor& overlayBackdrop()
{
    static const QColor colour(255, 255, 255, 50);
    return colour;
}

const QBrush& alarmBrush()
{
    static const QBrush brush(QColor(255, 0, 0), Qt::SolidPattern);
    return brush;
}

// The waiting images, loaded once; a missing one stays null and is not drawn.
const QImage& waitImage(int frame)
{
    // Slot 0 stays a null image so that frame numbers 1 to kWaitImages index the vector directly;
    // the lambda runs once, on first use.
    static const std::vector<QImage> images = [] {
        std::vector<QImage> all(kWaitImages + 1);
        for (int i = 1; i <= kWaitImages; ++i)
            all[i] = QImage(QStringLiteral(":/images/waitState/%1.png").arg(i));
        return all;
    }();
    static const QImage none;
    return frame >= 1 && frame <= kWaitImages ? images[frame] : none;
}

// A text given replaces the field; a null one leaves it as it is.
template <std::size_t N>
void replaceText(char (&field)[N], const char* text)
{
    if (text != nullptr)
        vyCopyText(field, text);
}

QSettings settingsStore()
{
    return QSettings(vyOrgnizationName, vyApplicationName);
}

} // namespace

VYPlayWidget::VYPlayWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::VYPlayWidget)
{
    ui->setupUi(this);
    // Registered before any queued connection has to carry _WidgetInfo or the other records across
    // threads.
    vyRegisterGuiMetaTypes();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_imgRec = QImage(QStringLiteral(":/images/REC.png"));
    // Directions 1 to 4 of changedPTZ use slots 0 to 3, scaled to 40 pixels wide; a missing image
    // leaves its slot null, and paintVideo then draws no arrow.
    for (int i = 0; i < 4; ++i) {
        const QImage arrow(QStringLiteral(":/images/ptz_%1.png").arg(i + 1));
        if (!arrow.isNull())
            m_imgPTZ[i] = arrow.scaledToWidth(40, Qt::SmoothTransformation);
    }
    m_penMouseIn = QPen(QColor(219, 219, 219));
    m_penSelect = QPen(QColor(7, 126, 255));
    m_penMouseIn.setWidth(3);
    m_penSelect.setWidth(3);

    // showImage is emitted on the decode thread; with the tile living on the GUI thread, Qt queues
    // it there, so updateImage runs on the GUI thread.
    connect(this, &VYPlayWidget::showImage, this, &VYPlayWidget::updateImage);
    connect(this, &VYPlayWidget::signalUpdate, this, &VYPlayWidget::slotUpdate);
    connect(&m_timerPlay, &QTimer::timeout, this, &VYPlayWidget::slotPlayTimeOut);
    connect(&m_timerNoData, &QTimer::timeout, this, &VYPlayWidget::slotnodata);
    connect(&m_timerAlarm, &QTimer::timeout, this, &VYPlayWidget::slotAlarmStop);
    // The buttons start hidden, and enterEvent shows them.
    setToolButtonHiden(true);
}

VYPlayWidget::~VYPlayWidget()
{
    // Set first so that a PrcCAMTVData taking the decode lock from now on returns without popping;
    // the thread is joined before closeVideo resets the decoder.
    m_bClosing = true;
    stopThread();
    closeVideo();
    delete ui;
}

// ---- receiving half -------------------------------------------------------

void VYPlayWidget::boundPlayInfo(unsigned int handle, bool isLocal, const char* callId,
                                 const char* deviceId, const char* videoType,
                                 const char* audioCodec, QStandardItem* item)
{
    // Under the queue lock, so setCamtVData never sees a half-changed binding. A null text keeps
    // the previous binding's value, and the queue is rebound only when a call id is given.
    VYAutoLock guard(&m_queue.lock());
    m_widgetInfo.bPlaying = true;
    m_widgetInfo.iHandle = static_cast<int>(handle);
    m_widgetInfo.isLocal = isLocal;
    m_widgetInfo.iWidgetNum = m_iWidgetNum;
    m_widgetInfo.pItem = item;
    replaceText(m_widgetInfo.videoType, videoType);
    replaceText(m_widgetInfo.audioType, audioCodec);
    replaceText(m_widgetInfo.callid, callId);
    replaceText(m_widgetInfo.devid, deviceId);
    if (callId != nullptr)
        m_queue.bind(m_widgetInfo.callid);
}

void VYPlayWidget::setConnectString(QString text)
{
    m_strConnect = text;
}

int VYPlayWidget::setCamtVData(_CamtData frame)
{
    VYTileTiming* const timing = m_timing;
    const int64_t stamp = timing ? timing->now() : 0;
    VYTileFrameQueue::Push result;
    {
        VYAutoLock guard(&m_queue.lock());
        // Frames of another call still go to push, but they neither clear m_bClosing, change the
        // play state nor start the decode thread.
        if (!m_queue.isCurrentCall(frame.callid)) {
            // Not this tile's call: leave the tile alone.
            result = m_queue.push(frame, stamp);
        } else {
            m_bClosing = false;
            m_iPlayState = frame.nPlayState;
            result = m_queue.push(frame, stamp);
            bool idle = false;
            // compare_exchange lets only one caller start the thread; if starting fails the flag
            // drops back, so the next frame tries again.
            if (m_bThreadRun.compare_exchange_strong(idle, true) && !StartVYThread())
                m_bThreadRun = false;
        }
    }
    // The event is raised outside the lock. A frame refused for this call is reported to the
    // timing sink, one for another call is not, and the result is 1 in every case.
    if (result == VYTileFrameQueue::Push::Queued)
        m_event.SetVYEvent();
    else if (timing && result != VYTileFrameQueue::Push::OtherCall)
        timing->frameRefused(m_iWidgetNum);
    return 1;
}

void VYPlayWidget::startThread()
{
    bool idle = false;
    if (m_bThreadRun.compare_exchange_strong(idle, true) && !StartVYThread())
        m_bThreadRun = false;
}

void VYPlayWidget::stopThread()
{
    // exchange turns a second stop, or a stop of a thread never started, into a no-op; the event
    // wakes the thread out of WaitVYEvent so it sees the cleared flag before the join.
    if (m_bThreadRun.exchange(false)) {
        m_event.SetVYEvent();
        WaitForVYThread();
    }
}

void VYPlayWidget::ThreadMain()
{
    // Decodes back to back while the state equals kPlayingState and PrcCAMTVData reports frames
    // left; otherwise it waits on m_event, which setCamtVData and stopThread raise.
    while (m_bThreadRun) {
        if (m_iPlayState == kPlayingState && PrcCAMTVData() > 0)
            continue;
        m_event.WaitVYEvent(0);
    }
}

int VYPlayWidget::PrcCAMTVData()
{
    VYAutoLock guard(&m_decodeLock);
    // closeVideo sets m_bClosing under this same lock, so a closed tile pops nothing until a frame
    // of its bound call clears the flag.
    if (m_bClosing)
        return 0;
    VYTileFrameQueue::Entry entry;
    if (m_queue.pop(entry) == 0)
        return 0;
    VYTileDecoder::Picture picture;
    bool made = false;
    // A frame queued before a rebind is dropped undecoded; its payload is freed either way,
    // because the record owns its malloc'ed copy.
    if (m_queue.isCurrentCall(entry.frame.callid))
        made = m_decoder.process(entry.frame, entry.stamp, picture);
    std::free(entry.frame.pData);
    m_iFrameWidth = m_decoder.frameWidth();
    m_iFrameHeight = m_decoder.frameHeight();
    if (made)
        handOver(picture);
    // The remaining queue size: a nonzero value keeps ThreadMain decoding without waiting.
    return m_queue.size();
}

// Decode thread, under m_decodeLock, so closeVideo cannot come between the
// hand-over and the signal.
void VYPlayWidget::handOver(const VYTileDecoder::Picture& picture)
{
    // Only one showImage is in flight at a time: later pictures overwrite m_pending, and
    // updateImage shows the newest. Example: three pictures decoded before the GUI thread gets to
    // run give one signal, and the third picture is shown.
    bool post = false;
    {
        VYAutoLock guard(&m_imageLock);
        m_pending = picture;
        post = !m_bShowPosted;
        m_bShowPosted = true;
    }
    if (post)
        emit showImage(picture.image, picture.image.width(), picture.image.height());
    if (m_timing)
        m_timing->pictureDecoded(m_iWidgetNum);
}

int VYPlayWidget::initVCreatParam(short codec, unsigned int index)
{
    // Takes the decode lock so that the decoder is not re-created while the decode thread is using
    // it.
    VYAutoLock guard(&m_decodeLock);
    return m_decoder.initCreateParam(codec, index);
}

void VYPlayWidget::clearStrWidgetInfo()
{
    VYAutoLock guard(&m_queue.lock());
    // Everything returns to its default except the tile number.
    const int tile = m_widgetInfo.iWidgetNum;
    m_widgetInfo = _WidgetInfo();
    m_widgetInfo.iWidgetNum = tile;
}

_PaintState VYPlayWidget::setPaintState(_PaintState state)
{
    // Returns the previous state; entering PaintWaiting restarts the play timeout that
    // slotPlayTimeOut checks.
    const auto old = static_cast<_PaintState>(m_iPaintState);
    m_iPaintState = state;
    if (state == PaintWaiting)
        m_timerPlay.start(kTimeoutMs);
    update();
    return old;
}

void VYPlayWidget::getCurrentImage(QImage& picture, unsigned int& resolution)
{
    VYAutoLock guard(&m_imageLock);
    picture = vytile::fullPicture(m_imgFull);
    resolution = m_decoder.resolutionIndex();
}

int VYPlayWidget::closeVideo()
{
    // Holding the decode lock waits out any PrcCAMTVData in progress before the decoder is reset
    // below.
    VYAutoLock guard(&m_decodeLock);
    m_bClosing = true;
    m_timerPlay.stop();
    m_timerNoData.stop();
    if (isFullScreen())
        leaveFullScreen();
    {
        // Under the queue lock, so a frame being delivered now cannot revive the tile.
        VYAutoLock queue(&m_queue.lock());
        m_bClosing = true;
        m_queue.reset();
        // ThreadMain decodes only while this equals kPlayingState; the next frame of the bound
        // call sets it again from nPlayState.
        m_iPlayState = 1;
    }
    m_iPaintState = PaintNothing;
    m_strConnect.clear();
    clearStrWidgetInfo();
    m_iZoomStep = 0;
    m_bMouseIn = false;
    m_bRecordIconEnable = false;
    m_bMainMinimized = false;
    m_iFrameWidth = 0;
    m_iFrameHeight = 0;
    m_iOffsetX = 0;
    m_iOffsetY = 0;
    m_iWaitCount = 0;
    m_iWaitFrame = 1;
    m_iPTZDirection = 0;
    m_decoder.reset();
    {
        VYAutoLock images(&m_imageLock);
        m_pending = VYTileDecoder::Picture();
        // A showImage already posted will still arrive; counting it in m_stalePosted makes
        // updateImage drop it instead of showing a picture of the closed call.
        if (m_bShowPosted)
            ++m_stalePosted;
        m_bShowPosted = false;
    }
    selectWidget = -1;
    // slotUpdate clears the pictures and the last-painted copy, then repaints the empty tile.
    emit signalUpdate();
    return 1;
}

// ---- display --------------------------------------------------------------

void VYPlayWidget::updateImage(QImage tmpImage, double dWidth, double dHeight)
{
    QImage picture = tmpImage;
    {
        VYAutoLock guard(&m_imageLock);
        if (m_stalePosted > 0) {
            // Signals arrive in order: the stale ones come before any new one.
            --m_stalePosted;
            return;
        }
        if (m_bShowPosted) {
            // Take the newest picture; the one the signal carries may be older.
            if (!m_pending.image.isNull()) {
                picture = m_pending.image;
                dWidth = picture.width();
                dHeight = picture.height();
                m_shownStamp = m_pending.stamp;
            }
            m_pending = VYTileDecoder::Picture();
            m_bShowPosted = false;
        }
        if (picture.isNull())
            return;
        m_imgFull = picture;
        // The offsets centre the scaled picture in the tile; for example, 640 pixels wide in an
        // 800-pixel tile gives m_iOffsetX 80.
        m_imgShow = vytile::fitToTile(picture, dWidth, dHeight, size(), m_iZoomStep);
        m_iOffsetX = (width() - m_imgShow.width()) / 2;
        m_iOffsetY = (height() - m_imgShow.height()) / 2;
    }
    // The first picture of a playing tile switches it from the waiting animation to video and
    // drops the connect text.
    if (m_iPaintState != PaintVideo) {
        m_strConnect.clear();
        if (!m_imgShow.isNull() && isPlaying())
            m_iPaintState = PaintVideo;
    }
    update();
}

void VYPlayWidget::slotUpdate()
{
    {
        VYAutoLock guard(&m_imageLock);
        m_imgFull = QImage();
        m_imgShow = QImage();
        m_imgLastPaint = QImage();
        m_shownStamp = 0;
    }
    update();
}

void VYPlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The image lock is held for the whole paint, so updateImage cannot swap m_imgShow while
    // paintWaiting or paintVideo draw it.
    VYAutoLock guard(&m_imageLock);
    if (m_iPaintState == PaintWaiting)
        paintWaiting(painter);
    else if (m_iPaintState == PaintVideo)
        paintVideo(painter);
}

void VYPlayWidget::paintWaiting(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const QImage& image = waitImage(m_iWaitFrame);
    const int top = h / 2 - image.height() / 2;
    if (!image.isNull())
        painter.drawImage(w / 2 - image.width() / 2, top, image);
    painter.setPen(QColor(171, 171, 171));
    painter.setFont(font());
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_strConnect);
    // With no wait image its height is 0, and the text lands 10 pixels below the middle of the
    // tile.
    painter.drawText((w - textWidth) / 2, top + image.height() + 10, m_strConnect);
    vytile::advanceWait(m_iWaitCount, m_iWaitFrame);
    // Calling update() from paint keeps the tile repainting, and together with advanceWait this
    // animates the waiting images for as long as the state stays PaintWaiting.
    update();
}

void VYPlayWidget::paintVideo(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const bool picture = !m_imgShow.isNull();
    if (picture) {
        painter.drawImage(m_iOffsetX, m_iOffsetY, m_imgShow);
        // The watchdog fires 30 s after the last new picture.
        if (m_imgShow == m_imgLastPaint) {
            if (!m_timerNoData.isActive())
                m_timerNoData.start(kTimeoutMs);
        } else {
            m_timerNoData.start(kTimeoutMs);
        }
        m_imgLastPaint = m_imgShow;

        const QPen* frame = nullptr;
        if (m_bMouseIn)
            frame = &m_penMouseIn;
        // The selection pen wins over the hover pen when both apply.
        if (selectWidget == m_iWidgetNum)
            frame = &m_penSelect;
        if (frame) {
            painter.setPen(*frame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(1, 1, w - 3, h - 3);
        }
    }

    const vytile::VisibleArea area =
        vytile::visibleArea(m_imgShow.size(), QPoint(m_iOffsetX, m_iOffsetY), size());
    // Without the id box lastRow stays -1, so the recording and alarm icons start at y 5 instead
    // of under the box.
    int lastRow = -1;
    if (m_widgetInfo.devid[0] != '\0' && picture) {
        QFont font(QStringLiteral("Lucida Grande"));
        font.setWeight(50);
        font.setPointSize(vytile::overlayPointSize(painter.font().pointSize(), area.size));
        painter.setFont(font);
        painter.setPen(idtimePen);
        const QFontMetrics metrics(font);
        const int boxHeight = metrics.ascent() + metrics.descent();
        const QString id = QStringLiteral("%1").arg(QString::fromLatin1(m_widgetInfo.devid));
        const int idWidth = metrics.horizontalAdvance(id);
        // The id box sits right-aligned 5 pixels inside the visible part of the picture; the time
        // box, drawn for video types that showsTimeBox accepts, starts 2 pixels in from its left
        // edge.
        const QRect idBox(area.x0 + area.width - idWidth - 5, area.y0, idWidth, boxHeight);
        painter.fillRect(idBox, overlayBackdrop());
        painter.drawText(idBox, Qt::AlignCenter, id);
        lastRow = area.y0 + boxHeight - 1;
        if (vytile::showsTimeBox(m_widgetInfo.videoType)) {
            const QString now =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            const QRect timeBox(area.x0 + 2, area.y0, metrics.horizontalAdvance(now), boxHeight);
            painter.fillRect(timeBox, overlayBackdrop());
            painter.drawText(timeBox, Qt::AlignCenter, now);
        }
    }

    if (m_widgetInfo.bRecording && m_bRecordIconEnable && picture)
        painter.drawImage(area.x0 + area.width - 5 - m_imgRec.width(), lastRow + 6, m_imgRec);

    if (m_bAlarmIconEnable && picture) {
        // With a fully transparent pen the red dot has no outline.
        painter.setPen(QPen(QColor(255, 0, 0, 0)));
        painter.setBrush(alarmBrush());
        painter.drawRoundedRect(QRect(area.x0 + 10, lastRow + 6, 14, 14), 30, 30, Qt::AbsoluteSize);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        QFont font(QStringLiteral("Lucida Grande"), 14);
        font.setWeight(50);
        painter.setFont(font);
        painter.drawText(QPoint(area.x0 + 29, lastRow + 18), QStringLiteral("移动报警"));
    }

    if (m_iPTZDirection >= 1 && m_iPTZDirection <= 4) {
        const QImage& arrow = m_imgPTZ[m_iPTZDirection - 1];
        bool shown = false;
        // ptzArrowPos reports through shown whether the arrow is drawn at all.
        const QPoint at = vytile::ptzArrowPos(m_iPTZDirection, m_imgShow.size(),
                                              QPoint(area.x0, area.y0), arrow.size(), shown);
        if (shown && !arrow.isNull())
            painter.drawImage(at, arrow);
    }

    // Each picture is reported as shown once, because the stamp is cleared after the first paint
    // that draws it.
    if (m_timing && m_shownStamp != 0 && picture) {
        m_timing->pictureShown(m_iWidgetNum, m_shownStamp, m_timing->now());
        m_shownStamp = 0;
    }
}

// ---- timers ----------------------------------------------------------------

void VYPlayWidget::slotPlayTimeOut()
{
    // Only tiles 0 to 15 report a timeout, and only while they still wait for a picture; otherwise
    // the timer is left as it is.
    if (isPlaying() && m_iPaintState == PaintWaiting && m_iWidgetNum >= 0 && m_iWidgetNum <= 15) {
        m_timerPlay.stop();
        emit signalPlayTimeOut(m_iWidgetNum);
    } else {
        qDebug() << "slotPlayTimeOut" << __LINE__;
    }
}

void VYPlayWidget::slotnodata()
{
    // While the main window is minimized the watchdog is ignored, and its timer is not stopped.
    if (m_bMainMinimized)
        return;
    m_timerNoData.stop();
    m_timerPlay.stop();
    // Only LAN tiles go back to waiting and report the device offline; an account tile just has
    // both timers stopped.
    if (m_widgetInfo.isLocal) {
        m_iPaintState = PaintWaiting;
        update();
        emit signalLanDeviceOffline(m_iWidgetNum);
    }
}

void VYPlayWidget::receiveNewAlarm()
{
    // The alarm time setting is doubled into a tick count, and alarmTick uses it up one
    // kAlarmStepMs tick at a time until it reports no more.
    m_iAlarmCount = settingsStore().value(vykeys::kAlarmVideoTime).toInt() * 2;
    m_bAlarmIconEnable = true;
    m_timerAlarm.start(kAlarmStepMs);
}

void VYPlayWidget::slotAlarmStop()
{
    const bool more = vytile::alarmTick(m_iAlarmCount, m_bAlarmIconEnable);
    qDebug() << "m_bAlarmIconEnable" << (m_bAlarmIconEnable ? "true" : "false");
    if (!more)
        m_timerAlarm.stop();
}

void VYPlayWidget::changedPTZ(int direction)
{
    // 0 clears the arrow and 1 to 4 pick one; any other value leaves the direction unchanged.
    if (direction >= 0 && direction <= 4)
        m_iPTZDirection = direction;
}

// ---- snapshots -------------------------------------------------------------

int VYPlayWidget::widgetSnap()
{
    QString log;
    int result = 1;
    {
        VYAutoLock guard(&m_imageLock);
        // Without a picture the result is -1, and no log is sent.
        if (m_imgFull.isNull())
            return -1;
        const QString folder = settingsStore().value(vykeys::kSnapshotFolder).toString();
        qDebug() << "widgetSnap" << folder;
        if (folder.isEmpty()) {
            log = tr("You cannot save the snapshot file without setting a  valid path.");
            result = -1;
        } else {
            QDir().mkpath(folder);
            const QString path = vytile::snapshotPath(
                folder, QString::fromLatin1(m_widgetInfo.devid), QDateTime::currentDateTime());
            if (!path.isEmpty() && vytile::fullPicture(m_imgFull).save(path)) {
                log = tr("Capture file is saved as %1.").arg(path);
            } else {
                log = tr("Capture file %1 could not be saved.").arg(path);
                result = -1;
            }
        }
    }
    // The log goes out after the image lock is released, so a directly connected slot does not run
    // under it.
    emit signalCAMTLog(log);
    return result;
}

int VYPlayWidget::widgetSnap(const QString& id, unsigned int channel)
{
    VYAutoLock guard(&m_imageLock);
    if (m_imgFull.isNull())
        return -1;
    // The thumbnail is stretched to 640x480 whatever its aspect, and the result is 1 even when the
    // path is empty or saving fails.
    const QImage thumb = vytile::fullPicture(m_imgFull)
                             .scaled(640, 480, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString folder = userInfoDir + QStringLiteral("/ItemIcons");
    QDir().mkpath(folder);
    const QString user = settingsStore().value(vykeys::kCurrentLoginUserName).toString();
    const QString path = vytile::thumbnailPath(folder, m_widgetInfo.isLocal, user, id, channel);
    if (!path.isEmpty())
        thumb.save(path);
    return 1;
}

// ---- interaction -----------------------------------------------------------

void VYPlayWidget::mousePressEvent(QMouseEvent* event)
{
    if (isPlaying() && event->button() == Qt::LeftButton) {
        oldWidgetNum = m_iWidgetNum;
        setCursor(Qt::OpenHandCursor);
    }
}

void VYPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // pos() is tile-local, and adding the tile's top-left gives parent coordinates, where
    // geometry() lives, so the test asks whether the release fell on this tile.
    const QPoint at = event->pos() + geometry().topLeft();
    if (geometry().contains(at)) {
        // A click clears the drag flag; after a drag the flag arms enterEvent, so the next tile
        // the pointer enters emits signalMouseEnter once.
        bEmitSignal = false;
        selectWidget = m_iWidgetNum;
        emit signalClicked(m_widgetInfo);
    } else {
        // A drag towards another tile; released outside the grid it is none.
        bEmitSignal = !(m_pGridLayout && !m_pGridLayout->geometry().contains(at));
    }
    setCursor(Qt::ArrowCursor);
}

void VYPlayWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A double click toggles full screen, but only a playing tile can enter it.
    if (isFullScreen())
        leaveFullScreen();
    else if (isPlaying())
        enterFullScreen();
}

void VYPlayWidget::mouseMoveEvent(QMouseEvent*) {}

void VYPlayWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit signalKeyPressed(event);
        break;
    case Qt::Key_Escape:
        if (isFullScreen())
            leaveFullScreen();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VYPlayWidget::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // An ignored Escape release passes on to the parent widget.
        event->ignore();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit signalKeyReleased(event);
        break;
    default:
        QWidget::keyReleaseEvent(event);
    }
}

void VYPlayWidget::enterEvent(QEvent*)
{
    m_bMouseIn = true;
    // Uses up the flag a drag release armed, so one drag emits one signalMouseEnter.
    if (bEmitSignal) {
        bEmitSignal = false;
        emit signalMouseEnter(m_iWidgetNum);
    }
    setToolButtonHiden(false);
}

void VYPlayWidget::leaveEvent(QEvent*)
{
    m_bMouseIn = false;
    setToolButtonHiden(true);
}

bool VYPlayWidget::event(QEvent* event)
{
    // While a modal dialog blocks the window, no leave event reaches the
    // tile: the hover buttons would stay, looking usable. They come back when
    // the dialog goes, if the pointer is over the tile then.
    if (event->type() == QEvent::WindowBlocked) {
        m_bMouseIn = false;
        setToolButtonHiden(true);
        update();
    } else if (event->type() == QEvent::WindowUnblocked && isVisible() &&
               rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_bMouseIn = true;
        setToolButtonHiden(false);
        update();
    }
    return QWidget::event(event);
}

void VYPlayWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void VYPlayWidget::dropEvent(QDropEvent*)
{
    emit signalDropEvent(m_iWidgetNum);
}

void VYPlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void VYPlayWidget::setFullScreen(bool full)
{
    // Only a playing tile enters full screen; a tile not in full screen ignores a request to leave
    // it.
    if (full && isPlaying())
        enterFullScreen();
    else if (!full && isFullScreen())
        leaveFullScreen();
}

void VYPlayWidget::enterFullScreen()
{
    // As a top-level Qt::Dialog window, the tile can cover the whole screen.
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void VYPlayWidget::leaveFullScreen()
{
    // A child widget again, which puts the tile back into its grid cell.
    setWindowFlags(Qt::WindowFlags(256));
    showNormal();
}

// ---- tool buttons ----------------------------------------------------------

void VYPlayWidget::setToolButtonHiden(bool hide)
{
    QToolButton* const buttons[] = {ui->toolButton_snap, ui->toolButton_record,
                                    ui->toolButton_listen, ui->toolButton_speak};
    if (hide) {
        for (QToolButton* b : buttons)
            b->hide();
        return;
    }
    // A tile that is not playing never shows its buttons.
    if (!isPlaying())
        return;
    ui->toolButton_record->setChecked(m_widgetInfo.bRecording);
    // listenWidget and speakWidget name the tile that owns that audio direction, and a value
    // outside 0 to 15 means nobody. Example: with speakWidget 2, tile 5's speak button is
    // unchecked and disabled, and tile 2's is checked and enabled.
    const auto audioButton = [this](QToolButton* button, int owner) {
        const bool nobody = owner < 0 || owner > 15;
        button->setChecked(!nobody && owner == m_iWidgetNum);
        button->setEnabled(nobody || owner == m_iWidgetNum);
    };
    audioButton(ui->toolButton_listen, listenWidget);
    audioButton(ui->toolButton_speak, speakWidget);
    for (QToolButton* b : buttons)
        b->show();
}

void VYPlayWidget::clickFromButton()
{
    // The tile is selected before the signal goes out, so signalClicked handlers already see it as
    // selected.
    selectWidget = m_iWidgetNum;
    emit signalClicked(m_widgetInfo);
}

void VYPlayWidget::on_toolButton_snap_clicked()
{
    if (isPlaying())
        widgetSnap();
}

void VYPlayWidget::on_toolButton_record_clicked()
{
    if (isPlaying()) {
        clickFromButton();
        emit signalRecord();
    }
    // When the tile is not playing and is not the selected tile, the toggle that the checkable
    // button made on click is undone.
    if (selectWidget != m_iWidgetNum)
        ui->toolButton_record->setChecked(!ui->toolButton_record->isChecked());
}

void VYPlayWidget::on_toolButton_speak_clicked()
{
    if (isPlaying()) {
        clickFromButton();
        emit signalSpeak();
    }
}

void VYPlayWidget::on_toolButton_listen_clicked()
{
    if (isPlaying()) {
        clickFromButton();
        emit signalListen();
    }
}
