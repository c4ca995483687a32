/*
 * Keeps the table of in-process carriers and replays events that a held receiver could not take.
 * Each DirectCarrier enters itself on construction and leaves on destruction, and only entries
 * marked public can be found by name for a connection. Kept events name their two carriers by id
 * instead of by pointer, so execEvent can tell when either has gone.
 */
#include "servers/evtsrv/DirectCarrierManager.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/DirectCarrier.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>
#include <utility>

namespace EvtSrv_vst_kelta_keltb {

// Counting from 1 leaves 0 free as the id of an unknown carrier.
DirectCarrierManager::DirectCarrierManager(EventPortManager* manager) : m_manager(manager), m_nextId(1) {}

DirectCarrierManager::~DirectCarrierManager() = default;

_CarrierKind DirectCarrierManager::getCarrierKind() const
{
    return CarrierKind_Direct;
}

Carrier* DirectCarrierManager::createCarrier(EventPort* port, const char* name)
{
    // The constructor calls addCarrier, so the table already lists the carrier on return.
    return new DirectCarrier(this, port, name);
}

bool DirectCarrierManager::canConnectCarrier(const char* serverName, unsigned int behave)
{
    if (behave & ConBehave_DisableSameAddressArea)
        return false;
    return findPublicCarrier(serverName) != nullptr;
}

void DirectCarrierManager::addCarrier(DirectCarrier* carrier, const char* name)
{
    // Entries are allocated singly, so pointers handed out by findCarrierInfo survive growth of
    // the vector and end only when their carrier is removed.
    m_carriers.push_back(
        std::make_unique<CarrierInfo>(CarrierInfo{name ? name : "", carrier, m_nextId++, false}));
}

void DirectCarrierManager::removeCarrier(DirectCarrier* carrier)
{
    auto it = std::find_if(
        m_carriers.begin(), m_carriers.end(),
        [carrier](const std::unique_ptr<CarrierInfo>& info) { return info->carrier == carrier; });
    if (it != m_carriers.end())
        m_carriers.erase(it);
}

DirectCarrierManager::CarrierInfo* DirectCarrierManager::findInfo(const DirectCarrier* carrier)
{
    // Shares the const search; the cast is sound because this overload runs on a non-const
    // manager.
    return const_cast<CarrierInfo*>(std::as_const(*this).findInfo(carrier));
}

const DirectCarrierManager::CarrierInfo* DirectCarrierManager::findInfo(const DirectCarrier* carrier) const
{
    if (!carrier)
        return nullptr;
    for (const auto& info : m_carriers) {
        if (info->carrier == carrier)
            return info.get();
    }
    return nullptr;
}

unsigned int DirectCarrierManager::makePublicCarrier(DirectCarrier* carrier)
{
    CarrierInfo* info = findInfo(carrier);
    if (!info)
        return EvtRes_LpcPortError;
    info->isPublic = true;
    return EvtRes_Success;
}

unsigned int DirectCarrierManager::makeLocalCarrier(DirectCarrier* carrier)
{
    CarrierInfo* info = findInfo(carrier);
    if (!info)
        return EvtRes_LpcPortError;
    info->isPublic = false;
    return EvtRes_Success;
}

// The first public entry in order of creation wins when several share the name; carriers that are
// not public are passed over.
DirectCarrier* DirectCarrierManager::findPublicCarrier(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& info : m_carriers) {
        if (info->isPublic && info->name == name)
            return info->carrier;
    }
    return nullptr;
}

uint64_t DirectCarrierManager::getCarrierId(const DirectCarrier* carrier) const
{
    const CarrierInfo* info = findInfo(carrier);
    return info ? info->id : 0;
}

const char* DirectCarrierManager::getCarrierName(const DirectCarrier* carrier) const
{
    const CarrierInfo* info = findInfo(carrier);
    return info ? info->name.c_str() : "";
}

const DirectCarrierManager::CarrierInfo* DirectCarrierManager::findCarrierInfo(unsigned long id) const
{
    for (const auto& info : m_carriers) {
        if (info->id == id)
            return info.get();
    }
    return nullptr;
}

// Writes the header straight into the caller's holder, so its receiver, sender, type and behave
// fields are overwritten. Without an input holder the event consists of a header alone.
void DirectCarrierManager::stackSuspendEvent(DirectCarrier* sender, DirectCarrier* receiver,
                                             unsigned int type, MemoryHolder* in, unsigned int behave)
{
    MemoryHolder empty(0);
    MemoryHolder& event = in ? *in : empty;
    EventHeader::setReceiver(event, getCarrierId(receiver));
    EventHeader::setSender(event, getCarrierId(sender));
    EventHeader::setType(event, type);
    EventHeader::setBehave(event, behave);
    m_manager->stackSuspendEvent(event, this);
}

// Drops the event with EvtRes_DoNothing if either end has left the table, the sender included,
// since its name could no longer be given to the receiver.
unsigned int DirectCarrierManager::execEvent(MemoryHolder& holder)
{
    if (m_carriers.empty())
        return EvtRes_DoNothing;
    const CarrierInfo* sender = findCarrierInfo(EventHeader::getSender(holder));
    const CarrierInfo* receiver = findCarrierInfo(EventHeader::getReceiver(holder));
    if (!sender || !receiver)
        return EvtRes_DoNothing;
    // Copied because the receiving port may destroy the sender's carrier, and with it the table
    // entry, during the call.
    const std::string senderName = sender->name;
    // Nobody waits for an answer, so out is null; a port that is still held then answers
    // EvtRes_Suspend and not EvtRes_Retry.
    return receiver->carrier->receiveData(senderName.c_str(), EventHeader::getType(holder), &holder, nullptr,
                                          EventHeader::getBehave(holder));
}

} // namespace EvtSrv_vst_kelta_keltb
