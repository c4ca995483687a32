/*
 * Fills and answers the address table by packing the shorts of an address into integer keys for
 * the maps. addLeaf writes the forward map, the reverse map, the shape of the element and the
 * subscription list together, so that lookups in both directions and the counts rest on the same
 * registrations. Inside values keep a list and shapes of their own, and channelCount joins the two
 * sets of shapes. Address keys fill at most 48 bits, so they never equal the maps' empty key.
 */
#include "framework/modelservice/ModelServiceAddressTable.h"

#include <algorithm>

namespace ModelService_vst_kelta_keltb {

void ModelServiceAddressTable::recordChannel(FlatKeyMap<ElementShape>& elements, short element, short channel,
                                             bool newParam)
{
    // A new element starts at this channel, so the maximum is needed only for one already there.
    auto [shape, added] = elements.findOrInsert(elementKey(element), {0, channel});
    if (!added)
        shape->highestChannel = std::max(shape->highestChannel, channel);
    if (newParam)
        ++shape->params;
}

void ModelServiceAddressTable::recordLeafChannel(short element, short channel, bool newParam)
{
    // A run of leaves in one element costs one lookup; going from element 5 to 6 and back to 5
    // costs three.
    if (m_lastLeafShape.shape == nullptr || m_lastLeafShape.element != element) {
        m_lastLeafShape.shape = m_leafElements.findOrInsert(elementKey(element), {0, channel}).first;
        m_lastLeafShape.element = element;
    }
    ElementShape& shape = *m_lastLeafShape.shape;
    shape.highestChannel = std::max(shape.highestChannel, channel);
    if (newParam)
        ++shape.params;
}

void ModelServiceAddressTable::reserve(std::size_t leaves, std::size_t params)
{
    // Names run to some twenty code units; room that stays unused is never touched.
    constexpr std::size_t NameUnits = 32;
    m_leaves.reserve(leaves);
    m_leafAddresses.reserve(leaves);
    m_leafParams.reserve(params);
    m_namedParams.reserve(params, params * NameUnits);
}

void ModelServiceAddressTable::addLeaf(short element, short param, short channel, SlotLeaf leaf)
{
    uint64_t const address = addressKey(element, param, channel);
    m_leaves.assign(address, leaf);
    // tryEmplace is true only for a pair's first channel, so params counts pairs and not
    // addresses: channels 0 to 3 of one new parameter add 1 to params and raise highestChannel to
    // at least 3.
    recordLeafChannel(element, channel, m_leafParams.tryEmplace(paramKey(element, param), true));
    // A leaf registered at two addresses is reached from both, while addressOf gives the first.
    m_leafAddresses.tryEmplace(leafKey(leaf), address);
    // A part's leaves mostly come one after another, its slot the one
    // subscribed last.
    if (m_subscriptions.empty() || m_subscriptions.back() != leaf.slot)
        addSubscription(leaf.slot);
}

void ModelServiceAddressTable::addNamedAddress(QStringView blockName, QStringView paramName, short element,
                                               short param)
{
    addNamedBlock(blockName, element);
    addNamedParam(element, paramName, param);
}

void ModelServiceAddressTable::addInsideValue(short element, short param, short channel, InsideValueSpec spec)
{
    m_insideValues.emplace_back(addressKey(element, param, channel), spec);
    // Inside values count towards an element's channels but not towards its parameters, hence
    // false.
    recordChannel(m_insideElements, element, channel, false);
}

void ModelServiceAddressTable::addInsideValueTexts(short element, short param, ValueText toText)
{
    m_insideTexts[paramKey(element, param)] = toText;
}

void ModelServiceAddressTable::addIndexUsed(short element, short param, short channel)
{
    // The key's presence is the mark; the stored value is not read.
    m_indexUsed.tryEmplace(addressKey(element, param, channel), true);
}

void ModelServiceAddressTable::addForceUpdate(short element, short param, short channel)
{
    m_forceUpdate.tryEmplace(addressKey(element, param, channel), true);
}

void ModelServiceAddressTable::addParamName(short element, short param, const char* name)
{
    // A later name replaces the earlier one, whereas named addresses keep the first.
    m_paramNames[paramKey(element, param)] = name;
}

void ModelServiceAddressTable::addSubscription(PartSlot slot)
{
    // The flags grow to the highest slot seen, not to the number of slots: slot 5 in an empty
    // table makes six.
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
    // Undoes addressKey: 0x100020003 gives element 1, param 2, channel 3. The cast to short keeps
    // 16 bits and brings a negative number back, 0xFFFF as -1.
    address.element = static_cast<short>(*key >> 32);
    address.param = static_cast<short>(*key >> 16);
    address.channel = static_cast<short>(*key);
    return true;
}

bool ModelServiceAddressTable::searchNamedAddress(QStringView blockName, QStringView paramName, short* element,
                                                  short* param) const
{
    const short* block = m_namedBlocks.find(0, blockName);
    if (block == nullptr)
        return false;
    *element = *block;
    // Parameter names are scoped by element, so the block has to be resolved first. When the
    // parameter is unknown, element is already set and param is untouched.
    const short* found = m_namedParams.find(*element, paramName);
    if (found == nullptr)
        return false;
    *param = *found;
    return true;
}

std::optional<int> ModelServiceAddressTable::leafParamCount(short element) const
{
    const ElementShape* shape = m_leafElements.find(elementKey(element));
    return shape == nullptr ? std::nullopt : std::optional<int>(shape->params);
}

std::optional<int> ModelServiceAddressTable::channelCount(short element) const
{
    const ElementShape* leaves = m_leafElements.find(elementKey(element));
    const ElementShape* inside = m_insideElements.find(elementKey(element));
    if (leaves == nullptr && inside == nullptr)
        return std::nullopt;
    int count = 0;
    // Leaves up to channel 3 and inside values up to channel 5 give 6.
    for (const ElementShape* shape : {leaves, inside})
        if (shape != nullptr)
            count = std::max(count, shape->highestChannel + 1);
    return count;
}

std::optional<const char*> ModelServiceAddressTable::paramName(short element, short param) const
{
    auto const found = m_paramNames.find(paramKey(element, param));
    // A parameter registered with a null name differs from one never registered: the first gives a
    // null pointer, the second nothing.
    return found == m_paramNames.end() ? std::nullopt : std::optional<const char*>(found->second);
}

ModelServiceAddressTable::ValueText ModelServiceAddressTable::insideValueTexts(short element,
                                                                               short param) const
{
    auto const found = m_insideTexts.find(paramKey(element, param));
    return found == m_insideTexts.end() ? nullptr : found->second;
}

} // namespace ModelService_vst_kelta_keltb
