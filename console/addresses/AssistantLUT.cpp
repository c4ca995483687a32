#include "console/addresses/AssistantLUT.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/AddressSets.h"
#include "console/addresses/BlockNames.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "console/addresses/InstrumentTableEntries.h"
#include "console/addresses/ParameterRows.h"
#include "framework/modelservice/ModelServiceAddressTable.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <memory>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>

namespace ConsoleAddresses_vst_kelta_keltb {

namespace {

using ModelService_vst_kelta_keltb::ModelServiceAddressTable;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;
using ModelService_vst_kelta_keltb::PartSlots;
using ModelSrv_vst_kelta_keltb::ModelPart;

constexpr int kNamedElements = 8;

constexpr const char* partNames[kParts] = {"Part1",  "Part2",  "Part3",  "Part4",  "Part5",  "Part6",
                                           "Part7",  "Part8",  "Part9",  "Part10", "Part11", "Part12",
                                           "Part13", "Part14", "Part15", "Part16"};
constexpr const char* elementNames[kNamedElements] = {"Element1", "Element2", "Element3", "Element4",
                                                      "Element5", "Element6", "Element7", "Element8"};
constexpr const char* blockNames[kInsertionBlocks] = {"Effect A", "Effect B"};

// Multi-part parameters of part 1 and the voice-common parameters of part
// 1's voice that hold them in voice mode.
struct PartToVoicePair {
    uint16_t multi;
    uint16_t voice;
};
constexpr PartToVoicePair partToVoicePairs[] = {
    {MultiPartParam8::PartMode, VoiceCommonParam8::MonoPolyMode},
    {MultiPartParam8::PitchBendRangeUpper, VoiceCommonParam8::PitchBendRangeUpper},
    {MultiPartParam8::PitchBendRangeLower, VoiceCommonParam8::PitchBendRangeLower},
    {MultiPartParam8::Volume, VoiceCommonParam8::Volume},
    {MultiPartParam8::Pan, VoiceCommonParam8::Pan},
    {MultiPartParam8::ReverbSend, VoiceCommonParam8::ReverbSend},
    {MultiPartParam8::ChorusSend, VoiceCommonParam8::ChorusSend},
    {MultiPartParam8::NoteShift, VoiceCommonParam8::NoteShift},
    {MultiPartParam8::PortamentoSwitch, VoiceCommonParam8::PortamentoSwitch},
    {MultiPartParam8::PortamentoTime, VoiceCommonParam8::PortamentoTime},
    {MultiPartParam8::PortamentoMode, VoiceCommonParam8::PortamentoMode},
    {MultiPartParam8::AEGAttackTime, VoiceCommonParam8::AEGAttackTime},
    {MultiPartParam8::AEGDecayTime, VoiceCommonParam8::AEGDecayTime},
    {MultiPartParam8::AEGSustainLevel, VoiceCommonParam8::AEGSustainLevel},
    {MultiPartParam8::AEGReleaseTime, VoiceCommonParam8::AEGReleaseTime},
    {MultiPartParam8::FEGAttackTime, VoiceCommonParam8::FEGAttackTime},
    {MultiPartParam8::FEGDecayTime, VoiceCommonParam8::FEGDecayTime},
    {MultiPartParam8::FEGReleaseTime, VoiceCommonParam8::FEGReleaseTime},
    {MultiPartParam8::FEGDepth, VoiceCommonParam8::FEGDepth},
    {MultiPartParam8::FilterCutoffFrequency, VoiceCommonParam8::CutoffFrequency},
    {MultiPartParam8::FilterResonanceWidth, VoiceCommonParam8::Resonance},
    {MultiPartParam8::AssignableKnob1Value, VoiceCommonParam8::AssignableKnob1Value},
    {MultiPartParam8::AssignableKnob2Value, VoiceCommonParam8::AssignableKnob2Value},
};

// The address table as every memory API of the process shares it: the
// model service's part and the instrument's entries.
struct SharedTable {
    std::shared_ptr<const ModelServiceAddressTable> service;
    InstrumentTableEntries instrument;
    // How many slots a binding takes.
    std::size_t slotCount = 0;
};

// Walks the blocks of the table in its order: system, multi, arpeggio,
// voices, then the marks and the inside values, the display names of the
// nodes first. Every part and node the walk meets takes the next slot of
// the binding, in the same order on every model; a build also enters the
// addresses, names and instrument entries under those slots, a binding
// only gives a model's parts their slots. Without the instrument's part of
// the table (a memory API that is not the instrument's), the walk leaves
// out what only the instrument registers: numbered blocks, type indices,
// voice-mode pairs, host parameters and node names.
class TableBuilder {
public:
    // A binding.
    TableBuilder(CoreModel& model, bool instrument, PartSlots& binding)
        : m_model(model), m_instrument(instrument), m_slots(binding)
    {
    }
    // A build.
    TableBuilder(CoreModel& model, bool instrument, PartSlots& binding, ModelServiceAddressTable& table,
                 InstrumentTableEntries& entries)
        : m_model(model), m_instrument(instrument), m_slots(binding), m_table(&table), m_entries(&entries)
    {
        table.reserve(static_cast<std::size_t>(addressCount(leafAddressSets())),
                      static_cast<std::size_t>(parameterCount(leafAddressSets()) + insideValueCount()));
    }

