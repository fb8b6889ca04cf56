/*
 * Lists two kinds of stored video files, each on its own tab: local recordings kept in one SQLite
 * store and card downloads kept in another. A search empties its tab's table and asks that tab's
 * store for rows by time range, by device id, by both, or with no filter. Each row comes back
 * through sqliteCallback, whose type picks the row handler, and a typed end row carries the total
 * size. The end handler shows that total, turns sorting back on and enables Clear. Opening and
 * removing act on the file cell of the current row, whose tooltip holds the full path.
 */
#include "gui/dialogs/videosearch.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTableWidget>
#include <QtDebug>

#include "gui/VYAppGlobals.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLocalRecordInfoDao.h"
#include "gui/VYModalRunner.h"
#include "gui/VYOpener.h"
#include "gui/VYSDDownloadRecordDao.h"
#include "ui_videosearch.h"

namespace {

// Wide enough that every column shows at the dialog's size, with room for
// the vertical scroll bar once rows fill the table.
void fitColumns(QTableWidget* table)
{
    // The scroll bar's extent is added even while no bar shows, so the width still fits once rows
    // make the bar appear.
    const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() + bar);
}

// Column whose tooltip holds the full path of a recording; findTableWidgetItem and slotRemoveFile
// read it.
constexpr int kRecordFileColumn = 4;
constexpr int kDownloadFileColumn = 3;
// Compared with a record's flag, which counts the listings in a row that did not find its file.
constexpr int kMissingListings = 51;  // listings that may miss a file before its row goes
// Role for the sort key, kept apart from the display text so the cell still shows its formatted
// value.
constexpr int kSortKeyRole = Qt::UserRole + 1;

// Format of the local records' begin and end texts, and of the range bounds sent to that store.
const char kRecordTimeFormat[] = "MM/dd/yyyy hh:mm:ss";
// Format of the card downloads' begin text, matching the 14-digit bounds that the second search
// sends.
const char kCardTimeFormat[] = "yyyyMMddhhmmss";

// A cell that sorts by the key it carries (a time as digits, a size as a
// number) instead of by its display text.
class KeyedItem : public QTableWidgetItem {
public:
    KeyedItem(const QString& text, const QVariant& key) : QTableWidgetItem(text) { setData(kSortKeyRole, key); }

    // Two double keys compare as numbers; two other valid keys compare as text; anything else
    // falls back to Qt's text compare. Sizes 9.5 and 10.0 sort as 9.5 < 10.0, whereas their
    // display texts would put "10.0" first.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant a = data(kSortKeyRole);
        const QVariant b = other.data(kSortKeyRole);
        if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double)
            return a.toDouble() < b.toDouble();
        if (a.isValid() && b.isValid())
            return a.toString() < b.toString();
        return QTableWidgetItem::operator<(other);
    }
};

// "MM/dd/yyyy hh:mm:ss" as "yyyyMMdd hh:mm:ss", whose text order is time order.
QString recordTimeKey(const QString& text)
{
    // The year sits at 6..9, the month at 0..1, the day at 3..4, and mid(10) keeps the space and
    // the time of day, so the key reads year, month, day, time.
    return text.mid(6, 4) + text.left(2) + text.mid(3, 2) + text.mid(10);
}

QTableWidgetItem* sizeItem(int size)
{
    // Bytes to MB; 1572864 bytes gives 1.5. The text keeps one decimal, but the key keeps the full
    // value, so sorting uses the exact size.
    const double mb = size / 1024.0 / 1024.0;
    return new KeyedItem(QStringLiteral("%1").arg(mb, 0, 'f', 1), mb);
}

QTableWidgetItem* fileItem(const QString& path)
{
    // With no slash, lastIndexOf gives -1 and the cell shows the whole path.
    auto* item = new QTableWidgetItem(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    item->setToolTip(path);
    return item;
}

void emptyTable(QTableWidget* table)
{
    table->clearContents();
    table->setRowCount(0);
    // Sorting stays off while the handlers insert rows, so a row keeps the index it was inserted
    // at while its cells are set; handleSqliteCallbackWithEnd turns it back on.
    table->setSortingEnabled(false);
}

// The editors' date and time to the second; the editors show minutes only.
QDateTime editorTime(const QDate& date, const QTime& time)
{
    // Milliseconds are dropped, so the two bounds compare at the same precision that the record
    // time format writes.
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()));
}

}  // namespace

