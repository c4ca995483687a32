#include "console/addresses/ServerAssignment.h"

#include "framework/memapi/MemAPILockGuard.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxy.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QObject>

#include <algorithm>

namespace ConsoleAddresses_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPILockGuard;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using MemAPI_vst_kelta_keltb::TMemProxy;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

// Channel codes of an address-list entry; 0 and above are fixed channels.
constexpr short kUnset = -1;
constexpr short kPart = -2;           // "FE"
constexpr short kBlock = -3;          // "FD"
constexpr short kPartElement = -4;    // "FC"
constexpr short kPartElementParam = -5; // FB

bool serves(const IMemAPI::TSingleAddress& entry, int part)
{
    return entry.serverFirst <= part && part < entry.serverFirst + entry.serverCount;
}

// The entry a proxy binds to for the part: a fixed or block entry first,
// else the first entry whose channels hold the part.
const IMemAPI::TSingleAddress* chooseEntry(const IMemAPI::TCompleteAddress& list, int part)
{
    const IMemAPI::TSingleAddress& first = list.address[0];
    if ((first.channel >= kUnset || first.channel == kBlock) && first.param >= 0)
        return &first;
    auto const end = list.address + list.count;
    auto const found = std::find_if(list.address, end, [&](const auto& entry) { return serves(entry, part); });
    return found == end ? nullptr : found;
}

// An offset of 0 or more applied to the entry's number, else the number
// the proxy had when it was 0 or more, else the entry's.
short offsetOrKept(short entryValue, int offset, short kept)
{
    if (offset >= 0)
        return static_cast<short>(entryValue + offset);
    return kept >= 0 ? kept : entryValue;
}

} // namespace

ServerAssignment::ServerAssignment(ModelServiceIMemAPI& service) : m_service(service) {}

int ServerAssignment::assignServer(QObject* object, int part, int elementOffset, int paramOffset) const
{
    m_service.giveNumericAddressList(object);
    if (m_service.MAPI_closingDown(false) == MemAPI_Success)
        return MemAPI_Success;
    MemAPILockGuard const lock(m_service);
    QObject* qtObject = m_service.MAPI_qself();
    if (qtObject != nullptr)
        qtObject->blockSignals(true);
    m_service.assignServerChannel(ModelServiceIMemAPI::kActionBlockSignals, object, part);
    assignServerAddress(object, elementOffset, paramOffset, part);
    if (qtObject != nullptr)
        qtObject->blockSignals(false);
    m_service.assignServerChannel(ModelServiceIMemAPI::kActionUnblockAndRefresh, object, part);
    return MemAPI_Success;
}

void ServerAssignment::assignServerAddress(QObject* object, int elementOffset, int paramOffset, int part) const
{
    if (object == nullptr || m_service.MAPI_closingDown(false) == MemAPI_Success)
        return;
    MemAPILockGuard const lock(m_service);
    QObjectList const children = object->children();
    for (QObject* child : children)
        assignServerAddress(child, elementOffset, paramOffset, part);
    if (auto* proxy = dynamic_cast<TMemProxy*>(object)) {
        ++proxy->m_silent;
        assignServerAddress(proxy, static_cast<short>(elementOffset), static_cast<short>(paramOffset),
                            static_cast<short>(part));
        --proxy->m_silent;
    }
}

int ServerAssignment::assignServerAddress(TMemProxy* proxy, short elementOffset, short paramOffset, short part) const
{
    if (part < kUnset)
        return MemAPI_Failure;
    MemAPILockGuard const lock(m_service);
    m_service.assignServerInit(proxy);
    const IMemAPI::TCompleteAddress& list = proxy->m_completeAddress;
    if (list.count > 0) {
        short const keptElement = proxy->element;
        short const keptParam = proxy->param;
        if (part == kUnset)
            part = std::max<short>(proxy->channel, 0);
        if (const IMemAPI::TSingleAddress* entry = chooseEntry(list, part)) {
            static_cast<IMemAPI::TSingleAddress&>(*proxy) = *entry;
            short const code = entry->channel;
            if (code == kBlock || code == kPartElement || code == kPartElementParam)
                proxy->element = offsetOrKept(entry->element, elementOffset, keptElement);
            if (code == kPartElementParam)
                proxy->param = offsetOrKept(entry->param, paramOffset, keptParam);
            if (code == kPart || code == kPartElement || code == kPartElementParam)
                proxy->channel = static_cast<short>(part - entry->serverFirst);
            else if (code == kBlock)
                proxy->channel = entry->serverFirst;
            proxy->m_bound = true;
        }
    }
    proxy->applyConnection(part);
    return part < 0 ? MemAPI_Failure : MemAPI_Success;
}

} // namespace ConsoleAddresses_vst_kelta_keltb
