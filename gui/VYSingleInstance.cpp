/*
 * Keeps one running instance per user. acquire() first takes a lock file in the given folder, then
 * probes the per-user socket name and, if nobody answers, listens on that name itself. The lock
 * and the server stay held for the object's lifetime, and the destructor closes the server and
 * releases the lock. An instance that finds the lock held or the socket answering gets false and
 * keeps neither.
 */
#include "gui/VYSingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {
const char kLockName[] = "camtrove.lock";
QString socketName(const QString& folder)
{
    // The user id in the name separates users who share a folder such as the temp folder; uid
    // 1000, for example, gives a name ending in -1000.sock.
    return folder + QStringLiteral("/camtrove-%1.sock").arg(::getuid());
}
}  // namespace

VYSingleInstance::VYSingleInstance(const QString& folder) : m_folder(folder) {}

VYSingleInstance::~VYSingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

QString VYSingleInstance::defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // RuntimeLocation can come back empty; the temp folder is then used instead.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool VYSingleInstance::acquire()
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + QLatin1String(kLockName));
    // Only a dead owner makes a lock stale, never its age.
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait, so a lock held by a live process fails at once. The object is then
    // dropped, and the destructor has nothing to unlock.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    const QString name = socketName(m_folder);
    {
        QLocalSocket probe;
        probe.connectToServer(name);
        // Holding the lock is not enough on its own: a server that accepts within 500 ms also
        // counts as another instance, and the lock just taken is given back.
        if (probe.waitForConnected(500)) {
            // Someone else answers on our socket: another instance runs.
            probe.abort();
            m_lock->unlock();
            m_lock.reset();
            return false;
        }
    }
    // A socket file left by a killed instance would block listen().
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    // UserAccessOption limits the socket to the user who owns the process.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(name);
    // A connection only signals presence. Each peer is aborted at once and freed later, and
    // nothing is ever read from it.
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [server = m_server.get()] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            peer->abort();
            peer->deleteLater();
        }
    });
    return true;
}
