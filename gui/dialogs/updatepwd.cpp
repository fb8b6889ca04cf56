#include "gui/dialogs/updatepwd.h"

UpdatePwd::UpdatePwd(QString& password, QWidget* parent) : QDialog(parent), m_strPassword(password) {}
