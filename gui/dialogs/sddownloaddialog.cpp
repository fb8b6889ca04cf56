/*
 * Lists the files on a camera's SD card page by page and downloads chosen ones, one at a time,
 * into AVI files in a user-chosen folder. The client API reports list entries and media frames on
 * its own threads; two static callbacks copy what they get and queue it to slots on the GUI
 * thread. List entries fill m_fileHash and then the table, and downloads run from m_downloadQueue,
 * each tagged by a generation number so frames of a stopped file are dropped. A watchdog timer
 * ends a download that stops making progress, and a record database keeps each file's path and
 * state.
 */
#include "gui/dialogs/sddownloaddialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSettings>

#include <cstring>

#include "aviio/aviio.h"
#include "clientapi/clientapi.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYModalRunner.h"
#include "gui/VYOpener.h"
#include "gui/VYSDDownloadRecordDao.h"
#include "ui_sddownloaddialog.h"

namespace {

// Settings key of the download folder, shared by the chooser, the line edit and each download
// start.
const char kDirKey[] = "SDCardDownload_dirname";
// Every folder the user picks or types ends in this sub-folder.
const QString kDownloadSuffix = QStringLiteral("/Download");
// A download with no progress for 10 s is ended by slotDownloadTimeout; each progress step
// restarts the timer.
constexpr int kWatchdogMs = 10000;
// m_fileHash takes new names only while it holds fewer than this; names it already has are still
// updated.
constexpr int kMaxPageEntries = 1000;
constexpr int kEntryLimit = 4096;            // an entry text is far shorter
constexpr int kFrameLimit = 4 * 1024 * 1024;  // a record payload is far shorter
// An ending with fewer bytes received counts as failed and its record is removed; from 1024 bytes
// up the file is kept as partial.
constexpr qint64 kFailedBelow = 1024;
// Sizes in the table are whole MiB by integer division: 1,500,000 bytes shows as 1.
constexpr qint64 kMiB = 1048576;

enum Column { ColCheck = 0, ColTime = 1, ColName = 2, ColSize = 3, ColState = 4 };

// Text before the first dot, so clip.avi gives clip; a name with no dot comes back whole, as
// left() takes a negative count as all.
QString beginOf(const QString& name)
{
    return name.left(name.indexOf(QLatin1Char('.')));
}

// Output names come from the camera: nothing that could leave the folder.
bool safeNamePart(const QString& part)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // Example: clip_1 passes; ../x and a..b fail, the latter for its double dot; an empty part
    // fails the pattern.
    return allowed.match(part).hasMatch() && !part.contains(QLatin1String(".."));
}

QString downloadDir()
{
    return QSettings(vyOrgnizationName, vyApplicationName).value(kDirKey).toString();
}

void storeDownloadDir(const QString& dir)
{
    QSettings(vyOrgnizationName, vyApplicationName).setValue(kDirKey, dir);
}

}  // namespace

SDDownloadDialog::SDDownloadDialog(QString devid, int vyid, bool isLan, QWidget* parent)
    : QDialog(parent), m_strDevid(devid), m_iHandle(vyid), m_bLan(isLan), ui(new Ui::SDDownloadDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("SD Card Download (%1)").arg(m_strDevid));
    ui->pushButton_next->setEnabled(false);
    ui->pushButton_prev->setEnabled(false);
    QTableWidget* table = ui->tableWidget;
    // One width per Column value, in the same order.
    const int widths[] = {30, 150, 150, 80, 200};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c]);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setMinimumSize(sizeHint());

    if (!QDir(userInfoDir).exists())
        QDir().mkpath(userInfoDir);
    // A database that fails to open is dropped, so every later use checks m_dao and the dialog
    // runs without records.
    m_dao = std::make_unique<VYSDDownloadRecordDao>();
    if (m_dao->init(QStringLiteral("%1/VYSDDownloadSqlite.db").arg(userInfoDir).toUtf8().constData()) != 0)
        m_dao.reset();
    ui->lineEdit->setText(downloadDir());
    ui->lineEdit->installEventFilter(this);

    connect(this, &SDDownloadDialog::signalTotalFilesChanged, this, &SDDownloadDialog::slotTotalFilesChanged);
    connect(this, &SDDownloadDialog::signalFileHashUpdate, this, &SDDownloadDialog::slotFileHashUpdate);
    connect(this, &SDDownloadDialog::signalUpdateDownloadProgress, this,
            &SDDownloadDialog::slotUpdateDownloadProgress);
    connect(&m_watchdog, &QTimer::timeout, this, &SDDownloadDialog::slotDownloadTimeout);
    // A card list that never comes leaves nothing to show: the dialog goes.
    connect(&m_listWait, &VYAnswerWait::timedOut, this, [this] {
        m_bListAsked = false;
        setEnabled(true);
        setCursor(Qt::ArrowCursor);
        reject();
    });

    // The list callback is registered before the first page is asked for, so its answers have
    // somewhere to go.
    InitSdFile(this, VYcallbacksdfile);
    getFilesByPage(1);
    // This dialog is the user pointer that both static callbacks cast back.
    vy_InitSdData(this, VYMediaSDCallBack);
}

