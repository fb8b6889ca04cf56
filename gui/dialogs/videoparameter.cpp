/*
 * Shows a camera's video settings from its description string and sends back only the ones the
 * user changed. The constructor blanks and disables every input. setVideoPareameter reads the
 * description at once, or polls for it until VYAnswerWait answers or times out, and
 * procPlayDevInfo fills the form under m_bLoading so no fill counts as an edit. Each handler
 * stores its value and marks its Param in m_changed through edited, and Apply sends the marked
 * ones over the LAN or WAN calls. The data rate is kept in step across the slider, its line edit
 * and two step buttons.
 */
#include "gui/dialogs/videoparameter.h"

#include <QEvent>
#include <QIntValidator>
#include <QPushButton>
#include <QtDebug>

#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "ui_videoparameter.h"

namespace {

// These bound the typed data rate and a description rate that gets shown; the slider's own range
// comes from the form.
constexpr int kRateMin = 16;
constexpr int kRateMax = 2048;
// A held step button steps once on press, again after 500 ms, then every 100 ms.
constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;
// A description counts as complete once it holds at least 15 ';', enough for items 0 to 14 read by
// position.
constexpr int kInfoItems = 15;
constexpr int kPollMs = 500;

// A "1".."last" combo at value - 1, or left empty and disabled.
void fillNumbers(QComboBox* combo, int last, int value)
{
    combo->clear();
    // Example: value 32 with last 63 fills 1 to 63 and selects index 31; value 0 or 64 leaves the
    // list empty and disabled until procPlayDevInfo enables every input again.
    if (value < 1 || value > last) {
        combo->setEnabled(false);
        return;
    }
    for (int n = 1; n <= last; ++n)
        combo->addItem(QString::number(n));
    combo->setCurrentIndex(value - 1);
}

}  // namespace

VideoParameter::VideoParameter(QWidget* parent) : QDialog(parent), ui(new Ui::VideoParameter), m_repeatTimer(this)
{
    ui->setupUi(this);
    QPushButton* cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    QPushButton* apply = ui->buttonBox->button(QDialogButtonBox::Apply);
    QPushButton* reset = ui->buttonBox->button(QDialogButtonBox::RestoreDefaults);
    cancel->setText(tr("Cancel"));
    apply->setText(tr("Apply"));
    reset->setText(tr("Restore Defaults"));
    // Return closes without sending.
    apply->setAutoDefault(false);
    reset->setAutoDefault(false);
    cancel->setDefault(true);
    // Typing is held to 16..2048, though an unfinished number such as 5 can stay in the field; the
    // filter hands the text to the slider on focus-out.
    ui->lineEdit_dataRate->setValidator(new QIntValidator(kRateMin, kRateMax, this));
    ui->lineEdit_dataRate->installEventFilter(this);
    setApplyFuncFlag(false);
    adjustSize();
    setMinimumSize(size());
    m_repeatTimer.setObjectName(QStringLiteral("repeatTimer"));
    connect(&m_repeatTimer, &QTimer::timeout, this, &VideoParameter::slotChangeStream);
    showUnread();
    connect(&m_pollTimer, &QTimer::timeout, this, &VideoParameter::pollDescription);
    // Without the description there is nothing to show or change.
    connect(&m_wait, &VYAnswerWait::timedOut, this, [this] {
        m_pollTimer.stop();
        reject();
    });
}

VideoParameter::~VideoParameter()
{
    m_repeatTimer.stop();
    delete ui;
}

int VideoParameter::setVideoPareameter(int tile, const char* devid, int lanHandle, bool isLan, unsigned channel)
{
    // Returns -1 for a null id; otherwise returns 1, even while the description is still awaited.
    if (!devid)
        return -1;
    m_devid = QByteArray(devid).left(63);
    setWindowTitle(QStringLiteral("%1(%2)").arg(windowTitle(), QString::fromLatin1(m_devid)));
    m_iHandle = lanHandle;
    m_bLan = isLan;
    m_uChannel = channel;
    m_iWidget = tile;
    // When the description is not there yet, the wait shows its message and pollDescription
    // retries every 500 ms until it is answered or times out.
    if (procPlayDevInfo() < 0) {
        m_wait.await(VYAnswerWait::Description, QString::fromLatin1(m_devid), m_bLan,
                     tr("Waiting for the video parameters of camera %1...").arg(QString::fromLatin1(m_devid)));
        m_pollTimer.start(kPollMs);
    }
    return 1;
}