    void build()
    {
        nameNodes();
        system();
        multi();
        arpeggio();
        for (int part = 0; part < kParts; ++part)
            voice(part);
        if (m_table != nullptr) {
            marks();
            insideValues();
        }
    }

private:
    // The names one call enters: the block's name (prefixed for a numbered
    // block), the plain name too for block 0 of a numbered block. A call
    // that repeats an earlier one on another channel enters none: its names
    // are there already.
    struct BlockNaming {
        bool enters = false;
        QString block;
        QString plain;
        bool blockEntered = false; // the block names are entered with the first leaf's name
    };

    BlockNaming naming(const char* name, std::span<const ParamRow> rows, short element, int b, bool numbered)
    {
        BlockNaming names;
        names.enters = m_namedCalls.emplace(name, rows.data(), element).second;
        if (names.enters) {
            names.block = numbered ? indexedName(b, name) : plainName(name);
            if (numbered && b == 0)
                names.plain = plainName(name);
        }
        return names;
    }

    // One leaf with its names.
    void leaf(BlockNaming& names, const ParamRow& row, short element, int channel, PartSlot slot)
    {
        m_table->addLeaf(element, row.param, static_cast<short>(channel), {slot, row.leaf});
        if (!names.enters)
            return;
        if (!names.blockEntered) {
            m_table->addNamedBlock(names.block, element);
            if (!names.plain.isNull())
                m_table->addNamedBlock(names.plain, element);
            names.blockEntered = true;
        }
        m_table->addNamedParam(element, plainName(row.name), row.param);
    }

    // Fetches ahead the table entries of a block's leaves (prefetchLeaf).
    void prefetch(std::span<const ParamRow> rows, short element, int channel, PartSlot slot) const
    {
        for (const ParamRow& row : rows)
            m_table->prefetchLeaf(element, row.param, static_cast<short>(channel), {slot, row.leaf});
    }

    // An effect block's type index: a leaf that is also entered in the type table.
    void typeIndex(BlockNaming& names, const ParamRow& row, short element, int channel, PartSlot slot)
    {
        leaf(names, row, element, channel, slot);
        m_entries->typeBlocks.push_back(
            {ModelServiceAddressTable::addressKey(element, row.param, static_cast<short>(channel)), slot});
        enterTypeIndex(slot, row.leaf);
    }

    void enterTypeIndex(PartSlot slot, uint32_t index)
    {
        m_entries->typeIndices.push_back({slot, index});
        m_typeIndices[slot] = index;
    }