SDDownloadDialog::~SDDownloadDialog()
{
    // Once these return no callback runs or starts for this dialog; what is
    // still queued dies with it.
    InitSdFile(nullptr, nullptr);
    vy_InitSdData(nullptr, nullptr);
    // Set once the callbacks are gone, so queued invocations still arriving return at once.
    m_bClosing = true;
    m_watchdog.stop();
    // Stopping the current file closes its AVI and updates its record; it has to run before ui is
    // deleted, since it writes the row state.
    if (m_avi)
        stopDownloadFile(m_strCurrentFile, false);
    delete ui;
    m_dao.reset();
}

// ---- hand-over from the client API's threads ---------------------------------

// Both hand-overs go through queued invocations whose arguments Qt copies
// and owns until the GUI thread runs them.
void SDDownloadDialog::VYcallbacksdfile(void* user, int code, char* entry, int remaining)
{
    // Runs on a client API thread and touches nothing on the dialog but its address.
    if (!user)
        return;
    auto* dialog = static_cast<SDDownloadDialog*>(user);
    // At most 4096 bytes are copied, up to the first zero; hasEntry keeps a null entry apart from
    // an empty one.
    const QByteArray copy = entry ? QByteArray(entry, static_cast<int>(strnlen(entry, kEntryLimit))) : QByteArray();
    QMetaObject::invokeMethod(dialog, "vyCallbackSDFile", Qt::QueuedConnection, Q_ARG(int, code),
                              Q_ARG(QByteArray, copy), Q_ARG(bool, entry != nullptr), Q_ARG(int, remaining));
}

void SDDownloadDialog::VYMediaSDCallBack(void* user, unsigned int id, char* data, int length, short resolution,
                                         short codec, short bits, short kind)
{
    if (!user)
        return;
    auto* dialog = static_cast<SDDownloadDialog*>(user);
    // Frames of a stopped file need no copy; the GUI thread checks again.
    if (id != dialog->m_generation.load())
        return;
    QByteArray copy;
    // End markers arrive as special length codes and carry no data; any other frame needs data and
    // a length of 1 to kFrameLimit bytes, or it is dropped here.
    if (length != ClientCode::SdEnd && length != ClientCode::SdCut) {
        if (!data || length <= 0 || length > kFrameLimit)
            return;
        copy = QByteArray(data, length);
    }
    QMetaObject::invokeMethod(dialog, "vyMediaSDCallback", Qt::QueuedConnection, Q_ARG(uint, id),
                              Q_ARG(QByteArray, copy), Q_ARG(int, length), Q_ARG(short, resolution),
                              Q_ARG(short, codec), Q_ARG(short, bits), Q_ARG(short, kind));
}

// ---- the card's file list ------------------------------------------------------

void SDDownloadDialog::getFilesByPage(int page)
{
    m_downloadQueue.clear();
    // The stop has to come before m_fileHash is cleared, since stopDownloadFile finds the file's
    // row and record through its entry.
    stopDownloadFile(m_strCurrentFile, false);
    m_fileHash.clear();
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    // Opens the gate in vyCallbackSDFile for this page's entries.
    m_bListAsked = true;
    DoLanReadSdData(m_iHandle, page, m_iPageSize, 0);
    m_listWait.await(VYAnswerWait::SdFileList, m_strDevid, m_bLan,
                     tr("Waiting for the SD card files of camera %1...").arg(m_strDevid));
}

