// One octet field of the IP address editor: digits 0 to 255, moving on to
// the next field when an octet is complete.
#pragma once

#include <QLineEdit>

class MyIPPartLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MyIPPartLineEdit(QWidget* parent = nullptr);

    MyIPPartLineEdit* nextPart = nullptr;  // the field on the right
    MyIPPartLineEdit* prevPart = nullptr;  // the field on the left

signals:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void slotTextEdited(const QString& text);

private:
    void moveOn();
};
