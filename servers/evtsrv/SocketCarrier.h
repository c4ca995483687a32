#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/StreamCarrier.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

class EventPort;

// One end of a connection over the socket carrier (see
// SocketCarrierManager). A registered client is known by the registration
// id this side handed out; the server by the ids of the connect reply.
class ORV_SYSSRV_EXPORT SocketCarrier : public StreamCarrier<SocketCarrierManager::carrier_info_t> {
public:
    using Info = SocketCarrierManager::carrier_info_t;

    SocketCarrier(SocketCarrierManager* manager, EventPort* port, const char* name);
    ~SocketCarrier() override;

    _CarrierKind getCarrierKind() const override;
    unsigned int makePublic(MemoryHolder* holder) override;
    unsigned int makeLocal(MemoryHolder* holder) override;
    unsigned int connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                         unsigned int behave) override;
    unsigned int disconnect(MemoryHolder* holder) override;
    void flush(int mode) override;

    unsigned int registerCarrier(const SocketRecordPtr& record, const std::string& clientName, MemoryHolder* in,
                                 const MemoryHolder& header, MemoryHolder* deferHolder);
    unsigned int unregisterCarrier(const std::string& clientName, MemoryHolder* holder, uint64_t sourceId,
                                   MemoryHolder* deferHolder);
    const Info* getCarrierInfo(uint64_t sourceId) const override;
    // `record` has ended: its clients are disconnected, and a server reached
    // through it drops this carrier (which may then be gone).
    void recordEnded(const SocketRecord& record);

    uint64_t getId() const { return m_id; }

private:
    unsigned int connectBySockInfo(const char* serverName, MemoryHolder* in, MemoryHolder* out);
    void clearCarrier(Info& info);
    void releaseId();
    unsigned int sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                        unsigned int behave) override;
    void releasePeer(const Info& peer) override;
    bool isSamePeer(const Info& a, const Info& b) const override;
    bool isConnected() const override;
    void dropConnectedServer(MemoryHolder* holder) override;
    void receiveDelayedDisconnect(MemoryHolder* holder, uint64_t sourceId) override;

    SocketCarrierManager* m_manager;
    uint64_t m_id;
    bool m_hasId;

    static std::atomic<uint64_t> registeredCarrierIdMax;
};

} // namespace EvtSrv_vst_kelta_keltb
