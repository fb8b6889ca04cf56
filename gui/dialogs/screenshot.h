#pragma once
// Marks up to three rectangles on a still picture: the picture is shown under
// a dark veil, each area undimmed inside a blue outline. The owner arms one
// new area at a time; the user drags it out with the left button.
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class ScreenShot : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxAreas = 3;

    explicit ScreenShot(QWidget* parent = nullptr);

    void initScreenShotWidget();
    void loadBackgroundPixmap(QImage image);
    static QRect getRect(const QPoint& p1, const QPoint& p2);
    int setSelectedRect(QPoint p1, QPoint p2, int index);
    int addNewArea();
    void clearAllArea();

    // Index of the newest area, -1 when there is none.
    int areaIndex() const { return m_iArea; }
    // The area's rectangle; null for an index outside 0..2.
    QRect areaRect(int index) const;
    bool isArmed() const { return m_bArmed; }
    int dragState() const { return m_iDragState; }

signals:
    void signalAreaChanged(int iArea);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum DragState { Ready = 0, Dragging = 1, Done = 2 };

    bool acting() const;
    void drawSelectedPixmap();
    void updateMouseShape();

    bool m_bArmed = false;
    int m_iArea = -1;
    QRect m_rcBounds;
    QPainter m_painter;
    QPoint m_ptPress[kMaxAreas];
    QPoint m_ptRelease[kMaxAreas];
    QRect m_rcArea[kMaxAreas];
    QPixmap m_pixmap;
    QPixmap m_pixArea[kMaxAreas];
    int m_iDragState = Ready;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iOriginX = 0;
    int m_iOriginY = 0;
};
