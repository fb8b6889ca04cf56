#include "gui/MyIPPartLineEdit.h"

#include <QIntValidator>
#include <QKeyEvent>

#include <utility>

namespace {

// Qt 5's integer validator lets a number above the top through as
// intermediate when it has no more digits than the top; an octet refuses it.
class OctetValidator : public QIntValidator {
public:
    explicit OctetValidator(QObject* parent) : QIntValidator(0, 255, parent) {}
    State validate(QString& input, int& pos) const override {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        if (state == Intermediate && input.toInt(&ok) > top() && ok) return Invalid;
        return state;
    }
};

}  // namespace

MyIPPartLineEdit::MyIPPartLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new OctetValidator(this));
    connect(this, &QLineEdit::textEdited, this, &MyIPPartLineEdit::slotTextEdited);
}

void MyIPPartLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool enteredCompleted = std::exchange(m_enteredCompleted, false);
    const bool atStart = cursorPosition() == 0 && !hasSelectedText();
    const bool atEnd = cursorPosition() == text().size() && !hasSelectedText();
    if (event->key() == Qt::Key_Backspace && atStart && prevPart) {
        // Nothing to delete here; passed on, the key would take away the "0"
        // this field was just given for losing the focus empty.
        prevPart->setFocus(Qt::OtherFocusReason);
        prevPart->end(false);
        return;
    }
    if (event->matches(QKeySequence::MoveToNextChar) && atEnd && nextPart) {
        nextPart->setFocus(Qt::OtherFocusReason);
        nextPart->home(false);
        return;
    }
    // The "." itself the validator refuses.
    if (event->key() == Qt::Key_Period && !enteredCompleted) moveOn(false);
    QLineEdit::keyPressEvent(event);
}

void MyIPPartLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_selectOnPress = true;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:  // the window came back or a popup closed: the cursor stays
        break;
    }
}

void MyIPPartLineEdit::focusOutEvent(QFocusEvent* event) {
    m_selectOnPress = false;
    m_enteredCompleted = false;
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}

void MyIPPartLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (std::exchange(m_selectOnPress, false)) selectAll();
}

void MyIPPartLineEdit::slotTextEdited(const QString& text) {
    QString copy = text;
    int pos = copy.size();
    if (validator()->validate(copy, pos) != QValidator::Acceptable) return;
    if (text.size() == 3 || (text.size() == 2 && text.toInt() > 25)) moveOn(true);
}

void MyIPPartLineEdit::moveOn(bool completed) {
    if (!nextPart) return;
    nextPart->setFocus(Qt::OtherFocusReason);
    nextPart->selectAll();
    nextPart->m_enteredCompleted = completed;
}
