#pragma once
// Asks the account server to mail an account's password to its address.
#include <QDialog>
#include <QString>

namespace Ui {
class RetrievePwd;
}

class RetrievePwd : public QDialog {
    Q_OBJECT
public:
    explicit RetrievePwd(QWidget* parent = nullptr);
    ~RetrievePwd() override;
    // A non-empty name goes into the user-name field.
    void setCurrentUser(QString& user);
    // 1 and both copied when both are held; else 0, arguments untouched.
    int getRetrieveInfo(QString& user, QString& email);

    Ui::RetrievePwd* ui;
    QString m_strUser;  // as last accepted by OK
    QString m_strEmail;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