QList<QWidget*> VideoParameter::inputs() const
{
    // These are the controls a description fills; showUnread disables them all and procPlayDevInfo
    // enables them all.
    return {ui->comboBox_sharp, ui->comboBox_bright, ui->comboBox_saturat, ui->comboBox_contrast,
            ui->comboBox_hue, ui->comboBox_exposure, ui->comboBox_frameRate, ui->comboBox_resolution,
            ui->comboBox_frequency, ui->comboBox_alarm, ui->comboBox_audioalarm, ui->checkBox_bodyalarm,
            ui->lineEdit_dataRate, ui->horizontalSlider_dRate, ui->pushButton_dRateDown, ui->pushButton_dRateUp};
}

void VideoParameter::showUnread()
{
    // m_bLoading keeps the index changes below from counting as edits.
    m_bLoading = true;
    for (QWidget* w : inputs())
        w->setEnabled(false);
    // These four lists hold fixed items. Index -1 blanks them, and procPlayDevInfo moves any list
    // still at -1 back to its first item.
    for (QComboBox* combo : {ui->comboBox_resolution, ui->comboBox_frequency, ui->comboBox_alarm,
                             ui->comboBox_audioalarm})
        combo->setCurrentIndex(-1);
    ui->lineEdit_dataRate->clear();
    setApplyEnabled(false);
    m_bLoading = false;
}

void VideoParameter::pollDescription()
{
    // This only tests for a complete description, and procPlayDevInfo reads it again to fill the
    // form. An incomplete read returns with the timer still running, so the next tick retries.
    char buffer[1024] = {};
    if (GetLanSysInfo(buffer, LanInfoKind::VideoParam, m_devid.constData()) < 0 ||
        QByteArray(buffer, int(qstrnlen(buffer, sizeof buffer - 1))).count(';') < kInfoItems)
        return;
    m_pollTimer.stop();
    // One read after its deadline is not shown: the wait ends as unanswered.
    if (m_wait.answered(VYAnswerWait::Description, QString::fromLatin1(m_devid), m_bLan))
        procPlayDevInfo();
}

