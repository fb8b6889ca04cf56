#pragma once
// The SD-card download dialog: lists a LAN camera's SD recordings ten a
// page and downloads the chosen ones, one at a time from a queue, into AVI
// files of the download folder, with a row in VYSDDownload per file.
#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

#include "gui/VYAnswerWait.h"
#include "gui/dialogs/sdfileentry.h"

class QPoint;
class QTableWidgetItem;
class VYSDDownloadRecordDao;
struct avi_handle;

namespace Ui {
class SDDownloadDialog;
}

class SDDownloadDialog : public QDialog {
    Q_OBJECT
public:
    SDDownloadDialog(QString devid, int vyid, bool isLan, QWidget* parent = nullptr);
    ~SDDownloadDialog() override;

    // The client API's callbacks; user is the dialog. They copy what they are
    // given and queue it to the GUI thread.
    static void VYcallbacksdfile(void* user, int code, char* entry, int remaining);
    static void VYMediaSDCallBack(void* user, unsigned int id, char* data, int length, short resolution,
                                  short codec, short bits, short kind);
    static void resolutionFromType(short type, int& width, int& height);

    void getFilesByPage(int page);
    int startDownloadFile(QString name);
    void downloadNextFile();
    void stopDownloadFile(QString name, bool ok);
    QString getDownloadedFilePath();

    QString m_strDevid;
    int m_iHandle;
    bool m_bLan;

signals:
    void signalTotalFilesChanged(int maxPage);
    void signalFileHashUpdate();
    void signalUpdateDownloadProgress(int addSize);

public slots:
    void slotDownloadFiles();
    void slotCancelDownloadFiles();
    void slotOpenFile();
    void slotDeleteFiles();

private slots:
    // The callbacks' copies, delivered on the GUI thread.
    void vyCallbackSDFile(int code, QByteArray entry, bool hasEntry, int remaining);
    void vyMediaSDCallback(uint id, QByteArray data, int length, short resolution, short codec, short bits,
                           short kind);
    void slotTotalFilesChanged(int maxPage);
    void slotFileHashUpdate();
    void slotUpdateDownloadProgress(int addSize);
    void slotDownloadTimeout();
    void on_pushButton_prev_clicked();
    void on_pushButton_next_clicked();
    void on_pushButton_open_clicked();
    void on_pushButton_choose_clicked();
    void on_tableWidget_itemSelectionChanged();
    void on_tableWidget_itemClicked(QTableWidgetItem* item);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_checkBox_clicked(bool checked);
    void on_tableWidget_customContextMenuRequested(QPoint pos);
    void on_pushButton_download_clicked();
    void on_pushButton_delete_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Not a slot: the line edit's focus-out reaches it through the filter.
    void on_lineEdit_lostFocus();
    void setRowState(int row, const QString& text);
    QString progressText(const QString& state) const;
    QString outputPath(const QString& folder, const QString& begin) const;
    bool isQueued(const QString& name) const { return m_downloadQueue.contains(name); }
    void startQueued();
    void updatePageControls();

    Ui::SDDownloadDialog* ui;
    int m_iCurrentPage = 1;
    int m_iTotalFiles = 0;
    int m_iTotalPages = 0;
    int m_iPageSize = 10;
    QHash<QString, _SDFileInfo> m_fileHash;
    QStringList m_downloadQueue;
    QString m_strCurrentFile;
    avi_handle* m_avi = nullptr;
    bool m_bFirstFrame = true;
    bool m_bDownloading = false;
    qint64 m_iReceived = 0;
    bool m_bClosing = false;
    int m_iSelectedRows = 0;
    int m_iPressedRow = 0;
    QTimer m_watchdog;
    std::unique_ptr<VYSDDownloadRecordDao> m_dao;
    // Raised on every start and stop; the current file's frames carry it as
    // their id, so a late end mark of an earlier file never ends this one.
    std::atomic<unsigned> m_generation{0};
    unsigned m_currentId = 0;
    bool m_bRefusedName = false;
    bool m_bListAsked = false;  // a page was asked for and its last entry has not come
    VYAnswerWait m_listWait;  // a page asked for until its first entry
};
