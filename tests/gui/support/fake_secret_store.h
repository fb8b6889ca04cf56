#pragma once
// An in-memory secret store for tests. Constructing one installs it;
// destroying it puts the keychain back. With failing set, every call fails
// and changes nothing, as a missing or locked secret service would.

#include <QHash>
#include <QString>

#include "gui/VYSecretStore.h"

class FakeSecretStore : public SecretStore {
public:
    FakeSecretStore();
    ~FakeSecretStore() override;
    FakeSecretStore(const FakeSecretStore&) = delete;
    FakeSecretStore& operator=(const FakeSecretStore&) = delete;

    Result read(const QString& user, QString* password) override;
    Result write(const QString& user, const QString& password) override;
    Result remove(const QString& user) override;

    QHash<QString, QString> entries;
    bool failing = false;
    int calls = 0;
};
