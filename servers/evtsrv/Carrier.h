#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierKind.h"

namespace EvtSrv_vst_kelta_keltb {

class MemoryHolder;

// One end of a connection between two event ports: a server carrier stands
// for a public port (its connected name is ""), a client carrier for one
// connection to a server. Every transport implements this contract; receivers
// get their in holder at offset 32 and senders their out holder rewound to 32.
class ORV_SYSSRV_EXPORT Carrier {
public:
    virtual ~Carrier();

    virtual _CarrierKind getCarrierKind() const = 0;
    virtual unsigned int makePublic(MemoryHolder* holder) = 0;
    virtual unsigned int makeLocal(MemoryHolder* holder) = 0;
    virtual unsigned int disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder) = 0;
    virtual unsigned int connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                                 unsigned int behave) = 0;
    virtual unsigned int disconnect(MemoryHolder* holder) = 0;
    virtual unsigned int getRegisteredCarriersSum() const = 0;
    virtual unsigned int getDebugCarriersSum() const;
    virtual const char* getRegisteredCarrierName(unsigned int index) const = 0;
    virtual const char* getConnectedCarrierName() const = 0;
    virtual unsigned int sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                               MemoryHolder* out, unsigned int behave) = 0;
    virtual unsigned int sendRegisteredCarrierReturn(unsigned int index, unsigned int type,
                                                     MemoryHolder* holder);
    virtual unsigned int sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                              unsigned int behave) = 0;
    virtual void sendDebugCarrier(unsigned int type, MemoryHolder* holder);
    virtual void flush(int mode);

    bool isServerCarrier() const;
};

} // namespace EvtSrv_vst_kelta_keltb