    bool isTypeIndex(PartSlot slot, uint32_t index) const
    {
        auto const found = m_typeIndices.find(slot);
        return found != m_typeIndices.end() && found->second == index;
    }

    // A single block at element on one channel.
    void block(const char* name, short element, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        PartSlot const slot = m_slots.slotOf(part);
        if (m_table == nullptr)
            return;
        BlockNaming names = naming(name, rows, element, 0, false);
        prefetch(rows, element, channel, slot);
        for (const ParamRow& row : rows)
            leaf(names, row, element, channel, slot);
    }

    // Block b of a numbered block.
    void numbered(const char* name, short base, int b, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        PartSlot const slot = m_slots.slotOf(part);
        if (m_table == nullptr || !m_instrument)
            return;
        short const element = static_cast<short>(base + b);
        BlockNaming names = naming(name, rows, element, b, true);
        prefetch(rows, element, channel, slot);
        for (const ParamRow& row : rows)
            leaf(names, row, element, channel, slot);
    }

    // An effect block, its type index through the type registration.
    void effect(const char* name, short element, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        PartSlot const slot = m_slots.slotOf(part);
        if (m_table == nullptr)
            return;
        BlockNaming names = naming(name, rows, element, 0, false);
        prefetch(rows, element, channel, slot);
        for (const ParamRow& row : rows) {
            if (row.leaf != EffectSelector::Type)
                leaf(names, row, element, channel, slot);
            else if (m_instrument)
                typeIndex(names, row, element, channel, slot);
        }
    }

    void numberedEffect(const char* name, short base, int b, std::span<const ParamRow> rows, int channel,
                        ModelPart* part)
    {
        PartSlot const slot = m_slots.slotOf(part);
        if (m_table == nullptr || !m_instrument)
            return;
        short const element = static_cast<short>(base + b);
        BlockNaming names = naming(name, rows, element, b, true);
        prefetch(rows, element, channel, slot);
        for (const ParamRow& row : rows) {
            if (row.leaf == EffectSelector::Type)
                typeIndex(names, row, element, channel, slot);
            else
                leaf(names, row, element, channel, slot);
        }
    }

    // In voice mode the multi-side leaf's value lives in the voice-mode
    // leaf, whose part is subscribed; the voice-mode copy of a type index is
    // a type index too.
    void pair(ModelPart* multiPart, uint16_t multiIndex, ModelPart* voicePart, uint16_t voiceIndex)
    {
        PartSlot const multi = m_slots.slotOf(multiPart);
        PartSlot const voice = m_slots.slotOf(voicePart);
        if (m_table == nullptr || !m_instrument)
            return;
        m_table->addSubscription(voice);
        m_entries->voiceModePairs.push_back({{multi, multiIndex}, {voice, voiceIndex}});
        if (isTypeIndex(multi, multiIndex))
            enterTypeIndex(voice, voiceIndex);
    }

    // Every leaf of a block paired with the same leaf of its voice-mode copy.
    void pairAll(ModelPart* multiPart, std::span<const ParamRow> rows, ModelPart* voicePart)
    {
        for (const ParamRow& row : rows)
            pair(multiPart, row.leaf, voicePart, row.leaf);
    }

    void system()
    {
        SystemParameterModel& system = *m_model.system();
        AdditionalParameterModel& additional = *m_model.additional();
        block("kSystemParam8", Block::SystemParam8::element, systemParam8Rows, 0, &system.system.param8);
        block("kSystemParam16", Block::SystemParam16::element, systemParam16Rows, 0, &system.system.param16);
        block("kSystemSeqParam8", Block::SystemSeqParam8::element, systemSeqParam8Rows, 0,
              &system.sequencer.param8);
        for (int part = 0; part < kParts; ++part)
            block("kSystemVoicePartParam8", Block::SystemVoicePartParam8::element, systemVoicePartParam8Rows,
                  part, &additional.parts[part].param8);
        for (int k = 0; k < kQuickSetups; ++k) {
            numbered("kSystemQuickSetup", Block::SystemQuickSetup::element, k, systemQuickSetupRows, 0,
                     &system.quickSetups[k].name);
            numbered("kSystemQuickSetupParam8", Block::SystemQuickSetupParam8::element, k,
                     systemQuickSetupParam8Rows, 0, &system.quickSetups[k].param8);
        }
        for (int part = 0; part < kParts; ++part)
            block("kAssignableSwitchParam8", Block::AssignableSwitchParam8::element,
                  assignableSwitchParam8Rows, part, &additional.parts[part].param8);
        block("kPartSoloParam8", Block::PartSoloParam8::element, partSoloParam8Rows, 0,
              &additional.common.param8);
        for (int part = 0; part < kParts; ++part)
            block("kPartMuteParam8", Block::PartMuteParam8::element, partMuteParam8Rows, part,
                  &additional.parts[part].param8);
    }

