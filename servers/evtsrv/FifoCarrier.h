#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/FifoCarrierManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPort;

// One end of a connection between ports of two processes (see
// FifoCarrierManager). A registered client is known by the descriptor this
// side opened for its pipe; the server by the record of the connect reply.
class ORV_SYSSRV_EXPORT FifoCarrier : public Carrier {
public:
    using Info = FifoCarrierManager::_carrier_info_t;

    FifoCarrier(FifoCarrierManager* manager, EventPort* port, const char* name);
    ~FifoCarrier() override;

    _CarrierKind getCarrierKind() const override;
    unsigned int makePublic(MemoryHolder* holder) override;
    unsigned int makeLocal(MemoryHolder* holder) override;
    unsigned int disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder) override;
    unsigned int connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                         unsigned int behave) override;
    unsigned int disconnect(MemoryHolder* holder) override;
    unsigned int getRegisteredCarriersSum() const override;
    unsigned int getDebugCarriersSum() const override;
    const char* getRegisteredCarrierName(unsigned int index) const override;
    const char* getConnectedCarrierName() const override;
    unsigned int sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                       MemoryHolder* out, unsigned int behave) override;
    unsigned int sendRegisteredCarrierReturn(unsigned int index, unsigned int type,
                                             MemoryHolder* holder) override;
    unsigned int sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                      unsigned int behave) override;
    void sendDebugCarrier(unsigned int type, MemoryHolder* holder) override;
    void flush(int mode) override;

    unsigned int receive(MemoryHolder* holder);
    unsigned int registerCarrier(const std::string& clientName, MemoryHolder* in, const MemoryHolder& header,
                                 MemoryHolder* deferHolder);
    unsigned int unregisterCarrier(const std::string& clientName, MemoryHolder* holder, uint64_t sourceId);
    void receiveDisconnectedCarrier();
    const Info* getCarrierInfo(uint64_t sourceId) const;

    EventPort* getPort() const { return m_port; }
    const std::string& getName() const { return m_name; }
    uint64_t getLinkId() const { return m_linkId; }

private:
    void resetConnection();
    void dropConnectedServer(MemoryHolder* holder);

    FifoCarrierManager* m_manager;
    EventPort* m_port;
    std::string m_name;
    uint64_t m_linkId;
    bool m_linked;
    Info m_server;
    std::vector<Info> m_clients;
    std::vector<Info> m_debugClients;
    std::map<uint64_t, Info> m_deferred; // registrations whose hook is still due
    uint64_t m_lastToken;
};

} // namespace EvtSrv_vst_kelta_keltb
