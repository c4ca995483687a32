#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierManager.h"
#include "servers/evtsrv/CgcpBroker.h"

#include <cstdint>
#include <map>

namespace EvtSrv_vst_kelta_keltb {

class CgcpCarrier;

// Reaches ports through the station "Port_Cgcps" instead of a transport of
// its own: the manager is also the process's broker port, which connects to
// the station through whatever other carrier reaches it. Carriers are known
// on the station by 32-bit ids that it grants.
class ORV_SYSSRV_EXPORT CgcpCarrierManager : public CarrierManager, public CgcpBroker {
public:
    explicit CgcpCarrierManager(EventPortManager* manager);
    ~CgcpCarrierManager() override;

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;

    void receiveCgcpDisconnectRegisteredCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder) override;
    unsigned int receiveCgcpRegisterCarrier(const char* clientName, uint32_t clientId, uint32_t serverId,
                                            MemoryHolder* in, MemoryHolder* out) override;
    void receiveCgcpUnregisterCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder) override;
    void receiveCgcpEventAsync(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                               uint32_t flags) override;
    unsigned int receiveCgcpEventSync(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                                      MemoryHolder* out, uint32_t flags) override;

    unsigned int makeCarrierPublic(const char* name, MemoryHolder* holder, uint32_t currentId, uint32_t& newId);
    unsigned int makeCarrierLocal(uint32_t id);
    unsigned int connectCarrier(const char* clientName, const char* serverName, MemoryHolder* in,
                                MemoryHolder* out, uint32_t currentId, uint32_t& newId, uint32_t& serverId);
    unsigned int disconnectCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder);
    void flushBroker(int mode);
    void addCgcpCarrier(CgcpCarrier* carrier, uint32_t id);
    void removeCgcpCarrier(uint32_t id, const CgcpCarrier* carrier);

private:
    CgcpCarrier* findCarrier(uint32_t id) const;

    EventPortManager* m_portManager;
    std::map<uint32_t, CgcpCarrier*> m_carriers;
};

} // namespace EvtSrv_vst_kelta_keltb