    void multi()
    {
        MultiParameterModel& multi = *m_model.multi();
        SystemParameterModel& system = *m_model.system();
        ModelPart* voice1 = &m_model.voice(0)->common.param8;
        block("kMultiCommonParam8", Block::MultiCommonParam8::element, multiCommonParam8Rows, 0,
              &multi.common.param8);
        pair(&multi.common.param8, MultiCommonParam8::ADInputInsertionConnectType, &system.system.param8,
             SystemParam8::ADInputInsertionConnectType);
        pair(&multi.common.param8, MultiCommonParam8::KnobFunctionSelect1, voice1,
             VoiceCommonParam8::KnobFunctionSelect1);
        pair(&multi.common.param8, MultiCommonParam8::KnobFunctionSelect2, voice1,
             VoiceCommonParam8::KnobFunctionSelect2);
        block("kMultiReverbParam8", Block::MultiReverbParam8::element, multiReverbParam8Rows, 0,
              &multi.reverb.param8);
        effect("kMultiReverbParam16", Block::MultiReverbParam16::element, effectBlockParam16Rows, 0,
               &multi.reverb.param16);
        block("kMultiChorusParam8", Block::MultiChorusParam8::element, multiChorusParam8Rows, 0,
              &multi.chorus.param8);
        effect("kMultiChorusParam16", Block::MultiChorusParam16::element, effectBlockParam16Rows, 0,
               &multi.chorus.param16);
        for (int b = 0; b < kInsertionBlocks; ++b) {
            ModelPart* insertion = &multi.adInsertion.blocks[b].param16;
            numberedEffect("kMultiInsertionBlockParam16", Block::MultiInsertionBlockParam16::element, b,
                           effectBlockParam16Rows, 0, insertion);
            pairAll(insertion, effectBlockParam16Rows, &system.adInsertion.blocks[b].param16);
        }
        block("kMultiMasterEqParam8", Block::MultiMasterEqParam8::element, multiMasterEqParam8Rows, 0,
              &multi.masterEq.param8);
        pairAll(&multi.masterEq.param8, multiMasterEqParam8Rows, &system.masterEq.param8);
        block("kMultiMasterEffectParam8", Block::MultiMasterEffectParam8::element,
              multiMasterEffectParam8Rows, 0, &multi.masterEffect.param8);
        pairAll(&multi.masterEffect.param8, multiMasterEffectParam8Rows, &system.masterEffect.param8);
        effect("kMultiMasterEffectParam16", Block::MultiMasterEffectParam16::element, effectBlockParam16Rows,
               0, &multi.masterEffect.param16);
        pairAll(&multi.masterEffect.param16, effectBlockParam16Rows, &system.masterEffect.param16);
        for (int part = 0; part < kParts; ++part)
            multiPart(part);
        for (int c = 0; c < kAudioInputParts; ++c) {
            ModelPart* input = &multi.audioInputParts[c].param8;
            block("kMultiAudioInputPartParam8", Block::MultiAudioInputPartParam8::element,
                  multiAudioInputPartParam8Rows, c, input);
            // The voice-mode copy stops before the insertion switch.
            for (uint16_t leaf = 0; leaf < AudioInputPartParam8::InsertionSwitch; ++leaf)
                pair(input, leaf, &system.audioInputParts[c].param8, leaf);
        }
    }

