#pragma once
// Stand-in of the change-password dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class UpdatePwd : public QDialog {
    Q_OBJECT
public:
    explicit UpdatePwd(QString& password, QWidget* parent = nullptr);
    // When the dialog sent a change, copies the new password and returns 1;
    // otherwise returns 0 and leaves the argument unchanged.
    int getUpdateInfo(QString& password);

    QString m_strPassword;     // the current login password
    QString m_strNewPassword;  // set once a change was sent
};
