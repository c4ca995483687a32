/*
 * Answers lookups between numeric addresses and model leaves in both directions, over a table
 * filled by registration or adopted ready-made. The table stores part slots rather than pointers,
 * so each lookup goes through the slot binding: address to slot and index to part, or part to slot
 * to first address. A forward lookup then applies the view, if one is set, and adds the address's
 * marks. Each direction remembers its last hit in mutable members, which even const lookups write,
 * so those paths need the lock. Whatever changes the table or the view must drop the remembered
 * results it could make stale.
 */
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/modelservice/ModelServiceAssistant.h"

#include <utility>

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

namespace {

// Upper limit, ten seconds, on how long stopTask() blocks its caller while the task's thread
// finishes.
constexpr unsigned long TaskEndWaitMs = 10000;

} // namespace

// Both pointers start on the same table, so a registration is visible to lookups at once. This
// relies on m_ownTable being declared before m_table, since members are initialized in declaration
// order.
ModelServiceIMemAPI_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb()
    : m_ownTable(std::make_shared<ModelServiceAddressTable>()), m_table(m_ownTable)
{
}

// The assistant is held by a raw pointer and is deleted in terminate(), not here.
ModelServiceIMemAPI_vst_kelta_keltb::~ModelServiceIMemAPI_vst_kelta_keltb() = default;

// Resets the delivery flags and both lookup caches before the base class initializes. The address
// table and the inside values are not touched by these resets.
int ModelServiceIMemAPI_vst_kelta_keltb::initialize()
{
    m_updateRequested = false;
    m_updatesEnabled = true;
    m_committing = false;
    m_commitAgain = false;
    m_lastAddressQueried = addressKey(-1, -1, -1);
    m_lastServedFound = {};
    m_lastLeafQueried = {nullptr, 0xFFFFFFFF};
    m_lastAddressFound = {};
    return StdIMemAPI::initialize();
}

void ModelServiceIMemAPI_vst_kelta_keltb::stopTask()
{
    MemAPITask* task = nullptr;
    {
        ScopedLock const lock(*this);
        m_taskEnded = true;
        // Taking the pointer out under the lock gives the task to one caller only; a second call
        // finds null and returns without waiting.
        std::swap(task, m_task);
    }
    if (task == nullptr)
        return;
    task->requestTermination();
    // A task whose thread still runs is left alone rather than freed under it.
    if (task->wait(TaskEndWaitMs))
        delete task;
}

int ModelServiceIMemAPI_vst_kelta_keltb::terminate()
{
    stopTask();
    if (m_assistant != nullptr) {
        // The updaters are removed through the assistant, so this has to precede its deletion.
        // Clearing the pointer afterwards makes a repeated terminate() skip the block.
        for (void* part : m_subscribedParts)
            m_assistant->deleteUpdater(part);
        delete m_assistant;
        m_assistant = nullptr;
    }
    return StdIMemAPI::terminate();
}

ModelServiceAddressTable& ModelServiceIMemAPI_vst_kelta_keltb::ownTable()
{
    // A registration may change what the address found last serves.
    m_lastAddressQueried = addressKey(-1, -1, -1);
    // The invalid key and the empty result are reset as a pair, so a query for (-1, -1, -1) that
    // matches the key gets a null leaf, not an old one. The reverse cache can stay: a leaf keeps
    // its first address, and misses are not cached.
    m_lastServedFound = {};
    // Copy on first write: after adoptAddressTable() there is no own table, so the shared one is
    // copied and served from then on. Other holders of the shared table do not see the
    // registration.
    if (m_ownTable == nullptr) {
        m_ownTable = std::make_shared<ModelServiceAddressTable>(*m_table);
        m_table = m_ownTable;
    }
    return *m_ownTable;
}

