#pragma once
// Sets the access password of one camera of the account and the permission
// that password grants.
#include <QDialog>
#include <QString>

namespace Ui {
class ChangeWPwd;
}

class ChangeWPwd : public QDialog {
    Q_OBJECT
public:
    explicit ChangeWPwd(const QString& devid, QWidget* parent = nullptr);
    ~ChangeWPwd() override;
    // true hides the permission chooser (the least permission is sent);
    // false does nothing.
    void setHidenFlag(bool hide);

    Ui::ChangeWPwd* ui;
    int m_iPermission = 0;
    bool m_bHiden = false;
    QString m_strPwd;  // as last read by OK
    QString m_strDevid;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
