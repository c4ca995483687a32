#include "model/cma/core/ChangeUpdaters.h"

#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "servers/evtsrv/EvtBehave.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

using Block = ModelParams<unsigned char>;

uint32_t voiceContent(unsigned char msb, unsigned char lsb, unsigned char program)
{
    return uint32_t{msb} << 16 | uint32_t{lsb} << 8 | program;
}

// Loads the voice content into the part's voice model.
void reflectVoice(const HubJob& job, uint32_t content, uint16_t part)
{
    JobArguments arguments;
    arguments.add(content).add(part).add(static_cast<uint8_t>(1));
    job.run(arguments);
}

// Loads a waveform for one element of a part voice.
void reflectWaveform(const HubJob& job, uint16_t wave, unsigned char waveSelect, ModelPart& elementLeaf)
{
    ModelPart* element = elementLeaf.getParentNode();
    auto* voice = static_cast<VoiceParameterModel*>(elementLeaf.getRoot());
    JobArguments arguments;
    arguments.add(voice->getPartNumber())
        .add(element->getId())
        .add(wave)
        .add(static_cast<uint8_t>(waveSelect));
    job.run(arguments);
}

template <typename Fn> void forEachPartElement(VoiceParameterModelMap& voices, Fn&& fn)
{
    for (auto& [part, model] : voices.models()) {
        if (part >= voices.getPartSum())
            continue;
        for (uint16_t id = 0; id < model->getElementSum(); ++id)
            fn(model->elements[id]);
    }
}

} // namespace

NumberChangeUpdater::NumberChangeUpdater(const HubJob& job, uint16_t trigger, Arguments arguments)
    : m_job(job), m_trigger(trigger), m_arguments(arguments)
{
}

void NumberChangeUpdater::exec(ModelPart*, const unsigned char& value, uint16_t idx)
{
    if (idx != m_trigger)
        return;
    JobArguments arguments;
    if (m_arguments == Arguments::byteNumber)
        arguments.add(value);
    else
        arguments.add(uint32_t{value}).add(static_cast<uint8_t>(1));
    m_job.run(arguments);
}

RemoteChangeUpdater::RemoteChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                         GeneralStateView*)
    : NumberChangeUpdater(job, ADD::RemoteParam8::ControlTemplateNumber, Arguments::byteNumber)
{
    watch(additional.remote.param8);
}

MasterChangeUpdater::MasterChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                         GeneralStateView*)
    : NumberChangeUpdater(job, ADD::MasterParam8::ProgramNumber, Arguments::byteNumber)
{
    watch(additional.master.param8);
}

MultiChangeUpdater::MultiChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                       GeneralStateView*)
    : NumberChangeUpdater(job, ADD::MultiParam8::ProgramNumber, Arguments::wordNumberAndFlag)
{
    watch(additional.multi.param8);
}

DemoChangeUpdater::DemoChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                     GeneralStateView*)
    : NumberChangeUpdater(job, ADD::DemoParam8::ProgramNumber, Arguments::wordNumberAndFlag)
{
    watch(additional.demo.param8);
}

PerformanceChangeUpdater::PerformanceChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                                   GeneralStateView*)
    : m_job(job)
{
    watch(additional.performance.param8);
}

void PerformanceChangeUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    if (idx != ADD::PerfParam8::ProgramNumber)
        return;
    int32_t const bank = param8BlockOf(part).value(ADD::PerfParam8::BankSelectLSB) - 64;
    uint32_t const number = (static_cast<uint32_t>(bank << 7) & 0x7FFF80u) + value;
    JobArguments arguments;
    arguments.add(number).add(static_cast<uint8_t>(1));
    m_job.run(arguments);
}

MasterProgramChangeUpdater::MasterProgramChangeUpdater(MasterParameterModel& master,
                                                       AdditionalParameterModel& additional,
                                                       GeneralStateView* state)
    : m_additional(additional), m_state(state)
{
    watch(master.common.param8);
}

void MasterProgramChangeUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    if (m_state == nullptr)
        return;
    if (idx == MasterCommonParam8::ModeChange) {
        if (value == 0)
            m_state->changeStateVoiceToManager(false);
        else if (value == 1)
            m_state->changeStatePerformanceToManager(false);
        else if (value == 3)
            m_state->changeStateMultiToManager(false);
        return;
    }
    if (idx != MasterCommonParam8::ProgramNumber)
        return;
    Block& master = param8BlockOf(part);
    auto select = [&](Block& block) {
        block.set(master.value(MasterCommonParam8::BankMSBForVoicePerfMode), BankProgramSelection::bankMsb,
                  true);
        block.set(master.value(MasterCommonParam8::BankLSBForVoicePerfMode), BankProgramSelection::bankLsb,
                  true);
        block.set(value, BankProgramSelection::programNumber, true);
    };
    if (m_state->isStateVoice())
        select(m_additional.voice.param8);
    else if (m_state->isStatePerformance())
        select(m_additional.performance.param8);
    else if (m_state->isStateMulti())
        m_additional.multi.param8.set(value, ADD::MultiParam8::ProgramNumber, true);
}

