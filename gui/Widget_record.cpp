// The recorder: tiles' live video and sound into AVI files in the recording
// folder, cut at the configured size, with a row per file in the recordings
// database. Everything here runs on the GUI thread.
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/statvfs.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Utils/VYAutoLock.h"
#include "aviio/aviio.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLocalRecordInfoDao.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetRecord.h"
#include "speechcodec/g711.h"
#include "speechcodec/g726.h"
#include "ui_Widget.h"

_RecordInfo m_recordInfo[VY_TILE_COUNT];

// Drops both pointers without closing or freeing them, so a caller must close pAvi and free pG726
// first, as stopRecord does. Every other field goes back to empty, false or zero.
void _RecordInfo::clear()
{
    bRecording = bWithAudio = bWaitKeyFrame = false;
    iSizeLimit = 0;
    pAvi = nullptr;
    pG726 = nullptr;
    frame.reset();
    callid.clear();
    devid.clear();
    videoType.clear();
    audioType.clear();
    filePath.clear();
    beginTime.clear();
}

namespace {

constexpr char kRecordFolder[] = "PAGE1_CRFolder";
constexpr char kRecordSound[] = "PAGE1_RecordSetting";
constexpr char kPartitionSize[] = "PAGE1_PARTITIONSIZE";
constexpr char kReserveSize[] = "PAGE1_RESERVESIZE";
constexpr char kReserveLoop[] = "PAGE_RESERVESIZE_CHECK";
// Both the begin time and the end time of a recordings row are written in this format.
constexpr char kTimeFormat[] = "MM/dd/yyyy hh:mm:ss";
constexpr int kDefaultPartitionMB = 50;
// Loop recording frees this much per round.
constexpr float kLoopFreeGB = 10.0f;
// Cut point for large size settings: below AVI_MAX_LEN with room for the index.
constexpr long kMaxFileBytes = AVI_MAX_LEN / 20 * 19;
// Audio blocks beyond this are not camera audio.
constexpr int kMaxAudioBlock = 1 << 20;

bool validTile(int tile) { return tile >= 0 && tile < VY_TILE_COUNT; }

// Free space is free blocks times the fragment size. Returns false when statvfs fails, and then
// leaves freeBytes untouched.
bool statFreeSpace(const QString& folder, qint64& freeBytes)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    // Blocks kept for the superuser count as free.
    freeBytes = qint64(st.f_bfree) * qint64(st.f_frsize);
    return true;
}

// Held in a function-local static so that setFreeSpaceProbe can replace it. getFreeSpace always
// calls it through here.
VYFreeSpaceProbe& freeSpaceProbe()
{
    static VYFreeSpaceProbe probe = statFreeSpace;
    return probe;
}

// folder/id_yyMMdd_hhmmss.avi, or with "_1", "_2"... when that is taken.
QString recordPath(const QString& folder, const QString& devid)
{
    // The device part comes from fileNamePart and the time is taken to the second, so two files
    // from one camera within the same second collide.
    const QString base = QStringLiteral("%1/%2_%3").arg(folder, fileNamePart(devid),
                                                        QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd_hhmmss")));
    QString path = base + QStringLiteral(".avi");
    // Tries the suffixes _1 up to _9999, keeping the first name not yet on disk.
    for (int n = 1; QFileInfo::exists(path) && n < 10000; ++n)
        path = QStringLiteral("%1_%2.avi").arg(base).arg(n);
    // An empty result means every name was taken or the name left the folder. beginRecord then
    // opens nothing and fails.
    if (QFileInfo::exists(path) || QFileInfo(path).absolutePath() != QDir(folder).absolutePath())
        return QString();
    return path;
}

// A missing file counts as 0 bytes.
qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

}  // namespace

void setFreeSpaceProbe(VYFreeSpaceProbe probe)
{
    // An empty probe puts the statvfs default back.
    freeSpaceProbe() = probe ? std::move(probe) : VYFreeSpaceProbe(statFreeSpace);
}

// A refused press unchecks the button, so the button shows whether the selected tile is recording.
void Widget::on_pB_record_clicked()
{
    const int tile = selectWidget;
    if (!validTile(tile) || !arrWidgetPlay[tile] || !arrWidgetPlay[tile]->m_widgetInfo.bPlaying) {
        ui->pB_record->setChecked(false);
        return;
    }
    const QString type = QString::fromLatin1(arrWidgetPlay[tile]->m_widgetInfo.videoType);
    if (type.compare(QLatin1String("MPEG4"), Qt::CaseInsensitive) == 0) {
        ui->label_log->setText(tr("The data type \"%1\" is not supported").arg(type));
        ui->pB_record->setChecked(false);
        return;
    }
    if (m_recordInfo[tile].bRecording)
        stopRecord(tile);
    else if (!beginRecord(tile))
        ui->pB_record->setChecked(false);
}

