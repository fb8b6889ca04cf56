#pragma once
// Stand-in of the camera alias dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class ChangeDevAlias : public QDialog {
    Q_OBJECT
public:
    explicit ChangeDevAlias(QWidget* parent = nullptr);
    ~ChangeDevAlias() override;
    void setDevid(QString devid, QString alias, bool isLan);

    // The current alias; after an accepted run, the new one.
    QString alias;
    QString m_strDevid;
    bool m_bLan = true;
};
