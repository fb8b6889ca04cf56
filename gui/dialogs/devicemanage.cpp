/*
 * Lists the account's cameras by alias, and each row's tool tip holds the camera ID that every
 * action reads back. The four camera buttons are enabled by clicking a row and disabled by a press
 * that reaches the dialog itself. Adding runs PreAddDev, refuses an ID that is already listed,
 * builds the request with addMyDevText and sends it. A rename only records the pending ID, alias
 * and row, which getDevidAlias and changeItemAlias use when the owner asks.
 */
#include "gui/dialogs/devicemanage.h"

#include <QListWidgetItem>
#include <QMessageBox>
#include <QMouseEvent>

#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYModalRunner.h"
#include "gui/dialogs/accountinput.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/changempwd.h"
#include "gui/dialogs/changewpwd.h"
#include "gui/dialogs/preadddev.h"
#include "ui_devicemanage.h"

namespace {

// The client API reads the text into a buffer of this size, terminator included.
constexpr int kAddTextBytes = 1024;

}  // namespace

DeviceManage::DeviceManage(QWidget* parent) : QDialog(parent), ui(new Ui::DeviceManage)
{
    ui->setupUi(this);
    adjustSize();
    setMinimumSize(size());
}

DeviceManage::~DeviceManage() { delete ui; }

QListWidgetItem* DeviceManage::findItemByDevid(const QString& devid)
{
    for (int row = 0; row < ui->listWidget_devList->count(); ++row) {
        QListWidgetItem* item = ui->listWidget_devList->item(row);
        // Compared in full; the first matching row wins.
        if (item->toolTip() == devid)
            return item;
    }
    return nullptr;
}

void DeviceManage::addDeviceListItem(const QString& devid, const QString& alias)
{
    // A known ID keeps its row and only takes the new alias, so each ID is listed once.
    if (QListWidgetItem* item = findItemByDevid(devid)) {
        item->setText(alias);
        return;
    }
    auto* item = new QListWidgetItem(alias);
    item->setToolTip(devid);
    ui->listWidget_devList->addItem(item);
}

int DeviceManage::getDevidAlias(QString& devid, QString& alias)
{
    if (m_strPendingId.isEmpty())
        return -1;
    devid = m_strPendingId;
    alias = m_strPendingAlias;
    return 1;
}

int DeviceManage::changeItemAlias()
{
    // The remembered index is checked for a row, a column and a model before its row number is
    // used.
    if (m_strPendingId.isEmpty() || m_pendingIndex.row() < 0 || m_pendingIndex.column() < 0 ||
        !m_pendingIndex.model())
        return -1;
    QListWidgetItem* item = ui->listWidget_devList->item(m_pendingIndex.row());
    if (!item)
        return -1;
    item->setText(m_strPendingAlias);
    return 1;
}

int DeviceManage::addMyDevText(const _AddDev& dev, QByteArray* out)
{
    // The alias is measured in UTF-8 bytes and checked before the whole text, so an overlong alias
    // is reported as such.
    if (dev.alias.toUtf8().size() > accountinput::kAliasBytes)
        return kAliasTooLong;
    QString text;
    // Values are escaped, so a ";" or "=" typed in a field stays in its field.
    if (!SettingsText::fill(QStringLiteral("devid=%1;pwd=%2;alias=%3;accpwd=%4;popedom=%5;"),
                            {dev.devid, dev.managePwd, dev.alias, dev.watchPwd, QString::number(dev.permission)},
                            &text))
        return kUnsendable;
    const QByteArray bytes = text.toLatin1();
    // The limit leaves room for the terminator: 1023 bytes pass, and 1024 give kTooLong.
    if (bytes.size() >= kAddTextBytes)
        return kTooLong;
    *out = bytes;
    return 0;
}

void DeviceManage::mousePressEvent(QMouseEvent* event)
{
    // A press on the dialog's own area disables the camera buttons until a row is clicked again.
    QDialog::mousePressEvent(event);
    enableCameraButtons(false);
}

void DeviceManage::enableCameraButtons(bool on)
{
    ui->pushButton_cManPwd->setEnabled(on);
    ui->pushButton_cWatPwd->setEnabled(on);
    ui->pushButton_cDevAlias->setEnabled(on);
    ui->pushButton_restartDev->setEnabled(on);
}

QListWidgetItem* DeviceManage::currentRow() const { return ui->listWidget_devList->currentItem(); }

void DeviceManage::on_listWidget_devList_itemClicked(QListWidgetItem*) { enableCameraButtons(true); }

void DeviceManage::on_pushButton_addDev_clicked()
{
    _AddDev dev;
    {
        // Scoped so that the add dialog is destroyed before anything is sent.
        PreAddDev dialog;
        if (runDialog(&dialog) != QDialog::Accepted)
            return;
        // dev is copied out so that it outlives the dialog.
        dev = dialog.m_addDev;
    }
    if (findItemByDevid(dev.devid)) {
        accountinput::warn(tr("The Camera %1 already exist!").arg(dev.devid));
        return;
    }
    QByteArray text;
    // The named results are checked first, so kUnsendable falls to the last branch.
    const int failed = addMyDevText(dev, &text);
    if (failed == kAliasTooLong) {
        accountinput::warn(tr("The text is too long.") + QLatin1Char('\n') +
                           tr("An alias takes at most %1 bytes: a letter or digit takes one, other characters "
                              "two or three.")
                               .arg(accountinput::kAliasBytes));
        return;
    }
    if (failed == kTooLong) {
        accountinput::warn(tr("The text is too long.") + QLatin1Char('\n') +
                           tr("The camera ID, the two passwords and the alias take at most %1 bytes together.")
                               .arg(kAddTextBytes - 1));
        return;
    }
    if (failed) {
        accountinput::warn(tr("The text contains characters that cannot be sent."));
        return;
    }
    DoWanAddMyDev(text.constData(), 0);
    // The passwords stood in clear in the text.
    text.fill('\0');
}

void DeviceManage::on_pushButton_cManPwd_clicked()
{
    QListWidgetItem* item = currentRow();
    if (!item)
        return;
    ChangeMPwd dialog(item->toolTip());
    runDialog(&dialog);
}

void DeviceManage::on_pushButton_cWatPwd_clicked()
{
    QListWidgetItem* item = currentRow();
    if (!item)
        return;
    ChangeWPwd dialog(item->toolTip());
    runDialog(&dialog);
}

void DeviceManage::on_pushButton_cDevAlias_clicked()
{
    QListWidgetItem* item = currentRow();
    if (!item)
        return;
    const QString devid = item->toolTip();
    ChangeDevAlias dialog;
    dialog.setDevid(devid, item->text(), false);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    // The row is not renamed here: the index, ID and alias wait for changeItemAlias.
    m_pendingIndex = ui->listWidget_devList->currentIndex();
    m_strPendingId = devid;
    m_strPendingAlias = dialog.alias;
}

void DeviceManage::on_pushButton_restartDev_clicked()
{
    QListWidgetItem* item = currentRow();
    if (!item)
        return;
    const QString devid = item->toolTip();
    // Any answer but 0 cancels the reboot.
    if (popMessageBox(QMessageBox::Question, QString(), tr("Are you sure you want to reboot the camera %1?").arg(devid),
                      2) != 0)
        return;
    const QByteArray id = devid.toLocal8Bit();
    DoMonDevResystem(id.constData(), 0);
}
