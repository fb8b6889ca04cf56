// An IPv4 address editor: four octet fields with dots between them.
#pragma once

#include <QString>
#include <QWidget>

class MyIPPartLineEdit;
class Ui_MyIPLineEdit;

class MyIPLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit MyIPLineEdit(QWidget* parent = nullptr);
    ~MyIPLineEdit() override;

    // A complete dotted address fills the four fields; anything else
    // empties them.
    void setText(const QString& address);
    QString text() const;  // "%1.%2.%3.%4" of the field texts
    void setStyleSheet(const QString& styleSheet);  // the four fields only

signals:
    void textChanged(QString text);
    void textEdited(QString text);

public slots:
    void slotTextChanged(const QString&);
    void slotTextEdited(const QString&);

private:
    void fieldLostFocus(MyIPPartLineEdit* field);  // an empty field shows "0"

    Ui_MyIPLineEdit* ui;
};