bool Widget::getFreeSpace(const QString& folder)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    // The setting is in gigabytes. For example, 2 gives 2147483648 bytes, and free space must be
    // strictly above that. A missing setting gives 0.
    const qint64 reserve = qint64(settings.value(QLatin1String(kReserveSize)).toInt()) * 1073741824LL;
    qint64 freeBytes = 0;
    bool known = freeSpaceProbe()(folder, freeBytes);
    // When the probe fails, nothing is deleted and the check fails.
    if (known && freeBytes > reserve)
        return true;
    // Loop recording deletes old recordings once, about kLoopFreeGB worth, and then measures
    // again. A second shortfall still fails.
    if (known && settings.value(QLatin1String(kReserveLoop)).toBool() && pRecordDao) {
        // Files other tiles are still writing stay.
        std::set<std::string> spared;
        for (const _RecordInfo& r : m_recordInfo)
            if (r.bRecording && !r.filePath.isEmpty())
                spared.insert(r.filePath.toUtf8().toStdString());
        pRecordDao->removeWithSize(kLoopFreeGB, spared);
        known = freeSpaceProbe()(folder, freeBytes);
        if (known && freeBytes > reserve)
            return true;
    }
    popMessageBox(QMessageBox::Warning, QString(), tr("No enough space, Record fail!"), 1);
    return false;
}

// The order matters: folder, then space, then file, then flags. bRecording is set only after the
// AVI is open and its streams are set, so slotUpdateAVI never writes to a half-built file.
bool Widget::beginRecord(const int& tile)
{
    if (!validTile(tile) || m_recordInfo[tile].bRecording || !arrWidgetPlay[tile])
        return false;
    QSettings settings(vyOrgnizationName, vyApplicationName);
    const QString folder = settings.value(QLatin1String(kRecordFolder)).toString();
    if (folder.isEmpty()) {
        ui->label_log->setText(tr("You cannot save the record file without setting a  valid path."));
        return false;
    }
    // The folder may not exist yet. Creating it first lets statvfs measure the right filesystem.
    QDir().mkpath(folder);
    if (!getFreeSpace(folder))
        return false;

    _RecordInfo& rec = m_recordInfo[tile];
    VYPlayWidget* play = arrWidgetPlay[tile];
    const WidgetInfo& info = play->m_widgetInfo;
    {
        // The reset and callid are made under m_recordLock, as are the flag changes below and in
        // stopRecord.
        VYAutoLock lock(&m_recordLock);
        rec.clear();
        // strnlen stops at the array size, so a field that fills its array without a terminator
        // still converts.
        rec.callid = QString::fromLatin1(info.callid, int(::strnlen(info.callid, sizeof info.callid)));
    }
    rec.devid = QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof info.devid)));
    rec.videoType = QString::fromLatin1(info.videoType, int(::strnlen(info.videoType, sizeof info.videoType)));
    rec.audioType = QString::fromLatin1(info.audioType, int(::strnlen(info.audioType, sizeof info.audioType)));
    rec.iWidth = int(play->m_iFrameWidth.load());
    rec.iHeight = int(play->m_iFrameHeight.load());
    // The size, type and path are fixed for the life of the file. A new resolution needs a new
    // file, which is what slotResolutionChanged does.
    rec.filePath = recordPath(folder, rec.devid);
    // Sound the recorder cannot decode gets no audio stream at all.
    bool decodable = false;
    for (const char* codec : {"PCM", "G726", "G711"})
        decodable = decodable || rec.audioType.compare(QLatin1String(codec), Qt::CaseInsensitive) == 0;
    const bool withAudio = settings.value(QLatin1String(kRecordSound)).toBool() && decodable;
    rec.beginTime = QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
    if (!rec.filePath.isEmpty())
        rec.pAvi = AVI_open_output_file(QFile::encodeName(rec.filePath).constData());
    // On failure the slot is cleared again, so the tile is left not recording and holds no stale
    // path.
    if (!rec.pAvi) {
        VYAutoLock lock(&m_recordLock);
        rec.clear();
        return false;
    }
    // MJPEG is written at 15 frames per second as JPEG. Every other type is written at 25 as H264.
    if (rec.videoType.compare(QLatin1String("MJPEG"), Qt::CaseInsensitive) == 0)
        AVI_set_video(rec.pAvi, rec.iWidth, rec.iHeight, 15.0, "JPEG");
    else
        AVI_set_video(rec.pAvi, rec.iWidth, rec.iHeight, 25.0, "H264");
    // Mono, 8000 Hz, 16-bit: the PCM that setAviAudio passes through or decodes to.
    if (withAudio)
        AVI_set_audio(rec.pAvi, 1, 8000, 16, 1);

    int megabytes = settings.value(QLatin1String(kPartitionSize)).toInt();
    // A missing or non-positive size becomes 50 MB and is saved back.
    if (megabytes < 1) {
        megabytes = kDefaultPartitionMB;
        settings.setValue(QLatin1String(kPartitionSize), megabytes);
    }
    // Large settings stop short of the writer's own limit, where every
    // write would fail.
    rec.iSizeLimit = int(qMin((megabytes + megabytes * -0.05) * 1024 * 1024, double(kMaxFileBytes)));
    {
        VYAutoLock lock(&m_recordLock);
        rec.bRecording = true;
        rec.bWithAudio = withAudio;
        // Nothing is written until the first key frame, so each file starts decodable.
        rec.bWaitKeyFrame = true;
    }
    play->m_widgetInfo.bRecording = true;
    // The timer drives slotUpdateRecordIcon. It is shared by all tiles and stopped only when none
    // records.
    if (!recordBlinkTimer.isActive())
        recordBlinkTimer.start(666);
    // The row is keyed by file path. stopRecord fills in the same row's end and size.
    if (pRecordDao)
        pRecordDao->add(rec.devid.toUtf8().constData(), rec.beginTime.toUtf8().constData(),
                        rec.filePath.toUtf8().constData());
    ui->pB_record->setChecked(true);
    return true;
}

