#pragma once
// Stand-in of a camera's password dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class ChangeWPwd : public QDialog {
    Q_OBJECT
public:
    explicit ChangeWPwd(const QString& devid, QWidget* parent = nullptr);
    // true hides the password-kind choice; false does nothing.
    void setHidenFlag(bool hide);

    QString m_strDevid;
    bool m_bHiden = false;
};
