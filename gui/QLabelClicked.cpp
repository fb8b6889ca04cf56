/*
 * Reports a click as a press followed by a release with no mouse move between them. The press sets
 * m_pressed, any move clears it, and only a release that still finds it set emits clicked.
 * Hovering shows a pointing-hand cursor.
 */
#include "gui/QLabelClicked.h"

#include <QMouseEvent>

QLabelClicked::QLabelClicked(QWidget* parent) : QLabel(parent) {
    // The forms' link targets are not addresses; a click is only a click.
    setOpenExternalLinks(false);
}

void QLabelClicked::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    m_pressed = true;
}

void QLabelClicked::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    m_pressed = false;
}

void QLabelClicked::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (!m_pressed) return;
    m_pressed = false;
    emit clicked();
}

void QLabelClicked::enterEvent(QEvent*) { setCursor(Qt::PointingHandCursor); }

void QLabelClicked::leaveEvent(QEvent*) { setCursor(Qt::ArrowCursor); }
