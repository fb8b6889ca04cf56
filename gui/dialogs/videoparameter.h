#pragma once
// Stand-in of the video parameter dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class VideoParameter : public QDialog {
    Q_OBJECT
public:
    explicit VideoParameter(QWidget* parent = nullptr);
    // -1 for a null device id; else stores the values, titles the dialog and
    // returns 1.
    int setVideoPareameter(int tile, const char* devid, int handle, bool isLan, unsigned channel);

    int m_iWidget = -1;
    QString m_strDevid;
    int m_iHandle = -1;
    bool m_bLan = true;
    unsigned m_uChannel = 0;

signals:
    void signalResolutionChanged(int tile);
};
