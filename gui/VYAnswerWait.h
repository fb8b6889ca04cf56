#pragma once
// A wait for a camera's answer as the user sees it: while one runs the
// pointer shows busy and the status line says what is awaited; an answer
// ends it quietly, and one that does not come in time ends it with a single
// message that the camera did not answer.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "gui/VYSettingsAnswer.h"

class VYAnswerWait : public QObject {
    Q_OBJECT
public:
    // What is awaited; the kinds of the settings requests (200, 201) and these.
    enum Kind { SdFileList = 124, Description = 203, WifiScan = 703 };

    explicit VYAnswerWait(QObject* parent = nullptr);
    // Ends its waits without a message.
    ~VYAnswerWait() override;

    // Waits for one answer of a kind from a camera; `what` goes to the status
    // line. Asking again renews the time.
    void await(int kind, const QString& devid, bool isLocal, const QString& what,
               int64_t waitMs = VYSettingsRequests::kPendingMs);
    // The answer came: true, and the wait is over, when it was awaited and
    // came in time. A late one is left to be told as unanswered, and the
    // caller drops it: an answer never both shows and ends as unanswered.
    bool answered(int kind, const QString& devid, bool isLocal);
    // Ends every wait without a message (what waited is going away).
    void cancelAll();
    bool waiting() const { return m_requests.pending() > 0; }
    // Tells the user of each wait whose time ran out; run by a timer of its
    // own against the monotonic clock (tests move that clock and call it).
    void checkExpired();

    // The label that shows what is awaited (the main window's status line);
    // none in a test of a lone dialog.
    static void setStatusLabel(QLabel* label);
    // Whether any wait of the program runs: the status line keeps its text.
    static bool anyWaiting();

signals:
    // A wait ended unanswered; emitted before the message is shown, so that
    // what waited can close.
    void timedOut(int kind, const QString& devid, bool isLocal);

private:
    void showState();

    VYSettingsRequests m_requests;
    QTimer m_check;
    QString m_shown;       // the text this wait put on the status line
    bool m_busy = false;   // this wait holds a busy pointer
    bool m_reporting = false;
};
