#pragma once
// Saved account passwords live in the desktop's secret store, one entry per
// user name, never in the settings. The program uses the keychain; tests
// install a store of their own.

#include <QString>

class SecretStore {
public:
    enum Result {
        Ok,
        NotFound,  // read or remove: no entry for the user
        Failed,    // no secret service, locked, refused, too slow, or busy
    };

    virtual ~SecretStore() = default;
    // password is only written on Ok.
    virtual Result read(const QString& user, QString* password) = 0;
    virtual Result write(const QString& user, const QString& password) = 0;
    virtual Result remove(const QString& user) = 0;
};

// QtKeychain under the service "camtrove", never its clear-text fallback.
// Each call runs one job and waits for it in a local event loop (user input
// held back) for at most deadlineMs; a call made while another still waits
// fails at once. GUI thread only.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(int deadlineMs = 10000);

    Result read(const QString& user, QString* password) override;
    Result write(const QString& user, const QString& password) override;
    Result remove(const QString& user) override;

private:
    int m_deadlineMs;
    bool m_busy = false;
};

// The store in use: the keychain unless a test installed another.
SecretStore& secretStore();
// Installs store (not owned); null puts the keychain back. GUI thread only.
void setSecretStore(SecretStore* store);
