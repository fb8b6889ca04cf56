#pragma once
// The Video Search dialog: lists the local recordings and the SD-card
// downloads whose files still exist, opens, removes and clears them, and
// prunes the rows of files that went away.
#include <QDialog>

#include <memory>

class QPoint;
class QTableWidget;
class QTableWidgetItem;
class VYLocalRecordInfoDao;
class VYSDDownloadRecordDao;
struct _VYLocalRecordInfo;
struct _VYSDDownloadRecordInfo;

namespace Ui {
class VideoSearch;
}

class VideoSearch : public QDialog {
    Q_OBJECT
public:
    explicit VideoSearch(QWidget* parent = nullptr);
    ~VideoSearch() override;

private slots:
    void on_pushButton_search_clicked();
    void on_pushButton_search_2_clicked();
    void on_pushButton_clear_clicked();
    void on_pushButton_clear_2_clicked();
    void on_tableWidget_customContextMenuRequested(QPoint pos);
    void on_tableWidget_2_customContextMenuRequested(QPoint pos);
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem* item);
    void on_tableWidget_2_itemDoubleClicked(QTableWidgetItem* item);
    void slotOpenFile();
    void slotOpenDir();
    void slotRemoveFile();

private:
    // The listings' row callback: hands each row to the dialog in context.
    static void sqliteCallback(void* record, void* context, int type);

    QTableWidget* currentTable() const;
    QTableWidgetItem* findTableWidgetItem() const;
    void popMenu(QWidget* table);
    void handleSqliteCallback(_VYLocalRecordInfo info);
    void handldSDDownloadSqliteCallback(_VYSDDownloadRecordInfo info);
    void handleSqliteCallbackWithEnd(double total, int type);

    Ui::VideoSearch* ui;
    std::unique_ptr<VYLocalRecordInfoDao> m_recordDao;
    std::unique_ptr<VYSDDownloadRecordDao> m_downloadDao;
};