// Flags drop first, under the lock, so no later frame or audio block for this tile reaches the
// closing file.
bool Widget::stopRecord(const int& tile)
{
    if (!validTile(tile) || !m_recordInfo[tile].bRecording)
        return false;
    _RecordInfo& rec = m_recordInfo[tile];
    {
        VYAutoLock lock(&m_recordLock);
        rec.bRecording = rec.bWithAudio = false;
        rec.bWaitKeyFrame = false;
    }
    if (arrWidgetPlay[tile])
        arrWidgetPlay[tile]->m_widgetInfo.bRecording = false;
    bool any = false;
    for (const _RecordInfo& r : m_recordInfo)
        any = any || r.bRecording;
    if (!any)
        recordBlinkTimer.stop();
    const QString end = QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
    if (rec.pAvi) {
        // Closing the file writes its header and index; a failure is only logged.
        if (AVI_close(rec.pAvi) != 0)
            AVI_print_error("stopRecord");
        rec.pAvi = nullptr;
    }
    // Frees the G726 decoder that setAviAudio creates on demand.
    std::free(rec.pG726);
    rec.pG726 = nullptr;
    rec.frame.release();
    // The size is read after the close, so it includes the header and index.
    if (pRecordDao)
        pRecordDao->update(end.toUtf8().constData(), rec.filePath.toUtf8().constData(), fileSize(rec.filePath));
    // Unchecks the button even when the stopped tile is not the selected one.
    ui->pB_record->setChecked(false);
    return true;
}

// A full file is closed with its row and a new one started; false when the
// tile no longer records afterwards.
static bool rollOver(Widget* w, int tile)
{
    _RecordInfo& rec = m_recordInfo[tile];
    // At or over the limit, the file is closed and a new one opened under a fresh name from
    // recordPath. If beginRecord fails, for example on space, the tile stays stopped.
    if (rec.bRecording && fileSize(rec.filePath) >= rec.iSizeLimit) {
        w->stopRecord(tile);
        w->beginRecord(tile);
    }
    return rec.bRecording;
}

// A write that failed ends the recording, so the file keeps what it got with
// its header and index, and the row gets its end.
static void writeFailed(Widget* w, int tile)
{
    // Copied before stopping, so the message names the file that failed.
    const QString path = m_recordInfo[tile].filePath;
    AVI_print_error("record");
    w->stopRecord(tile);
    w->ui->label_log->setText(Widget::tr("Recording stopped: the file %1 cannot be written.").arg(path));
}

