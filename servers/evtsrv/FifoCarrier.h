/*
 * Joins one port to ports of other processes through named pipes. The manager finds a carrier by
 * server name for a connect and by link id for other events. It then calls registerCarrier,
 * unregisterCarrier or receive on it, and addresses replies with the record that getCarrierInfo
 * returns for the sender's id.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/FifoCarrierManager.h"
#include "servers/evtsrv/StreamCarrier.h"

#include <cstdint>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

class EventPort;

// One end of a connection between ports of two processes (see
// FifoCarrierManager). A registered client is known by the descriptor this
// side opened for its pipe; the server by the record of the connect reply.
class ORV_SYSSRV_EXPORT FifoCarrier : public StreamCarrier<FifoCarrierManager::_carrier_info_t> {
public:
    using Info = FifoCarrierManager::_carrier_info_t;

    // createCarrier passes itself as the manager, so a carrier made there works with the manager
    // that made it.
    FifoCarrier(FifoCarrierManager* manager, EventPort* port, const char* name);
    ~FifoCarrier() override;

    _CarrierKind getCarrierKind() const override;
    unsigned int makePublic(MemoryHolder* holder) override;
    unsigned int makeLocal(MemoryHolder* holder) override;
    unsigned int connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                         unsigned int behave) override;
    unsigned int disconnect(MemoryHolder* holder) override;
    void flush(int mode) override;

    // The manager calls this after decoding both names, with the same holder as in and header.
    // deferHolder is null for an immediate connect and is the event's holder when the manager goes
    // on to report EvtRes_Delay. The manager logs EvtRes_DoNothing as a server that was not found.
    unsigned int registerCarrier(const std::string& clientName, MemoryHolder* in, const MemoryHolder& header,
                                 MemoryHolder* deferHolder);
    unsigned int unregisterCarrier(const std::string& clientName, MemoryHolder* holder, uint64_t sourceId);
    void receiveDisconnectedCarrier();
    const Info* getCarrierInfo(uint64_t sourceId) const override;

    uint64_t getLinkId() const { return m_linkId; }

private:
    unsigned int sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                        unsigned int behave) override;
    void releasePeer(const Info& peer) override;
    bool isSamePeer(const Info& a, const Info& b) const override;
    bool isConnected() const override;
    void dropConnectedServer(MemoryHolder* holder) override;
    void receiveDelayedDisconnect(MemoryHolder* holder, uint64_t sourceId) override;
    void resetConnection();

    FifoCarrierManager* m_manager;
    uint64_t m_linkId;
    bool m_linked;
    uint64_t m_lastToken;
};

} // namespace EvtSrv_vst_kelta_keltb
