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

// The address a proxy takes for the part (a channel code's own value, 0 or
// more) and offsets, from the entries of its parsed address; false when no
// entry serves the part.
bool resolve(const TMemProxy& proxy, short elementOffset, short paramOffset, short part,
             IMemAPI::TSingleAddress& resolved)
{
    const IMemAPI::TCompleteAddress& list = proxy.m_completeAddress;
    if (list.count <= 0)
        return false;
    const IMemAPI::TSingleAddress* entry = chooseEntry(list, part);
    if (entry == nullptr)
        return false;
    resolved = *entry;
    short const code = entry->channel;
    if (code == kBlock || code == kPartElement || code == kPartElementParam)
        resolved.element = offsetOrKept(entry->element, elementOffset, proxy.element);
    if (code == kPartElementParam)
        resolved.param = offsetOrKept(entry->param, paramOffset, proxy.param);
    if (code == kPart || code == kPartElement || code == kPartElementParam)
        resolved.channel = static_cast<short>(part - entry->serverFirst);
    else if (code == kBlock)
        resolved.channel = entry->serverFirst;
    return true;
}

bool sameAddress(const IMemAPI::TSingleAddress& a, const IMemAPI::TSingleAddress& b)
{
    return a.element == b.element && a.param == b.param && a.channel == b.channel &&
           a.serverFirst == b.serverFirst && a.serverCount == b.serverCount;
}

// The part a proxy binds to: -1 keeps its channel.
short partFor(const TMemProxy& proxy, short part)
{
    return part == kUnset ? std::max<short>(proxy.channel, 0) : part;
}

} // namespace

ServerAssignment::ServerAssignment(ModelServiceIMemAPI& service) : m_service(service) {}

int ServerAssignment::assignServer(QObject* object, int part, int elementOffset, int paramOffset) const
{
    m_service.giveNumericAddressList(object);
    if (object == nullptr || m_service.MAPI_closingDown(false) == MemAPI_Success)
        return MemAPI_Success;
    MemAPILockGuard const lock(m_service);
    std::shared_ptr<const Walk> const kept = walkOf(*object);
    const Walk& walk = *kept;
    QObject* qtObject = m_service.MAPI_qself();
    if (qtObject != nullptr)
        qtObject->blockSignals(true);
    blockSignals(walk, true);
    std::vector<bool> const rebound = bind(walk, elementOffset, paramOffset, part);
    if (qtObject != nullptr)
        qtObject->blockSignals(false);
    blockSignals(walk, false);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (!rebound[i] || walk[i].object == nullptr)
            continue;
        TMemProxy* proxy = walk[i].proxy;
        ++proxy->m_silent;
        proxy->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 1);
        --proxy->m_silent;
    }
    return MemAPI_Success;
}

void ServerAssignment::assignServerAddress(QObject* object, int elementOffset, int paramOffset, int part) const
{
    if (object == nullptr || m_service.MAPI_closingDown(false) == MemAPI_Success)
        return;
    MemAPILockGuard const lock(m_service);
    bind(*walkOf(*object), elementOffset, paramOffset, part);
}

std::shared_ptr<const ServerAssignment::Walk> ServerAssignment::walkOf(QObject& object) const
{
    auto found = m_walks.find(&object);
    if (found == m_walks.end() || found->second->root() != &object) {
        std::erase_if(m_walks, [](const auto& entry) { return entry.second->root() == nullptr; });
        found = m_walks.insert_or_assign(&object, std::make_unique<KeptWalk>(object)).first;
    }
    return found->second->walk();
}

std::vector<bool> ServerAssignment::bind(const Walk& walk, int elementOffset, int paramOffset, int part) const
{
    auto const e = static_cast<short>(elementOffset);
    auto const p = static_cast<short>(paramOffset);
    auto const s = static_cast<short>(part);
    std::vector<bool> rebound(walk.size(), false);
    // One past the last proxy bound anew so far, 0 before any: the proxies
    // below one come just before it in the walk, so one of them was bound
    // anew exactly when this lies past where they begin.
    std::size_t reboundEnd = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const Visited& visited = walk[i];
        if (visited.object == nullptr || m_service.MAPI_closingDown(false) == MemAPI_Success)
            continue;
        TMemProxy& proxy = *visited.proxy;
        ++proxy.m_silent;
        // A proxy whose observers may hang on the proxies below it binds
        // anew whenever one of them did.
        bool const below = reboundEnd > visited.firstBelow;
        if (below || !boundAlready(proxy, e, p, s)) {
            if (!repoint(proxy, e, p, s))
                assignServerAddress(&proxy, e, p, s);
            rebound[i] = true;
            reboundEnd = i + 1;
        }
        --proxy.m_silent;
    }
    return rebound;
}

void ServerAssignment::blockSignals(const Walk& walk, bool block)
{
    for (const Visited& visited : walk)
        if (visited.object != nullptr)
            visited.object->blockSignals(block);
}

bool ServerAssignment::boundHere(const TMemProxy& proxy) const
{
    return proxy.m_bound && proxy.m_memapi == &m_service && proxy.m_filterInstalled &&
           proxy.m_completeAddress.count > 0;
}

bool ServerAssignment::boundAlready(const TMemProxy& proxy, short elementOffset, short paramOffset, short part) const
{
    if (part < kUnset || !boundHere(proxy))
        return false;
    IMemAPI::TSingleAddress resolved;
    return resolve(proxy, elementOffset, paramOffset, partFor(proxy, part), resolved) && sameAddress(resolved, proxy);
}

bool ServerAssignment::repoint(TMemProxy& proxy, short elementOffset, short paramOffset, short part) const
{
    if (part < kUnset || !boundHere(proxy))
        return false;
    part = partFor(proxy, part);
    IMemAPI::TSingleAddress resolved;
    if (!resolve(proxy, elementOffset, paramOffset, part, resolved))
        return false;
    proxy.disconnectMemAPI();
    static_cast<IMemAPI::TSingleAddress&>(proxy) = resolved;
    proxy.m_bound = true;
    proxy.applyRepoint(part);
    return true;
}

int ServerAssignment::assignServerAddress(TMemProxy* proxy, short elementOffset, short paramOffset, short part) const
{
    if (part < kUnset)
        return MemAPI_Failure;
    MemAPILockGuard const lock(m_service);
    m_service.assignServerInit(proxy);
    part = partFor(*proxy, part);
    IMemAPI::TSingleAddress resolved;
    if (resolve(*proxy, elementOffset, paramOffset, part, resolved)) {
        static_cast<IMemAPI::TSingleAddress&>(*proxy) = resolved;
        proxy->m_bound = true;
    }
    proxy->applyConnection(part);
    return part < 0 ? MemAPI_Failure : MemAPI_Success;
}

} // namespace ConsoleAddresses_vst_kelta_keltb
