#pragma once
// Adds a camera to the signed-in account by id, alias and access password.
#include <QDialog>

namespace Ui {
class AddDevice;
}

class AddDevice : public QDialog {
    Q_OBJECT
public:
    explicit AddDevice(QWidget* parent = nullptr);
    ~AddDevice() override;
    // Offers the ids of the LAN cameras in the registry.
    void viewLanList();

    Ui::AddDevice* ui;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
