/*
 * Shows a camera's SD card capacity and recording settings and its FTP upload settings, and sends
 * changed values back. procSDInfo reads the card state at construction; the owner then calls
 * setFTPInfo, which also stores whether the camera is on the LAN and so decides whether the SD
 * group and format button are enabled. Each control's change slot copies its value into a member
 * and sets the matching changed flag. Apply builds a settings text from those members for each
 * changed part, sends it, then clears both flags.
 */
#include "gui/dialogs/sdcardconfigure.h"

#include <QRegularExpressionValidator>
#include <QtDebug>

#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "gui/VYGuiHelpers.h"
#include "ui_sdcardconfigure.h"

namespace {

// Base-10 text as a number; empty or non-numeric text gives 0, so "" gives 0 and "21" gives 21.
int decimal(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

QString megabytes(int value) { return QStringLiteral("%1 MB").arg(value); }

}  // namespace

SDCardConfigure::SDCardConfigure(QString& devid, unsigned handle, QWidget* parent)
    : QDialog(parent), m_strDevid(devid), m_uHandle(handle), ui(new Ui::SDCardConfigure)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 SD Card Configuration").arg(devid));
    ui->lineEdit_port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &QDialog::reject);
    enableSDApply(false);
    enableFTPApply(false);
    procSDInfo();
    // m_bLan is still false here, so the SD group and format button stay disabled until setFTPInfo
    // reports a LAN camera.
    updateSdControls();
    adjustSize();
    setMinimumSize(size());
}

SDCardConfigure::~SDCardConfigure() { delete ui; }

// A handle of 0 counts as no connection.
bool SDCardConfigure::sdReachable() const { return m_bLan && int(m_uHandle) > 0; }

// Changes that could not be sent are not offered.
void SDCardConfigure::updateSdControls()
{
    ui->groupBox_2->setEnabled(sdReachable());
    ui->pushButton_format->setEnabled(sdReachable());
}

void SDCardConfigure::procSDInfo()
{
    char buffer[1024] = {};
    const QByteArray id = m_strDevid.toLatin1();
    // A negative answer leaves every control and member at its default.
    if (GetLanSysInfo(buffer, LanInfoKind::SDInfo, id.constData()) >= 0) {
        // Forces a terminator so the text ends inside the buffer whatever was written.
        buffer[sizeof buffer - 1] = '\0';
        const SettingsText items = SettingsText::fromUtf8(buffer);
        // Any other item count is ignored as a whole.
        if (items.count() == 11) {
            m_bMotionRec = items.number(0) != 0;
            m_bExternalRec = items.number(1) != 0;
            m_bAutoRec = items.number(2) != 0;
            m_bLoopRec = items.number(3) != 0;
            m_iTotal = items.number(5);
            m_iUsed = items.number(6);
            m_iLeft = items.number(7);
            m_bSoundRec = items.number(8) != 0;
            m_iStream = items.number(9);
            ui->checkBox_video->setChecked(m_bMotionRec);
            ui->checkBox_external->setChecked(m_bExternalRec);
            ui->checkBox_start->setChecked(m_bAutoRec);
            ui->checkBox_record->setChecked(m_bLoopRec);
            // The box clamps to its range; what it shows is what is sent.
            ui->spinBox_videoPartition->setValue(items.number(4));
            m_iPartition = ui->spinBox_videoPartition->value();
            ui->label_totalSpace->setText(megabytes(m_iTotal));
            ui->label_usedSpace->setText(megabytes(m_iUsed));
            ui->label_leftSize->setText(megabytes(m_iLeft));
            ui->checkBox_voice->setChecked(m_bSoundRec);
            const int stream = m_iStream;
            if (stream >= 0 && stream < ui->comboBox_videoStream->count())
                ui->comboBox_videoStream->setCurrentIndex(stream);
            m_iStream = stream;
        }
    }
    // Setting the boxes above fires their change slots, which mark the SD part changed; this
    // clears the flag again.
    enableSDApply(false);
}

void SDCardConfigure::setFTPInfo(QString text, bool isLan)
{
    m_bLan = isLan;
    // A text shaped like the one Apply sends, five fields each ending in a separator, has exactly
    // five; anything else leaves the fields and members unchanged.
    if (text.count(QLatin1Char(';')) == 5) {
        m_strFtpInfo = text;
        const SettingsText items(text);
        m_iFtpPort = items.number(0);
        ui->lineEdit_port->setText(QStringLiteral("%1").arg(m_iFtpPort));
        ui->lineEdit_server->setText(items.value(1));
        ui->lineEdit_user->setText(items.value(2));
        ui->lineEdit_pwd->setText(items.value(3));
        m_strFtpServer = items.value(1);
        m_strFtpUser = items.value(2);
        m_strFtpPassword = items.value(3);
        m_strCodeType = items.value(4);
        qDebug() << "ftp:" << m_iFtpPort << m_strFtpServer << m_strFtpUser;
    }
    updateSdControls();
    // The setText calls above fire the text slots, which mark the FTP part changed; clearing it
    // here means only user edits enable Apply.
    enableFTPApply(false);
}

