#pragma once
// Stand-in of the registration dialog until the dialog itself is built.
#include <QDialog>

class Register : public QDialog {
    Q_OBJECT
public:
    explicit Register(QWidget* parent = nullptr);
    ~Register() override;
};
