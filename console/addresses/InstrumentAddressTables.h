#pragma once

#include "console/addresses/InstrumentTableEntries.h"
#include "console_export.h"
#include "framework/modelservice/FlatKeyMap.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ConsoleAddresses_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::TMemLeaf;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

// The tables that the instrument memory API keeps beside the model
// service's: the effect type table and type-index map, the voice-mode pairs
// in both directions, the host parameter tables and the display names of
// the model's nodes. Filled once at start-up, on one thread and without a
// lock, from the entries that every memory API of the process shares
// (adopt) or by the registration members; read-only afterwards, but for
// the node names, which the mode changes rename.
class CONSOLE_EXPORT InstrumentAddressTables {
public:
    // The model service the leaf registrations go to; it outlives the tables.
    explicit InstrumentAddressTables(ModelServiceIMemAPI& service);

    InstrumentAddressTables(const InstrumentAddressTables&) = delete;
    InstrumentAddressTables& operator=(const InstrumentAddressTables&) = delete;

    // --- Registration ------------------------------------------------------
    // The shared entries bound to this memory API's parts (its PartSlots),
    // added to the tables as the registration members would add them; the
    // model service takes its part of the table itself.
    void adopt(const InstrumentTableEntries& entries, const ModelService_vst_kelta_keltb::PartSlots& binding);
    // An effect type index: a leaf of the model service that also enters the
    // type table (address -> block) and the type-index map (block -> index).
    void addAssistantTypeMap(QString elementName, QString paramName, short element, short param, short channel,
                             void* part, int index);
    // In voice mode the multi-side leaf's value lives in the voice-mode leaf.
    // The voice-mode part is subscribed to the model service's updaters; the
    // voice-mode copy of a type index is a type index too.
    void addVoiceModeParamMap(void* multiPart, int multiIndex, void* voicePart, int voiceIndex);
    void addVSTAssistantMap(short element, short param, short channel, void* part, int index);
    void addVSTIndexUsedMap(short element, short param, short channel);
    void addVSTForceUpdateMap(short element, short param, short channel);
    void addVSTInsideValMap(short element, short param, short channel);
    // A display name for a node of the model trees; null clears the name.
    void setNodeName(const void* node, const char* name);

    // --- Lookups -------------------------------------------------------------
    // The effect block whose type index the address is; null when it is none.
    void* typeTablePart(short element, short param, short channel) const;
    // The leaf index of the block's type index.
    std::optional<uint32_t> typeIndexOf(const void* part) const;
    bool isTypeIndex(const TMemLeaf& leaf) const;
    // The voice-mode leaf of a multi-side leaf, and back.
    std::optional<TMemLeaf> voiceModeLeafOf(const TMemLeaf& multiLeaf) const;
    std::optional<TMemLeaf> multiLeafOf(const TMemLeaf& voiceModeLeaf) const;
    // Every pair, multi side first.
    const std::unordered_map<TMemLeaf, TMemLeaf, ModelService_vst_kelta_keltb::TMemLeafHash>& voiceModePairs() const
    {
        return m_voiceModeMap;
    }
    // The leaf of a host parameter id; null when the id is none.
    const TMemLeaf* hostLeaf(unsigned id) const;
    bool isHostIndexUsed(unsigned id) const { return m_hostIndexUsed.count(id) != 0; }
    bool isHostForceUpdate(unsigned id) const { return m_hostForceUpdate.count(id) != 0; }
    // The address of a host inside value; null when the id is none.
    const IMemAPI::TSingleBaseAddress* hostInsideAddress(unsigned id) const;
    // The display name given to a node: the name (empty when it was
    // cleared), or nothing when the builder gave it none.
    std::optional<const char*> nodeName(const void* node) const;

    std::size_t typeIndexCount() const { return m_typeTable.size(); }
    std::size_t hostParameterCount() const { return m_hostLeaves.size(); }
    std::size_t hostInsideValueCount() const { return m_hostInsideValues.size(); }

private:
    static uint64_t addressKey(short element, short param, short channel)
    {
        return ModelService_vst_kelta_keltb::ModelServiceAddressTable::addressKey(element, param, channel);
    }

    static uint64_t partKey(const void* part) { return reinterpret_cast<uintptr_t>(part); }

    ModelServiceIMemAPI& m_service;
    std::unordered_map<uint64_t, void*> m_typeTable;
    // Asked for every routed change: a flat map, as the part slots.
    ModelService_vst_kelta_keltb::FlatKeyMap<uint32_t> m_typeIndices;
    std::unordered_map<TMemLeaf, TMemLeaf, ModelService_vst_kelta_keltb::TMemLeafHash> m_voiceModeMap;
    std::unordered_map<TMemLeaf, TMemLeaf, ModelService_vst_kelta_keltb::TMemLeafHash> m_voiceModeReverse;
    std::unordered_map<unsigned, TMemLeaf> m_hostLeaves;
    std::unordered_set<unsigned> m_hostIndexUsed;
    std::unordered_set<unsigned> m_hostForceUpdate;
    std::unordered_map<unsigned, IMemAPI::TSingleBaseAddress> m_hostInsideValues;
    std::unordered_map<const void*, const char*> m_nodeNames;
};

// The interface id under which a memory API that is the instrument's hands
// out its tables from QueryInterface; the registration functions act only on
// a memory API that does. The tables are not reference-counted (they live as
// long as their memory API): handing them out adds no reference.
inline constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes InstrumentAddressTablesUUID{
    {0x6E, 0x9C, 0x34, 0x67, 0x6D, 0x38, 0x49, 0x65, 0xBD, 0xFF, 0xAB, 0x46, 0xFC, 0x87, 0x0D, 0x5F}};

// A memory API's QueryInterface answer for that id: true, with the tables
// in out, for it; false, out untouched, for any other id or a null out.
CONSOLE_EXPORT bool offerInstrumentTables(MemAPI_vst_kelta_keltb::CFUUIDBytes iid, void** out,
                                          InstrumentAddressTables& tables);

// The tables of a memory API, or null when it is not the instrument's.
CONSOLE_EXPORT InstrumentAddressTables* instrumentTablesOf(ModelServiceIMemAPI* api);

} // namespace ConsoleAddresses_vst_kelta_keltb
