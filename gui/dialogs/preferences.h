#pragma once
// Stand-in of the preferences dialog until the dialog itself is built.
#include <QDialog>

class preferences : public QDialog {
    Q_OBJECT
public:
    explicit preferences(QWidget* parent = nullptr);
    ~preferences() override;
    // Shows the page when it is within the page and list counts.
    void setCurrentInterface(int page);

    static constexpr int kPageCount = 4;  // System, Monitor, Local Alarm Plan, Log
    int m_iCurrentPage = 0;

signals:
    void signalLangSwitch(int iLang);
    void signalClearLoginInfo();
    void signalSetTrayIcon(bool bFlag);
};
