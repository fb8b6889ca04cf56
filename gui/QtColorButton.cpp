/*
 * Paints and edits the colour of a QtColorButton, whose state lives in a QtColorButtonPrivate. A
 * click opens the colour dialog through slotEditColor. A left drag past the start distance begins
 * a copy drag that carries the colour. A colour dragged over the button is previewed through
 * shownColor and taken when dropped. Both user paths end in takeUserColor, which emits
 * colorChanged only for a new colour, while setColor only repaints.
 */
#include "gui/QtColorButton.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "gui/QtColorButton_p.h"
#include "gui/VYModalRunner.h"

namespace {

// Two squares of each colour, then the colour over them: a translucent
// colour shows the squares through it.
QPixmap checkerboard(int square, const QColor& light, const QColor& dark, const QColor& over) {
    // The pixmap is two squares on each side, so used as a brush it tiles into a checkerboard; a
    // square of 10 gives a 20 x 20 tile.
    QPixmap pm(2 * square, 2 * square);
    QPainter p(&pm);
    p.fillRect(0, 0, square, square, light);
    p.fillRect(square, square, square, square, light);
    p.fillRect(square, 0, square, square, dark);
    p.fillRect(0, square, square, square, dark);
    // Painted last: an opaque colour hides the squares completely.
    p.fillRect(0, 0, 2 * square, 2 * square, over);
    return pm;
}

}  // namespace

QPixmap QtColorButtonPrivate::dragPixmap(const QColor& shown) {
    constexpr int kSquare = 20;
    constexpr int kInset = 1;
    QPixmap pix(24, 24);
    QPainter p(&pix);
    const QRect r = pix.rect().adjusted(kInset, kInset, -kInset, -kInset);
    // Centres the pattern in the inset rectangle. For the 24 x 24 pixmap r is 22 x 22, so the
    // origin is (22 % 20 + 20) / 2 + 1 = 12 on both axes.
    p.setBrushOrigin((r.height() % kSquare + kSquare) / 2 + kInset, (r.width() % kSquare + kSquare) / 2 + kInset);
    p.fillRect(r, QBrush(checkerboard(kSquare, Qt::lightGray, Qt::darkGray, shown)));
    // A centre patch of the colour with its alpha dropped: with r at 22 it starts at 22 / 4 + 1 =
    // 6 and is 11 wide.
    p.fillRect(r.width() / 4 + kInset, r.height() / 4 + kInset, r.width() / 2, r.height() / 2, QColor(shown.rgb()));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // One pixel less on each side, because a one-pixel pen draws a rectangle one pixel wider and
    // taller than its size.
    p.drawRect(pix.rect().adjusted(0, 0, -1, -1));
    return pix;
}

void QtColorButtonPrivate::takeUserColor(const QColor& chosen) {
    // An unchanged colour does nothing, so no signal is sent.
    if (chosen == color) return;
    q->setColor(chosen);
    emit q->colorChanged(color);
}

void QtColorButtonPrivate::slotEditColor() {
    QColor chosen;
    if (alphaAllowed) {
        // The dialog gets the colour as plain RGBA with the alpha channel shown. A valid result is
        // made plain RGBA as well, so takeUserColor compares like with like.
        chosen = runColorDialog(QColor::fromRgba(color.rgba()), q, QString(), QColorDialog::ShowAlphaChannel);
        if (chosen.isValid()) chosen = QColor::fromRgba(chosen.rgba());
    } else {
        chosen = runColorDialog(color, q);
    }
    if (!chosen.isValid()) return;  // cancelled
    takeUserColor(chosen);
}

// d has no Qt parent, so the destructor deletes it; a click of the button opens the dialog.
QtColorButton::QtColorButton(QWidget* parent) : QToolButton(parent), d(new QtColorButtonPrivate(this)) {
    setAcceptDrops(true);
    connect(this, &QToolButton::clicked, d, &QtColorButtonPrivate::slotEditColor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QtColorButton::~QtColorButton() { delete d; }

QColor QtColorButton::color() const { return d->color; }

void QtColorButton::setColor(const QColor& color) {
    // Equal colours skip the repaint; no signal is ever emitted here.
    if (d->color == color) return;
    d->color = color;
    update();
}

bool QtColorButton::isBackgroundCheckered() const { return d->backgroundCheckered; }

void QtColorButton::setBackgroundCheckered(bool checkered) {
    if (d->backgroundCheckered == checkered) return;
    d->backgroundCheckered = checkered;
    update();
}

bool QtColorButton::isAlphaAllowed() const { return d->alphaAllowed; }

// Nothing is repainted; the flag only matters when the dialog next opens.
void QtColorButton::setAlphaAllowed(bool allowed) { d->alphaAllowed = allowed; }

void QtColorButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    // A disabled button shows only the base tool button, with no swatch.
    if (!isEnabled()) return;

    constexpr int kSquare = 10;
    constexpr int kInset = 5;
    const QColor shown = d->shownColor();
    const QBrush fill = d->backgroundCheckered ? QBrush(checkerboard(kSquare, Qt::white, Qt::black, shown))
                                               : QBrush(shown);
    QPainter p(this);
    const QRect r = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // Same centring as the drag picture: a 30 x 30 button gives r of 20 x 20 and an origin of (20
    // % 10 + 10) / 2 + 5 = 10.
    p.setBrushOrigin((r.height() % kSquare + kSquare) / 2 + kInset, (r.width() % kSquare + kSquare) / 2 + kInset);
    p.fillRect(r, fill);
    p.setBrush(Qt::NoBrush);
    // Two faint frames, the inner one lighter, drawn over the edge of the swatch.
    p.setPen(QColor(0, 0, 0, 26));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.setPen(QColor(0, 0, 0, 51));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void QtColorButton::mousePressEvent(QMouseEvent* event) {
    // The press point is kept so that mouseMoveEvent can measure the drag distance.
    if (event->button() == Qt::LeftButton) d->dragStart = event->pos();
    QToolButton::mousePressEvent(event);
}

void QtColorButton::mouseMoveEvent(QMouseEvent* event) {
    // Without the left button, or within the start distance measured as a Manhattan length, the
    // move is handled as an ordinary tool-button move.
    if (!(event->buttons() & Qt::LeftButton) ||
        (d->dragStart - event->pos()).manhattanLength() <= QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto* mime = new QMimeData;
    mime->setColorData(d->color);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QtColorButtonPrivate::dragPixmap(d->shownColor()));
    // Raises the button before the drag's own blocking loop runs.
    setDown(false);
    event->accept();
    drag->exec(Qt::CopyAction);
}

void QtColorButton::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    // Drags without a colour are not accepted, so the button ignores them.
    if (!mime->hasColor()) return;
    event->accept();
    // While dragging is set, shownColor returns this colour, and the repaint previews it.
    d->dragColor = qvariant_cast<QColor>(mime->colorData());
    d->dragging = true;
    update();
}

void QtColorButton::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    d->dragging = false;
    update();
}

void QtColorButton::dropEvent(QDropEvent* event) {
    event->accept();
    d->dragging = false;
    // If the dropped colour equals the current one, nothing changes, and the preview already
    // showed that colour.
    d->takeUserColor(d->dragColor);
}