int VideoParameter::procPlayDevInfo()
{
    char buffer[1024] = {};
    const int ret = GetLanSysInfo(buffer, LanInfoKind::VideoParam, m_devid.constData());
    // qstrnlen stops at 1023 bytes, so the text stays inside the buffer even without a terminator.
    m_infoText = QByteArray(buffer, int(qstrnlen(buffer, sizeof buffer - 1)));
    qDebug() << "ret... =" << ret << m_devid << m_infoText;
    // A failed call or fewer than 15 ';' returns -1 before any control is touched.
    if (ret < 0 || m_infoText.count(';') < kInfoItems)
        return -1;

    // This stays true to the end, so clearing and setting the controls below marks nothing as
    // edited.
    m_bLoading = true;
    const SettingsText text = SettingsText::fromUtf8(m_infoText.constData());
    // A reload after Restore Defaults shows what the camera allows now.
    for (QWidget* w : inputs())
        w->setEnabled(true);
    // The lists of fixed items start at their first item, as the form has them.
    for (QComboBox* combo : {ui->comboBox_resolution, ui->comboBox_frequency, ui->comboBox_alarm,
                             ui->comboBox_audioalarm}) {
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    }
    ui->lineEdit_dataRate->clear();

    // Example: a rate of 512 moves the slider to 512. The handler is called directly because
    // setValue emits nothing when the slider already holds 512, and that would leave the
    // just-cleared line edit empty. A rate of 0 or 4096 disables the data-rate controls.
    m_iDataRate = text.number(0);
    if (m_iDataRate >= kRateMin && m_iDataRate <= kRateMax) {
        ui->horizontalSlider_dRate->setValue(m_iDataRate);
        on_horizontalSlider_dRate_valueChanged(m_iDataRate);
    } else {
        ui->horizontalSlider_dRate->setValue(kRateMin);
        ui->lineEdit_dataRate->clear();
        ui->lineEdit_dataRate->setEnabled(false);
        ui->horizontalSlider_dRate->setEnabled(false);
        ui->pushButton_dRateDown->setEnabled(false);
        ui->pushButton_dRateUp->setEnabled(false);
    }
    m_iSharpness = text.number(1);
    fillNumbers(ui->comboBox_sharp, 63, m_iSharpness);
    m_iBrightness = text.number(2);
    fillNumbers(ui->comboBox_bright, 63, m_iBrightness);
    m_iSaturation = text.number(3);
    fillNumbers(ui->comboBox_saturat, 63, m_iSaturation);
    m_iContrast = text.number(4);
    fillNumbers(ui->comboBox_contrast, 63, m_iContrast);
    m_iFrameRate = text.number(5);
    fillNumbers(ui->comboBox_frameRate, 30, m_iFrameRate);

    const int code = text.number(6);
    // Device codes 0 to 3 show as index 0, codes 4 and 5 as index 1, and anything else, such as 6
    // or -1, as index 2; Apply sends 3, 5 or 9 back.
    m_iResolution = code >= 0 && code <= 3 ? 0 : (code == 4 || code == 5) ? 1 : 2;
    ui->comboBox_resolution->setCurrentIndex(m_iResolution);

    const int sens = text.number(7);
    // A value outside the list's items selects the first item.
    m_iSensitivity = sens >= 0 && sens < ui->comboBox_alarm->count() ? sens : 0;
    ui->comboBox_alarm->setCurrentIndex(m_iSensitivity);

    m_iInfrared = text.number(8);
    const int hz = text.number(9);
    // Example: 50 shows index 1 and 60 shows index 2. Anything else, 70 included, shows index 0,
    // which Apply sends as 70. Only 50, 60 and 70 leave the list enabled.
    m_iFrequency = hz == 60 ? 2 : hz == 50 ? 1 : 0;
    ui->comboBox_frequency->setCurrentIndex(m_iFrequency);
    if (hz != 50 && hz != 60 && hz != 70)
        ui->comboBox_frequency->setEnabled(false);
    m_iSpeed = text.number(10);
    m_iHue = text.number(11);
    fillNumbers(ui->comboBox_hue, 63, m_iHue);
    m_iExposure = text.number(12);
    fillNumbers(ui->comboBox_exposure, 63, m_iExposure);

    // A value of 0 disables the list. Values 1 to 4 select indexes 0 to 3, and any other value
    // leaves the current index as it is.
    const int audio = text.number(13);
    if (audio == 0) {
        m_iAudioAlarm = 0;
        ui->comboBox_audioalarm->setCurrentIndex(0);
        ui->comboBox_audioalarm->setEnabled(false);
    } else {
        m_iAudioAlarm = audio - 1;
        if (m_iAudioAlarm >= 0 && m_iAudioAlarm <= 3)
            ui->comboBox_audioalarm->setCurrentIndex(m_iAudioAlarm);
    }
    const int body = text.number(14);
    // A value of 0 disables the box in its current state; 1 unchecks it and any other value checks
    // it. Apply sends 2 for checked and 1 for unchecked.
    if (body == 0)
        ui->checkBox_bodyalarm->setEnabled(false);
    else
        ui->checkBox_bodyalarm->setChecked(body != 1);
    m_bBodySensor = ui->checkBox_bodyalarm->isChecked();

    setApplyFuncFlag(false);
    setApplyEnabled(false);
    m_bLoading = false;
    return 1;
}

void VideoParameter::setApplyFuncFlag(const bool& value)
{
    for (bool& flag : m_changed)
        flag = value;
}

void VideoParameter::setApplyEnabled(bool enabled)
{
    if (QPushButton* apply = ui->buttonBox->button(QDialogButtonBox::Apply))
        apply->setEnabled(enabled);
}

bool VideoParameter::edited(Param param)
{
    // During a load the handlers get false and keep their stored value. Otherwise the Param is
    // queued for Apply, and Apply is enabled.
    if (m_bLoading)
        return false;
    m_changed[param] = true;
    setApplyEnabled(true);
    return true;
}

