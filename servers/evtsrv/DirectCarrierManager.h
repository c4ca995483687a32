#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class DirectCarrier;
class EventPortManager;

// The transport between ports of one address space: a send is a call of the
// peer port's receive on the sender's thread. Carriers are named in a table
// and numbered from 1; numbers are never reused.
class ORV_SYSSRV_EXPORT DirectCarrierManager : public CarrierManager {
public:
    struct CarrierInfo {
        std::string name;
        DirectCarrier* carrier;
        uint64_t id;
        bool isPublic;
    };

    explicit DirectCarrierManager(EventPortManager* manager);
    ~DirectCarrierManager() override;

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;
    unsigned int execEvent(MemoryHolder& holder) override;

    void addCarrier(DirectCarrier* carrier, const char* name);
    void removeCarrier(DirectCarrier* carrier);
    unsigned int makePublicCarrier(DirectCarrier* carrier);
    unsigned int makeLocalCarrier(DirectCarrier* carrier);
    DirectCarrier* findPublicCarrier(const char* name) const;
    uint64_t getCarrierId(const DirectCarrier* carrier) const;
    const char* getCarrierName(const DirectCarrier* carrier) const;
    const CarrierInfo* findCarrierInfo(unsigned long id) const;

    // Keeps an asynchronous event for a held receiver until the port manager
    // replays it.
    void stackSuspendEvent(DirectCarrier* sender, DirectCarrier* receiver, unsigned int type,
                           MemoryHolder* in, unsigned int behave);

    EventPortManager* getPortManager() const { return m_manager; }

private:
    CarrierInfo* findInfo(const DirectCarrier* carrier);
    const CarrierInfo* findInfo(const DirectCarrier* carrier) const;

    EventPortManager* m_manager;
    std::vector<std::unique_ptr<CarrierInfo>> m_carriers;
    uint64_t m_nextId;
};

} // namespace EvtSrv_vst_kelta_keltb