void SDDownloadDialog::vyCallbackSDFile(int code, QByteArray entry, bool hasEntry, int remaining)
{
    Q_UNUSED(code);
    if (m_bClosing) {
        qDebug() << "is destruct.......";
        return;
    }
    // Only the page asked for is taken: a list nobody asked for (a repeat
    // during a download) would add its rows again and replace the records
    // of the files being downloaded.
    if (!m_bListAsked)
        return;
    // A page whose first entry comes after its deadline is dropped whole:
    // its wait ends as unanswered.
    if (m_listWait.waiting() && !m_listWait.answered(VYAnswerWait::SdFileList, m_strDevid, m_bLan)) {
        m_bListAsked = false;
        return;
    }
    // The last entry of a page closes the gate; the entry itself is still taken.
    if (remaining <= 0)
        m_bListAsked = false;
    // Undoes the disabled, waiting state that slotDeleteFiles sets before a reload.
    setEnabled(true);
    setCursor(Qt::ArrowCursor);
    if (!hasEntry)
        return;
    _SDFileInfo info;
    int count = 0;
    // count is the total number of files on the card, used for the page count; an entry that does
    // not parse is skipped.
    if (!readSdFileEntry(QString::fromUtf8(entry), &info, &count))
        return;
    // The downloaded flag comes from the record database, keyed by the name before its dot and the
    // device id.
    if (m_dao)
        info.downloaded = m_dao->getFileFlag(beginOf(info.name).toUtf8().constData(),
                                             m_strDevid.toUtf8().constData()) != 0;
    if (m_fileHash.contains(info.name) || m_fileHash.size() < kMaxPageEntries)
        m_fileHash.insert(info.name, info);
    // The table is built only once, after the last entry; these signals are connected directly, so
    // their slots run before emit returns.
    if (remaining == 0)
        emit signalFileHashUpdate();
    if (count != m_iTotalFiles) {
        m_iTotalFiles = count;
        emit signalTotalFilesChanged(count);
    }
}

void SDDownloadDialog::updatePageControls()
{
    ui->label_currentPage->setText(QStringLiteral("%1").arg(m_iCurrentPage));
    ui->label_totalPage->setText(QStringLiteral("%1").arg(m_iTotalPages));
    ui->pushButton_next->setEnabled(m_iCurrentPage < m_iTotalPages);
    ui->pushButton_prev->setEnabled(m_iCurrentPage > 1);
}

void SDDownloadDialog::slotTotalFilesChanged(int maxPage)
{
    // Pages round up: 45 files at 20 per page give 2 + 1 = 3.
    m_iTotalPages = maxPage / m_iPageSize + (maxPage % m_iPageSize > 0 ? 1 : 0);
    updatePageControls();
}

void SDDownloadDialog::slotFileHashUpdate()
{
    updatePageControls();
    QTableWidget* table = ui->tableWidget;
    // Rows are appended for every entry without clearing, relying on getFilesByPage having emptied
    // the table; the order is the hash's, not the card's.
    for (auto it = m_fileHash.begin(); it != m_fileHash.end(); ++it) {
        _SDFileInfo& info = it.value();
        const int row = table->rowCount();
        table->insertRow(row);
        table->setRowHeight(row, 30);
        // The name before its dot is read as a time stamp; a name that does not parse leaves both
        // time cells empty.
        const QDateTime time = QDateTime::fromString(beginOf(info.name), QStringLiteral("yyyyMMddhhmmss"));
        const QString when = time.isValid() ? time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
        auto* check = new QTableWidgetItem(when);
        check->setCheckState(Qt::Unchecked);
        table->setItem(row, ColCheck, check);
        table->setItem(row, ColTime, new QTableWidgetItem(when));
        table->setItem(row, ColName, new QTableWidgetItem(info.name));
        table->setItem(row, ColSize, new QTableWidgetItem(QString::number(info.size / kMiB)));
        table->setItem(row, ColState,
                       new QTableWidgetItem(info.downloaded ? tr("Download success") : tr("Downloadable")));
        // Other methods find a file's row through this index, so it must be renumbered whenever
        // rows are removed.
        info.row = row;
    }
}

void SDDownloadDialog::on_pushButton_prev_clicked()
{
    // Changing page clears the list and the queue, so it is refused while a file is current.
    if (!m_strCurrentFile.isEmpty()) {
        qDebug() << "is downloadding, please cancel first";
        return;
    }
    if (m_iCurrentPage <= 1)
        return;
    --m_iCurrentPage;
    getFilesByPage(m_iCurrentPage);
    ui->pushButton_prev->setEnabled(m_iCurrentPage > 1);
}

