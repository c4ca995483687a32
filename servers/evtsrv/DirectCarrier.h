#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class DirectCarrierManager;
class EventPort;

// A carrier of the direct transport. Delivery calls the peer port's receive
// on the caller's thread; an asynchronous event refused by a held peer is
// kept by the port manager and the sender is told it succeeded.
class ORV_SYSSRV_EXPORT DirectCarrier : public Carrier {
public:
    DirectCarrier(DirectCarrierManager* manager, EventPort* port, const char* name);
    ~DirectCarrier() override;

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
    unsigned int sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                      unsigned int behave) override;

    unsigned int receiveData(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                             unsigned int behave);
    unsigned int registerCarrier(const char* name, DirectCarrier* client, MemoryHolder* in,
                                 MemoryHolder* out);
    unsigned int unregisterCarrier(const char* name, DirectCarrier* client, MemoryHolder* holder);
    unsigned int receiveDisconnectedCarrier(const char* serverName, MemoryHolder* holder);

    EventPort* getPort() const { return m_port; }
    const char* getName() const { return m_name->c_str(); }

private:
    // Tells after a port's hook whether this carrier still exists: ids are
    // never reused, so a carrier made at the same address is not taken for it.
    struct CarrierLife {
        DirectCarrierManager* manager;
        uint64_t id;
        bool lasts() const;
    };

    CarrierLife lifeOf() const;
    unsigned int deliver(DirectCarrier* peer, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                         unsigned int behave);
    void leaveServer(MemoryHolder* holder);

    // The client list is guarded by the port's clients mutex: clients join
    // and leave from their own threads while the port's owner serves them.
    std::recursive_mutex& clientsMutex() const;
    std::vector<DirectCarrier*> registeredCarriers() const;
    DirectCarrier* registeredCarrier(unsigned int index) const;
    bool isServing(const DirectCarrier* client) const;
    bool isRegistered(const DirectCarrier* client) const;
    bool removeRegistration(const DirectCarrier* client);

    EventPort* m_port;
    std::shared_ptr<const std::string> m_name;
    DirectCarrierManager* m_manager;
    std::vector<DirectCarrier*> m_registered;
    DirectCarrier* m_server;
};

} // namespace EvtSrv_vst_kelta_keltb
