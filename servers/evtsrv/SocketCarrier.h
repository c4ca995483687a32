#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/SocketCarrierManager.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPort;

// One end of a connection over the socket carrier (see
// SocketCarrierManager). A registered client is known by the registration
// id this side handed out; the server by the ids of the connect reply.
class ORV_SYSSRV_EXPORT SocketCarrier : public Carrier {
public:
    using Info = SocketCarrierManager::carrier_info_t;

    SocketCarrier(SocketCarrierManager* manager, EventPort* port, const char* name);
    ~SocketCarrier() override;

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

    unsigned int registerCarrier(const SocketRecordPtr& record, const std::string& clientName, MemoryHolder* in,
                                 const MemoryHolder& header, MemoryHolder* deferHolder);
    unsigned int unregisterCarrier(const std::string& clientName, MemoryHolder* holder, uint64_t sourceId,
                                   MemoryHolder* deferHolder);
    unsigned int receive(MemoryHolder* holder);
    const Info* getCarrierInfo(uint64_t sourceId) const;
    // `record` has ended: its clients are disconnected, and a server reached
    // through it drops this carrier (which may then be gone).
    void recordEnded(const SocketRecord& record);

    EventPort* getPort() const { return m_port; }
    const std::string& getName() const { return m_name; }
    uint64_t getId() const { return m_id; }

private:
    unsigned int connectBySockInfo(const char* serverName, MemoryHolder* in, MemoryHolder* out);
    void clearCarrier(Info& info);
    void releaseId();
    void dropConnectedServer(MemoryHolder* holder);
    unsigned int sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in,
                        MemoryHolder* out, unsigned int behave);

    SocketCarrierManager* m_manager;
    EventPort* m_port;
    std::string m_name;
    uint64_t m_id;
    bool m_hasId;
    Info m_server;
    std::vector<Info> m_clients;
    std::vector<Info> m_debugClients;
    std::map<uint64_t, Info> m_deferred;

    static std::atomic<uint64_t> registeredCarrierIdMax;
};

} // namespace EvtSrv_vst_kelta_keltb
