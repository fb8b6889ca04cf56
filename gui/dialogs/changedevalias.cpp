/*
 * Renames one camera. setDevid fills both fields and remembers the current alias. On OK, unchanged
 * text rejects the dialog, empty text becomes the id, and over 63 UTF-8 bytes warns and keeps the
 * dialog open. Otherwise a LAN alias is stored in the settings store under the id, while an
 * account alias is sent to the camera service. After an accept, alias holds the new name.
 */
#include "gui/dialogs/changedevalias.h"

#include <QEvent>
#include <QSettings>

#include "clientapi/clientapi.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYSettingsKeys.h"
#include "gui/dialogs/accountinput.h"
#include "ui_changedevalias.h"

ChangeDevAlias::ChangeDevAlias(QWidget* parent) : QDialog(parent), ui(new Ui::ChangeDevAlias)
{
    ui->setupUi(this);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

ChangeDevAlias::~ChangeDevAlias() { delete ui; }

void ChangeDevAlias::setDevid(QString devid, QString aliasText, bool isLan)
{
    m_strDevid = devid;
    alias = aliasText;
    m_bLan = isLan;
    ui->lineEdit_devid->setText(devid);
    ui->lineEdit_alias->setText(aliasText);
}

void ChangeDevAlias::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ChangeDevAlias::on_buttonBox_accepted()
{
    QString text = ui->lineEdit_alias->text();
    // An unchanged alias counts as cancel, so nothing is written and the caller sees a rejection.
    if (text == alias) {
        reject();
        return;
    }
    // Clearing the field names the camera by its id.
    if (text.isEmpty())
        text = m_strDevid;
    // Refused rather than cut where the device record would cut it.
    if (text.toUtf8().size() > accountinput::kAliasBytes) {
        // For example, 21 three-byte characters make 63 bytes and pass, while 22 fail.
        accountinput::warn(tr("The text is too long.") + QLatin1Char('\n') +
                           tr("An alias takes at most %1 bytes: a letter or digit takes one, other characters "
                              "two or three.")
                               .arg(accountinput::kAliasBytes));
        return;
    }
    alias = text;
    if (m_bLan) {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.beginGroup(QLatin1String(vykeys::kLanAliasGroup));
        settings.setValue(m_strDevid, text);
    } else {
        const QByteArray id = m_strDevid.toLatin1();
        // The account name is sent in the local 8-bit encoding, while the length check counted
        // UTF-8 bytes.
        const QByteArray name = text.toLocal8Bit();
        DoWanUpdateDevName(id.constData(), name.constData(), 0);
    }
    accept();
}

void ChangeDevAlias::on_buttonBox_rejected() { reject(); }
