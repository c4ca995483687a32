#include "framework/modelservice/ModelServiceIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/modelservice/ModelServiceAssistant.h"

#include <algorithm>

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr unsigned long TaskEndWaitMs = 10000;

void recordChannel(std::unordered_map<short, std::unordered_map<short, short>>& shape, short element, short param,
                   short channel)
{
    auto [entry, added] = shape[element].try_emplace(param, channel);
    if (!added)
        entry->second = std::max(entry->second, channel);
}

} // namespace

ModelServiceIMemAPI_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb() = default;

ModelServiceIMemAPI_vst_kelta_keltb::~ModelServiceIMemAPI_vst_kelta_keltb() = default;

int ModelServiceIMemAPI_vst_kelta_keltb::initialize()
{
    m_updateRequested = false;
    m_updatesEnabled = true;
    m_committing = false;
    m_lastAddressQueried = addressKey(-1, -1, -1);
    m_lastLeafFound = {};
    m_lastLeafQueried = {nullptr, 0xFFFFFFFF};
    m_lastAddressFound = {};
    return StdIMemAPI::initialize();
}

int ModelServiceIMemAPI_vst_kelta_keltb::terminate()
{
    if (m_task != nullptr) {
        m_task->requestTermination();
        // A task whose thread still runs is left alone rather than freed under it.
        if (m_task->wait(TaskEndWaitMs))
            delete m_task;
        m_task = nullptr;
    }
    if (m_assistant != nullptr) {
        for (void* part : m_subscribedParts)
            m_assistant->deleteUpdater(part);
        delete m_assistant;
        m_assistant = nullptr;
    }
    return StdIMemAPI::terminate();
}

void ModelServiceIMemAPI_vst_kelta_keltb::addAssistantMap(QString blockName, QString paramName, short element,
                                                         short param, short channel, void* part, int index)
{
    subscribeUpdater(part);
    TMemLeaf const leaf{part, static_cast<uint32_t>(index)};
    m_assistantMap[addressKey(element, param, channel)] = leaf;
    recordChannel(m_assistantShape, element, param, channel);
    addNamedAddressMap(std::move(blockName), std::move(paramName), element, param);
    TSingleBaseAddress address;
    address.element = element;
    address.channel = channel;
    address.param = param;
    m_leafAddresses.try_emplace(leaf, address);
}

void ModelServiceIMemAPI_vst_kelta_keltb::subscribeUpdater(void* part)
{
    if (m_assistant != nullptr && m_subscribed.insert(part).second) {
        m_assistant->addUpdater(part);
        m_subscribedParts.push_back(part);
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::addNamedAddressMap(QString blockName, QString paramName, short element,
                                                            short param)
{
    if (!m_namedBlocks.contains(blockName))
        m_namedBlocks.insert(blockName, element);
    QHash<QString, short>& params = m_namedParams[element];
    if (!params.contains(paramName))
        params.insert(paramName, param);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addInsideValMap(QString blockName, QString paramName, short element,
                                                         short param, short channel, int minimum, int maximum,
                                                         int defaultValue)
{
    addNamedAddressMap(std::move(blockName), std::move(paramName), element, param);
    m_insideValues[addressKey(element, param, channel)] = {minimum, maximum, defaultValue, defaultValue};
    recordChannel(m_insideShape, element, param, channel);
}

void ModelServiceIMemAPI_vst_kelta_keltb::addInsideValNameMap(short element, short param,
                                                             std::string (*toText)(int))
{
    m_insideNameFunctions[paramKey(element, param)] = toText;
}

void ModelServiceIMemAPI_vst_kelta_keltb::addIndexUsedMap(short element, short param, short channel)
{
    m_indexUsed.insert(addressKey(element, param, channel));
}

void ModelServiceIMemAPI_vst_kelta_keltb::addForceUpdateMap(short element, short param, short channel)
{
    m_forceUpdate.insert(addressKey(element, param, channel));
}

void ModelServiceIMemAPI_vst_kelta_keltb::addParamNameMap(short element, short param, const char* name)
{
    m_paramNames[paramKey(element, param)] = name;
}

short ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumElements(int* status) const
{
    setStatus(status, MemAPI_Success);
    ScopedLock const lock(*this);
    return static_cast<short>(m_assistantShape.size());
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumParams(short element, int* status) const
{
    ScopedLock const lock(*this);
    auto const found = m_assistantShape.find(element);
    if (found == m_assistantShape.end()) {
        setStatus(status, MemAPI_Failure);
        return 0;
    }
    setStatus(status, MemAPI_Success);
    return static_cast<int>(found->second.size());
}

int ModelServiceIMemAPI_vst_kelta_keltb::channelCountOf(const std::unordered_map<short, short>* shape)
{
    int count = 0;
    if (shape != nullptr)
        for (auto const& [param, highest] : *shape)
            count = std::max(count, highest + 1);
    return count;
}

short ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getNumChannels(short element, int* status) const
{
    ScopedLock const lock(*this);
    auto const model = m_assistantShape.find(element);
    auto const inside = m_insideShape.find(element);
    if (model == m_assistantShape.end() && inside == m_insideShape.end()) {
        setStatus(status, MemAPI_Failure);
        return 0;
    }
    setStatus(status, MemAPI_Success);
    auto const cached = m_channelCounts.find(element);
    if (cached != m_channelCounts.end())
        return static_cast<short>(cached->second);
    int const count = std::max(channelCountOf(model == m_assistantShape.end() ? nullptr : &model->second),
                               channelCountOf(inside == m_insideShape.end() ? nullptr : &inside->second));
    m_channelCounts[element] = count;
    return static_cast<short>(count);
}

TMemLeaf ModelServiceIMemAPI_vst_kelta_keltb::leafFromAddress(short element, short param, short channel) const
{
    ScopedLock const lock(*this);
    uint64_t const key = addressKey(element, param, channel);
    if (key == m_lastAddressQueried)
        return m_lastLeafFound;
    m_lastAddressQueried = key;
    auto const found = m_assistantMap.find(key);
    m_lastLeafFound = found == m_assistantMap.end() ? TMemLeaf{} : found->second;
    return m_lastLeafFound;
}

IMemAPI::TSingleBaseAddress ModelServiceIMemAPI_vst_kelta_keltb::addressFromLeaf(TMemLeaf leaf) const
{
    ScopedLock const lock(*this);
    if (leaf == m_lastLeafQueried)
        return m_lastAddressFound;
    auto const found = m_leafAddresses.find(leaf);
    if (found == m_leafAddresses.end())
        return {};
    m_lastLeafQueried = leaf;
    m_lastAddressFound = found->second;
    return m_lastAddressFound;
}

bool ModelServiceIMemAPI_vst_kelta_keltb::hasLeafAddress(const TMemLeaf& leaf) const
{
    return m_leafAddresses.find(leaf) != m_leafAddresses.end();
}

} // namespace ModelService_vst_kelta_keltb