void SDDownloadDialog::on_pushButton_next_clicked()
{
    if (!m_strCurrentFile.isEmpty()) {
        qDebug() << "is downloadding, please cancel first";
        return;
    }
    if (m_iCurrentPage >= m_iTotalPages)
        return;
    ++m_iCurrentPage;
    getFilesByPage(m_iCurrentPage);
    ui->pushButton_next->setEnabled(m_iCurrentPage < m_iTotalPages);
}

// ---- selection -------------------------------------------------------------------

void SDDownloadDialog::on_tableWidget_itemSelectionChanged()
{
    QTableWidget* table = ui->tableWidget;
    int selected = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* check = table->item(row, ColCheck);
        if (!check)
            continue;
        // The check box mirrors selection, and m_iSelectedRows drives the buttons and the context
        // menu.
        check->setCheckState(check->isSelected() ? Qt::Checked : Qt::Unchecked);
        if (check->isSelected())
            ++selected;
    }
    m_iSelectedRows = selected;
    // An empty table is not "all selected".
    ui->checkBox->setChecked(table->rowCount() > 0 && selected == table->rowCount());
}

void SDDownloadDialog::on_tableWidget_itemClicked(QTableWidgetItem* item)
{
    if (!item || item->column() != ColCheck)
        return;
    QTableWidget* table = ui->tableWidget;
    // Ticking selects the whole row, which the selection handler then mirrors into the box;
    // unticking deselects each cell of the row.
    if (item->checkState() == Qt::Checked) {
        table->selectRow(item->row());
        return;
    }
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* cell = table->item(item->row(), c))
            cell->setSelected(false);
    }
}

void SDDownloadDialog::on_tableWidget_itemPressed(QTableWidgetItem* item)
{
    // The row under the last press picks the file for single-file actions; -1 when the item is not
    // in a table.
    m_iPressedRow = item && item->tableWidget() ? item->row() : -1;
}

void SDDownloadDialog::on_checkBox_clicked(bool checked)
{
    if (checked) {
        ui->tableWidget->selectAll();
        return;
    }
    ui->tableWidget->setCurrentIndex(QModelIndex());
    ui->tableWidget->clearSelection();
}

void SDDownloadDialog::on_pushButton_download_clicked()
{
    if (m_iSelectedRows > 0)
        slotDownloadFiles();
}

void SDDownloadDialog::on_pushButton_delete_clicked()
{
    if (m_iSelectedRows > 0)
        slotDeleteFiles();
}

void SDDownloadDialog::on_tableWidget_customContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos);
    if (!ui->tableWidget->currentItem())
        return;
    bool download = true, cancel = true, open = true, remove = true;
    // Example: one selected row whose file is downloading allows only cancel; a queued one
    // everything but open; a downloaded one open and remove; any other download and remove. With
    // no selected row everything is enabled.
    if (m_iSelectedRows >= 2) {
        cancel = open = false;
    } else if (m_iSelectedRows == 1) {
        QTableWidgetItem* item = ui->tableWidget->item(m_iPressedRow, ColName);
        const QString name = item ? item->text() : QString();
        const _SDFileInfo info = m_fileHash.value(name);
        const bool queued = isQueued(name);
        if (m_fileHash.contains(name) && info.downloading) {
            download = open = remove = false;
        } else if (queued) {
            open = false;
        } else if (info.downloaded) {
            download = cancel = false;
        } else {
            cancel = open = false;
        }
    }
    QMenu* menu = new QMenu(ui->tableWidget);
    QAction* aDownload = menu->addAction(tr("Download"));
    QAction* aCancel = menu->addAction(tr("Cancel Download"));
    menu->addSeparator();
    QAction* aOpen = menu->addAction(tr("Open file"));
    QAction* aRemove = menu->addAction(tr("Remove file"));
    aDownload->setEnabled(download);
    aCancel->setEnabled(cancel);
    aOpen->setEnabled(open);
    aRemove->setEnabled(remove);
    connect(aDownload, &QAction::triggered, this, &SDDownloadDialog::slotDownloadFiles);
    connect(aCancel, &QAction::triggered, this, &SDDownloadDialog::slotCancelDownloadFiles);
    connect(aOpen, &QAction::triggered, this, &SDDownloadDialog::slotOpenFile);
    connect(aRemove, &QAction::triggered, this, &SDDownloadDialog::slotDeleteFiles);
    runMenu(menu, QCursor::pos());
    for (QAction* a : {aDownload, aCancel, aOpen, aRemove})
        disconnect(a, nullptr, this, nullptr);
    delete menu;
}