    void multiPart(int part)
    {
        MultiParameterModel::PartNode& node = m_model.multi()->parts[part];
        block("kMultiPartVoice", Block::MultiPartVoice::element, multiPartVoiceRows, part, &node.voice);
        if (part == 0)
            pairAll(&node.voice, multiPartVoiceRows, &m_model.additional()->voice.param8);
        block("kMultiPartEqParam8", Block::MultiPartEqParam8::element, multiPartEqParam8Rows, part,
              &node.eq.param8);
        block("kMultiPartParam8", Block::MultiPartParam8::element, multiPartParam8Rows, part, &node.param8);
        if (part == 0) {
            for (const PartToVoicePair& p : partToVoicePairs)
                pair(&node.param8, p.multi, &m_model.voice(0)->common.param8, p.voice);
        }
    }

    void arpeggio()
    {
        ArpeggioParameterModel& arpeggio = *m_model.arpeggio();
        SystemParameterModel& system = *m_model.system();
        block("kArpeggioCommonParam8", Block::ArpeggioCommonParam8::element, arpeggioCommonParam8Rows, 0,
              &arpeggio.common.param8);
        pair(&arpeggio.common.param8, ArpeggioCommonParam8::Switch, &arpeggio.parts[0].param8,
             ArpeggioPartParam8::Switch);
        block("kArpeggioCommonParam16", Block::ArpeggioCommonParam16::element, arpeggioCommonParam16Rows, 0,
              &arpeggio.common.param16);
        for (int part = 0; part < kParts; ++part) {
            block("kArpeggioPartParam8", Block::ArpeggioPartParam8::element, arpeggioPartParam8Rows, part,
                  &arpeggio.parts[part].param8);
            if (part == 0) {
                pair(&arpeggio.parts[0].param8, ArpeggioPartParam8::MidiOutSwitch, &system.system.param8,
                     SystemParam8::ARPMidiOutSwitch);
                pair(&arpeggio.parts[0].param8, ArpeggioPartParam8::MidiOutChannel, &system.system.param8,
                     SystemParam8::ARPMidiOutChannel);
            }
            block("kArpeggioPartParam16", Block::ArpeggioPartParam16::element, arpeggioPartParam16Rows, part,
                  &arpeggio.parts[part].param16);
        }
        block("kArpeggioCommonFlagParam8", Block::ArpeggioCommonFlagParam8::element,
              arpeggioCommonFlagParam8Rows, 0, &arpeggio.commonFlag.param8);
        for (int part = 0; part < kParts; ++part)
            block("kArpeggioPartFlagParam8", Block::ArpeggioPartFlagParam8::element,
                  arpeggioPartFlagParam8Rows, part, &arpeggio.partsFlag[part].param8);
    }

    void voice(int part)
    {
        VoiceParameterModel& voice = *m_model.voice(static_cast<uint16_t>(part));
        block("kVoiceCommon", Block::VoiceCommon::element, std::span(voiceCommonRows).subspan(0, 1), part,
              &voice.common.name);
        block("kVoiceCommon", Block::VoiceCommon::element, std::span(voiceCommonRows).subspan(1, 1), part,
              &voice.common.type);
        block("kVoiceCommonParam8", Block::VoiceCommonParam8::element, voiceCommonParam8Rows, part,
              &voice.common.param8);
        block("kVoiceInsertionParam8", Block::VoiceInsertionParam8::element, voiceInsertionParam8Rows, part,
              &voice.insertion.param8);
        effect("kVoiceInsertionParam16", Block::VoiceInsertionParam16::element, voiceInsertionParam16Rows,
               part, &voice.insertion.param16);
        for (int b = 0; b < kInsertionBlocks; ++b)
            numberedEffect("kVoiceInsertionBlockParam16", Block::VoiceInsertionBlockParam16::element, b,
                           effectBlockParam16Rows, part, &voice.insertion.blocks[b].param16);
        for (int n = 0; n < kElementBlocks; ++n) {
            VoiceParameterModel::ElementNode& element = voice.elements[n];
            numbered("kVoiceElementParam8", Block::VoiceElementParam8::element, n, voiceElementParam8Rows,
                     part, &element.param8);
            numbered("kVoiceElementParam16", Block::VoiceElementParam16::element, n, voiceElementParam16Rows,
                     part, &element.param16);
        }
    }