void Widget::slotUpdateAVI(QByteArray videoData, short nFrameType, int iNum, short bitFlag)
{
    if (!validTile(iNum))
        return;
    // Rolling over before the frame is added puts a frame that crosses the limit at the start of
    // the new file.
    rollOver(this, iNum);
    _RecordInfo& rec = m_recordInfo[iNum];
    const char* bytes = videoData.constData();
    int length = videoData.size();
    // Fed even when the tile is not recording. With pAvi null after stopRecord, nothing reaches a
    // file.
    const VYFrameAssembler::Step step = rec.frame.add(bitFlag, bytes, length);
    // Frames that follow a lost one may need it: nothing until a key frame.
    if (rec.frame.lost())
        rec.bWaitKeyFrame = true;
    // Held and Dropped write nothing. Complete writes the assembled buffer. Whole writes the
    // packet as it arrived.
    switch (step) {
    case VYFrameAssembler::Step::Held:
    case VYFrameAssembler::Step::Dropped:
        return;
    case VYFrameAssembler::Step::Complete:
        bytes = rec.frame.data();
        length = rec.frame.size();
        break;
    case VYFrameAssembler::Step::Whole:
        break;
    }
    if (length > 0 && rec.pAvi) {
        const bool mjpeg = rec.videoType == QLatin1String("MJPEG");
        // Every MJPEG frame counts as a key frame. Otherwise only frame type 2 does, and that
        // clears the wait.
        const bool key = mjpeg || nFrameType == 2;
        if (key)
            rec.bWaitKeyFrame = false;
        // Frames that arrive while waiting for a key frame are dropped, not buffered.
        if (!rec.bWaitKeyFrame && AVI_write_frame(rec.pAvi, bytes, length, key ? 1 : 0) != 0)
            writeFailed(this, iNum);
    }
}

void Widget::slotUpdateAviAudio(QByteArray data, int tile)
{
    // Read, not written: data() would detach the copy the client's thread
    // may still share, for nothing.
    setAviAudio(data.constData(), data.size(), tile);
}

// rollOver runs here too, so a file fed only by sound is still cut at the limit.
void Widget::setAviAudio(const char* data, int length, int tile)
{
    if (!validTile(tile) || !m_recordInfo[tile].bRecording || !m_recordInfo[tile].bWithAudio)
        return;
    if (!rollOver(this, tile))
        return;
    _RecordInfo& rec = m_recordInfo[tile];
    // Blocks larger than 1 MiB are dropped, which bounds the decode buffers below.
    if (!data || length <= 0 || length > kMaxAudioBlock || !rec.pAvi)
        return;
    QByteArray pcm;
    if (rec.audioType.compare(QLatin1String("PCM"), Qt::CaseInsensitive) == 0) {
        pcm = QByteArray(data, length);
    } else if (rec.audioType.compare(QLatin1String("G726"), Qt::CaseInsensitive) == 0) {
        // Created on the first G726 block and freed in stopRecord. If it cannot be created, the
        // block is dropped.
        if (!rec.pG726 && !(rec.pG726 = G726_Init(nullptr, 2)))
            return;
        // The buffer holds 8 bytes per input byte. The output keeps 2 bytes per returned sample.
        // For example, a 40-byte block gets a 321-byte buffer, and 160 samples keep 320 bytes.
        pcm.fill('\0', length * 8 + 1);
        const int samples = G726_2PCM(2, rec.pG726, data, pcm.data(), length, 0);
        pcm.truncate(samples > 0 ? samples * 2 : 0);
    } else if (rec.audioType.compare(QLatin1String("G711"), Qt::CaseInsensitive) == 0) {
        // G711 at most doubles its size: 160 bytes in makes room for 320 out. The return value is
        // taken as a byte count.
        pcm.fill('\0', length * 2 + 1);
        const int bytes = G711a2PCM(data, pcm.data(), length, 0);
        pcm.truncate(bytes > 0 ? bytes : 0);
    } else {
        return;
    }
    if (!pcm.isEmpty() && AVI_write_audio(rec.pAvi, pcm.constData(), pcm.size()) != 0)
        writeFailed(this, tile);
}

void Widget::slotUpdateRecordIcon()
{
    // Only tiles marked recording both here and in their play widget blink. Each tick flips the
    // icon and repaints.
    for (int i = 0; i < VY_TILE_COUNT; ++i) {
        VYPlayWidget* play = arrWidgetPlay[i];
        if (m_recordInfo[i].bRecording && play && play->m_widgetInfo.bRecording) {
            play->m_bRecordIconEnable = !play->m_bRecordIconEnable;
            play->update();
        }
    }
}

// A new size needs a new file, since width and height go into the AVI when it is opened.
void Widget::slotResolutionChanged(int tile)
{
    const bool recording = validTile(tile) && m_recordInfo[tile].bRecording;
    qDebug() << "slotResolutionChanged" << tile << (recording ? "true" : "false");
    if (recording) {
        stopRecord(tile);
        beginRecord(tile);
    }
}