void VideoParameter::pushButton_applay_clicked()
{
    // Both tables are indexed by Param, so their entries must follow its order. For the two
    // entries without a WAN call, the LAN code also serves as the WAN code.
    static const int lanCodes[ParamCount] = {
        CommandCode::Sharpness, CommandCode::Hue, CommandCode::Brightness, CommandCode::Exposure,
        CommandCode::Saturation, CommandCode::Contrast, CommandCode::Resolution, CommandCode::Frequency,
        CommandCode::FrameRate, CommandCode::Stream, CommandCode::MotionSensitivity, CommandCode::AudioAlarm,
        CommandCode::ThermalAlarm};
    using WanCall = int (*)(const char*, int, int);
    static const WanCall wanCalls[ParamCount] = {
        DoMonSetSharpnessLevel, DoMonSetHueLevel, DoMonSetBrightnessLevel, DoMonSetCamExposureLevel,
        DomMonSetCamSaturationLevel, DoMonSetCamContrastLevel, DoMonUpdateResolution, DoMonSetFrequency,
        DoMonDevRate, DoMonUpdateStream, DoMonAlarmSensitivity, nullptr, nullptr};

    const char* devid = m_devid.constData();
    const int channel = int(m_uChannel);
    for (int p = 0; p < ParamCount; ++p) {
        if (!m_changed[p])
            continue;
        // The flag is cleared before the call, so whatever the call returns, the setting is sent
        // again only after another edit.
        m_changed[p] = false;
        int value = 0;
        switch (p) {
        case Sharpness: value = m_iSharpness; break;
        case Hue: value = m_iHue; break;
        case Brightness: value = m_iBrightness; break;
        case Exposure: value = m_iExposure; break;
        case Saturation: value = m_iSaturation; break;
        case Contrast: value = m_iContrast; break;
        case Resolution:
            // Here the stored index becomes the device code: 0 sends 3, 1 sends 5 and 2 sends 9.
            m_iResolution = m_iResolution == 0 ? 3 : m_iResolution == 1 ? 5 : 9;
            value = m_iResolution;
            break;
        case Frequency:
            // Likewise, index 2 sends 60, index 1 sends 50 and index 0 sends 70.
            m_iFrequency = m_iFrequency == 2 ? 60 : m_iFrequency == 1 ? 50 : 70;
            value = m_iFrequency;
            break;
        case FrameRate: value = m_iFrameRate; break;
        case DataRate: value = ui->horizontalSlider_dRate->value(); break;
        case MotionSensitivity: value = m_iSensitivity; break;
        // This is read from the list, so index 0 sends 1 and index 3 sends 4.
        case AudioAlarm: value = ui->comboBox_audioalarm->currentIndex() + 1; break;
        case BodySensor: value = m_bBodySensor ? 2 : 1; break;
        default: break;
        }
        int ret;
        if (m_bLan)
            ret = vybSetLANInfo(devid, m_iHandle, lanCodes[p], nullptr, value, channel);
        else if (wanCalls[p])
            ret = wanCalls[p](devid, value, channel);
        else
            ret = vybSetWANInfo(devid, lanCodes[p], nullptr, value, channel);
        if (p == AudioAlarm || p == BodySensor)
            qDebug() << (p == AudioAlarm ? "audio alarm ret =" : "body sensor ret =") << ret;
        // Emitted for each sent resolution change, carrying the tile given to setVideoPareameter.
        if (p == Resolution)
            emit signalResolutionChanged(m_iWidget);
    }
    setApplyEnabled(false);
}

void VideoParameter::restore()
{
    // Asks the camera to reset, then reads its description at once, so the reload shows whatever
    // the camera reports at that moment.
    if (m_bLan)
        vybSetLANInfo(m_devid.constData(), m_iHandle, CommandCode::ResetVideoParams, nullptr, 0, int(m_uChannel));
    else
        DoMonRestParam(m_devid.constData(), 0, int(m_uChannel));
    // Unsent edits are dropped with the reload.
    setApplyFuncFlag(false);
    procPlayDevInfo();
    setApplyEnabled(false);
    emit signalResolutionChanged(m_iWidget);
}

void VideoParameter::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->buttonRole(button)) {
    case QDialogButtonBox::ApplyRole: pushButton_applay_clicked(); break;
    case QDialogButtonBox::ResetRole: restore(); break;
    default: break;
    }
}

void VideoParameter::on_buttonBox_rejected() { reject(); }

// Each handler below stores its list position only outside a load; for the numbered lists, index 0
// stores 1.
void VideoParameter::on_comboBox_sharp_currentIndexChanged(int index)
{
    if (edited(Sharpness)) m_iSharpness = index + 1;
}
void VideoParameter::on_comboBox_bright_currentIndexChanged(int index)
{
    if (edited(Brightness)) m_iBrightness = index + 1;
}
void VideoParameter::on_comboBox_saturat_currentIndexChanged(int index)
{
    if (edited(Saturation)) m_iSaturation = index + 1;
}
void VideoParameter::on_comboBox_contrast_currentIndexChanged(int index)
{
    if (edited(Contrast)) m_iContrast = index + 1;
}
void VideoParameter::on_comboBox_hue_currentIndexChanged(int index)
{
    if (edited(Hue)) m_iHue = index + 1;
}
void VideoParameter::on_comboBox_exposure_currentIndexChanged(int index)
{
    if (edited(Exposure)) m_iExposure = index + 1;
}
void VideoParameter::on_comboBox_frameRate_currentIndexChanged(int index)
{
    if (edited(FrameRate)) m_iFrameRate = index + 1;
}
void VideoParameter::on_comboBox_resolution_currentIndexChanged(int index)
{
    if (edited(Resolution)) m_iResolution = index;
}
void VideoParameter::on_comboBox_frequency_currentIndexChanged(int index)
{
    if (edited(Frequency)) m_iFrequency = index;
}
void VideoParameter::on_comboBox_alarm_currentIndexChanged(int index)
{
    if (edited(MotionSensitivity)) m_iSensitivity = index;
}
void VideoParameter::on_comboBox_audioalarm_currentIndexChanged(int index)
{
    if (edited(AudioAlarm)) m_iAudioAlarm = index + 1;
}
void VideoParameter::on_checkBox_bodyalarm_stateChanged(int)
{
    if (edited(BodySensor)) m_bBodySensor = ui->checkBox_bodyalarm->isChecked();
}
// Apply takes the data rate from the slider.
void VideoParameter::on_lineEdit_dataRate_textChanged(const QString&) { edited(DataRate); }

