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
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void slotTextEdited(const QString& text);

private:
    // Focus and the whole text of the next field; `completed` when this
    // field's octet was just completed by a digit.
    void moveOn(bool completed);

    // Focus came with a mouse press: the press selects instead of placing
    // the cursor, so typing replaces the octet.
    bool m_selectOnPress = false;
    // Entered because the previous octet was completed: a "." typed now is
    // the one that would have ended that octet.
    bool m_enteredCompleted = false;
};
