/*
 * Creates and destroys the single net factory under one mutex. The factory is published before
 * Start runs, so a failed start leaves it in place. Destruction unpublishes it before stopping and
 * deleting it.
 */
#include "NetFactory/NetFactory.h"

#include <mutex>

#include "NetFactory/VYNetFactory.h"

std::atomic<NetFactory*> g_pNetFactory(nullptr);

namespace {
std::mutex g_factoryLifeLock;  // serialises creation and destruction
}

bool CreateNetFactory() {
    std::lock_guard<std::mutex> guard(g_factoryLifeLock);
    if (g_pNetFactory.load()) return false;
    NetFactory* factory = new VYNetFactory();
    g_pNetFactory.store(factory);
    return factory->Start();
}

void DestoryNetFactory() {
    std::lock_guard<std::mutex> guard(g_factoryLifeLock);
    NetFactory* factory = g_pNetFactory.exchange(nullptr);
    if (!factory) return;
    factory->Stop();
    delete factory;
}
