#include "model/cma/jobs/JobReceiver.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace CMA_vst_kelta_keltb {

JobReceiver::JobReceiver(JobTools* tools, uint32_t eventId) : m_tools(tools), m_eventId(eventId) {}

JobReceiver::~JobReceiver() = default;

uint32_t JobReceiver::execEvent(MemoryHolder*, MemoryHolder*)
{
    return JOB::Result_Void;
}

uint32_t JobReceiver::execOther(MemoryHolder*, MemoryHolder*, unsigned char)
{
    return JOB::Result_Void;
}

JobReceiver* JobReceiver::getSubReceiver(uint32_t id)
{
    for (JobReceiver* sub : *this) {
        if (sub->eventId() == id)
            return sub;
        if (JobReceiver* found = sub->getSubReceiver(id))
            return found;
    }
    return nullptr;
}

MultiParameterModel* JobReceiver::getMltModel() { return m_tools->coreModel()->multi(); }
VoiceParameterModel* JobReceiver::getVceModel(uint16_t part) { return m_tools->coreModel()->voice(part); }
VoiceParameterModel* JobReceiver::getMtrModel() { return m_tools->coreModel()->metronome(); }
WaveParameterModel* JobReceiver::getWvfModel() { return m_tools->coreModel()->waveform(); }
ArpeggioParameterModel* JobReceiver::getArpModel() { return m_tools->coreModel()->arpeggio(); }
SystemParameterModel* JobReceiver::getSysModel() { return m_tools->coreModel()->system(); }
MasterParameterModel* JobReceiver::getMstModel() { return m_tools->coreModel()->master(); }
RemoteParameterModel* JobReceiver::getRmtModel() { return m_tools->coreModel()->remote(); }
AdditionalParameterModel* JobReceiver::getAddModel() { return m_tools->coreModel()->additional(); }

uint32_t JobReceiver::currentState() { return m_tools->currentState(); }
bool JobReceiver::isStateVoice() { return m_tools->isStateVoice(); }
bool JobReceiver::isStatePerformance() { return m_tools->isStatePerformance(); }
bool JobReceiver::isStateMulti() { return m_tools->isStateMulti(); }
bool JobReceiver::isStateDemo() { return m_tools->isStateDemo(); }
bool JobReceiver::isStateMaster() { return m_tools->isStateMaster(); }
bool JobReceiver::isStateRemote() { return m_tools->isStateRemote(); }

bool JobReceiver::isStateCompare()
{
    return getAddModel()->common.param8.value(ADD::CommonParam8::CompareStateFlag) != 0;
}

uint32_t JobReceiver::setCurrentVoiceContentNumber(uint16_t part, unsigned char bankMsb, unsigned char bankLsb,
                                                   unsigned char program, bool keepProgramChange)
{
    uint16_t bank = 0;
    uint16_t programs = 0;
    if (!MultiParameterModel::getBankSelectIndx(bankMsb, bankLsb, bank, programs, isStateMulti()))
        return JOB::Result_ArgumentError;
    if (program >= voiceProgramNumberSum[bank])
        return JOB::Result_ArgumentError;
    if (!keepProgramChange)
        m_tools->enableProgramChangeFromParamUpdate(part, false);
    if (isStateVoice()) {
        auto& voice = getAddModel()->voice.param8;
        voice.set(bankMsb, ADD::VoiceParam8::BankSelectMSB, true);
        voice.set(bankLsb, ADD::VoiceParam8::BankSelectLSB, true);
        voice.set(program, ADD::VoiceParam8::CurrentNumber, true);
    } else if (isStatePerformance() || isStateMulti() || isStateDemo()) {
        auto& voice = getMltModel()->parts[part].voice;
        voice.set(bankMsb, 0, true);
        voice.set(bankLsb, 1, true);
        voice.set(program, 2, true);
    }
    if (!keepProgramChange)
        m_tools->enableProgramChangeFromParamUpdate(part, true);
    return JOB::Result_Success;
}

uint32_t JobReceiver::getCurrentVoiceContentNumber(uint16_t part, unsigned char& bankMsb, unsigned char& bankLsb,
                                                   unsigned char& program)
{
    if (isStateVoice()) {
        auto& voice = getAddModel()->voice.param8;
        bankMsb = voice.value(ADD::VoiceParam8::BankSelectMSB);
        bankLsb = voice.value(ADD::VoiceParam8::BankSelectLSB);
        program = voice.value(ADD::VoiceParam8::CurrentNumber);
        return JOB::Result_Success;
    }
    if (isStatePerformance() || isStateMulti() || isStateDemo()) {
        auto& voice = getMltModel()->parts[part].voice;
        bankMsb = voice.value(0);
        bankLsb = voice.value(1);
        program = voice.value(2);
        return JOB::Result_Success;
    }
    bankMsb = bankLsb = program = 0;
    return JOB::Result_CurrentStateError;
}

uint32_t JobReceiver::getCurrentVoiceContentNumber(uint16_t part)
{
    unsigned char msb = 0;
    unsigned char lsb = 0;
    unsigned char program = 0;
    getCurrentVoiceContentNumber(part, msb, lsb, program);
    return m_tools->getVoiceContentNumber(msb, lsb, program);
}

} // namespace CMA_vst_kelta_keltb