// Keeps the line edit and step buttons in line with the slider. Setting a new text also marks
// DataRate as edited unless a load is running. At the slider's maximum the up button is disabled
// and a held repeat stops, and the same holds at the minimum for the down button.
void VideoParameter::on_horizontalSlider_dRate_valueChanged(int value)
{
    ui->lineEdit_dataRate->setText(QString::number(value));
    if (value >= ui->horizontalSlider_dRate->maximum()) {
        m_repeatTimer.stop();
        ui->pushButton_dRateUp->setEnabled(false);
        ui->pushButton_dRateDown->setEnabled(true);
    } else if (value <= ui->horizontalSlider_dRate->minimum()) {
        m_repeatTimer.stop();
        ui->pushButton_dRateDown->setEnabled(false);
        ui->pushButton_dRateUp->setEnabled(true);
    } else {
        ui->pushButton_dRateDown->setEnabled(true);
        ui->pushButton_dRateUp->setEnabled(true);
    }
}

void VideoParameter::stepDataRate(int delta)
{
    // Works from the typed text, so an empty field steps from 0. setValue clamps to the slider's
    // range, and the slider handler rewrites the text only when the slider's value changes.
    const int value = ui->lineEdit_dataRate->text().toInt() + delta;
    ui->lineEdit_dataRate->setText(QString::number(value));
    ui->horizontalSlider_dRate->setValue(value);
}

void VideoParameter::on_pushButton_dRateDown_pressed()
{
    stepDataRate(-1);
    m_repeatTimer.start(kFirstRepeatMs);
}

void VideoParameter::on_pushButton_dRateUp_pressed()
{
    stepDataRate(1);
    m_repeatTimer.start(kFirstRepeatMs);
}

void VideoParameter::on_pushButton_dRateDown_released() { m_repeatTimer.stop(); }
void VideoParameter::on_pushButton_dRateUp_released() { m_repeatTimer.stop(); }

void VideoParameter::slotChangeStream()
{
    // Steps in the direction of whichever button is still held; with neither held, the repeat
    // ends.
    if (ui->pushButton_dRateDown->isDown()) {
        stepDataRate(-1);
    } else if (ui->pushButton_dRateUp->isDown()) {
        stepDataRate(1);
    } else {
        m_repeatTimer.stop();
        return;
    }
    // Reaching an end stops the timer; it is not started again.
    if (m_repeatTimer.isActive() && m_repeatTimer.interval() >= kFirstRepeatMs)
        m_repeatTimer.start(kRepeatMs);
}

bool VideoParameter::eventFilter(QObject* watched, QEvent* event)
{
    // On leaving the field, the typed number moves the slider. Empty or unreadable text reads as
    // 0, and setValue clamps it into the slider's range.
    if (watched == ui->lineEdit_dataRate && event->type() == QEvent::FocusOut)
        ui->horizontalSlider_dRate->setValue(ui->lineEdit_dataRate->text().toInt());
    return QDialog::eventFilter(watched, event);
}

void VideoParameter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the title from the form, so the id is appended again, and the
        // constructor's button texts are set again from tr.
        if (!m_devid.isEmpty())
            setWindowTitle(QStringLiteral("%1(%2)").arg(windowTitle(), QString::fromLatin1(m_devid)));
        if (QPushButton* b = ui->buttonBox->button(QDialogButtonBox::Cancel)) b->setText(tr("Cancel"));
        if (QPushButton* b = ui->buttonBox->button(QDialogButtonBox::Apply)) b->setText(tr("Apply"));
        if (QPushButton* b = ui->buttonBox->button(QDialogButtonBox::RestoreDefaults))
            b->setText(tr("Restore Defaults"));
    }
    QDialog::changeEvent(event);
}
