#pragma once
// Collects a camera to add as one of the account's own; the opener sends it.
#include <QDialog>
#include <QString>

namespace Ui {
class PreAddDev;
}

// What an accepted PreAddDev leaves for its opener.
struct _AddDev {
    int permission = 0;  // 1 watch, 2 watch and record, 3 also operate
    QString alias;       // the camera id when left empty
    QString devid;
    QString managePwd;
    QString watchPwd;
};

class PreAddDev : public QDialog {
    Q_OBJECT
public:
    explicit PreAddDev(QWidget* parent = nullptr);
    ~PreAddDev() override;
    void viewLanList();

    Ui::PreAddDev* ui;
    _AddDev m_addDev;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
