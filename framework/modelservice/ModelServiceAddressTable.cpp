#include "framework/modelservice/ModelServiceAddressTable.h"

#include <algorithm>

namespace ModelService_vst_kelta_keltb {

void ModelServiceAddressTable::recordChannel(Shape& shape, short element, short param, short channel)
{
    auto [entry, added] = shape[element].try_emplace(param, channel);
    if (!added)
        entry->second = std::max(entry->second, channel);
}

void ModelServiceAddressTable::reserveLeaves(std::size_t count)
{
    m_leaves.reserve(count);
    m_leafAddresses.reserve(count);
}

void ModelServiceAddressTable::addLeaf(short element, short param, short channel, SlotLeaf leaf)
{
    uint64_t const address = addressKey(element, param, channel);
    m_leaves.assign(address, leaf);
    recordChannel(m_leafShape, element, param, channel);
    m_leafAddresses.tryEmplace(leafKey(leaf), address);
    addSubscription(leaf.slot);
}

void ModelServiceAddressTable::addNamedAddress(const QString& blockName, const QString& paramName,
                                               short element, short param)
{
    if (!m_namedBlocks.contains(blockName))
        m_namedBlocks.insert(blockName, element);
    QHash<QString, short>& params = m_namedParams[element];
    if (!params.contains(paramName))
        params.insert(paramName, param);
}

void ModelServiceAddressTable::addInsideValue(short element, short param, short channel, InsideValueSpec spec)
{
    m_insideValues.emplace_back(addressKey(element, param, channel), spec);
    recordChannel(m_insideShape, element, param, channel);
}

void ModelServiceAddressTable::addInsideValueTexts(short element, short param, ValueText toText)
{
    m_insideTexts[paramKey(element, param)] = toText;
}

void ModelServiceAddressTable::addIndexUsed(short element, short param, short channel)
{
    m_indexUsed.insert(addressKey(element, param, channel));
}

void ModelServiceAddressTable::addForceUpdate(short element, short param, short channel)
{
    m_forceUpdate.insert(addressKey(element, param, channel));
}

void ModelServiceAddressTable::addParamName(short element, short param, const char* name)
{
    m_paramNames[paramKey(element, param)] = name;
}

void ModelServiceAddressTable::addSubscription(PartSlot slot)
{
    if (slot >= m_subscribed.size())
        m_subscribed.resize(slot + 1, false);
    if (!m_subscribed[slot]) {
        m_subscribed[slot] = true;
        m_subscriptions.push_back(slot);
    }
}

bool ModelServiceAddressTable::addressOf(SlotLeaf leaf,
                                         MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress& address) const
{
    const uint64_t* key = m_leafAddresses.find(leafKey(leaf));
    if (key == nullptr)
        return false;
    address.element = static_cast<short>(*key >> 32);
    address.param = static_cast<short>(*key >> 16);
    address.channel = static_cast<short>(*key);
    return true;
}

bool ModelServiceAddressTable::searchNamedAddress(const QString& blockName, const QString& paramName,
                                                  short* element, short* param) const
{
    auto const block = m_namedBlocks.constFind(blockName);
    if (block == m_namedBlocks.constEnd())
        return false;
    *element = block.value();
    auto const params = m_namedParams.constFind(*element);
    if (params == m_namedParams.constEnd())
        return false;
    auto const found = params->constFind(paramName);
    if (found == params->constEnd())
        return false;
    *param = found.value();
    return true;
}

std::optional<const char*> ModelServiceAddressTable::paramName(short element, short param) const
{
    auto const found = m_paramNames.find(paramKey(element, param));
    return found == m_paramNames.end() ? std::nullopt : std::optional<const char*>(found->second);
}

ModelServiceAddressTable::ValueText ModelServiceAddressTable::insideValueTexts(short element,
                                                                               short param) const
{
    auto const found = m_insideTexts.find(paramKey(element, param));
    return found == m_insideTexts.end() ? nullptr : found->second;
}

} // namespace ModelService_vst_kelta_keltb
