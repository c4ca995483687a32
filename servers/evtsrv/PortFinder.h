#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierKind.h"

namespace EvtSrv_vst_kelta_keltb {

// Locates ports outside the process; made by a library loaded at run time.
class ORV_SYSSRV_EXPORT PortFinder {
public:
    virtual ~PortFinder();

    virtual _CarrierKind getCarrierKind() = 0;
    virtual bool findPort(const char* name) = 0;
    virtual bool getAddress(const char* name, char* address, unsigned short& port) = 0;
    virtual bool addPort(const char* name, unsigned short port) = 0;
    virtual bool removePort(const char* name, unsigned short port) = 0;
};

} // namespace EvtSrv_vst_kelta_keltb
