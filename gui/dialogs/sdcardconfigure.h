#pragma once
// Stand-in of the SD card and FTP dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class SDCardConfigure : public QDialog {
    Q_OBJECT
public:
    SDCardConfigure(QString& devid, unsigned handle, QWidget* parent = nullptr);
    // Stores the flag; keeps the text when it has exactly 5 separators.
    void setFTPInfo(QString text, bool isLan);

    QString m_strDevid;
    unsigned m_uHandle;
    bool m_bLan = true;
    QString m_strFtpInfo;
};