void ModelServiceIMemAPI_vst_kelta_keltb::adoptAddressTable(std::shared_ptr<const ModelServiceAddressTable> table,
                                                           PartSlots binding)
{
    m_ownTable.reset();
    m_table = std::move(table);
    // The new binding must be in place before the subscriptions below, which turn the table's
    // slots into parts through it.
    m_slots = std::move(binding);
    m_insideValues.clear();
    // The table holds only range and default; the current value lives here, so memory APIs sharing
    // a table keep separate values. A range of 0 to 10 with default 4 starts as {0, 10, 4, 4}.
    for (auto const& [address, spec] : m_table->insideValues())
        m_insideValues[address] = {spec.minimum, spec.maximum, spec.defaultValue, spec.defaultValue};
    for (PartSlot const slot : m_table->subscriptions())
        subscribeUpdater(m_slots.part(slot));
    // Counts and cached lookups came from the replaced table and its binding, so none of them may
    // survive the switch.
    m_channelCounts.clear();
    m_lastAddressQueried = addressKey(-1, -1, -1);
    m_lastServedFound = {};
    m_lastLeafQueried = {nullptr, 0xFFFFFFFF};
    m_lastAddressFound = {};
}

void ModelServiceIMemAPI_vst_kelta_keltb::addAssistantMap(QString blockName, QString paramName, short element,
                                                         short param, short channel, void* part, int index)
{
    subscribeUpdater(part);
    ModelServiceAddressTable& table = ownTable();
    table.addLeaf(element, param, channel, {m_slots.slotOf(part), static_cast<uint32_t>(index)});
    table.addNamedAddress(blockName, paramName, element, param);
}

