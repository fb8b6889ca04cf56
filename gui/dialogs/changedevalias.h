#pragma once
// Renames a camera: a LAN camera's alias is kept in the settings store, an
// account camera's is asked of the camera service.
#include <QDialog>
#include <QString>

namespace Ui {
class ChangeDevAlias;
}

class ChangeDevAlias : public QDialog {
    Q_OBJECT
public:
    explicit ChangeDevAlias(QWidget* parent = nullptr);
    ~ChangeDevAlias() override;
    void setDevid(QString devid, QString alias, bool isLan);

    // The current alias; after an accepted run, the new one.
    QString alias;
    Ui::ChangeDevAlias* ui;
    QString m_strDevid;
    bool m_bLan = true;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
};
