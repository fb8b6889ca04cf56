// A tool button that shows a colour, lets the user choose another in the
// colour dialog, and gives and takes colours by drag and drop.
#pragma once

#include <QColor>
#include <QToolButton>

class QtColorButtonPrivate;

class QtColorButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool backgroundCheckered READ isBackgroundCheckered WRITE setBackgroundCheckered)
    Q_PROPERTY(bool alphaAllowed READ isAlphaAllowed WRITE setAlphaAllowed)
public:
    explicit QtColorButton(QWidget* parent = nullptr);
    ~QtColorButton() override;

    QColor color() const;
    bool isBackgroundCheckered() const;
    void setBackgroundCheckered(bool checkered);
    bool isAlphaAllowed() const;
    void setAlphaAllowed(bool allowed);

public slots:
    void setColor(const QColor& color);  // never emits colorChanged

signals:
    // Only after the user changed the colour (dialog or drop).
    void colorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class QtColorButtonPrivate;
    QtColorButtonPrivate* d;
};
