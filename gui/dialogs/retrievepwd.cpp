#include "gui/dialogs/retrievepwd.h"

RetrievePwd::RetrievePwd(QWidget* parent) : QDialog(parent) {}

RetrievePwd::~RetrievePwd() = default;

void RetrievePwd::setCurrentUser(QString& user)
{
    if (!user.isEmpty())
        m_strUserField = user;
}

int RetrievePwd::getRetrieveInfo(QString& user, QString& email)
{
    if (m_strUser.isEmpty() || m_strEmail.isEmpty())
        return 0;
    user = m_strUser;
    email = m_strEmail;
    return 1;
}