VideoSearch::VideoSearch(QWidget* parent) : QDialog(parent), ui(new Ui::VideoSearch)
{
    ui->setupUi(this);
    // Both range filters start off, and both Clear buttons stay off until a listing ends with
    // rows.
    ui->groupBox->setChecked(false);
    ui->groupBox_2->setChecked(false);
    ui->pushButton_clear->setEnabled(false);
    ui->pushButton_clear_2->setEnabled(false);

    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    for (QDateEdit* edit : {ui->dateEdit_start, ui->dateEdit_start_2, ui->dateEdit_end, ui->dateEdit_end_2})
        edit->setDate(today);
    for (QTimeEdit* edit : {ui->timeEdit_start, ui->timeEdit_start_2, ui->timeEdit_end, ui->timeEdit_end_2})
        edit->setTime(now);

    // A dialog has one default button: Return searches the tab shown.
    ui->pushButton_search->setDefault(true);
    // Moving the default to the shown tab's search button makes Return search that tab.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        (index == 0 ? ui->pushButton_search : ui->pushButton_search_2)->setDefault(true);
    });

    ui->tableWidget->setColumnWidth(1, 160);
    ui->tableWidget->setColumnWidth(2, 160);
    ui->tableWidget->setColumnWidth(3, 90);
    ui->tableWidget->setColumnWidth(4, 200);

    // The stores' directory is made before they open; a store whose init returns -1 is dropped, so
    // its tab's searches leave the table empty and Clear does nothing.
    if (!QDir(userInfoDir).exists())
        QDir().mkpath(userInfoDir);
    m_recordDao = std::make_unique<VYLocalRecordInfoDao>();
    if (m_recordDao->init(QStringLiteral("%1/VYRecordSqlite.db").arg(userInfoDir).toUtf8().constData()) == -1)
        m_recordDao.reset();
    m_downloadDao = std::make_unique<VYSDDownloadRecordDao>();
    if (m_downloadDao->init(QStringLiteral("%1/VYSDDownloadSqlite.db").arg(userInfoDir).toUtf8().constData()) == -1)
        m_downloadDao.reset();

    on_pushButton_search_clicked();

    ui->tableWidget_2->setColumnWidth(1, 160);
    ui->tableWidget_2->setColumnWidth(2, 90);
    ui->tableWidget_2->setColumnWidth(3, 200);
    on_pushButton_search_2_clicked();

    // Runs after both tables have their column widths; the fitted size then becomes the dialog's
    // minimum.
    fitColumns(ui->tableWidget);
    fitColumns(ui->tableWidget_2);
    adjustSize();
    setMinimumSize(size());
}

VideoSearch::~VideoSearch()
{
    delete ui;
}

void VideoSearch::sqliteCallback(void* record, void* context, int type)
{
    // context is the dialog passed as this by the searches; the type decides how record is cast,
    // and the two end types carry a double total.
    auto* dialog = static_cast<VideoSearch*>(context);
    if (!dialog || !record)
        return;
    switch (type) {
    case VYROW_RECORD:
        dialog->handleSqliteCallback(*static_cast<_VYLocalRecordInfo*>(record));
        break;
    case VYROW_DOWNLOAD:
        dialog->handldSDDownloadSqliteCallback(*static_cast<_VYSDDownloadRecordInfo*>(record));
        break;
    case VYROW_RECORD_END:
    case VYROW_DOWNLOAD_END:
        dialog->handleSqliteCallbackWithEnd(*static_cast<double*>(record), type);
        break;
    default:
        break;
    }
}

void VideoSearch::on_pushButton_search_clicked()
{
    qDebug() << "on_pushButton_search_clicked" << __LINE__;
    emptyTable(ui->tableWidget);
    // Without a store no end row arrives, so the total label and the Clear button keep their
    // previous state.
    if (!m_recordDao)
        return;
    // The range holds when its end is not before its begin as times; the
    // database compares the stored texts as times too.
    bool range = false;
    QByteArray begin, end;
    if (ui->groupBox->isChecked()) {
        const QDateTime from = editorTime(ui->dateEdit_start->date(), ui->timeEdit_start->time());
        const QDateTime to = editorTime(ui->dateEdit_end->date(), ui->timeEdit_end->time());
        // An end before the begin leaves range false, so the search falls back to the id alone or
        // to the full list.
        range = to >= from;
        begin = from.toString(QLatin1String(kRecordTimeFormat)).toUtf8();
        end = to.toString(QLatin1String(kRecordTimeFormat)).toUtf8();
    }
    const QByteArray id = ui->lineEdit_devid->text().toUtf8();
    if (range && !id.isEmpty())
        m_recordDao->find(sqliteCallback, this, begin.constData(), end.constData(), id.constData());
    else if (range)
        m_recordDao->find(sqliteCallback, this, begin.constData(), end.constData());
    else if (!id.isEmpty())
        m_recordDao->find(sqliteCallback, this, id.constData());
    else
        m_recordDao->list(sqliteCallback, this);
}

