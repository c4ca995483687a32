#include "console/addresses/InstrumentAddressTables.h"

#include "console/addresses/AddressSets.h"

#include "framework/memapi/MemAPIResults.h"

namespace ConsoleAddresses_vst_kelta_keltb {

namespace {

template <typename Map, typename Key> auto findIn(const Map& map, const Key& key) -> decltype(&map.begin()->second)
{
    auto const found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

InstrumentAddressTables::InstrumentAddressTables(ModelServiceIMemAPI& service) : m_service(service) {}

void InstrumentAddressTables::adopt(const InstrumentTableEntries& entries,
                                    const ModelService_vst_kelta_keltb::PartSlots& binding)
{
    auto partOf = [&binding](PartSlot slot) { return slot < binding.size() ? binding.part(slot) : nullptr; };
    auto leafOf = [&partOf](SlotLeaf leaf) { return TMemLeaf{partOf(leaf.slot), leaf.index}; };
    for (const auto& [address, block] : entries.typeBlocks)
        m_typeTable[address] = partOf(block);
    for (const auto& [block, index] : entries.typeIndices)
        m_typeIndices.assign(partKey(partOf(block)), index);
    for (const auto& [multi, voice] : entries.voiceModePairs) {
        m_voiceModeMap[leafOf(multi)] = leafOf(voice);
        m_voiceModeReverse[leafOf(voice)] = leafOf(multi);
    }
    for (const auto& [id, leaf] : entries.hostLeaves)
        m_hostLeaves[id] = leafOf(leaf);
    m_hostIndexUsed.insert(entries.hostIndexUsed.begin(), entries.hostIndexUsed.end());
    m_hostForceUpdate.insert(entries.hostForceUpdate.begin(), entries.hostForceUpdate.end());
    for (const auto& [id, address] : entries.hostInsideValues)
        m_hostInsideValues[id] = address;
    for (const auto& [node, name] : entries.nodeNames)
        setNodeName(partOf(node), name);
}

void InstrumentAddressTables::addAssistantTypeMap(QString elementName, QString paramName, short element,
                                                  short param, short channel, void* part, int index)
{
    m_service.addAssistantMap(std::move(elementName), std::move(paramName), element, param, channel, part, index);
    m_typeTable[addressKey(element, param, channel)] = part;
    m_typeIndices.assign(partKey(part), static_cast<uint32_t>(index));
}

void InstrumentAddressTables::addVoiceModeParamMap(void* multiPart, int multiIndex, void* voicePart, int voiceIndex)
{
    m_service.subscribeUpdater(voicePart);
    TMemLeaf const multi{multiPart, static_cast<uint32_t>(multiIndex)};
    TMemLeaf const voice{voicePart, static_cast<uint32_t>(voiceIndex)};
    m_voiceModeMap[multi] = voice;
    m_voiceModeReverse[voice] = multi;
    if (isTypeIndex(multi))
        m_typeIndices.assign(partKey(voicePart), voice.index);
}

void InstrumentAddressTables::addVSTAssistantMap(short element, short param, short channel, void* part, int index)
{
    m_hostLeaves[hostParameterId(element, param, channel)] = {part, static_cast<uint32_t>(index)};
}

void InstrumentAddressTables::addVSTIndexUsedMap(short element, short param, short channel)
{
    m_hostIndexUsed.insert(hostParameterId(element, param, channel));
}

void InstrumentAddressTables::addVSTForceUpdateMap(short element, short param, short channel)
{
    m_hostForceUpdate.insert(hostParameterId(element, param, channel));
}

void InstrumentAddressTables::addVSTInsideValMap(short element, short param, short channel)
{
    IMemAPI::TSingleBaseAddress address;
    address.element = element;
    address.param = param;
    address.channel = channel;
    m_hostInsideValues[hostParameterId(element, param, channel)] = address;
}

void InstrumentAddressTables::setNodeName(const void* node, const char* name)
{
    m_nodeNames[node] = name == nullptr ? "" : name;
}

void* InstrumentAddressTables::typeTablePart(short element, short param, short channel) const
{
    void* const* part = findIn(m_typeTable, addressKey(element, param, channel));
    return part == nullptr ? nullptr : *part;
}

std::optional<uint32_t> InstrumentAddressTables::typeIndexOf(const void* part) const
{
    uint32_t const* index = m_typeIndices.find(partKey(part));
    return index == nullptr ? std::nullopt : std::optional<uint32_t>(*index);
}

bool InstrumentAddressTables::isTypeIndex(const TMemLeaf& leaf) const
{
    return typeIndexOf(leaf.part) == leaf.index;
}

std::optional<TMemLeaf> InstrumentAddressTables::voiceModeLeafOf(const TMemLeaf& multiLeaf) const
{
    TMemLeaf const* leaf = findIn(m_voiceModeMap, multiLeaf);
    return leaf == nullptr ? std::nullopt : std::optional<TMemLeaf>(*leaf);
}

std::optional<TMemLeaf> InstrumentAddressTables::multiLeafOf(const TMemLeaf& voiceModeLeaf) const
{
    TMemLeaf const* leaf = findIn(m_voiceModeReverse, voiceModeLeaf);
    return leaf == nullptr ? std::nullopt : std::optional<TMemLeaf>(*leaf);
}

const TMemLeaf* InstrumentAddressTables::hostLeaf(unsigned id) const
{
    return findIn(m_hostLeaves, id);
}

const IMemAPI::TSingleBaseAddress* InstrumentAddressTables::hostInsideAddress(unsigned id) const
{
    return findIn(m_hostInsideValues, id);
}

std::optional<const char*> InstrumentAddressTables::nodeName(const void* node) const
{
    const char* const* name = findIn(m_nodeNames, node);
    return name == nullptr ? std::nullopt : std::optional<const char*>(*name);
}

bool offerInstrumentTables(MemAPI_vst_kelta_keltb::CFUUIDBytes iid, void** out, InstrumentAddressTables& tables)
{
    if (iid != InstrumentAddressTablesUUID || out == nullptr)
        return false;
    *out = &tables;
    return true;
}

InstrumentAddressTables* instrumentTablesOf(ModelServiceIMemAPI* api)
{
    void* tables = nullptr;
    if (api == nullptr ||
        api->QueryInterface(InstrumentAddressTablesUUID, &tables) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return nullptr;
    return static_cast<InstrumentAddressTables*>(tables);
}

} // namespace ConsoleAddresses_vst_kelta_keltb
