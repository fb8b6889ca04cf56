/*
 * Shows a camera snapshot, scaled down by a whole-number divisor to fit the picture area, and lets
 * the user draw motion areas on it with a ScreenShot widget. initDetections reads the stored areas
 * and sensitivity from GetLanSysInfo and maps them into shown pixels. Apply maps the drawn areas
 * back to picture pixels with the same m_iScale and sends them with DoLocalMonSetAlarmRng.
 */
#include "gui/dialogs/motiondetection.h"

#include <QEvent>
#include <QtDebug>

#include "Utils/VYUtilAPI.h"
#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "gui/VYGuiHelpers.h"
#include "ui_motiondetection.h"

MotionDetection::MotionDetection(int handle, QString devid, unsigned resolution, QWidget* parent, QImage snapshot)
    : QDialog(parent),
      ui(new Ui_MotionDetection),
      m_iHandle(handle),
      m_strDevid(devid),
      m_uResolution(resolution),
      m_imgSnapshot(snapshot)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Area motion detection (%1)").arg(m_strDevid));

    m_iPictureWidth = snapshot.width();
    m_iPictureHeight = snapshot.height();
    QImage shown = snapshot;
    // Halved up to 1280 x 1024; a larger picture is divided further so it
    // still fits the picture area.
    while (shown.width() > kAreaWidth || shown.height() > kAreaHeight) {
        ++m_iScale;
        // Each pass scales the original snapshot by the next divisor rather than the previous
        // result, so only one resampling step is made.
        shown = snapshot.scaled(m_iPictureWidth / m_iScale, m_iPictureHeight / m_iScale, Qt::IgnoreAspectRatio,
                                Qt::FastTransformation);
    }
    ui->widget->loadBackgroundPixmap(shown);
    // The picture is centred in the area, and widget_2 fills a 42-pixel strip below it.
    ui->widget->setGeometry((kAreaWidth - shown.width()) / 2, (kAreaHeight - shown.height()) / 2, shown.width(),
                            shown.height());
    ui->widget_2->setGeometry(0, kAreaHeight, kAreaWidth, 42);
    connect(ui->widget, &ScreenShot::signalAreaChanged, this, &MotionDetection::slotAreaChang);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &QDialog::accept);
    initDetections();
}

MotionDetection::~MotionDetection()
{
    delete ui;
}

void MotionDetection::initDetections()
{
    char buffer[1024] = {0};
    const QByteArray id = m_strDevid.toLocal8Bit();
    const int result = GetLanSysInfo(buffer, LanInfoKind::AlarmRng, id.constData());
    // Terminated by hand so that the text always ends inside the buffer, whatever was written into
    // it.
    buffer[sizeof buffer - 1] = '\0';
    const QString text = QString::fromLatin1(buffer);
    qDebug() << "motion areas:" << result << m_strDevid << text;
    // Exactly eight semicolons are needed; any other reply keeps the defaults.
    if (result < 0 || text.count(QLatin1Char(';')) != 8)
        return;
    const SettingsText info(text);
    // Field 0 is the area count and field 1 the sensitivity index, followed by two corner fields
    // per area.
    const int sens = info.number(1);
    if (sens >= 0 && sens < ui->comboBox->count())
        ui->comboBox->setCurrentIndex(sens);
    const int count = info.number(0);
    for (int i = 0; i < count && i < ScreenShot::kMaxAreas; ++i) {
        // Written with %d: a corner past x 32767 reads back negative.
        const u32 first = u32(info.value(2 * i + 2).toLongLong());
        const u32 second = u32(info.value(2 * i + 3).toLongLong());
        // The high half of each value is x and the low half is y, both divided by the shown scale.
        const QPoint p1(VYGetHPid(first) / m_iScale, VYGetLPid(first) / m_iScale);
        // The stored corner is the area's last pixel: one past it makes the
        // rectangle that Apply writes back unchanged.
        const QPoint p2(VYGetHPid(second) / m_iScale + 1, VYGetLPid(second) / m_iScale + 1);
        ui->widget->setSelectedRect(p1, p2, i);
    }
}

void MotionDetection::slotAreaChang(int iArea)
{
    // Adding stays possible while the reported area index is below 2.
    ui->pushButton_add->setEnabled(iArea < 2);
}

void MotionDetection::on_pushButton_add_clicked()
{
    ui->widget->addNewArea();
}

void MotionDetection::on_pushButton_clear_clicked()
{
    ui->widget->clearAllArea();
}

void MotionDetection::on_pushButton_apply_clicked()
{
    if (m_iHandle <= 0) {
        // An account camera's tile has no LAN handle to send to.
        popMessageBox(QMessageBox::Warning, QString(), tr("Camera not supported!"), 1);
        return;
    }
    const int n = ui->widget->areaIndex();
    const int sensitivity = ui->comboBox->currentIndex();
    QString text;
    const int s = m_iScale;
    // Example with scale 2: a rect at left 10 with width 50 sends left 20 and right (10+50-1)*2 =
    // 118, which is its last pixel.
    for (int i = 0; i <= n; ++i) {
        const QRect r = ui->widget->areaRect(i);
        if (r.isEmpty())
            continue;
        const int left = r.left() * s, top = r.top() * s;
        const int right = (r.left() + r.width() - 1) * s, bottom = (r.top() + r.height() - 1) * s;
        // The bounds include the width and height themselves, one past the last pixel.
        auto inX = [this](int v) { return v >= 0 && v <= m_iPictureWidth; };
        auto inY = [this](int v) { return v >= 0 && v <= m_iPictureHeight; };
        if (!inX(left) || !inX(right) || !inY(top) || !inY(bottom))
            continue;
        QString group;
        SettingsText::fill(QStringLiteral("pointX%1=%2;pointY%1=%3;"),
                           {QString::number(i), QString::number(VYMakeTokenID(left, top)),
                            QString::number(VYMakeTokenID(right, bottom))},
                           &group);
        text += group;
    }
    // "NULL" is sent when no area passes the checks.
    if (text.isEmpty())
        text = QStringLiteral("NULL");
    qDebug() << "motion apply:" << text << m_uResolution << m_iHandle << n + 1 << sensitivity << s;
    // The count sent is n + 1 even when some areas were skipped, and the sensitivity is the box's
    // index.
    DoLocalMonSetAlarmRng(m_iHandle, m_strDevid.toLocal8Bit().constData(), n + 1, text.toLatin1().constData(),
                          sensitivity, int(m_uResolution), channel);
}

void MotionDetection::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the title, so the camera ID is put back.
        setWindowTitle(QStringLiteral("Area motion detection (%1)").arg(m_strDevid));
    }
}
