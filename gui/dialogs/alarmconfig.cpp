#include "gui/dialogs/alarmconfig.h"

AlarmConfig::AlarmConfig(QWidget* parent) : QDialog(parent) {}

void AlarmConfig::setAlarmInfo(QString devid, int handle, bool isLan, QString text)
{
    m_strDevid = devid;
    m_iHandle = handle;
    m_bLan = isLan;
    setWindowTitle(tr("Alarm Settings (%1)").arg(devid));
    if (text.count(QLatin1Char(';')) == 13)
        m_strAlarmInfo = text;
}