void SDDownloadDialog::slotDeleteFiles()
{
    if (popMessageBox(QMessageBox::Warning, QString(), tr("Confirm to delete these files ?"), 2) != 0)
        return;
    QTableWidget* table = ui->tableWidget;
    bool reload = ui->checkBox->isChecked();
    // The row index advances only when a row stays, since removeRow shifts the next row into this
    // index.
    for (int row = 0; row < table->rowCount();) {
        QTableWidgetItem* nameItem = table->item(row, ColName);
        QTableWidgetItem* check = table->item(row, ColCheck);
        if (!nameItem || !nameItem->isSelected() || !check || check->checkState() != Qt::Checked) {
            ++row;
            continue;
        }
        const QString name = nameItem->text();
        // The file being downloaded is kept and stops the page reload, so its transfer goes on.
        if (m_fileHash.contains(name) && m_fileHash.value(name).downloading) {
            reload = false;
            ++row;
            continue;
        }
        m_fileHash.remove(name);
        m_downloadQueue.removeOne(name);
        // The delete command is sent only for a LAN camera; otherwise the file only leaves the
        // list.
        if (m_bLan)
            DoLocalMonDeletePhoto(m_iHandle, 0, name.toUtf8().constData());
        table->removeRow(row);
    }
    // With the whole page selected and nothing kept, the page is read again and the dialog waits
    // disabled until entries come.
    if (reload) {
        setCursor(Qt::WaitCursor);
        setEnabled(false);
        getFilesByPage(m_iCurrentPage);
        return;
    }
    // Otherwise the remaining rows are renumbered in their entries.
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* nameItem = table->item(row, ColName);
        if (nameItem && m_fileHash.contains(nameItem->text()))
            m_fileHash[nameItem->text()].row = row;
    }
}

// ---- download folder -------------------------------------------------------------

void SDDownloadDialog::on_pushButton_choose_clicked()
{
    QString dir = runFileDialog(VYFileDialogKind::ExistingDirectory, this, tr("SD Card Download Directory"),
                                downloadDir());
    if (dir.isEmpty())
        return;
    // Example: a chosen /data becomes /data/Download, created if missing.
    if (!dir.endsWith(kDownloadSuffix))
        dir += kDownloadSuffix;
    if (!QDir(dir).exists())
        QDir().mkpath(dir);
    storeDownloadDir(dir);
    ui->lineEdit->setText(dir);
}

void SDDownloadDialog::on_lineEdit_lostFocus()
{
    QString dir = ui->lineEdit->text();
    // An empty text is stored empty, which startDownloadFile then refuses.
    if (!dir.isEmpty() && !dir.endsWith(kDownloadSuffix))
        dir += kDownloadSuffix;
    storeDownloadDir(dir);
    ui->lineEdit->setText(dir);
}

bool SDDownloadDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit && event->type() == QEvent::FocusOut)
        on_lineEdit_lostFocus();
    // The event is not consumed, so the line edit still handles its focus change.
    return QDialog::eventFilter(watched, event);
}

void SDDownloadDialog::on_pushButton_open_clicked()
{
    const QString dir = ui->lineEdit->text();
    if (!dir.isEmpty() && QDir(dir).exists()) {
        openExternal(dir);
        return;
    }
    popMessageBox(QMessageBox::Information, QString(), tr("Directory %1 is not exist.").arg(dir), 1);
}

// ---- transfer ----------------------------------------------------------------------

void SDDownloadDialog::setRowState(int row, const QString& text)
{
    QTableWidget* table = ui->tableWidget;
    // Out-of-range rows, including -1, are ignored.
    if (row < 0 || row >= table->rowCount())
        return;
    if (QTableWidgetItem* item = table->item(row, ColState))
        item->setText(text);
    else
        table->setItem(row, ColState, new QTableWidgetItem(text));
}

QString SDDownloadDialog::progressText(const QString& state) const
{
    const qint64 size = m_fileHash.value(m_strCurrentFile).size;
    // Example: 2,560,000 bytes received of 10,240,000 give "Downloading (2500/10000) kB".
    return state + QStringLiteral(" (%1/%2) kB").arg(m_iReceived / 1024).arg(size / 1024);
}

