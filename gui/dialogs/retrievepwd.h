#pragma once
// Stand-in of the retrieve-password dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class RetrievePwd : public QDialog {
    Q_OBJECT
public:
    explicit RetrievePwd(QWidget* parent = nullptr);
    ~RetrievePwd() override;
    // A non-empty name goes into the user-name field.
    void setCurrentUser(QString& user);
    // 1 and both copied when a request was sent; else 0, arguments untouched.
    int getRetrieveInfo(QString& user, QString& email);

    QString m_strUserField;  // the user-name field
    QString m_strUser;       // kept when OK sent a request
    QString m_strEmail;
};