void VideoSearch::on_pushButton_search_2_clicked()
{
    emptyTable(ui->tableWidget_2);
    if (!m_downloadDao)
        return;
    // Unlike the first tab, the checkbox alone sets the range here, with no check of order; each
    // bound is yyyyMMdd followed by hhmmss.
    const bool range = ui->groupBox_2->isChecked();
    QByteArray begin, end;
    if (range) {
        begin = (ui->dateEdit_start_2->date().toString(QStringLiteral("yyyyMMdd"))
                 + ui->timeEdit_start_2->time().toString(QStringLiteral("hhmmss")))
                    .toUtf8();
        end = (ui->dateEdit_end_2->date().toString(QStringLiteral("yyyyMMdd"))
               + ui->timeEdit_end_2->time().toString(QStringLiteral("hhmmss")))
                  .toUtf8();
    }
    const QByteArray id = ui->lineEdit_devid_2->text().toUtf8();
    if (range && !id.isEmpty())
        m_downloadDao->find(sqliteCallback, this, begin.constData(), end.constData(), id.constData());
    else if (range)
        m_downloadDao->find(sqliteCallback, this, begin.constData(), end.constData());
    else if (!id.isEmpty())
        m_downloadDao->find(sqliteCallback, this, id.constData());
    else
        m_downloadDao->list(sqliteCallback, this);
}

void VideoSearch::handleSqliteCallback(_VYLocalRecordInfo info)
{
    const QString path = QString::fromUtf8(info.path);
    // flag counts the listings that missed the file; once it reaches kMissingListings the next
    // miss removes the record.
    if (!QFileInfo::exists(path)) {
        // Hidden; the row goes once enough listings have missed the file,
        // so a disk that comes back keeps its recordings.
        if (info.flag < kMissingListings)
            m_recordDao->update(info.path, info.flag + 1);
        else
            m_recordDao->removeOne(info.path);
        return;
    }
    // A file found again resets its miss count to zero.
    if (info.flag > 0)
        m_recordDao->update(info.path, 0);
    QTableWidget* t = ui->tableWidget;
    const int row = t->rowCount();
    t->insertRow(row);
    const QString begin = QString::fromUtf8(info.begin);
    const QString end = QString::fromUtf8(info.end);
    t->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(info.id)));
    t->setItem(row, 1, new KeyedItem(begin, recordTimeKey(begin)));
    t->setItem(row, 2, new KeyedItem(end, recordTimeKey(end)));
    t->setItem(row, 3, sizeItem(info.size));
    t->setItem(row, kRecordFileColumn, fileItem(path));
}

void VideoSearch::handldSDDownloadSqliteCallback(_VYSDDownloadRecordInfo info)
{
    const QString path = QString::fromUtf8(info.path);
    if (!QFileInfo::exists(path)) {
        // A card download whose file is gone is removed at the first miss, with no count.
        m_downloadDao->removeOne(info.path);
        return;
    }
    QTableWidget* t = ui->tableWidget_2;
    const int row = t->rowCount();
    t->insertRow(row);
    const QString begin = QString::fromUtf8(info.begin);
    const QDateTime when = QDateTime::fromString(begin, QLatin1String(kCardTimeFormat));
    // A begin text that does not parse leaves both the shown text and the sort key empty.
    const QString shown = when.isValid() ? when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    t->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(info.id)));
    t->setItem(row, 1, new KeyedItem(shown, when.isValid() ? begin : QString()));
    t->setItem(row, 2, sizeItem(info.size));
    t->setItem(row, kDownloadFileColumn, fileItem(path));
    // The record's flag shows as YES when nonzero and as NO otherwise.
    t->setItem(row, 4, new QTableWidgetItem(info.flag != 0 ? tr("YES") : tr("NO")));
}

void VideoSearch::handleSqliteCallbackWithEnd(double total, int type)
{
    QLabel* label;
    QTableWidget* table;
    QPushButton* clear;
    if (type == VYROW_RECORD_END) {
        label = ui->label_totalSpace;
        table = ui->tableWidget;
        clear = ui->pushButton_clear;
    } else if (type == VYROW_DOWNLOAD_END) {
        label = ui->label_totalSpace_2;
        table = ui->tableWidget_2;
        clear = ui->pushButton_clear_2;
    } else {
        return;
    }
    // The total is in bytes; 3145728 shows as "3.0 MB".
    if (total != 0)
        label->setText(QStringLiteral("%1 MB").arg(total / 1024 / 1024, 0, 'f', 1));
    else
        label->setText(QStringLiteral("0 MB"));
    // Sorting comes back only after every row is in place.
    table->setSortingEnabled(true);
    clear->setEnabled(table->rowCount() > 0);
}

