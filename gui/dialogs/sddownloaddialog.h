#pragma once
// Stand-in of the SD-card download dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class SDDownloadDialog : public QDialog {
    Q_OBJECT
public:
    SDDownloadDialog(QString devid, int handle, bool isLan, QWidget* parent = nullptr);

    QString m_strDevid;
    int m_iHandle;
    bool m_bLan;
};
