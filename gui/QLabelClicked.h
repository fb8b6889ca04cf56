// A label that reports a click: a press and a release with no move between.
#pragma once

#include <QLabel>

class QLabelClicked : public QLabel {
    Q_OBJECT
public:
    explicit QLabelClicked(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_pressed = false;
};
