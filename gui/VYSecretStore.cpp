/*
 * Runs QtKeychain password jobs synchronously on the GUI thread. Each read, write or remove builds
 * one job keyed by the user name, and runJob starts it and spins a local event loop until the job
 * finishes or the deadline fires. BusyGuard marks the store busy for that wait, so a call that
 * arrives through the loop fails at once instead of nesting a second job. secretStore returns the
 * installed override or a keychain store made on first use.
 */
#include "gui/VYSecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

#include <qt5keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("camtrove");

struct JobOutcome {
    bool done = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Starts the job and waits for its end or the deadline. A job still running
// at the deadline is left to finish and delete itself; nothing refers to
// this frame by then.
JobOutcome runJob(QKeychain::Job* job, int deadlineMs)
{
    // Shared so that the handler's own copy keeps the outcome alive for as long as the connection
    // exists.
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* j) {
        outcome->done = true;
        outcome->error = j->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs);
    job->start();
    // The job may report finished inside start(); in that case exec would only wait out the
    // deadline, so it is skipped.
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The connection's context is the loop: a late finish reaches nothing.
    return *outcome;
}

// Sets the flag when made and clears it on every return after that, whichever branch returns.
class BusyGuard {
public:
    explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyGuard() { m_flag = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& m_flag;
};

}  // namespace

KeychainSecretStore::KeychainSecretStore(int deadlineMs) : m_deadlineMs(deadlineMs) {}

SecretStore::Result KeychainSecretStore::read(const QString& user, QString* password)
{
    if (m_busy || user.isEmpty())
        return Failed;
    BusyGuard guard(m_busy);
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(user);
    const JobOutcome out = runJob(job, m_deadlineMs);
    if (!out.done)
        return Failed;
    // EntryNotFound is kept apart from other errors so callers can tell an absent password from a
    // store that failed.
    if (out.error == QKeychain::EntryNotFound)
        return NotFound;
    if (out.error != QKeychain::NoError)
        return Failed;
    if (password)
        *password = out.text;
    return Ok;
}

SecretStore::Result KeychainSecretStore::write(const QString& user, const QString& password)
{
    if (m_busy || user.isEmpty())
        return Failed;
    BusyGuard guard(m_busy);
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(user);
    job->setTextData(password);
    const JobOutcome out = runJob(job, m_deadlineMs);
    return out.done && out.error == QKeychain::NoError ? Ok : Failed;
}

SecretStore::Result KeychainSecretStore::remove(const QString& user)
{
    if (m_busy || user.isEmpty())
        return Failed;
    BusyGuard guard(m_busy);
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(user);
    const JobOutcome out = runJob(job, m_deadlineMs);
    if (!out.done)
        return Failed;
    if (out.error == QKeychain::EntryNotFound)
        return NotFound;
    return out.error == QKeychain::NoError ? Ok : Failed;
}

namespace {
SecretStore* g_store = nullptr;
}

SecretStore& secretStore()
{
    // Made on first use with the 10000 ms default; an installed store only shadows it, and a null
    // one brings it back.
    static KeychainSecretStore keychain;
    return g_store ? *g_store : keychain;
}

void setSecretStore(SecretStore* store)
{
    g_store = store;
}
