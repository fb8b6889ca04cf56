#pragma once
// Stand-in of the add-camera dialog until the dialog itself is built.
#include <QDialog>

class AddDevice : public QDialog {
    Q_OBJECT
public:
    explicit AddDevice(QWidget* parent = nullptr);
    ~AddDevice() override;
};
