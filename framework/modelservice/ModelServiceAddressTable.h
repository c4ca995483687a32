#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/FlatKeyMap.h"
#include "framework/modelservice/NameKeyMap.h"
#include "framework/modelservice/PartSlots.h"
#include "modelservice_export.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ModelService_vst_kelta_keltb {

// A model leaf as an address table names it: the slot of its part and its index there.
struct SlotLeaf {
    PartSlot slot = 0;
    uint32_t index = 0;
};

// The limits and default of an inside value; the memory API keeps its current value.
struct InsideValueSpec {
    int minimum = 0;
    int maximum = 0;
    int defaultValue = 0;
};

// The address table of a model service: which numeric addresses (element,
// param, channel) name a model leaf and which an inside value, the named
// addresses, the index-used and force-update marks, the display names of
// parameters and the texts of inside values, and the parts whose changes
// the memory API follows. Parts are named by slot (PartSlots.h), so the
// table holds nothing of any one model.
//
// The large tables (addresses, names, shapes, marks) lie in flat arrays
// (FlatKeyMap, NameKeyMap) rather than a node or string per entry: a table
// of some hundred thousand addresses is then a few blocks for the kernel
// to fault in.
//
// Filled on one thread; once a memory API shares it with others it is
// never changed again, and its const operations may run on any thread.
class MODELSERVICE_EXPORT ModelServiceAddressTable {
public:
    using ValueText = std::string (*)(int);

    static uint64_t addressKey(short element, short param, short channel)
    {
        return (uint64_t(uint16_t(element)) << 32) | (uint64_t(uint16_t(param)) << 16) | uint16_t(channel);
    }
    static uint32_t paramKey(short element, short param)
    {
        return (uint32_t(uint16_t(element)) << 16) | uint16_t(param);
    }

    // --- Registration ------------------------------------------------------
    // Room without growing for leaves model-backed addresses in params
    // (element, param) pairs, each pair with a parameter name.
    void reserve(std::size_t leaves, std::size_t params);
    // A model-backed address: the last registration of an address wins; the
    // first address registered for a leaf stays its address; the leaf's
    // part is subscribed.
    void addLeaf(short element, short param, short channel, SlotLeaf leaf);
    // Fetches ahead the entries that addLeaf of the same arguments writes
    // (FlatKeyMap::prefetch): a builder adding a block of leaves prefetches
    // them all first.
    void prefetchLeaf(short element, short param, short channel, SlotLeaf leaf) const
    {
        m_leaves.prefetch(addressKey(element, param, channel));
        m_leafAddresses.prefetch(leafKey(leaf));
    }
    // The first registration of a block name, and of a parameter name within its element, wins.
    void addNamedAddress(QStringView blockName, QStringView paramName, short element, short param);
    // The two halves of addNamedAddress, for a builder that names a block
    // once and then each of its parameters.
    void addNamedBlock(QStringView blockName, short element) { m_namedBlocks.tryEmplace(0, blockName, element); }
    void addNamedParam(short element, QStringView paramName, short param)
    {
        m_namedParams.tryEmplace(element, paramName, param);
    }
    // An inside value; a later registration of its address replaces it.
    void addInsideValue(short element, short param, short channel, InsideValueSpec spec);
    void addInsideValueTexts(short element, short param, ValueText toText);
    void addIndexUsed(short element, short param, short channel);
    void addForceUpdate(short element, short param, short channel);
    // The text must outlive every memory API that uses the table.
    void addParamName(short element, short param, const char* name);
    // A part whose changes the memory API follows; each slot is kept once, in first-subscribed order.
    void addSubscription(PartSlot slot);

    // --- Lookups -----------------------------------------------------------
    // Null for an address that is not model-backed.
    const SlotLeaf* leafAt(short element, short param, short channel) const
    {
        return m_leaves.find(addressKey(element, param, channel));
    }
    // The first address registered for a leaf; false for an unregistered leaf.
    bool addressOf(SlotLeaf leaf, MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress& address) const;
    bool searchNamedAddress(QStringView blockName, QStringView paramName, short* element, short* param) const;
    bool isIndexUsed(short element, short param, short channel) const
    {
        return m_indexUsed.contains(addressKey(element, param, channel));
    }
    bool isForceUpdate(short element, short param, short channel) const
    {
        return m_forceUpdate.contains(addressKey(element, param, channel));
    }
    // The display name given to a parameter; nothing when it keeps the model's name.
    std::optional<const char*> paramName(short element, short param) const;
    // Null when the inside value has no texts.
    ValueText insideValueTexts(short element, short param) const;
    // How many elements have model-backed addresses.
    std::size_t leafElementCount() const { return m_leafElements.size(); }
    // How many parameters of an element have model-backed addresses; nothing for an element without.
    std::optional<int> leafParamCount(short element) const;
    // One more than the highest channel registered for the element, model-backed or
    // inside value (at least 0); nothing for an element with neither.
    std::optional<int> channelCount(short element) const;
    // Every inside value by address key, in registration order.
    const std::vector<std::pair<uint64_t, InsideValueSpec>>& insideValues() const { return m_insideValues; }
    const std::vector<PartSlot>& subscriptions() const { return m_subscriptions; }
    std::size_t leafCount() const { return m_leaves.size(); }

private:
    // The parameters and the highest channel registered in an element.
    struct ElementShape {
        int params = 0;
        short highestChannel = 0;
    };

    static uint64_t leafKey(SlotLeaf leaf) { return (uint64_t(leaf.slot) << 32) | leaf.index; }
    static uint64_t elementKey(short element) { return uint16_t(element); }
    static void recordChannel(FlatKeyMap<ElementShape>& elements, short element, short channel, bool newParam);
    // recordChannel for a leaf, through the shape of the element a leaf was
    // last registered in: a block's leaves come one after another.
    void recordLeafChannel(short element, short channel, bool newParam);

    // The shape of the element a leaf was last registered in, valid until
    // the next insertion into m_leafElements (which recordLeafChannel alone
    // makes). It points into this table's own map, so a copy of the table
    // starts without it.
    struct LastShape {
        LastShape() = default;
        LastShape(const LastShape&) {}
        LastShape& operator=(const LastShape&)
        {
            shape = nullptr;
            return *this;
        }
        short element = 0;
        ElementShape* shape = nullptr;
    };

    FlatKeyMap<SlotLeaf> m_leaves;
    // leaf -> address key
    FlatKeyMap<uint64_t> m_leafAddresses;
    // Every (element, param) with a model-backed address, by paramKey.
    FlatKeyMap<bool> m_leafParams;
    FlatKeyMap<ElementShape> m_leafElements;
    LastShape m_lastLeafShape;
    FlatKeyMap<ElementShape> m_insideElements;
    // block name -> element, in scope 0
    NameKeyMap m_namedBlocks;
    // (element, param name) -> param
    NameKeyMap m_namedParams;
    FlatKeyMap<bool> m_indexUsed;
    FlatKeyMap<bool> m_forceUpdate;
    std::unordered_map<uint32_t, const char*> m_paramNames;
    std::vector<std::pair<uint64_t, InsideValueSpec>> m_insideValues;
    std::unordered_map<uint32_t, ValueText> m_insideTexts;
    std::vector<PartSlot> m_subscriptions;
    std::vector<bool> m_subscribed;
};

} // namespace ModelService_vst_kelta_keltb