    // Index-used, force-update and host marks of the vocabulary; a host
    // parameter takes the leaf of its address.
    void marks()
    {
        forEachAddress(indexUsedSets(), [&](short element, short param, short channel) {
            m_table->addIndexUsed(element, param, channel);
        });
        forEachAddress(forceUpdateSets(), [&](short element, short param, short channel) {
            m_table->addForceUpdate(element, param, channel);
        });
        if (!m_instrument)
            return;
        forEachAddress(hostParameterSets(), [&](short element, short param, short channel) {
            const SlotLeaf* leaf = m_table->leafAt(element, param, channel);
            m_entries->hostLeaves.push_back({hostParameterId(element, param, channel),
                                             leaf != nullptr ? *leaf : SlotLeaf{PartSlots::NoSlot, 0}});
        });
    }

    void insideValues()
    {
        QString const blockOf201 = QStringLiteral("kEditFlag");
        QString const blockOf202 = QStringLiteral("kEditorState");
        for (const InsideValue& value : ConsoleAddresses_vst_kelta_keltb::insideValues()) {
            QString const name = plainName(value.name);
            for (int channel = 0; channel < value.channels; ++channel) {
                m_table->addNamedAddress(value.element == EditFlag::element ? blockOf201 : blockOf202, name, value.element,
                                         value.parameter);
                m_table->addInsideValue(value.element, value.parameter, static_cast<short>(channel),
                                        {value.minimum, value.maximum, value.def});
            }
        }
        if (m_instrument)
            m_entries->hostInsideValues.push_back(
                {hostParameterId(kVstFlag.element, kVstFlag.param, 0), {kVstFlag.element, 0, kVstFlag.param}});
        m_table->addInsideValueTexts(kSelectElement.element, kSelectElement.param, getDrumKeyName);
        m_table->addParamName(kSelectElement.element, kSelectElement.param, "Drum Key");
    }

    void name(const ModelPart& node, const char* text)
    {
        PartSlot const slot = m_slots.slotOf(&node);
        if (m_entries != nullptr)
            m_entries->nodeNames.push_back({slot, text});
    }

    void clear(const ModelPart& node) { name(node, nullptr); }

    template <typename Array> void namePartsOf(Array& array, int count)
    {
        for (int part = 0; part < count; ++part)
            name(array[part], partNames[part]);
    }

    void nameNodes()
    {
        if (!m_instrument)
            return;
        nameAdditionalNodes(*m_model.additional());
        nameSystemNodes(*m_model.system());
        nameMultiNodes(*m_model.multi());
        nameArpeggioNodes(*m_model.arpeggio());
        for (int part = 0; part < kParts; ++part)
            nameVoiceNodes(*m_model.voice(static_cast<uint16_t>(part)), part);
    }

    void nameAdditionalNodes(AdditionalParameterModel& additional)
    {
        namePartsOf(additional.parts, kParts);
        clear(additional.parts);
        clear(additional.bypass);
    }

    void nameSystemNodes(SystemParameterModel& system)
    {
        name(system, "Global");
        name(system.masterEq, "MasterEq");
        name(system.masterEffect, "MasterEffect");
        nameAudioInputs(system.audioInputParts);
        nameInsertion(system.adInsertion);
        clear(system.system);
    }

