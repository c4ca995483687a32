/*
 * Declares the carrier that works through the station instead of its own transport. The overrides
 * are called from the port's side and go out through the manager, while the non-virtual public
 * methods are called by the manager when station events come in.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class CgcpCarrierManager;
class EventPort;

// One end of a connection relayed by the CGCP station (see
// CgcpCarrierManager).
class ORV_SYSSRV_EXPORT CgcpCarrier : public Carrier {
public:
    CgcpCarrier(CgcpCarrierManager* manager, EventPort* port, const char* name);
    ~CgcpCarrier() override;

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
    void flush(int mode) override;

    unsigned int registerCarrier(const char* clientName, uint32_t clientId, MemoryHolder* in, MemoryHolder* out);
    unsigned int unregisterCarrier(uint32_t clientId, MemoryHolder* holder);
    unsigned int receive(uint32_t senderId, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                         unsigned int flags);
    void receiveDisconnectedCarrier(uint32_t ownId, uint32_t serverId, MemoryHolder* holder);

    uint32_t getId() const { return m_id; }

private:
    // The one place that changes m_id after construction, which keeps it in step with the
    // manager's map.
    void takeId(uint32_t id);
    void removeClient(std::size_t index);

    // Not owned: the destructor leaves it alone.
    EventPort* m_port;
    std::string m_name;
    // Not owned, but used by the destructor, so the manager must outlive a carrier that holds an
    // id.
    CgcpCarrierManager* m_manager;
    // Key of this carrier in the manager's map; CarrierId_Void until the station grants one.
    uint32_t m_id;
    uint32_t m_connectedId;
    // Client ids in order of registration; the index arguments of the public methods refer to
    // positions here.
    std::vector<uint32_t> m_clients;
    // Names of the clients and of the connected server, by id. An entry must go when its peer
    // goes, because receive accepts whoever is listed.
    std::map<uint32_t, std::string> m_names;
};

} // namespace EvtSrv_vst_kelta_keltb