QString SDDownloadDialog::outputPath(const QString& folder, const QString& begin) const
{
    if (begin.isEmpty() || !safeNamePart(begin) || !safeNamePart(m_strDevid))
        return QString();
    const QString path = folder + QLatin1Char('/') + m_strDevid + QLatin1Char('_') + begin + QStringLiteral(".avi");
    // Example: folder /data/Download, device CAM1 and begin clip give
    // /data/Download/CAM1_clip.avi; the cleaned path must still start inside the cleaned folder,
    // or the empty result refuses the file.
    const QString inside = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(inside) ? path : QString();
}

void SDDownloadDialog::slotDownloadFiles()
{
    QTableWidget* table = ui->tableWidget;
    // With one row selected, the pressed row's file jumps the queue, replacing the current
    // download, or starts at once when nothing is downloading.
    if (m_iSelectedRows == 1) {
        QTableWidgetItem* item = table->item(m_iPressedRow, ColName);
        const QString name = item ? item->text() : QString();
        if (isQueued(name)) {
            stopDownloadFile(m_strCurrentFile, false);
            startDownloadFile(name);
            m_downloadQueue.removeOne(name);
            return;
        }
        if (!m_bDownloading) {
            startDownloadFile(name);
            return;
        }
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* check = table->item(row, ColCheck);
        QTableWidgetItem* item = table->item(row, ColName);
        if (!check || !item || check->checkState() != Qt::Checked)
            continue;
        const QString name = item->text();
        const auto it = m_fileHash.constFind(name);
        // Files already queued, unknown, downloaded or downloading are not queued again.
        if (isQueued(name) || it == m_fileHash.constEnd() || it->downloaded || it->downloading)
            continue;
        m_downloadQueue.append(name);
        setRowState(row, tr("Wait for download"));
    }
    qDebug() << "download queue:" << m_downloadQueue;
    // A running download takes the next queued file when it ends.
    if (m_bDownloading || m_downloadQueue.isEmpty())
        return;
    startQueued();
}

// A start refused for its name does not hold up the files behind it.
void SDDownloadDialog::startQueued()
{
    while (!m_downloadQueue.isEmpty()) {
        const QString name = m_downloadQueue.takeFirst();
        m_bRefusedName = false;
        // Example: queue a, b, c with a's name refused: a is dropped, b starts and c waits. A
        // missing folder or an AVI that fails to open also stops the loop, with that file taken
        // off and the rest still queued.
        if (startDownloadFile(name) == 0 || !m_bRefusedName)
            return;
    }
}

int SDDownloadDialog::startDownloadFile(QString name)
{
    if (!m_fileHash.contains(name))
        return -1;
    const int row = m_fileHash.value(name).row;
    const QString folder = downloadDir();
    // The folder is read from settings at each start, so a change applies to the next file.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        popMessageBox(QMessageBox::Information, QString(), tr("Directory %1 is not exist.").arg(folder), 1);
        setRowState(row, tr("Downloadable"));
        return -1;
    }
    const QString begin = beginOf(name);
    const QString path = outputPath(folder, begin);
    if (path.isEmpty()) {
        qWarning() << "refused output name for" << name;
        setRowState(row, tr("Download failed"));
        m_bRefusedName = true;
        return -1;
    }
    const QByteArray beginUtf8 = begin.toUtf8();
    const QByteArray devid = m_strDevid.toUtf8();
    if (m_dao) {
        // The file's record is replaced before the transfer, so it holds this output path even if
        // the download fails.
        m_dao->removeOne(beginUtf8.constData(), devid.constData());
        m_dao->add(devid.constData(), beginUtf8.constData(), path.toUtf8().constData());
    }
    if (!m_strCurrentFile.isEmpty())
        stopDownloadFile(m_strCurrentFile, false);
    m_avi = AVI_open_output_file(path.toUtf8().constData());
    if (!m_avi) {
        qDebug() << "open avi failed";
        setRowState(row, tr("Download failed"));
        return -1;
    }
    m_bFirstFrame = true;
    m_bDownloading = true;
    // 0 is skipped because it marks no current download: after wrapping, the id becomes 1.
    unsigned id = ++m_generation;
    if (id == 0)
        id = ++m_generation;
    m_currentId = id;
    _SDFileInfo& info = m_fileHash[name];
    // A refused request clears m_bDownloading but still makes the file current; the watchdog then
    // ends it like a stalled one.
    if (DoLanDowSdData(info.callid, m_iHandle, name.toUtf8().constData(), static_cast<int>(id)) < 0)
        m_bDownloading = false;
    m_watchdog.start(kWatchdogMs);
    info.downloading = true;
    m_strCurrentFile = name;
    m_iReceived = 0;
    setRowState(row, tr("Downloading") + QStringLiteral(" (0/%1 kB)").arg(info.size / 1024));
    return 0;
}

