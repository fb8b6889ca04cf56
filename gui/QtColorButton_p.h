// State of a QtColorButton, and the pictures it draws.
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>

class QtColorButton;

class QtColorButtonPrivate : public QObject {
    Q_OBJECT
public:
    explicit QtColorButtonPrivate(QtColorButton* button) : q(button) {}

    QColor shownColor() const { return dragging ? dragColor : color; }
    static QPixmap dragPixmap(const QColor& shown);  // 24 x 24, what a drag carries
    // Stores a user's choice; repaints and emits colorChanged when it differs.
    void takeUserColor(const QColor& chosen);

    QtColorButton* q;
    QColor color;
    QColor dragColor;
    QPoint dragStart;
    bool dragging = false;
    bool backgroundCheckered = true;
    bool alphaAllowed = true;

public slots:
    void slotEditColor();
};
