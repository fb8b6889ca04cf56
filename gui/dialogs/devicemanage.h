#pragma once
// The account's own cameras: add one, set its passwords, rename or reboot it.
// The main window fills the list and feeds the service's answers into it.
#include <QDialog>
#include <QModelIndex>
#include <QString>

class QListWidgetItem;
class QMouseEvent;
struct _AddDev;

namespace Ui {
class DeviceManage;
}

class DeviceManage : public QDialog {
    Q_OBJECT
public:
    explicit DeviceManage(QWidget* parent = nullptr);
    ~DeviceManage() override;
    // Renames the row of devid, or appends one.
    void addDeviceListItem(const QString& devid, const QString& alias);
    // The first row whose tool tip is devid; null when none.
    QListWidgetItem* findItemByDevid(const QString& devid);
    // The pending rename's id and alias; 1, or -1 leaving the outputs.
    int getDevidAlias(QString& devid, QString& alias);
    // Gives the remembered row the pending alias; 1, or -1 without one.
    int changeItemAlias();
    // The text that asks for a camera as the account's own. 0, or (out
    // untouched) kTooLong (the whole text), kUnsendable or kAliasTooLong.
    enum { kTooLong = 1, kUnsendable = 2, kAliasTooLong = 3 };
    static int addMyDevText(const _AddDev& dev, QByteArray* out);

    Ui::DeviceManage* ui;
    // The last accepted rename, kept until the dialog closes.
    QString m_strPendingId;
    QString m_strPendingAlias;
    QModelIndex m_pendingIndex;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_pushButton_addDev_clicked();
    void on_listWidget_devList_itemClicked(QListWidgetItem* item);
    void on_pushButton_cManPwd_clicked();
    void on_pushButton_cWatPwd_clicked();
    void on_pushButton_cDevAlias_clicked();
    void on_pushButton_restartDev_clicked();

private:
    void enableCameraButtons(bool on);
    QListWidgetItem* currentRow() const;
};
