#include "gui/dialogs/updatepwd.h"

UpdatePwd::UpdatePwd(QString& password, QWidget* parent) : QDialog(parent), m_strPassword(password) {}

int UpdatePwd::getUpdateInfo(QString& password)
{
    if (m_strNewPassword.isEmpty())
        return 0;
    password = m_strNewPassword;
    return 1;
}