void SDDownloadDialog::resolutionFromType(short type, int& width, int& height)
{
    static const int sizes[10][2] = {{320, 180}, {352, 288}, {320, 240}, {640, 360},  {640, 480},
                                     {704, 480}, {704, 576}, {1024, 768}, {1280, 720}, {1280, 1024}};
    // Example: type 4 gives 640 x 360; 0 or 11 gives the 1280 x 720 default.
    if (type >= 1 && type <= 10) {
        width = sizes[type - 1][0];
        height = sizes[type - 1][1];
        return;
    }
    width = 1280;
    height = 720;
    qWarning("Unknown resolution type.\n");
}

void SDDownloadDialog::vyMediaSDCallback(uint id, QByteArray data, int length, short resolution, short codec,
                                         short bits, short kind)
{
    if (m_bClosing) {
        qDebug() << "is destruct.......";
        return;
    }
    // The id check drops frames queued before a stop or restart, which the thread-side check could
    // not see yet.
    if (!m_bDownloading || !m_avi || id != m_currentId)
        return;
    Q_UNUSED(bits);
    if (length == ClientCode::SdEnd || length == ClientCode::SdCut) {
        m_watchdog.stop();
        // An end with next to nothing received is no recording; one the
        // camera did not give (lost link, time-out) leaves the file partial.
        if (m_iReceived < kFailedBelow || length == ClientCode::SdCut) {
            slotDownloadTimeout();
            return;
        }
        downloadNextFile();
        return;
    }
    // Codecs 4 to 6 are written as H264 at 25 fps, 1 as FMP4 and 2 as JPEG at 15 fps.
    const bool h264 = codec >= 4 && codec <= 6;
    if (m_bFirstFrame) {
        int width = 0, height = 0;
        resolutionFromType(resolution, width, height);
        // An H264 file must open on a frame of kind 2; earlier frames count towards progress but
        // are not written.
        if (h264 && kind != 2) {
            qDebug() << "first frame is not FREAMTYPE_I";
            emit signalUpdateDownloadProgress(data.size());
            return;
        }
        if (h264)
            AVI_set_video(m_avi, width, height, 25.0, "H264");
        else if (codec == 1)
            AVI_set_video(m_avi, width, height, 15.0, "FMP4");
        else if (codec == 2)
            AVI_set_video(m_avi, width, height, 15.0, "JPEG");
        m_bFirstFrame = false;
    }
    // Every Motion-JPEG picture stands alone.
    const bool key = kind == 2 || codec == 2;
    AVI_write_frame(m_avi, data.constData(), data.size(), key ? 1 : 0);
    emit signalUpdateDownloadProgress(data.size());
}

void SDDownloadDialog::slotUpdateDownloadProgress(int addSize)
{
    if (m_strCurrentFile.isEmpty() || !m_fileHash.contains(m_strCurrentFile))
        return;
    m_iReceived += addSize;
    const _SDFileInfo info = m_fileHash.value(m_strCurrentFile);
    setRowState(info.row, progressText(tr("Downloading")));
    // Reaching the listed size ends the file as a success even before the camera's end marker.
    if (m_iReceived >= info.size) {
        m_bDownloading = false;
        m_watchdog.stop();
        qDebug() << "=============================";
        downloadNextFile();
    }
    // Restarted after every step, including one that ended the file; with no file current a later
    // time-out returns at once.
    m_watchdog.start(kWatchdogMs);
}

void SDDownloadDialog::downloadNextFile()
{
    stopDownloadFile(m_strCurrentFile, true);
    startQueued();
}

