#pragma once
// Sets the management password of one camera of the account.
#include <QDialog>
#include <QString>

namespace Ui {
class ChangeMPwd;
}

class ChangeMPwd : public QDialog {
    Q_OBJECT
public:
    explicit ChangeMPwd(const QString& devid, QWidget* parent = nullptr);
    ~ChangeMPwd() override;

    Ui::ChangeMPwd* ui;
    QString m_strPwd;  // as last read by OK
    QString m_strDevid;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
