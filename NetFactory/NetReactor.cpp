/*
 * A pollable object captures the running factory when it is built, forwards registration and
 * interest changes to it, and detaches from it on destruction. The poll-set constructor takes its
 * factory explicitly and never attaches.
 */
#include "NetFactory/NetReactor.h"

NetReactor::NetReactor() : m_factory(g_pNetFactory.load()), m_mask(0) {
    NetFactory* factory = m_factory.load();
    if (factory) factory->AttachReactor(this);
}

NetReactor::NetReactor(NetFactory* factory) : m_factory(factory), m_mask(0) {}

NetReactor::~NetReactor() {
    // Exchanging to null first means that after FactoryGone has run there is nothing left to
    // detach from.
    NetFactory* factory = m_factory.exchange(nullptr);
    if (factory) factory->DetachReactor(this);
}

int NetReactor::GetSocketHandle() { return -1; }

int NetReactor::GetReactor() { return m_mask.load(); }

bool NetReactor::Create() { return true; }

void NetReactor::Close() {}

bool NetReactor::PollingReactor() { return true; }

bool NetReactor::AddReactor(int, bool, bool) { return true; }

bool NetReactor::ModifyReactor(int, bool, bool) { return true; }

bool NetReactor::RemoveReactor(int) { return true; }

void NetReactor::AddReactor() {
    NetFactory* factory = m_factory.load();
    if (factory) factory->AddReactor(this);
}

void NetReactor::RemoveReactor() {
    NetFactory* factory = m_factory.load();
    // An object without a descriptor (-1) is never passed on for removal.
    if (factory && GetSocketHandle() != -1) factory->RemoveReactor(this);
}

void NetReactor::ModifyReactor() {
    NetFactory* factory = m_factory.load();
    if (factory) factory->ModifyReactor(this);
}

void NetReactor::EnableRead(bool on) { EnableBit(kRead, on); }

void NetReactor::EnableWrite(bool on) { EnableBit(kWrite, on); }

// The bit flips atomically, so a sender turning write interest on and the
// poll thread turning it off never both think the other did it.
void NetReactor::EnableBit(int bit, bool on) {
    const int before = on ? m_mask.fetch_or(bit) : m_mask.fetch_and(~bit);
    // Example: with a mask of kRead (1), EnableWrite(true) gets 1 back from fetch_or; bit 2 was
    // clear, so the factory is told. A second EnableWrite(true) sees 3 and tells it nothing.
    if (((before & bit) != 0) != on) ModifyReactor();
}

void NetReactor::OnRead() {}

void NetReactor::OnWrite() {}

void NetReactor::OnExcept() {}

void NetReactor::SetLockEnd() {}

void NetReactor::FactoryGone() { m_factory.store(nullptr); }