void ModelServiceIMemAPI_vst_kelta_keltb::subscribeUpdater(void* part)
{
    // The assistant is tested first, so a part seen without one is not recorded and can still be
    // subscribed by a later call. The insert reports true only for a new part, which keeps
    // m_subscribedParts free of duplicates for terminate().
    if (m_assistant != nullptr && m_subscribed.insert(part).second) {
        m_assistant->addUpdater(part);
        m_subscribedParts.push_back(part);
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::addNamedAddressMap(QString blockName, QString paramName, short element,
                                                            short param)
{
    ownTable().addNamedAddress(blockName, paramName, element, param);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addInsideValMap(QString blockName, QString paramName, short element,
                                                         short param, short channel, int minimum, int maximum,
                                                         int defaultValue)
{
    ModelServiceAddressTable& table = ownTable();
    table.addNamedAddress(blockName, paramName, element, param);
    table.addInsideValue(element, param, channel, {minimum, maximum, defaultValue});
    // Registering the same address again overwrites the entry and puts its current value back to
    // the default.
    m_insideValues[addressKey(element, param, channel)] = {minimum, maximum, defaultValue, defaultValue};
}

void ModelServiceIMemAPI_vst_kelta_keltb::addInsideValNameMap(short element, short param,
                                                             std::string (*toText)(int))
{
    ownTable().addInsideValueTexts(element, param, toText);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addIndexUsedMap(short element, short param, short channel)
{
    ownTable().addIndexUsed(element, param, channel);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addForceUpdateMap(short element, short param, short channel)
{
    ownTable().addForceUpdate(element, param, channel);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addParamNameMap(short element, short param, const char* name)
{
    ownTable().addParamName(element, param, name);
}

short ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumElements(int* status) const
{
    setStatus(status, MemAPI_Success);
    ScopedLock const lock(*this);
    return static_cast<short>(m_table->leafElementCount());
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumParams(short element, int* status) const
{
    ScopedLock const lock(*this);
    // An element the table has no count for yields 0 with MemAPI_Failure, so the status tells it
    // from a real count.
    std::optional<int> const count = m_table->leafParamCount(element);
    setStatus(status, count ? MemAPI_Success : MemAPI_Failure);
    return count.value_or(0);
}

short ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumChannels(short element, int* status) const
{
    ScopedLock const lock(*this);
    auto const cached = m_channelCounts.find(element);
    if (cached != m_channelCounts.end()) {
        setStatus(status, MemAPI_Success);
        return static_cast<short>(cached->second);
    }
    std::optional<int> const count = m_table->channelCount(element);
    // A failed lookup is not cached, so an element that is registered later is still found.
    if (!count) {
        setStatus(status, MemAPI_Failure);
        return 0;
    }
    setStatus(status, MemAPI_Success);
    m_channelCounts[element] = *count;
    return static_cast<short>(*count);
}

TMemLeaf ModelServiceIMemAPI_vst_kelta_keltb::leafFromAddress(short element, short param, short channel) const
{
    ScopedLock const lock(*this);
    return modelLeafOf(element, param, channel);
}

TMemLeaf ModelServiceIMemAPI_vst_kelta_keltb::modelLeafOf(short element, short param, short channel) const
{
    return servedAddressOf(element, param, channel).leaf;
}

ModelServiceIMemAPI_vst_kelta_keltb::ServedAddress
ModelServiceIMemAPI_vst_kelta_keltb::servedAddressOf(short element, short param, short channel) const
{
    uint64_t const key = addressKey(element, param, channel);
    // Misses are cached too: an address without a model leaf is remembered with its null leaf and
    // false marks.
    if (key == m_lastAddressQueried)
        return m_lastServedFound;
    TMemLeaf leaf = tableLeafOf(element, param, channel);
    if (m_view != nullptr && leaf.part != nullptr) {
        // The view is followed for one step only; the paired leaf is not looked up again. If an
        // address names leaf {P, 5} and the pairs hold {P, 5} -> {Q, 9}, the result is {Q, 9},
        // even if {Q, 9} is itself a key.
        auto const paired = m_view->find(leaf);
        if (paired != m_view->end())
            leaf = paired->second;
    }
    m_lastAddressQueried = key;
    // The marks are looked up by the address asked for, not by the paired leaf, so they stay the
    // same when a view redirects the value. Without a leaf they are false and the mark lookups are
    // skipped.
    m_lastServedFound = {leaf, leaf.part != nullptr && isIndexUsed(element, param, channel),
                         leaf.part != nullptr && isForceUpdate(element, param, channel)};
    return m_lastServedFound;
}

TMemLeaf ModelServiceIMemAPI_vst_kelta_keltb::tableLeafOf(short element, short param, short channel) const
{
    // Bypasses both the view and the cache, so the answer does not depend on the current mode.
    const SlotLeaf* found = m_table->leafAt(element, param, channel);
    return found == nullptr ? TMemLeaf{} : TMemLeaf{m_slots.part(found->slot), found->index};
}

void ModelServiceIMemAPI_vst_kelta_keltb::viewLeavesAs(const LeafPairs* pairs)
{
    ScopedLock const lock(*this);
    // Only the forward cache is dropped below, because the lookup from leaf to address never
    // consults the view.
    m_view = pairs;
    // The leaf found last may be one the view changes.
    m_lastAddressQueried = addressKey(-1, -1, -1);
    m_lastServedFound = {};
}

IMemAPI::TSingleBaseAddress ModelServiceIMemAPI_vst_kelta_keltb::addressFromLeaf(TMemLeaf leaf) const
{
    ScopedLock const lock(*this);
    // The fallback {0, 0, 0} can also be a registered address; a caller that must tell the two
    // apart uses hasLeafAddress() or registeredAddress().
    return registeredAddress(leaf).value_or(TSingleBaseAddress{});
}

bool ModelServiceIMemAPI_vst_kelta_keltb::hasLeafAddress(const TMemLeaf& leaf) const
{
    ScopedLock const lock(*this);
    return registeredAddress(leaf).has_value();
}

std::optional<IMemAPI::TSingleBaseAddress>
ModelServiceIMemAPI_vst_kelta_keltb::registeredAddress(const TMemLeaf& leaf) const
{
    if (leaf == m_lastLeafQueried)
        return m_lastAddressFound;
    PartSlot const slot = m_slots.find(leaf.part);
    TSingleBaseAddress address;
    // A part without a slot ends the lookup before the table is asked. Either miss returns without
    // touching the cache, so the last hit stays valid and a leaf registered later is found.
    if (slot == PartSlots::NoSlot || !m_table->addressOf({slot, leaf.index}, address))
        return std::nullopt;
    m_lastLeafQueried = leaf;
    m_lastAddressFound = address;
    return address;
}

} // namespace ModelService_vst_kelta_keltb