    void nameMultiNodes(MultiParameterModel& multi)
    {
        name(multi, "Multi");
        namePartsOf(multi.parts, kParts);
        for (int part = 0; part < kParts; ++part)
            name(multi.parts[part].eq, "EQ");
        nameAudioInputs(multi.audioInputParts);
        nameInsertion(multi.adInsertion);
        clear(multi.common);
        clear(multi.parts);
    }

    void nameArpeggioNodes(ArpeggioParameterModel& arpeggio)
    {
        name(arpeggio, "Arpeggio");
        namePartsOf(arpeggio.parts, kParts);
        namePartsOf(arpeggio.partsFlag, kParts);
        clear(arpeggio.common);
        clear(arpeggio.parts);
        clear(arpeggio.partsFlag);
    }

    void nameVoiceNodes(VoiceParameterModel& voice, int part)
    {
        name(voice, partNames[part]);
        name(voice.common.name, "Voice Name");
        for (int b = 0; b < kInsertionBlocks; ++b)
            name(voice.insertion.blocks[b], blockNames[b]);
        for (int n = 0; n < kNamedElements; ++n)
            name(voice.elements[n], elementNames[n]);
        clear(voice.common);
        clear(voice.insertion.blocks);
        clear(voice.elements);
    }

    template <typename Array> void nameAudioInputs(Array& inputs)
    {
        name(inputs[0], "AD");
        clear(inputs[1]);
        clear(inputs);
    }

    void nameInsertion(ADInsertionNode& insertion)
    {
        for (int b = 0; b < kInsertionBlocks; ++b)
            name(insertion.blocks[b], blockNames[b]);
        clear(insertion);
        clear(insertion.blocks);
    }

    static constexpr IMemAPI::TSingleBaseAddress kVstFlag{EditFlag::element, 0, EditFlag::kVST};
    static constexpr IMemAPI::TSingleBaseAddress kSelectElement{EditorState::element, 0,
                                                                EditorState::kSelectElement};

    CoreModel& m_model;
    bool const m_instrument;
    PartSlots& m_slots;
    ModelServiceAddressTable* const m_table = nullptr;
    InstrumentTableEntries* const m_entries = nullptr;
    // Block calls whose names are entered: name, rows, element.
    std::set<std::tuple<const char*, const ParamRow*, short>> m_namedCalls;
    // The type index of each block that has one, as entered so far.
    std::unordered_map<PartSlot, uint32_t> m_typeIndices;
};

SharedTable buildShared(CoreModel& model, bool instrument)
{
    auto table = std::make_shared<ModelServiceAddressTable>();
    SharedTable shared;
    PartSlots binding;
    TableBuilder(model, instrument, binding, *table, shared.instrument).build();
    shared.service = std::move(table);
    shared.slotCount = binding.size();
    return shared;
}

// Built at the first call, over that caller's trees: the table holds
// nothing of them but their shape, which every model shares.
const SharedTable& sharedTable(CoreModel& model, bool instrument)
{
    if (instrument) {
        static const SharedTable instrumentTable = buildShared(model, true);
        return instrumentTable;
    }
    static const SharedTable serviceTable = buildShared(model, false);
    return serviceTable;
}

} // namespace

void buildAddressTable(ModelServiceIMemAPI* api, CoreModel& model)
{
    if (api == nullptr)
        return;
    InstrumentAddressTables* tables = instrumentTablesOf(api);
    const SharedTable& shared = sharedTable(model, tables != nullptr);
    PartSlots binding;
    binding.reserve(shared.slotCount);
    TableBuilder(model, tables != nullptr, binding).build();
    api->adoptAddressTable(shared.service, std::move(binding));
    if (tables != nullptr)
        tables->adopt(shared.instrument, api->partSlots());
}

void assistantLUT(ModelService_vst_kelta_keltb::ModelServiceAssistant* assistant, CMA_vst_kelta_keltb::Assistant* model)
{
    if (assistant != nullptr && model != nullptr)
        buildAddressTable(assistant->memoryApi(), model->getCoreModel());
}

} // namespace ConsoleAddresses_vst_kelta_keltb
