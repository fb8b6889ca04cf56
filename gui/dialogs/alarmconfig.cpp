/*
 * Edits how one camera mails its alarms. setAlarmInfo parses an answer with 13 semicolons into the
 * form and into member copies. Each edit slot copies its value into a member and enables OK. send
 * joins the members into one key=value text and sends it over the LAN handle or the account
 * service. OK sends with flag 0 and closes; Test sends with flag 1 and stays open.
 */
#include "gui/dialogs/alarmconfig.h"

#include <QLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QtDebug>

#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "gui/VYGuiHelpers.h"
#include "ui_alarmconfig.h"

namespace {

// Base 10 only: a leading zero is not octal here.
int decimal(const QString& text)
{
    // A failed parse gives 0. "0025" gives 25, while "" or a digit string too long for int gives
    // 0.
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

void setIndexInRange(QComboBox* combo, int value)
{
    // An out-of-range value selects the first entry, so 5 in a three-entry box selects 0.
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : 0);
}

}  // namespace

AlarmConfig::AlarmConfig(QWidget* parent) : QDialog(parent), ui(new Ui::AlarmConfig)
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Digits only; empty text is allowed and reads as port 0.
    ui->lineEdit_port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

AlarmConfig::~AlarmConfig() { delete ui; }

void AlarmConfig::setAlarmInfo(QString devid, int lanHandle, bool isLan, QString text)
{
    m_bLan = isLan;
    m_strDevid = devid;
    m_iHandle = lanHandle;
    qDebug() << devid << lanHandle << (isLan ? "true" : "false");
    setWindowTitle(tr("Alarm Settings (%1)").arg(devid));

    // Text with any other separator count leaves the form, the members and m_strAlarmInfo as they
    // were.
    if (text.count(QLatin1Char(';')) == 13) {
        m_strAlarmInfo = text;
        const SettingsText items(text);
        const int port = items.number(1);
        const int pictures = items.number(2);
        const bool output = items.number(3) != 0;
        const bool sdError = items.number(4) != 0;
        // The box is checked when item 5 is 0. send writes 0 for a checked box, so the inversion
        // round-trips.
        const bool motion = items.number(5) == 0;
        const int encryption = items.number(6);

        // Setting the controls fires their change slots, which write members and enable OK. That
        // is why the members are set again below and OK is disabled at the end.
        ui->checkBox_motionDetection->setChecked(motion);
        ui->checkBox_alarmOutput->setChecked(output);
        ui->lineEdit_senderEmail->setText(items.value(7));
        ui->lineEdit_receiveEmail->setText(items.value(8));
        ui->lineEdit_server->setText(items.value(9));
        ui->lineEdit_user->setText(items.value(10));
        ui->lineEdit_password->setText(items.value(11));
        ui->lineEdit_port->setText(QString::number(port));
        setIndexInRange(ui->comboBox_alarmPicture, pictures);
        setIndexInRange(ui->comboBox_encryption, encryption);

        // What was read, also where a control could not show it.
        m_iPort = port;
        m_iPictures = pictures;
        m_bAlarmOutput = output;
        m_bSdError = sdError;
        m_bMotionDetection = motion;
        m_iEncryption = encryption;
        m_strSender = items.value(7);
        m_strReceiver = items.value(8);
        m_strServer = items.value(9);
        m_strUser = items.value(10);
        m_strPassword = items.value(11);
        // Item 12 has no control; it is kept only to be sent back unchanged.
        m_strEmailInfo = items.value(12);
    }
    // Runs on every call, so OK stays off until the user edits something, even when the answer was
    // not parsed.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

bool AlarmConfig::send(int flag)
{
    QString text;
    // The values are listed in placeholder order %1..%13, with the flag at %12 and encryption
    // last.
    const QStringList values = {
        QString::number(m_iPort), QString::number(m_iPictures), QString::number(m_bAlarmOutput ? 1 : 0),
        QString::number(m_bSdError ? 1 : 0), QString::number(m_bMotionDetection ? 0 : 1), m_strSender,
        m_strReceiver, m_strServer, m_strUser, m_strPassword, m_strEmailInfo, QString::number(flag),
        QString::number(m_iEncryption)};
    if (!SettingsText::fill(QStringLiteral("port=%1;count=%2;ioin=%3;sderror=%4;sdmove=%5;sedemail=%6;"
                                           "reemail=%7;smtpser=%8;user=%9;pwd=%10;emailinfo=%11;flag=%12;"
                                           "entype=%13;"),
                            values, &text)) {
        // If fill refuses a value, nothing is sent and the dialog stays open.
        popMessageBox(QMessageBox::Warning, QString(), tr("The text contains characters that cannot be sent."), 1);
        return false;
    }
    // The text goes out as UTF-8 and the id as Latin-1.
    const QByteArray utf8 = text.toUtf8();
    const QByteArray id = m_strDevid.toLatin1();
    int ret;
    if (m_bLan)
        ret = vybSetLANInfo(id.constData(), m_iHandle, CommandCode::AlarmEmail, utf8.constData(), 0, 0);
    else
        ret = vybSetWANInfo(id.constData(), CommandCode::AlarmEmail, utf8.constData(), 0, 0);
    // The set call's result is only logged. send returns true once the text was built.
    if (flag == 1)
        qDebug() << "ret =" << ret;
    else
        qDebug() << (m_bLan ? "lan ret =" : "wan ret =") << ret;
    return true;
}

void AlarmConfig::on_buttonBox_accepted()
{
    if (send(0))
        accept();
}

void AlarmConfig::on_buttonBox_rejected() { reject(); }

void AlarmConfig::on_pushButton_test_clicked() { send(1); }

void AlarmConfig::enableOk()
{
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (!ok->isEnabled())
        ok->setEnabled(true);
}

void AlarmConfig::on_checkBox_motionDetection_stateChanged(int)
{
    m_bMotionDetection = ui->checkBox_motionDetection->isChecked();
    enableOk();
}

void AlarmConfig::on_checkBox_alarmOutput_stateChanged(int)
{
    m_bAlarmOutput = ui->checkBox_alarmOutput->isChecked();
    enableOk();
}

void AlarmConfig::on_lineEdit_receiveEmail_textChanged(const QString& text)
{
    m_strReceiver = text;
    enableOk();
}

void AlarmConfig::on_lineEdit_senderEmail_textChanged(const QString& text)
{
    m_strSender = text;
    enableOk();
}

void AlarmConfig::on_lineEdit_server_textChanged(const QString& text)
{
    m_strServer = text;
    enableOk();
}

void AlarmConfig::on_lineEdit_port_textChanged(const QString& text)
{
    // Emptying the field sets the port to 0.
    m_iPort = decimal(text);
    enableOk();
}

void AlarmConfig::on_lineEdit_user_textChanged(const QString& text)
{
    m_strUser = text;
    enableOk();
}

void AlarmConfig::on_lineEdit_password_textChanged(const QString& text)
{
    m_strPassword = text;
    enableOk();
}

void AlarmConfig::on_comboBox_alarmPicture_currentIndexChanged(int index)
{
    m_iPictures = index;
    enableOk();
}

void AlarmConfig::on_comboBox_encryption_currentIndexChanged(int index)
{
    m_iEncryption = index;
    enableOk();
}
