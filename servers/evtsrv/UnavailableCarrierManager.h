#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/CarrierManager.h"

namespace EvtSrv_vst_kelta_keltb {

// Stands for a transport this library does not provide: it reaches no
// server, and a port made public through it is told the transport's own
// error code. The port manager creates one where the flags and variables
// choose such a transport, so the choice fails cleanly.
class ORV_SYSSRV_EXPORT UnavailableCarrierManager : public CarrierManager {
public:
    UnavailableCarrierManager(_CarrierKind kind, unsigned int error);

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;

    unsigned int getError() const { return m_error; }

private:
    _CarrierKind m_kind;
    unsigned int m_error;
};

class ORV_SYSSRV_EXPORT UnavailableCarrier : public Carrier {
public:
    explicit UnavailableCarrier(const UnavailableCarrierManager* manager);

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

private:
    const UnavailableCarrierManager* m_manager;
};

} // namespace EvtSrv_vst_kelta_keltb
