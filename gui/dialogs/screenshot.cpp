/*
 * Lets the user mark up to three rectangles on a loaded picture with the left mouse button. The
 * owner arms one new area at a time with addNewArea; a press while armed and in the Ready state
 * starts a drag, moves clamp the point into the picture and reshape the newest rectangle, and the
 * release ends the drag and disarms. m_iArea indexes the newest area and signalAreaChanged reports
 * its changes. Each paint draws the picture, dims it, then outlines every area and redraws its
 * part of the picture undimmed.
 */
#include "gui/dialogs/screenshot.h"

#include <QMouseEvent>
#include <QPen>

#include <cstdlib>

ScreenShot::ScreenShot(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    initScreenShotWidget();
}

void ScreenShot::initScreenShotWidget()
{
    m_bArmed = false;
    m_iDragState = Ready;
    m_iArea = -1;
    for (int i = 0; i < kMaxAreas; ++i) {
        m_rcArea[i] = QRect(0, 0, 0, 0);
        m_ptPress[i] = QPoint(0, 0);
        m_ptRelease[i] = QPoint(0, 0);
    }
}

void ScreenShot::loadBackgroundPixmap(QImage image)
{
    // Loading a picture also resets every area, so areas from an earlier picture never outline the
    // new one.
    m_pixmap = QPixmap::fromImage(image);
    m_iWidth = m_pixmap.width();
    m_iHeight = m_pixmap.height();
    m_iOriginX = 0;
    m_iOriginY = 0;
    m_rcBounds = QRect(0, 0, m_iWidth, m_iHeight);
    initScreenShotWidget();
}

// Example: (10,20) and (4,30) give QRect(4,20,6,10); two points on one line give an empty
// rectangle.
QRect ScreenShot::getRect(const QPoint& p1, const QPoint& p2)
{
    return QRect(qMin(p1.x(), p2.x()), qMin(p1.y(), p2.y()), std::abs(p1.x() - p2.x()),
                 std::abs(p1.y() - p2.y()));
}

QRect ScreenShot::areaRect(int index) const
{
    return index >= 0 && index < kMaxAreas ? m_rcArea[index] : QRect(0, 0, 0, 0);
}

// Sets an area from two points without arming or dragging and makes it the newest; an index
// outside 0..2 changes nothing and returns -1.
int ScreenShot::setSelectedRect(QPoint p1, QPoint p2, int index)
{
    if (index < 0 || index >= kMaxAreas)
        return -1;
    m_iArea = index;
    m_ptPress[index] = p1;
    m_ptRelease[index] = p2;
    m_rcArea[index] = getRect(p1, p2);
    emit signalAreaChanged(index);
    return index;
}

int ScreenShot::addNewArea()
{
    const int old = m_iArea;
    ++m_iArea;
    int result = -1;
    // Example: from -1 the index becomes 0, the widget is armed and -1 is returned; with three
    // areas (index 2) it becomes 3 and nothing is armed, so acting() stays false.
    if (old >= -1 && old <= 1) {
        m_bArmed = true;
        m_iDragState = Ready;
        result = old;
    } else {
        m_bArmed = false;
    }
    emit signalAreaChanged(m_iArea);
    return result;
}

void ScreenShot::clearAllArea()
{
    m_iArea = -1;
    m_bArmed = false;
    m_iDragState = Ready;
    for (int i = 0; i < kMaxAreas; ++i) {
        m_ptPress[i] = QPoint(0, 0);
        m_rcArea[i] = QRect(0, 0, 0, 0);
        m_pixArea[i] = QPixmap();
    }
    emit signalAreaChanged(0);
    update();
}

bool ScreenShot::acting() const
{
    // Mouse handling needs both an armed widget and an index that points into the arrays.
    return m_bArmed && m_iArea >= 0 && m_iArea < kMaxAreas;
}

void ScreenShot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_iDragState != Ready || !acting())
        return;
    m_iDragState = Dragging;
    m_ptPress[m_iArea] = event->pos();
}

void ScreenShot::mouseMoveEvent(QMouseEvent* event)
{
    if (m_iDragState == Dragging && acting()) {
        QPoint p = event->pos();
        if (!m_rcBounds.contains(p)) {
            // Example for a width of 640: an x of -5 becomes 1 and 700 becomes 639, so the point
            // stays inside the picture.
            auto clamp = [](int v, int size) { return v <= 0 ? 1 : v >= size ? size - 1 : v; };
            p = QPoint(clamp(p.x(), m_iWidth), clamp(p.y(), m_iHeight));
        }
        m_ptRelease[m_iArea] = p;
        m_rcArea[m_iArea] = getRect(m_ptPress[m_iArea], p);
        update();
    }
    // Called on every move, dragging or not, so the cursor follows the arming state.
    updateMouseShape();
}

void ScreenShot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_iDragState != Dragging || !acting())
        return;
    // A release outside the picture keeps the rectangle from the last move.
    if (m_rcBounds.contains(event->pos())) {
        const int i = m_iArea;
        m_ptRelease[i] = event->pos();
        m_rcArea[i] = getRect(m_ptPress[i], m_ptRelease[i]);
        if (m_rcArea[i].isEmpty()) {
            // A click without a drag: the armed area is dropped again.
            m_rcArea[i] = QRect(0, 0, 0, 0);
            m_ptPress[i] = QPoint(0, 0);
            m_ptRelease[i] = QPoint(0, 0);
            --m_iArea;
            emit signalAreaChanged(m_iArea);
        }
        update();
    }
    // Done blocks new presses until addNewArea sets Ready again.
    m_iDragState = Done;
    m_bArmed = false;
    updateMouseShape();
}

void ScreenShot::enterEvent(QEvent*)
{
    setCursor(m_bArmed ? Qt::CrossCursor : Qt::ArrowCursor);
}

void ScreenShot::updateMouseShape()
{
    const bool cross = m_iDragState == Dragging || (m_iDragState == Ready && m_bArmed);
    setCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void ScreenShot::paintEvent(QPaintEvent*)
{
    const QColor veil(0, 0, 0, 100);
    QPen pen(Qt::blue, 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    m_painter.begin(this);
    m_painter.setPen(pen);
    m_painter.drawPixmap(m_iOriginX, m_iOriginY, m_pixmap);
    m_painter.fillRect(m_rcBounds, veil);
    drawSelectedPixmap();
    m_painter.end();
}

void ScreenShot::drawSelectedPixmap()
{
    for (int i = 0; i <= m_iArea && i < kMaxAreas; ++i) {
        const QRect& r = m_rcArea[i];
        m_painter.drawRect(r);
        if (r.width() > 0 && r.height() > 0) {
            // The cut-out is taken again on every paint from the current rectangle.
            m_pixArea[i] = m_pixmap.copy(r);
            m_painter.drawPixmap(r.topLeft(), m_pixArea[i]);
        } else {
            m_pixArea[i] = QPixmap();  // copy() of an empty rectangle is the whole picture
        }
    }
}
