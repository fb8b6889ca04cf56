#pragma once
// The alarm log: the camera alarms the main window stored, all of them or
// those of a range of days, and emptying the log.
#include <QDialog>

#include <memory>

class QDateTime;
class VYAlarmInfoDao;
struct _VYAlarmInfo;

namespace Ui {
class VYAlarmLogDialog;
}

class VYAlarmLogDialog : public QDialog {
    Q_OBJECT
public:
    explicit VYAlarmLogDialog(QWidget* parent = nullptr);
    ~VYAlarmLogDialog() override;

private slots:
    void on_dateEdit_begin_dateTimeChanged(const QDateTime& dateTime);
    void on_dateEdit_end_dateTimeChanged(const QDateTime& dateTime);
    void on_pushButton_clicked();

private:
    static void sqliteCallback(void* record, void* context, int type);
    void handleSqliteCallback(_VYAlarmInfo info);
    void emptyTable();
    void fillAll();
    void fillRange(const QString& begin, const QString& end);

    Ui::VYAlarmLogDialog* ui;
    std::unique_ptr<VYAlarmInfoDao> m_dao;
    bool m_loading = false;
};
