#include "gui/MyIPPartLineEdit.h"

#include <QIntValidator>
#include <QKeyEvent>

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
    if (event->key() == Qt::Key_Backspace && text().isEmpty() && prevPart) {
        // Nothing to delete here; passed on, the key would take away the "0"
        // this field was just given for losing the focus empty.
        prevPart->setFocus();
        return;
    }
    if (event->key() == Qt::Key_Period) moveOn();  // the "." itself the validator refuses
    QLineEdit::keyPressEvent(event);
}

void MyIPPartLineEdit::focusInEvent(QFocusEvent* event) { QLineEdit::focusInEvent(event); }

void MyIPPartLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}

void MyIPPartLineEdit::slotTextEdited(const QString& text) {
    QString copy = text;
    int pos = copy.size();
    if (validator()->validate(copy, pos) != QValidator::Acceptable) return;
    if (text.size() == 3 || (text.size() == 2 && text.toInt() > 25)) moveOn();
}

void MyIPPartLineEdit::moveOn() {
    if (!nextPart) return;
    nextPart->setFocus();
    nextPart->selectAll();
}
