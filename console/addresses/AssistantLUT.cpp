#include "console/addresses/AssistantLUT.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/AddressSets.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "console/addresses/InstrumentRegistration.h"
#include "console/addresses/ParameterRows.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "framework/modelservice/ModelServiceRegistration.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <span>

namespace ConsoleAddresses {

namespace {

using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;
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

// Registers the blocks of the table in its order: system, multi,
// arpeggio, voices, then the marks and the inside values.
class TableBuilder {
public:
    TableBuilder(ModelServiceIMemAPI* api, CoreModel& model)
        : m_api(api), m_tables(instrumentTablesOf(api)), m_model(model)
    {
    }

    void build()
    {
        nameNodes();
        system();
        multi();
        arpeggio();
        for (int part = 0; part < kParts; ++part)
            voice(part);
        marks();
        insideValues();
    }

private:
    // A single block at element on one channel.
    void block(const char* name, short element, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        for (const ParamRow& row : rows)
            ModelService_vst_kelta_keltb::addAssistantMap(m_api, name, row.name, element, row.param, channel, part,
                                                          row.leaf);
    }

    // Block b of a numbered block.
    void numbered(const char* name, short base, int b, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        for (const ParamRow& row : rows)
            addAssistantMapEx(m_api, name, row.name, base, row.param, b, channel, part, row.leaf);
    }

    // An effect block, its type index through the type registration.
    void effect(const char* name, short element, std::span<const ParamRow> rows, int channel, ModelPart* part)
    {
        for (const ParamRow& row : rows) {
            if (row.leaf == EffectSelector::Type)
                addAssistantTypeMap(m_api, name, row.name, element, row.param, channel, part, row.leaf);
            else
                ModelService_vst_kelta_keltb::addAssistantMap(m_api, name, row.name, element, row.param, channel,
                                                              part, row.leaf);
        }
    }

    void numberedEffect(const char* name, short base, int b, std::span<const ParamRow> rows, int channel,
                        ModelPart* part)
    {
        for (const ParamRow& row : rows) {
            if (row.leaf == EffectSelector::Type)
                addAssistantTypeMapEx(m_api, name, row.name, base, row.param, b, channel, part, row.leaf);
            else
                addAssistantMapEx(m_api, name, row.name, base, row.param, b, channel, part, row.leaf);
        }
    }

    void pair(ModelPart* multiPart, uint16_t multiIndex, ModelPart* voicePart, uint16_t voiceIndex)
    {
        addVoiceModeParamMap(m_api, multiPart, multiIndex, voicePart, voiceIndex);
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
        ModelService_vst_kelta_keltb::addAssistantMap(m_api, "kVoiceCommon", voiceCommonRows[0].name,
                                                      Block::VoiceCommon::element, voiceCommonRows[0].param,
                                                      part, &voice.common.name, 0);
        ModelService_vst_kelta_keltb::addAssistantMap(m_api, "kVoiceCommon", voiceCommonRows[1].name,
                                                      Block::VoiceCommon::element, voiceCommonRows[1].param,
                                                      part, &voice.common.type, 0);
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
        forEachAddress(indexUsedSets(), [&](int element, int param, int channel) {
            ModelService_vst_kelta_keltb::addIndexUsedMap(m_api, element, param, channel);
        });
        forEachAddress(forceUpdateSets(), [&](int element, int param, int channel) {
            ModelService_vst_kelta_keltb::addForceUpdateMap(m_api, element, param, channel);
        });
        forEachAddress(hostParameterSets(), [&](int element, int param, int channel) {
            TMemLeaf const leaf = m_api->ModelServiceIMemAPI::leafFromAddress(
                static_cast<short>(element), static_cast<short>(param), static_cast<short>(channel));
            addVSTAssistantMap(m_api, element, param, channel, leaf.part, static_cast<int>(leaf.index));
        });
    }

    void insideValues()
    {
        static constexpr const char* blockOf201 = "kEditFlag";
        static constexpr const char* blockOf202 = "kEditorState";
        for (const InsideValue& value : ConsoleAddresses::insideValues())
            for (int channel = 0; channel < value.channels; ++channel)
                ModelService_vst_kelta_keltb::addInsideValMap(
                    m_api, value.element == EditFlag::element ? blockOf201 : blockOf202, value.name,
                    value.element, value.parameter, channel, value.minimum, value.maximum, value.def);
        addVSTInsideValMap(m_api, kVstFlag.element, kVstFlag.param, 0);
        ModelService_vst_kelta_keltb::addInsideValNameMap(m_api, kSelectElement.element, kSelectElement.param,
                                                          getDrumKeyName);
        ModelService_vst_kelta_keltb::addParamNameMap(m_api, kSelectElement.element, kSelectElement.param,
                                                      "Drum Key");
    }

    void name(const ModelPart& node, const char* text)
    {
        m_tables->setNodeName(&node, text);
    }

    void clear(const ModelPart& node) { name(node, nullptr); }

    template <typename Array> void namePartsOf(Array& array, int count)
    {
        for (int part = 0; part < count; ++part)
            name(array[part], partNames[part]);
    }

    void nameNodes()
    {
        if (m_tables == nullptr)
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

    ModelServiceIMemAPI* m_api;
    InstrumentAddressTables* m_tables;
    CoreModel& m_model;
};

} // namespace

void buildAddressTable(ModelServiceIMemAPI* api, CoreModel& model)
{
    if (api != nullptr)
        TableBuilder(api, model).build();
}

void assistantLUT(ModelService_vst_kelta_keltb::ModelServiceAssistant* assistant, CMA_vst_kelta_keltb::Assistant* model)
{
    if (assistant != nullptr && model != nullptr)
        buildAddressTable(assistant->memoryApi(), model->getCoreModel());
}

} // namespace ConsoleAddresses
