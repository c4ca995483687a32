/*
 * Declares the carrier for connections between threads of one process. The same object can hold
 * one server and a list of clients, and the public send methods pick the peer from these by index
 * or by connection. The registering, unregistering and receiving methods are called by
 * ThreadCarrierManager when it executes queued events, not by users of the carrier.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/ThreadCarrierManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPort;

// One end of a connection between ports of two threads (see
// ThreadCarrierManager). Peers are kept by id, name and manager.
class ORV_SYSSRV_EXPORT ThreadCarrier : public Carrier {
public:
    ThreadCarrier(ThreadCarrierManager* manager, EventPort* port, const char* name);
    ~ThreadCarrier() override;

    _CarrierKind getCarrierKind() const override;
    unsigned int makePublic(MemoryHolder* holder) override;
    unsigned int makeLocal(MemoryHolder* holder) override;
    unsigned int disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder) override;
    unsigned int connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                         unsigned int behave) override;
    unsigned int disconnect(MemoryHolder* holder) override;
    unsigned int getRegisteredCarriersSum() const override;
    const char* getRegisteredCarrierName(unsigned int index) const override;
    const char* getConnectedCarrierName() const override;
    unsigned int sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                       MemoryHolder* out, unsigned int behave) override;
    unsigned int sendRegisteredCarrierReturn(unsigned int index, unsigned int type,
                                             MemoryHolder* holder) override;
    unsigned int sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                      unsigned int behave) override;
    void flush(int mode) override;

    // The receiving thread's halves of the commands.
    unsigned int registerCarrier(uint64_t client, MemoryHolder* in, MemoryHolder* deferred);
    unsigned int unregisterCarrier(uint64_t client, MemoryHolder* holder);
    unsigned int receive(uint64_t sender, MemoryHolder* holder);

    uint64_t getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    EventPort* getPort() const { return m_port; }
    bool isPeer(uint64_t id) const;

private:
    // A copy of what the registry said when the peer was looked up; the peer may have gone since.
    struct Peer {
        std::string name;
        // Holds a bare manager pointer. ThreadCarrierManager::sendEvent() compares it with the
        // registry before using it, so it must not be dereferenced directly.
        ThreadCarrierManager::Address address;
    };

    bool addClient(uint64_t client);
    const Peer* findPeer(uint64_t id) const;
    unsigned int sendTo(const Peer& peer, uint16_t command, unsigned int type, MemoryHolder* in,
                        MemoryHolder* out, unsigned int behave);
    void forgetServer();

    ThreadCarrierManager* m_manager;
    EventPort* m_port;
    std::string m_name;
    // Drawn from the process-wide registry at construction and never 0. Events name their sender
    // and receiver by it, so equal names don't confuse them.
    uint64_t m_id;
    // The server this carrier is connected to; an address id of 0 means not connected.
    Peer m_server;
    // In order of registration. The index arguments of the public methods are positions in this
    // list, so they shift when a client leaves.
    std::vector<Peer> m_clients;
};

} // namespace EvtSrv_vst_kelta_keltb