void SDDownloadDialog::stopDownloadFile(QString name, bool ok)
{
    // Only the current file has a counter, an output and a record to end.
    if (name.isEmpty() || name != m_strCurrentFile || !m_fileHash.contains(name))
        return;
    _SDFileInfo& info = m_fileHash[name];
    if (info.downloading) {
        const int closed = vy_DoLanClose(info.callid);
        qDebug() << "vy_DoLanClose" << closed;
        m_currentId = 0;
        // Raising the generation makes frames still on their way from the old request fail both id
        // checks.
        ++m_generation;
        m_bFirstFrame = true;
        m_bDownloading = false;
        m_strCurrentFile.clear();
        info.downloading = false;
        info.downloaded = ok;
        if (m_avi) {
            AVI_close(m_avi);
            m_avi = nullptr;
        }
    }
    const QString kb = QStringLiteral(" (%1/%2) kB").arg(m_iReceived / 1024).arg(info.size / 1024);
    // A stopped file shows Downloaded with its received and listed kB; callers may overwrite this
    // text.
    setRowState(info.row, ok ? tr("Download success") : tr("Downloaded") + kb);
    if (m_dao)
        m_dao->update(beginOf(name).toUtf8().constData(), ok ? 1 : 0, static_cast<long long>(m_iReceived),
                      m_strDevid.toUtf8().constData());
    m_iReceived = 0;
}

void SDDownloadDialog::slotDownloadTimeout()
{
    m_watchdog.stop();
    if (m_strCurrentFile.isEmpty())
        return;
    const QString name = m_strCurrentFile;
    const _SDFileInfo info = m_fileHash.value(name);
    const QByteArray begin = beginOf(name).toUtf8();
    const QByteArray devid = m_strDevid.toUtf8();
    // Example: after 5000 bytes the partial AVI and its record stay and the row reads incomplete;
    // after 500 bytes the record is removed and the row reads Download failed.
    if (m_iReceived >= kFailedBelow) {
        // Whatever is missing, the file did not end as the camera ends it:
        // it stays partial, closed so that it plays as far as it goes.
        const QString kb = QStringLiteral(" (%1/%2) kB").arg(m_iReceived / 1024).arg(info.size / 1024);
        stopDownloadFile(name, false);
        setRowState(info.row, tr("incomplete") + kb);
        // startQueued rather than downloadNextFile, as the file is already stopped.
        startQueued();
        return;
    }
    if (m_dao)
        m_dao->removeOne(begin.constData(), devid.constData());
    stopDownloadFile(name, false);
    setRowState(info.row, tr("Download failed"));
    // m_strCurrentFile is empty by now, so the stop inside downloadNextFile returns at once and
    // only the next queued file starts.
    downloadNextFile();
}

void SDDownloadDialog::slotCancelDownloadFiles()
{
    QTableWidgetItem* item = ui->tableWidget->item(m_iPressedRow, ColName);
    if (!item)
        return;
    const QString name = item->text();
    // A queued file just leaves the queue; the current one is stopped and its record removed; any
    // other row is left alone.
    if (isQueued(name)) {
        m_downloadQueue.removeOne(name);
    } else if (!name.isEmpty() && name == m_strCurrentFile) {
        stopDownloadFile(name, false);
        if (m_dao)
            m_dao->removeOne(beginOf(name).toUtf8().constData(), m_strDevid.toUtf8().constData());
    } else {
        return;
    }
    setRowState(m_iPressedRow, tr("Downloadable"));
}

QString SDDownloadDialog::getDownloadedFilePath()
{
    QTableWidgetItem* item = ui->tableWidget->item(m_iPressedRow, ColName);
    if (!item || !m_dao)
        return QString();
    // The database writes the stored path into this buffer; a nonzero result means no record.
    char path[640] = {};
    if (m_dao->getFilePath(beginOf(item->text()).toUtf8().constData(), m_strDevid.toUtf8().constData(), path) != 0)
        return QString();
    return QString::fromUtf8(path);
}

void SDDownloadDialog::slotOpenFile()
{
    const QString path = getDownloadedFilePath();
    if (!path.isEmpty())
        openExternal(path);
}

void SDDownloadDialog::closeEvent(QCloseEvent* event)
{
    // Without a current file the dialog closes at once; otherwise only an answer of 0 lets it
    // close, and the destructor then stops the download.
    if (m_strCurrentFile.isEmpty()) {
        QDialog::closeEvent(event);
        return;
    }
    const int answer = popMessageBox(QMessageBox::Question, QString(),
                                     tr("You have a file is being downloaded , if you close the window , the file "
                                        "will stop downloading , confirm that you want to quit ?"),
                                     2);
    if (answer == 0)
        event->accept();
    else
        event->ignore();
}
