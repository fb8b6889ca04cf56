#pragma once
// Changes the signed-in account's login password.
#include <QDialog>
#include <QString>

namespace Ui {
class UpdatePwd;
}

class UpdatePwd : public QDialog {
    Q_OBJECT
public:
    explicit UpdatePwd(QString& password, QWidget* parent = nullptr);
    ~UpdatePwd() override;
    // When the dialog sent a change, copies the new password and returns 1;
    // otherwise returns 0 and leaves the argument unchanged.
    int getUpdateInfo(QString& password);

    Ui::UpdatePwd* ui;
    QString m_strPwd;          // lineEdit_pwd as last read by OK
    QString m_strConPwd;       // lineEdit_conPwd as last read by OK
    QString m_strPassword;     // the current login password
    QString m_strNewPassword;  // set once a change was sent

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