void VideoSearch::on_pushButton_clear_clicked()
{
    if (popMessageBox(QMessageBox::Question, QString(), tr("Confirm to empty all of the video files?"), 2) != 0)
        return;
    // The whole dialog is disabled with a wait cursor while the store is cleared and listed again.
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (m_recordDao)
        m_recordDao->clear();
    on_pushButton_search_clicked();
    setEnabled(true);
    setCursor(Qt::ArrowCursor);
}

void VideoSearch::on_pushButton_clear_2_clicked()
{
    if (popMessageBox(QMessageBox::Question, QString(), tr("Confirm to empty all of the video files?"), 2) != 0)
        return;
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (m_downloadDao)
        m_downloadDao->clear();
    on_pushButton_search_2_clicked();
    setEnabled(true);
    setCursor(Qt::ArrowCursor);
}

void VideoSearch::on_tableWidget_customContextMenuRequested(QPoint)
{
    // The menu opens only when a cell is current, since every action works on the current row.
    if (ui->tableWidget->currentItem())
        popMenu(ui->tableWidget);
}

void VideoSearch::on_tableWidget_2_customContextMenuRequested(QPoint)
{
    if (ui->tableWidget_2->currentItem())
        popMenu(ui->tableWidget_2);
}

void VideoSearch::on_tableWidget_itemDoubleClicked(QTableWidgetItem*)
{
    slotOpenFile();
}

void VideoSearch::on_tableWidget_2_itemDoubleClicked(QTableWidgetItem*)
{
    slotOpenFile();
}

void VideoSearch::popMenu(QWidget* table)
{
    // The actions stay connected only while runMenu runs and are disconnected afterwards.
    QMenu menu(table);
    QAction* open = menu.addAction(tr("Open file"));
    menu.addSeparator();
    QAction* folder = menu.addAction(tr("Open Directory"));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Remove file"));
    connect(open, &QAction::triggered, this, &VideoSearch::slotOpenFile);
    connect(folder, &QAction::triggered, this, &VideoSearch::slotOpenDir);
    connect(remove, &QAction::triggered, this, &VideoSearch::slotRemoveFile);
    runMenu(&menu, QCursor::pos());
    disconnect(open, nullptr, this, nullptr);
    disconnect(folder, nullptr, this, nullptr);
    disconnect(remove, nullptr, this, nullptr);
}

QTableWidget* VideoSearch::currentTable() const
{
    // The table comes from the tab that is shown, not from whichever widget sent the event.
    return ui->tabWidget->currentIndex() == 0 ? ui->tableWidget : ui->tableWidget_2;
}

QTableWidgetItem* VideoSearch::findTableWidgetItem() const
{
    QTableWidget* table = currentTable();
    // The two tables keep the path in different columns.
    const int column = table == ui->tableWidget ? kRecordFileColumn : kDownloadFileColumn;
    QTableWidgetItem* current = table->currentItem();
    if (!current)
        return nullptr;
    if (current->column() == column)
        return current;
    return table->item(current->row(), column);
}

void VideoSearch::slotOpenFile()
{
    if (QTableWidgetItem* item = findTableWidgetItem())
        openExternal(item->toolTip());
}

void VideoSearch::slotOpenDir()
{
    if (QTableWidgetItem* item = findTableWidgetItem()) {
        const QString path = item->toolTip();
        // The path is cut at its last slash to get the directory; with no slash, left(-1) returns
        // the whole path.
        openExternal(path.left(path.lastIndexOf(QLatin1Char('/'))));
    }
}

void VideoSearch::slotRemoveFile()
{
    QTableWidget* table = currentTable();
    const QList<QTableWidgetItem*> items = table->selectedItems();
    if (items.isEmpty())
        return;
    // selectedItems counts cells, so the row count assumes whole rows are selected: 10 cells over
    // 5 columns gives 2.
    const int rows = items.size() / table->columnCount();
    if (popMessageBox(QMessageBox::Question, QString(), tr("Confirm to delete these %n files?", nullptr, rows), 2) != 0)
        return;
    const int column = table == ui->tableWidget ? kRecordFileColumn : kDownloadFileColumn;
    for (QTableWidgetItem* item : items) {
        // Only cells in the file column delete a file, and each deletes the path held in its
        // tooltip.
        if (item->column() == column)
            QFile::remove(item->toolTip());
    }
    // The fresh listing then meets the missing files: a local record counts a miss and is hidden,
    // and a download row is removed from its store.
    if (table == ui->tableWidget)
        on_pushButton_search_clicked();
    else
        on_pushButton_search_2_clicked();
}
