#include "gui/dialogs/changewpwd.h"

ChangeWPwd::ChangeWPwd(const QString& devid, QWidget* parent) : QDialog(parent), m_strDevid(devid) {}

void ChangeWPwd::setHidenFlag(bool hide)
{
    if (hide)
        m_bHiden = true;
}
