#pragma once
// Stand-in of the alarm and e-mail dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class AlarmConfig : public QDialog {
    Q_OBJECT
public:
    explicit AlarmConfig(QWidget* parent = nullptr);
    // Stores the values, titles the dialog; keeps the text when it has
    // exactly 13 separators.
    void setAlarmInfo(QString devid, int handle, bool isLan, QString text);

    QString m_strDevid;
    int m_iHandle = -1;
    bool m_bLan = true;
    QString m_strAlarmInfo;
};
