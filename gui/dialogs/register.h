#pragma once
// Creates an account at the camera service.
#include <QDialog>

namespace Ui {
class Register;
}

class Register : public QDialog {
    Q_OBJECT
public:
    explicit Register(QWidget* parent = nullptr);
    ~Register() override;

    Ui::Register* ui;
    // Latin-1 copies written on OK, each at most 63 bytes and a terminator.
    char m_szName[64] = {};
    char m_szPassword[64] = {};
    char m_szEmail[64] = {};

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
