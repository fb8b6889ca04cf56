/*
 * Shows the stored alarms in a four-column table. The alarm store passes rows one at a time to a
 * static callback, which forwards each to the dialog. The whole log loads at opening. After that,
 * each change of either date editor reloads the rows from the start of the begin day to the end of
 * the end day, and the button empties both the store and the table.
 */
#include "gui/dialogs/vyalarmlogdialog.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QtDebug>

#include "gui/VYAlarmInfoDao.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYGuiHelpers.h"
#include "ui_vyalarmlogdialog.h"

VYAlarmLogDialog::VYAlarmLogDialog(QWidget* parent) : QDialog(parent), ui(new Ui::VYAlarmLogDialog)
{
    ui->setupUi(this);
    // Set while the editors get today's date below: setupUi auto-connects their change slots, and
    // fillRange ignores every call while this holds.
    m_loading = true;
    ui->tableWidget->setColumnWidth(0, 160);
    ui->tableWidget->setColumnWidth(1, 100);
    ui->tableWidget->setColumnWidth(2, 100);
    ui->tableWidget->setColumnWidth(3, 172);
    ui->tableWidget->verticalHeader()->hide();
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateEdit_begin->setDateTime(now);
    ui->dateEdit_end->setDateTime(now);

    if (!QDir(userInfoDir).exists())
        QDir().mkpath(userInfoDir);
    m_dao = std::make_unique<VYAlarmInfoDao>();
    // When the store cannot open, the pointer is dropped and every later fill and clear is
    // skipped, so the table stays empty.
    if (m_dao->init(QStringLiteral("%1/VYAlarmInfo.db").arg(userInfoDir).toUtf8().constData()) == -1)
        m_dao.reset();

    // Every stored alarm at opening, whatever the editors show.
    setEnabled(false);
    fillAll();
    setEnabled(true);
    m_loading = false;
}

VYAlarmLogDialog::~VYAlarmLogDialog()
{
    delete ui;
}

void VYAlarmLogDialog::sqliteCallback(void* record, void* context, int)
{
    // The listing's type argument is ignored; a null record or context adds no row.
    if (context && record)
        static_cast<VYAlarmLogDialog*>(context)->handleSqliteCallback(*static_cast<_VYAlarmInfo*>(record));
}

void VYAlarmLogDialog::handleSqliteCallback(_VYAlarmInfo info)
{
    QTableWidget* t = ui->tableWidget;
    const int row = t->rowCount();
    // Appends at the bottom; the table takes ownership of each new item.
    t->insertRow(row);
    t->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(info.time)));
    t->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(info.username)));
    t->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(info.deviceID)));
    t->setItem(row, 3, new QTableWidgetItem(QString::fromUtf8(info.description)));
}

void VYAlarmLogDialog::emptyTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

// Sorting stays off while the cells go in, so an alarm's cells share a row.
void VYAlarmLogDialog::fillAll()
{
    ui->tableWidget->setSortingEnabled(false);
    if (m_dao)
        m_dao->list(sqliteCallback, this);
    ui->tableWidget->setSortingEnabled(true);
}

void VYAlarmLogDialog::fillRange(const QString& begin, const QString& end)
{
    // Bounds are compared as text, which the fixed yyyy-MM-dd HH:mm:ss form orders by time. One
    // day gives D 00:00:00 < D 23:59:59 and loads; a begin day after the end day loads nothing and
    // keeps the old rows.
    if (m_loading || !(begin < end))
        return;
    qDebug() << "alarm log range" << begin << end;
    emptyTable();
    setEnabled(false);
    ui->tableWidget->setSortingEnabled(false);
    if (m_dao)
        m_dao->find(sqliteCallback, this, begin.toUtf8().constData(), end.toUtf8().constData());
    ui->tableWidget->setSortingEnabled(true);
    setEnabled(true);
}

void VYAlarmLogDialog::on_dateEdit_begin_dateTimeChanged(const QDateTime& dateTime)
{
    fillRange(dateTime.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"),
              ui->dateEdit_end->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"));
}

void VYAlarmLogDialog::on_dateEdit_end_dateTimeChanged(const QDateTime& dateTime)
{
    fillRange(ui->dateEdit_begin->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"),
              dateTime.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"));
}

void VYAlarmLogDialog::on_pushButton_clicked()
{
    // Any answer other than 0 from the box leaves the log untouched.
    if (popMessageBox(QMessageBox::Question, QString(), tr("Confirm to empty all of the alarm info ?"), 2) != 0)
        return;
    if (m_dao)
        m_dao->clear();
    emptyTable();
    setEnabled(false);
    // Refills with everything the store still lists, not with the editors' range.
    fillAll();
    setEnabled(true);
}
