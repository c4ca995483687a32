#include "model/cma/core/CorrectUpdaters.h"

#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

using Block = ModelParams<unsigned char>;

// Calls fn with every part voice model of the map.
template <typename Fn> void forEachPartVoice(VoiceParameterModelMap& voices, Fn&& fn)
{
    for (auto& [part, model] : voices.models()) {
        if (part < voices.getPartSum())
            fn(*model);
    }
}

constexpr uint16_t messageSourceNoSend = 40;

} // namespace

FollowUpdater::FollowUpdater(uint16_t trigger, uint16_t target, Write write)
    : m_trigger(trigger), m_target(target), m_write(write)
{
}

void FollowUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    if (idx != m_trigger)
        return;
    Block& block = param8BlockOf(part);
    if (m_write == Write::triggerValue)
        block.set(value, m_target, true);
    else
        block.set(block.value(m_target), m_target, false);
}

VoiceCommonCorrectUpdater::VoiceCommonCorrectUpdater(VoiceParameterModelMap& voices)
    : FollowUpdater(VoiceCommonParam8::VoiceCategoryMain, VoiceCommonParam8::VoiceCategorySub,
                    Write::recorrect)
{
    forEachPartVoice(voices, [this](VoiceParameterModel& voice) { watch(voice.common.param8); });
}

MultiCommonCorrectUpdater::MultiCommonCorrectUpdater(MultiParameterModel& multi)
    : FollowUpdater(MultiCommonParam8::PerformanceCategory1Main, MultiCommonParam8::PerformanceCategory1Sub,
                    Write::recorrect)
{
    watch(multi.common.param8);
}

AddVoiceCorrectUpdater::AddVoiceCorrectUpdater(AdditionalParameterModel& additional)
    : FollowUpdater(ADD::VoiceParam8::ProgramNumber, ADD::VoiceParam8::CurrentNumber, Write::triggerValue)
{
    watch(additional.voice.param8);
}

AddPerfCorrectUpdater::AddPerfCorrectUpdater(AdditionalParameterModel& additional)
    : FollowUpdater(ADD::PerfParam8::ProgramNumber, ADD::PerfParam8::CurrentNumber, Write::triggerValue)
{
    watch(additional.performance.param8);
}

AddMultiCorrectUpdater::AddMultiCorrectUpdater(AdditionalParameterModel& additional)
    : FollowUpdater(ADD::MultiParam8::ProgramNumber, ADD::MultiParam8::CurrentNumber, Write::triggerValue)
{
    watch(additional.multi.param8);
}

AddMasterCorrectUpdater::AddMasterCorrectUpdater(AdditionalParameterModel& additional)
    : FollowUpdater(ADD::MasterParam8::ProgramNumber, ADD::MasterParam8::CurrentNumber, Write::triggerValue)
{
    watch(additional.master.param8);
}

VoiceElementCorrectUpdater::VoiceElementCorrectUpdater(VoiceParameterModelMap& voices)
{
    forEachPartVoice(voices, [this](VoiceParameterModel& voice) {
        for (uint16_t id = 0; id < voice.getElementSum(); ++id)
            watch(voice.elements[id].param8);
    });
}

void VoiceElementCorrectUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    // EQ Q, low frequency, low gain, high frequency and high gain, by EQ type.
    static_assert(VoiceElementParam8::EQHighGain - VoiceElementParam8::EQQ == 4);
    static constexpr unsigned char twoBand[] = {0, 54, 64, 231, 64};
    static constexpr unsigned char parametric[] = {0, 157, 64, 0, 0};
    static constexpr unsigned char others[] = {0, 0, 0, 0, 0};
    if (idx != VoiceElementParam8::EQType)
        return;
    const unsigned char* values = value == 0 ? twoBand : value == 1 ? parametric : others;
    Block& block = param8BlockOf(part);
    for (uint16_t i = 0; i < std::size(twoBand); ++i)
        block.set(values[i], static_cast<uint16_t>(VoiceElementParam8::EQQ + i), true);
}

MultiPartCorrectUpdater::MultiPartCorrectUpdater(MultiParameterModel& multi, VoiceParameterModelMap& voices,
                                                 GeneralStateView* state, MessageSourceStack* messageSource)
    : m_multi(multi), m_voices(voices), m_state(state), m_messageSource(messageSource)
{
    for (uint16_t id = 0; id < multi.getPartSum(); ++id)
        watch(multi.parts[id].param8,
              {MultiPartParam8::PartMode, MultiPartParam8::ReverbSend, MultiPartParam8::ChorusSend});
}

void MultiPartCorrectUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    using MultiPartParam8::ChorusSend;
    using MultiPartParam8::PartMode;
    using MultiPartParam8::ReverbSend;
    if (idx != PartMode && idx != ReverbSend && idx != ChorusSend)
        return;

    Block& voiceCommon = m_voices.parts(part->getParentNode()->getId())->common.param8;
    auto tell = [&](uint16_t voiceIndex, unsigned char told) {
        voiceCommon.currentIndex = voiceIndex;
        if (auto* first = voiceCommon.firstUpdater())
            first->update(&voiceCommon, told, voiceIndex);
    };
    if (m_messageSource != nullptr)
        m_messageSource->setup(messageSourceNoSend);
    if (idx == PartMode) {
        tell(VoiceCommonParam8::MonoPolyMode, value);
    } else {
        uint16_t const voiceIndex =
            idx == ReverbSend ? VoiceCommonParam8::ReverbSend : VoiceCommonParam8::ChorusSend;
        tell(voiceIndex, value);
        unsigned char scaled = value;
        if (m_state != nullptr && m_state->isStatePerformance()) {
            Block& part8 = param8BlockOf(part);
            part8.currentIndex = idx;
            unsigned char partMaximum = 127;
            part8.maximum(partMaximum);
            unsigned char const common = m_multi.common.param8.value(
                idx == ReverbSend ? MultiCommonParam8::ReverbSend : MultiCommonParam8::ChorusSend);
            scaled = static_cast<unsigned char>(value * common / (partMaximum == 0 ? 1 : partMaximum));
        }
        tell(voiceIndex, scaled);
    }
    if (m_messageSource != nullptr)
        m_messageSource->returns();
}

MasterEqCorrectUpdater::MasterEqCorrectUpdater(MasterEqNode& multiEq, MasterEqNode& systemEq)
{
    watch(multiEq.param8);
    watch(systemEq.param8);
}

void MasterEqCorrectUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    constexpr unsigned char peak = 1;
    constexpr unsigned char lowestPeakFrequency = 10;
    if (idx != MasterEqParam8::EQLowShape || value != peak)
        return;
    Block& block = param8BlockOf(part);
    if (block.value(MasterEqParam8::EQLowFrequency) < lowestPeakFrequency)
        block.set(lowestPeakFrequency, MasterEqParam8::EQLowFrequency, false);
}

SysSystemCorrectUpdater::SysSystemCorrectUpdater(SystemParameterModel& system)
{
    watch(system.system.param8);
}

void SysSystemCorrectUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    using namespace SystemParam8;
    if ((idx != PerformanceCreatorLayerVoiceBank && idx != PerformanceCreatorSplitVoiceBank &&
         idx != PerformanceCreatorDrumVoiceBank) ||
        value >= voiceBankExtendedSearchSum)
        return;
    // Each performance-creator program stands right behind its bank.
    static_assert(PerformanceCreatorLayerVoiceProgram == PerformanceCreatorLayerVoiceBank + 1 &&
                  PerformanceCreatorSplitVoiceProgram == PerformanceCreatorSplitVoiceBank + 1 &&
                  PerformanceCreatorDrumVoiceProgram == PerformanceCreatorDrumVoiceBank + 1);
    Block& block = param8BlockOf(part);
    auto const program = static_cast<uint16_t>(idx + 1);
    if (block.value(program) >= voiceProgramNumberSum[value])
        block.set(static_cast<unsigned char>(voiceProgramNumberSum[value] - 1), program, false);
}

VoiceTypeChangeUpdater::VoiceTypeChangeUpdater(VoiceParameterModelMap& voices)
{
    for (auto& [part, model] : voices.models())
        watchVoice(*model);
}

void VoiceTypeChangeUpdater::watchVoice(VoiceParameterModel& voice)
{
    watch(voice.common.type);
}

void VoiceTypeChangeUpdater::exec(ModelPart* part, const unsigned char&, uint16_t)
{
    Block& common = static_cast<VoiceParameterModel*>(part->getRoot())->common.param8;
    common.currentIndex = VoiceCommonParam8::NumberOfElement;
    common.set(common.initial(), VoiceCommonParam8::NumberOfElement, false);
}

} // namespace CMA_vst_kelta_keltb
