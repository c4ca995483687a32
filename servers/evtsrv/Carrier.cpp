/*
 * Supplies do-nothing defaults for the optional parts of the carrier contract, and tells server
 * carriers from client ones by their connected name.
 */
#include "servers/evtsrv/Carrier.h"

#include "servers/evtsrv/EvtResult.h"

namespace EvtSrv_vst_kelta_keltb {

Carrier::~Carrier() = default;

unsigned int Carrier::getDebugCarriersSum() const
{
    return 0;
}

unsigned int Carrier::sendRegisteredCarrierReturn(unsigned int, unsigned int, MemoryHolder*)
{
    return EvtRes_DoNothing;
}

void Carrier::sendDebugCarrier(unsigned int, MemoryHolder*) {}

void Carrier::flush(int) {}

// A null name counts like an empty one, so both mean a server carrier.
bool Carrier::isServerCarrier() const
{
    const char* server = getConnectedCarrierName();
    return !server || server[0] == '\0';
}

} // namespace EvtSrv_vst_kelta_keltb
