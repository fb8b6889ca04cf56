/*
 * Builds the IPv4 editor from the four octet fields of the generated form. The constructor chains
 * each field to its neighbours through prevPart and nextPart, which the fields use to move the
 * focus. It also re-emits every field's textChanged and textEdited as the whole dotted address. A
 * field that loses the focus while empty is set to "0".
 */
#include "gui/MyIPLineEdit.h"

#include <QRegularExpression>

#include "gui/MyIPPartLineEdit.h"
#include "ui_MyIPLineEdit.h"

MyIPLineEdit::MyIPLineEdit(QWidget* parent) : QWidget(parent), ui(new Ui_MyIPLineEdit) {
    ui->setupUi(this);  // names the editor "MyIPLineEdit" when it has no name
    setBackgroundRole(QPalette::Dark);
    setFixedSize(164, 24);
    for (QLabel* dot : {ui->label_0, ui->label_1, ui->label_2}) {
        dot->setBackgroundRole(QPalette::Text);
        dot->raise();
    }
    MyIPPartLineEdit* const fields[] = {ui->lineEdit_0, ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3};
    for (int i = 0; i < 4; ++i) {
        MyIPPartLineEdit* field = fields[i];
        // The first field has no prevPart and the last no nextPart, so the focus stops at the
        // ends.
        field->prevPart = i > 0 ? fields[i - 1] : nullptr;
        field->nextPart = i < 3 ? fields[i + 1] : nullptr;
        connect(field, &QLineEdit::textChanged, this, &MyIPLineEdit::slotTextChanged);
        connect(field, &QLineEdit::textEdited, this, &MyIPLineEdit::slotTextEdited);
        connect(field, &MyIPPartLineEdit::focusLost, this, [this, field] { fieldLostFocus(field); });
    }
}

MyIPLineEdit::~MyIPLineEdit() {
    // The fields lose the focus while the base class takes them down.
    for (QLineEdit* field : {ui->lineEdit_0, ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3})
        disconnect(field, nullptr, this, nullptr);
    delete ui;
}

void MyIPLineEdit::setText(const QString& address) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")));
    QStringList parts;
    // Only an address that matches the anchored pattern is split; otherwise parts stays empty and
    // value(i) gives an empty string, which clears every field.
    if (pattern.match(address).hasMatch()) parts = address.split(QLatin1Char('.'));
    MyIPPartLineEdit* const fields[] = {ui->lineEdit_0, ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3};
    for (int i = 0; i < 4; ++i) fields[i]->setText(parts.value(i));
}

QString MyIPLineEdit::text() const {
    // Empty fields leave only their dots: "1.2..4" when the third field is empty.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ui->lineEdit_0->text(), ui->lineEdit_1->text(), ui->lineEdit_2->text(), ui->lineEdit_3->text());
}

void MyIPLineEdit::setStyleSheet(const QString& styleSheet) {
    for (QLineEdit* field : {ui->lineEdit_0, ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3})
        field->setStyleSheet(styleSheet);
}

void MyIPLineEdit::slotTextChanged(const QString&) { emit textChanged(text()); }

void MyIPLineEdit::slotTextEdited(const QString&) { emit textEdited(text()); }

void MyIPLineEdit::fieldLostFocus(MyIPPartLineEdit* field) {
    // Setting "0" changes the text, so the editor also emits textChanged for the whole address.
    if (field->text().isEmpty()) field->setText(QStringLiteral("0"));
}
