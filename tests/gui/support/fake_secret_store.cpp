/*
 * Backs the secret store with the entries hash. Each call adds one to calls, including a failing
 * call, and when failing is set every call returns Failed before it reads or changes entries.
 */
#include "gui/support/fake_secret_store.h"

FakeSecretStore::FakeSecretStore()
{
    setSecretStore(this);
}

FakeSecretStore::~FakeSecretStore()
{
    setSecretStore(nullptr);
}

SecretStore::Result FakeSecretStore::read(const QString& user, QString* password)
{
    ++calls;
    if (failing)
        return Failed;
    const auto it = entries.constFind(user);
    if (it == entries.constEnd())
        return NotFound;
    // With a null password, read only reports whether the user has an entry.
    if (password)
        *password = it.value();
    return Ok;
}

SecretStore::Result FakeSecretStore::write(const QString& user, const QString& password)
{
    ++calls;
    if (failing)
        return Failed;
    // Writing again for the same user replaces the earlier password.
    entries.insert(user, password);
    return Ok;
}

SecretStore::Result FakeSecretStore::remove(const QString& user)
{
    ++calls;
    if (failing)
        return Failed;
    return entries.remove(user) > 0 ? Ok : NotFound;
}
