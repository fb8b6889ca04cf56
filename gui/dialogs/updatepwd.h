#pragma once
// Stand-in of the change-password dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class UpdatePwd : public QDialog {
    Q_OBJECT
public:
    explicit UpdatePwd(QString& password, QWidget* parent = nullptr);

    QString m_strPassword;  // the current login password
};
