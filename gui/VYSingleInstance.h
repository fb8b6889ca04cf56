#pragma once
// One running program per user: a lock file in the runtime folder plus a
// local server there. A later start finds either, sends nothing and leaves.
// The lock of a killed instance is stale and does not block a new start.

#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

class VYSingleInstance {
public:
    // folder: where the lock and the socket live (the runtime folder).
    explicit VYSingleInstance(const QString& folder);
    ~VYSingleInstance();
    VYSingleInstance(const VYSingleInstance&) = delete;
    VYSingleInstance& operator=(const VYSingleInstance&) = delete;

    // True when this process is the one instance; false when another runs.
    bool acquire();

    // The runtime folder of this user (XDG_RUNTIME_DIR or Qt's fallback).
    static QString defaultFolder();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
