#pragma once
// Stand-in of the alarm log dialog until the dialog itself is built.
#include <QDialog>

class VYAlarmLogDialog : public QDialog {
    Q_OBJECT
public:
    explicit VYAlarmLogDialog(QWidget* parent = nullptr);
};
