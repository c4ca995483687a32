/*
 * Gives callers a carrier that can be created and called like another but never reaches a peer.
 * The manager keeps the kind and the error code it was built with, and its carriers ask it for
 * both. Calls that would need the transport return that code, while those that work on registered
 * carriers behave as for an empty list.
 */
#include "servers/evtsrv/UnavailableCarrierManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EvtResult.h"

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

UnavailableCarrierManager::UnavailableCarrierManager(_CarrierKind kind, unsigned int error)
    : m_kind(kind), m_error(error)
{
}

_CarrierKind UnavailableCarrierManager::getCarrierKind() const
{
    return m_kind;
}

// Succeeds even though the transport is missing, so the error comes up when the carrier is used.
// Port and name are ignored.
Carrier* UnavailableCarrierManager::createCarrier(EventPort*, const char*)
{
    return new UnavailableCarrier(this);
}

bool UnavailableCarrierManager::canConnectCarrier(const char*, unsigned int)
{
    return false;
}

// Keeps a plain pointer that later calls follow, so the manager must outlive the carrier.
UnavailableCarrier::UnavailableCarrier(const UnavailableCarrierManager* manager) : m_manager(manager) {}

_CarrierKind UnavailableCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

unsigned int UnavailableCarrier::makePublic(MemoryHolder*)
{
    WDebug::dumpError("UnavailableCarrier::makePublic:: carrier kind %u is not available - %s.\n",
                      static_cast<unsigned int>(getCarrierKind()),
                      cvn_get_result_message(m_manager->getError()));
    return m_manager->getError();
}

unsigned int UnavailableCarrier::makeLocal(MemoryHolder*)
{
    // makePublic never succeeds here, so there is nothing to undo.
    return EvtRes_Success;
}

unsigned int UnavailableCarrier::disconnectRegisteredCarrier(unsigned int, MemoryHolder*)
{
    // The registered count is always 0, which puts any index out of range.
    return EvtRes_OutOfIndex;
}

unsigned int UnavailableCarrier::connect(const char*, MemoryHolder*, MemoryHolder*, unsigned int)
{
    return m_manager->getError();
}

unsigned int UnavailableCarrier::disconnect(MemoryHolder*)
{
    return m_manager->getError();
}

unsigned int UnavailableCarrier::getRegisteredCarriersSum() const
{
    return 0;
}

const char* UnavailableCarrier::getRegisteredCarrierName(unsigned int) const
{
    return "";
}

const char* UnavailableCarrier::getConnectedCarrierName() const
{
    return "";
}

unsigned int UnavailableCarrier::sendRegisteredCarrier(unsigned int, unsigned int, MemoryHolder*,
                                                       MemoryHolder*, unsigned int)
{
    return EvtRes_OutOfIndex;
}

unsigned int UnavailableCarrier::sendConnectedCarrier(unsigned int, MemoryHolder*, MemoryHolder*,
                                                      unsigned int)
{
    return m_manager->getError();
}

} // namespace EvtSrv_vst_kelta_keltb