void SDCardConfigure::enableSDApply(bool value)
{
    m_bSdChanged = value;
    ui->pushButton_apply->setEnabled(value);
}

void SDCardConfigure::enableFTPApply(bool value)
{
    m_bFtpChanged = value;
    ui->pushButton_apply->setEnabled(value);
}

void SDCardConfigure::on_checkBox_video_stateChanged(int)
{
    // Each recording slot stores the new value and marks the SD part for the next Apply; the FTP
    // slots below do the same for the FTP part.
    m_bMotionRec = ui->checkBox_video->isChecked();
    enableSDApply(true);
}

void SDCardConfigure::on_checkBox_external_stateChanged(int)
{
    m_bExternalRec = ui->checkBox_external->isChecked();
    enableSDApply(true);
}

void SDCardConfigure::on_checkBox_start_stateChanged(int)
{
    m_bAutoRec = ui->checkBox_start->isChecked();
    enableSDApply(true);
}

void SDCardConfigure::on_checkBox_record_stateChanged(int)
{
    m_bLoopRec = ui->checkBox_record->isChecked();
    enableSDApply(true);
}

void SDCardConfigure::on_checkBox_voice_stateChanged(int)
{
    m_bSoundRec = ui->checkBox_voice->isChecked();
    enableSDApply(true);
}

void SDCardConfigure::on_comboBox_videoStream_currentIndexChanged(int index)
{
    m_iStream = index;
    enableSDApply(true);
}

void SDCardConfigure::on_spinBox_videoPartition_valueChanged(int value)
{
    m_iPartition = value;
    enableSDApply(true);
}

void SDCardConfigure::on_comboBox_protocol_currentIndexChanged(int) { enableFTPApply(true); }

void SDCardConfigure::on_lineEdit_server_textChanged(const QString& text)
{
    m_strFtpServer = text;
    enableFTPApply(true);
}

void SDCardConfigure::on_lineEdit_port_textChanged(const QString& text)
{
    m_iFtpPort = decimal(text);
    enableFTPApply(true);
}

void SDCardConfigure::on_lineEdit_user_textChanged(const QString& text)
{
    m_strFtpUser = text;
    enableFTPApply(true);
}

void SDCardConfigure::on_lineEdit_pwd_textChanged(const QString& text)
{
    m_strFtpPassword = text;
    enableFTPApply(true);
}

void SDCardConfigure::on_pushButton_apply_clicked()
{
    QString ftpText;
    // A failed FTP fill returns before anything is sent, so pending SD changes wait as well; the
    // code type always goes out as FTP.
    if (m_bFtpChanged &&
        !SettingsText::fill(QStringLiteral("port=%1;ftpserver=%2;ftpuser=%3;ftppswd=%4;codetype=%5;"),
                            {QString::number(m_iFtpPort), m_strFtpServer, m_strFtpUser, m_strFtpPassword,
                             QStringLiteral("FTP")},
                            &ftpText)) {
        popMessageBox(QMessageBox::Warning, QString(), tr("The text contains characters that cannot be sent."), 1);
        return;
    }
    const QByteArray id = m_strDevid.toLatin1();
    // SD changes are sent only to a LAN camera with a handle; otherwise they are dropped when the
    // flags clear below.
    if (m_bSdChanged && sdReachable()) {
        QString sdText;
        SettingsText::fill(QStringLiteral("SDRecQC=%1;OutMoveRec=%2;AutoRec=%3;LoopWrite=%4;Splite=%5;"
                                          "sdAudioMux=%6;MoveRec=%7;"),
                           {QString::number(m_iStream), QString::number(m_bExternalRec ? 1 : 0),
                            QString::number(m_bAutoRec ? 1 : 0), QString::number(m_bLoopRec ? 1 : 0),
                            QString::number(m_iPartition), QString::number(m_bSoundRec ? 1 : 0),
                            QString::number(m_bMotionRec ? 1 : 0)},
                           &sdText);
        const QByteArray latin = sdText.toLatin1();
        qDebug() << "lan ret...." << DoLocalMonSetSdParam(int(m_uHandle), id.constData(), latin.constData());
    }
    if (m_bFtpChanged) {
        const QByteArray utf8 = ftpText.toUtf8();
        // The LAN path needs the handle; the WAN path goes by device id alone.
        if (m_bLan)
            qDebug() << "lan ret...."
                     << vybSetLANInfo(id.constData(), int(m_uHandle), CommandCode::FtpUpload, utf8.constData(), 0, 0);
        else
            qDebug() << "wan ret...." << vybSetWANInfo(id.constData(), CommandCode::FtpUpload, utf8.constData(), 0, 0);
    }
    // Both flags clear whether or not the calls succeeded; their return values are only logged.
    enableSDApply(false);
    enableFTPApply(false);
}

void SDCardConfigure::on_pushButton_format_clicked()
{
    if (!sdReachable())
        return;
    // Only an answer of 0 from the two-button question formats the card.
    if (popMessageBox(QMessageBox::Question, QString(), tr("Confirm to format Micro SD card ?"), 2) == 0)
        DoLocalMonFormatSD(int(m_uHandle), 0);
}