ProgramChangeUpdater::ProgramChangeUpdater(AdditionalParameterModel& additional, const HubJob& job,
                                           GeneralStateView* state)
    : m_job(job), m_state(state)
{
    watch(additional.voice.param8);
}

void ProgramChangeUpdater::setClientPort(EvtSrv_vst_kelta_keltb::EventPort* port, uint32_t clientId)
{
    m_clientPort = port;
    m_clientId = clientId;
}

void ProgramChangeUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    if (idx != ADD::VoiceParam8::ProgramNumber || m_state == nullptr || !m_state->isStateVoice())
        return;
    Block& voice = param8BlockOf(part);
    uint32_t const content = voiceContent(voice.value(ADD::VoiceParam8::BankSelectMSB),
                                          voice.value(ADD::VoiceParam8::BankSelectLSB), value);
    if (m_clientPort == nullptr) {
        reflectVoice(m_job, content, 0);
        return;
    }
    JobArguments arguments;
    arguments.add(EvtTyp_ReflectOfVoice).add(content).add(uint16_t{0}).add(static_cast<uint8_t>(1));
    m_clientPort->sendClientPort(m_clientId, EvtTyp_StopAll, &arguments.rewound(), nullptr,
                                 EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

PartProgramChangeUpdater::PartProgramChangeUpdater(MultiParameterModel& multi, const HubJob& job,
                                                   GeneralStateView* state)
    : m_job(job), m_state(state)
{
    for (uint16_t id = 0; id < watchedPartSum && id < multi.getPartSum(); ++id)
        watch(multi.parts[id].voice);
}

void PartProgramChangeUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    if (idx != MultiPartVoice::ProgramNumber || m_state == nullptr ||
        !(m_state->isStatePerformance() || m_state->isStateMulti()))
        return;
    Block& voice = param8BlockOf(part);
    reflectVoice(m_job,
                 voiceContent(voice.value(MultiPartVoice::BankSelectMsb),
                              voice.value(MultiPartVoice::BankSelectLsb), value),
                 part->getParentNode()->getId());
}

WaveSelectChangeUpdater::WaveSelectChangeUpdater(VoiceParameterModelMap& voices, const HubJob& job)
    : m_job(job)
{
    forEachPartElement(voices, [this](VoiceParameterModel::ElementNode& element) { watch(element.param8); });
}

void WaveSelectChangeUpdater::exec(ModelPart* part, const unsigned char& value, uint16_t idx)
{
    constexpr unsigned short userWaveMaximum = 2048;
    if (idx != VoiceElementParam8::WaveSelect)
        return;
    auto& element = *static_cast<VoiceParameterModel::ElementNode*>(part->getParentNode());
    unsigned short const wave = element.param16.value(VoiceElementParam16::WaveNumber);
    if (value == 1 && wave > userWaveMaximum)
        element.param16.set(userWaveMaximum, VoiceElementParam16::WaveNumber, true);
    else
        reflectWaveform(m_job, wave, value, *part);
}

WaveNumberChangeUpdater::WaveNumberChangeUpdater(VoiceParameterModelMap& voices, const HubJob& job)
    : m_job(job)
{
    forEachPartElement(voices, [this](VoiceParameterModel::ElementNode& element) { watch(element.param16); });
}

void WaveNumberChangeUpdater::exec(ModelPart* part, const unsigned short& value, uint16_t idx)
{
    if (idx != VoiceElementParam16::WaveNumber)
        return;
    auto& element = *static_cast<VoiceParameterModel::ElementNode*>(part->getParentNode());
    reflectWaveform(m_job, value, element.param8.value(VoiceElementParam8::WaveSelect), *part);
}

MetronomeChangeUpdater::MetronomeChangeUpdater(SystemParameterModel& system, const HubJob& job) : m_job(job)
{
    watch(system.sequencer.param8);
}

void MetronomeChangeUpdater::exec(ModelPart*, const unsigned char& value, uint16_t idx)
{
    if (idx != SystemSeqParam8::ClickType)
        return;
    JobArguments arguments;
    arguments.add(MetronomePart).add(static_cast<uint8_t>(0xFF)).add(static_cast<uint8_t>(0)).add(value);
    m_job.run(arguments);
}

} // namespace CMA_vst_kelta_keltb
