#include "model/cma/receive/ParameterHandlers.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/ReceiveSwitches.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

void writeUnpacked(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                   std::initializer_list<std::pair<uint16_t, unsigned char>> values)
{
    if (values.size() == 0)
        return;
    const bool dependents = values.size() > 1;
    if (dependents)
        context.pushMessageSource(MessageSource_JobWrite);
    const auto last = std::prev(values.end());
    for (auto it = values.begin(); it != last; ++it)
        leaf.set(it->second, it->first, true);
    if (dependents)
        context.popMessageSource();
    leaf.set(last->second, last->first, true);
}

template <typename T>
ModelParams<T>* LeafHandler<T>::located(ReceiveContext& context, const ReceivedParameter& message, bool reply)
{
    ModelParams<T>* leaf = m_locate(context, message, reply);
    return leaf != nullptr && parameterIndex < leaf->getElementSum() ? leaf : nullptr;
}

template <typename T>
uint32_t LeafHandler<T>::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    ModelParams<T>* leaf = located(context, message, false);
    if (leaf == nullptr || !message.has(dataSize))
        return JOB::Result_ArgumentError;
    write(context, *leaf, message);
    return JOB::Result_Success;
}

template <typename T>
uint32_t LeafHandler<T>::request(ReceiveContext& context, const ReceivedParameter& message)
{
    ModelParams<T>* leaf = located(context, message, true);
    if (leaf == nullptr)
        return JOB::Result_ArgumentError;
    answer(context, *leaf);
    return JOB::Result_Success;
}

template class LeafHandler<unsigned char>;
template class LeafHandler<unsigned short>;

unsigned char Param8Handler::byteValue(const ReceivedParameter& message) const
{
    return dataSize >= 2 ? convert8From2byte(message) : message.d(0);
}

void Param8Handler::write(ReceiveContext&, ModelParams<unsigned char>& leaf, const ReceivedParameter& message)
{
    leaf.set(byteValue(message), parameterIndex, true);
}

unsigned short Param16Handler::wordValue(const ReceivedParameter& message) const
{
    if (dataSize == 4) {
        unsigned short value = 0;
        for (uint16_t i = 0; i < 4; ++i)
            value = static_cast<unsigned short>(value << 4 | convertSub4Bit(message.d(i)));
        return value;
    }
    return dataSize >= 2 ? convert16From2byte(message) : message.d(0);
}

void Param16Handler::write(ReceiveContext&, ModelParams<unsigned short>& leaf,
                           const ReceivedParameter& message)
{
    leaf.set(wordValue(message), parameterIndex, true);
}

namespace {

constexpr uint16_t effectCategory = 0;
constexpr uint16_t effectType = 1;

} // namespace

void EffectParam16Handler::write(ReceiveContext& context, ModelParams<unsigned short>& leaf,
                                 const ReceivedParameter& message)
{
    if (parameterIndex != effectType) {
        Param16Handler::write(context, leaf, message);
        return;
    }
    leaf.set(message.d(0), effectCategory, true);
    leaf.set(message.d(1), effectType, true);
}

void EffectParam16Handler::answer(ReceiveContext&, ModelParams<unsigned short>& leaf)
{
    leaf.spec.enableInitAtChangeType(false);
    answerRequest(leaf, parameterIndex);
    leaf.spec.enableInitAtChangeType(true);
}

void KnobSelectParam8Handler::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                    const ReceivedParameter& message)
{
    if (parameterIndex != m_knobByte) {
        Param8Handler::write(context, leaf, message);
        return;
    }
    const uint8_t byte = message.d(0);
    writeUnpacked(context, leaf, {{m_first, convertSub4Bit(byte)}, {m_second, convertHigh4Bit(byte)}});
}

RecevedMultiCommonParam8::RecevedMultiCommonParam8(uint16_t parameterIndex, uint8_t dataSize,
                                                   ParamsLocator<unsigned char> locate)
    : KnobSelectParam8Handler(parameterIndex, dataSize, locate, MultiCommonParam8::KnobFunctionSelect1,
                              MultiCommonParam8::KnobFunctionSelect1, MultiCommonParam8::KnobFunctionSelect2)
{
}

RecevedVoiceCommonParam8::RecevedVoiceCommonParam8(uint16_t parameterIndex, uint8_t dataSize,
                                                   ParamsLocator<unsigned char> locate)
    : KnobSelectParam8Handler(parameterIndex, dataSize, locate, VoiceCommonParam8::KnobFunctionSelect2,
                              VoiceCommonParam8::KnobFunctionSelect1, VoiceCommonParam8::KnobFunctionSelect2)
{
}

void RecevedVoiceCommonParam8::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                     const ReceivedParameter& message)
{
    namespace V = VoiceCommonParam8;
    constexpr uint16_t secondByte[] = {V::ControllerSet1Destination, V::ControllerSet2Destination,
                                       V::ControllerSet3Destination, V::ControllerSet4Destination,
                                       V::ControllerSet5Destination, V::ControllerSet6Destination};
    if (std::ranges::find(secondByte, parameterIndex) != std::end(secondByte)) {
        leaf.set(message.d(1), parameterIndex, true);
        return;
    }
    KnobSelectParam8Handler::write(context, leaf, message);
}

RecevedMasterCommonParam8::RecevedMasterCommonParam8(uint16_t parameterIndex, uint8_t dataSize,
                                                     ParamsLocator<unsigned char> locate)
    : KnobSelectParam8Handler(parameterIndex, dataSize, locate, MasterCommonParam8::KnobFunctionSelect1,
                              MasterCommonParam8::KnobFunctionSelect1,
                              MasterCommonParam8::KnobFunctionSelect2)
{
}

void RecevedMultiPartParam8::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                   const ReceivedParameter& message)
{
    namespace P = MultiPartParam8;
    const uint8_t byte = message.d(0);
    const bool performance = context.generalState() == StateTyp_GeneralPerformance;
    switch (parameterIndex) {
    case P::Detune:
        leaf.set(static_cast<unsigned char>(convertSub4Bit(message.d(0)) * 16 + convertSub4Bit(message.d(1))),
                 P::Detune, true);
        return;
    case P::InsertionSwitch:
        writeInsertionSwitches(context, message);
        return;
    case P::ReceiveControlChange:
        writeUnpacked(context, leaf,
                      {{P::ReceiveControlChange, convertSwitch(byte, 0x04)},
                       {P::ReceiveBankSelect, performance ? uint8_t{1} : convertSwitch(byte, 0x08)},
                       {P::ReceiveProgramChange, performance ? uint8_t{1} : convertSwitch(byte, 0x10)},
                       {P::ReceiveChAfterTouch, convertSwitch(byte, 0x20)},
                       {P::ReceivePitchBend, convertSwitch(byte, 0x40)}});
        return;
    case P::ReceiveVolumeExpression:
        writeUnpacked(context, leaf,
                      {{P::ReceiveVolumeExpression, convertSwitch(byte, 0x01)},
                       {P::ReceivePan, performance ? uint8_t{1} : convertSwitch(byte, 0x02)},
                       {P::ReceiveSustain, convertSwitch(byte, 0x04)},
                       {P::ReceiveModulationWheel, convertSwitch(byte, 0x08)},
                       {P::ReceiveFootController1, convertSwitch(byte, 0x20)},
                       {P::ReceiveFootController2, convertSwitch(byte, 0x40)}});
        return;
    case P::ReceiveFootSwitch:
        writeUnpacked(context, leaf,
                      {{P::ReceiveFootSwitch, convertSwitch(byte, 0x01)},
                       {P::ReceiveBreathController, convertSwitch(byte, 0x02)},
                       {P::ReceiveRibbonController, convertSwitch(byte, 0x04)},
                       {P::ReceiveAssign1, convertSwitch(byte, 0x08)},
                       {P::ReceiveAssign2, convertSwitch(byte, 0x10)},
                       {P::ReceiveAFunction1, convertSwitch(byte, 0x20)},
                       {P::ReceiveAFunction2, convertSwitch(byte, 0x40)}});
        return;
    default:
        Param8Handler::write(context, leaf, message);
    }
}

// The switches go in two passes, those turned off first, so that the limit
// on switches that are on at once never refuses one the message turns on.
void RecevedMultiPartParam8::writeInsertionSwitches(ReceiveContext& context, const ReceivedParameter& message)
{
    MultiParameterModel& multi = *context.coreModel().multi();
    struct Switch {
        ModelParams<unsigned char>* leaf;
        uint16_t index;
        unsigned char on;
    };
    std::vector<Switch> switches;
    const uint16_t partSum = std::min<uint16_t>(multi.getPartSum(), 16);
    for (uint16_t part = 0; part < partSum; ++part) {
        const uint8_t byte = part < 7 ? message.d(3) : part < 14 ? message.d(2) : message.d(1);
        switches.push_back({&multi.parts[part].param8, MultiPartParam8::InsertionSwitch,
                            convertSwitch(byte, static_cast<uint8_t>(1u << (part % 7)))});
    }
    if (multi.getAudioInputPartSum() > 0)
        switches.push_back({&multi.audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch,
                            convertSwitch(message.d(1), 0x20)});
    std::stable_partition(switches.begin(), switches.end(), [](const Switch& s) { return s.on == 0; });
    context.pushMessageSource(MessageSource_JobWrite);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (i + 1 == switches.size())
            context.popMessageSource();
        switches[i].leaf->set(switches[i].on, switches[i].index, true);
    }
    if (switches.empty())
        context.popMessageSource();
}

void RecevedVoiceElementParam8::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                      const ReceivedParameter& message)
{
    namespace E = VoiceElementParam8;
    const uint8_t byte = message.d(1);
    if (parameterIndex == E::ControllerSet1ElementSw) {
        writeUnpacked(context, leaf,
                      {{E::ControllerSet1ElementSw, convertSwitch(byte, 0x01)},
                       {E::ControllerSet1ElementSw + 1, convertSwitch(byte, 0x02)},
                       {E::ControllerSet1ElementSw + 2, convertSwitch(byte, 0x04)},
                       {E::ControllerSet1ElementSw + 3, convertSwitch(byte, 0x08)},
                       {E::ControllerSet1ElementSw + 4, convertSwitch(byte, 0x10)},
                       {E::ControllerSet1ElementSw + 5, convertSwitch(byte, 0x20)}});
        return;
    }
    if (parameterIndex == E::LFOSet1ElementSw) {
        writeUnpacked(context, leaf,
                      {{E::LFOSet1ElementSw, convertSwitch(byte, 0x01)},
                       {E::LFOSet1ElementSw + 1, convertSwitch(byte, 0x02)},
                       {E::LFOSet1ElementSw + 2, convertSwitch(byte, 0x04)}});
        return;
    }
    Param8Handler::write(context, leaf, message);
}

void RecevedVoiceElementParam16::write(ReceiveContext& context, ModelParams<unsigned short>& leaf,
                                       const ReceivedParameter& message)
{
    if (parameterIndex != VoiceElementParam16::WaveNumber) {
        Param16Handler::write(context, leaf, message);
        return;
    }
    constexpr unsigned short lastUserWave = 2048;
    auto* element = static_cast<VoiceParameterModel::ElementNode*>(leaf.getParentNode());
    element->param8.currentIndex = VoiceElementParam8::WaveSelect;
    const bool userWave = element->param8.value(VoiceElementParam8::WaveSelect) == 1;
    const unsigned short value = wordValue(message);
    leaf.currentIndex = VoiceElementParam16::WaveNumber;
    leaf.set(userWave ? std::min(value, lastUserWave) : value, VoiceElementParam16::WaveNumber, true);
}

void RecevedMasterZoneParam8::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                    const ReceivedParameter& message)
{
    namespace Z = MasterZoneParam8;
    const uint8_t byte = message.d(0);
    switch (parameterIndex) {
    case Z::TransmitChannel:
        writeUnpacked(context, leaf,
                      {{Z::TransmitChannel, convertSub4Bit(byte)},
                       {Z::MidiSwitch, convertSwitch(byte, 0x10)},
                       {Z::TGSwitch, convertSwitch(byte, 0x20)}});
        return;
    case Z::TransmitBankSelectForTG:
        writeUnpacked(context, leaf,
                      {{Z::TransmitBankSelectForTG, convertSwitch(byte, 0x01)},
                       {Z::TransmitProgramChangeForTG, convertSwitch(byte, 0x02)},
                       {Z::TransmitBankSelectForMidi, convertSwitch(byte, 0x08)},
                       {Z::TransmitProgramChangeForMidi, convertSwitch(byte, 0x10)},
                       {Z::TransmitRB, convertSwitch(byte, 0x04)}});
        return;
    case Z::TransmitVolumeExpression:
    case Z::TransmitFC2:
        writeUnpacked(context, leaf,
                      {{parameterIndex, convertSwitch(byte, 0x01)},
                       {static_cast<uint16_t>(parameterIndex + 1), convertSwitch(byte, 0x02)},
                       {static_cast<uint16_t>(parameterIndex + 2), convertSwitch(byte, 0x04)},
                       {static_cast<uint16_t>(parameterIndex + 3), convertSwitch(byte, 0x08)},
                       {static_cast<uint16_t>(parameterIndex + 4), convertSwitch(byte, 0x10)},
                       {static_cast<uint16_t>(parameterIndex + 5), convertSwitch(byte, 0x20)},
                       {static_cast<uint16_t>(parameterIndex + 6), convertSwitch(byte, 0x40)}});
        return;
    default:
        Param8Handler::write(context, leaf, message);
    }
}

void RecevedSystemParam8::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                const ReceivedParameter& message)
{
    namespace S = SystemParam8;
    uint16_t bankIndex = 0;
    switch (parameterIndex) {
    case S::PerformanceCreatorLayerVoiceProgram:
        bankIndex = S::PerformanceCreatorLayerVoiceBank;
        break;
    case S::PerformanceCreatorSplitVoiceProgram:
        bankIndex = S::PerformanceCreatorSplitVoiceBank;
        break;
    case S::PerformanceCreatorDrumVoiceProgram:
        bankIndex = S::PerformanceCreatorDrumVoiceBank;
        break;
    default:
        Param8Handler::write(context, leaf, message);
        return;
    }
    leaf.currentIndex = bankIndex;
    const unsigned char bank = leaf.value(bankIndex);
    unsigned char program = message.d(0);
    if (bank < std::size(voiceProgramNumberSum) && program >= voiceProgramNumberSum[bank])
        program = static_cast<unsigned char>(voiceProgramNumberSum[bank] - 1);
    leaf.set(program, parameterIndex, true);
}

void RecevedMultiPartVoice::write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                  const ReceivedParameter& message)
{
    PendingBankSelect& pending = context.sysExBankSelect(message.mid);
    const unsigned char d0 = message.d(0);
    switch (parameterIndex) {
    case MultiPartVoice::BankSelectMsb:
        pending.setMsb(d0);
        return;
    case MultiPartVoice::BankSelectLsb:
        if (!pending.isMsbEffective())
            pending.setMsb(leaf.value(MultiPartVoice::BankSelectMsb));
        pending.setLsb(d0);
        return;
    default:
        break;
    }
    const unsigned char msb =
        pending.isMsbEffective() ? pending.getMsb() : leaf.value(MultiPartVoice::BankSelectMsb);
    const unsigned char lsb =
        pending.isLsbEffective() ? pending.getLsb() : leaf.value(MultiPartVoice::BankSelectLsb);
    if (MultiParameterModel::checkBankSelect(msb, lsb, true)) {
        leaf.set(msb, MultiPartVoice::BankSelectMsb, true);
        leaf.set(lsb, MultiPartVoice::BankSelectLsb, true);
    }
    pending.reset();
    uint16_t bankSum = 0;
    auto* part = static_cast<MultiParameterModel::PartNode*>(leaf.getParentNode());
    const uint16_t bank = part->currentBankSelectIndx(bankSum, true);
    if (bank >= std::size(voiceProgramNumberSum))
        return;
    const uint16_t programs = voiceProgramNumberSum[bank];
    leaf.set(static_cast<unsigned char>(d0 < programs ? d0 : programs - 1), MultiPartVoice::ProgramNumber,
             true);
}

template <typename Base>
uint32_t ForVoiceMode<Base>::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    if (context.generalState() != StateTyp_GeneralVoice)
        return JOB::Result_CurrentStateError;
    return Base::parameterChange(context, message);
}

template <typename Base>
uint32_t ForVoiceMode<Base>::request(ReceiveContext& context, const ReceivedParameter& message)
{
    if (context.generalState() != StateTyp_GeneralVoice)
        return JOB::Result_CurrentStateError;
    return Base::request(context, message);
}

template class ForVoiceMode<Param8Handler>;
template class ForVoiceMode<Param16Handler>;
template class ForVoiceMode<EffectParam16Handler>;

namespace {

// The stored text of a string leaf, zero from its first zero on.
template <uint32_t N> void readText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, char (&text)[N + 1])
{
    std::memset(text, 0, sizeof text);
    leaf.getFromServer(text, ModelPartIndex_All, leaf.getRoot(), false);
    text[N] = 0;
    const std::size_t end = strnlen(text, N);
    std::memset(text + end, 0, N + 1 - end);
}

} // namespace

template <uint32_t N>
uint32_t NameHandler<N>::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    ModelSrv_vst_kelta_keltb::ModelLeafString<N>* leaf = m_locate(context, message, false);
    if (leaf == nullptr || parameterIndex >= N - 1 || !message.has(1))
        return JOB::Result_ArgumentError;
    char text[N + 1];
    readText(*leaf, text);
    const char received = static_cast<char>(message.d(0));
    text[parameterIndex] = m_options.colonAsSpace && received == ':' ? ' ' : received;
    writeText(*leaf, text, true);
    return JOB::Result_Success;
}

template <uint32_t N>
uint32_t NameHandler<N>::request(ReceiveContext& context, const ReceivedParameter& message)
{
    ModelSrv_vst_kelta_keltb::ModelLeafString<N>* leaf = m_locate(context, message, true);
    if (leaf == nullptr || parameterIndex >= N - 1)
        return JOB::Result_ArgumentError;
    char text[N + 1];
    readText(*leaf, text);
    const auto character = static_cast<uint8_t>(text[parameterIndex]);
    if (m_options.toRemotePort)
        context.sendSysExToRemotePort(message.high, message.mid, message.low, character);
    else
        context.sendSysEx(message.high, message.mid, message.low, character);
    return JOB::Result_Success;
}

template class NameHandler<9>;
template class NameHandler<13>;
template class NameHandler<14>;
template class NameHandler<16>;
template class NameHandler<21>;

uint32_t RecevedRemoteControllerParameterId::parameterChange(ReceiveContext& context,
                                                             const ReceivedParameter& message)
{
    ModelSrv_vst_kelta_keltb::ModelLeafString<10>* leaf = m_locate(context, message, false);
    if (leaf == nullptr || !message.has(dataSize))
        return JOB::Result_ArgumentError;
    char text[10] = {};
    for (uint16_t i = 0; i < 9; ++i)
        text[i] = static_cast<char>(message.d(i));
    writeText(*leaf, text, true);
    return JOB::Result_Success;
}

uint32_t RecevedRemoteControllerParameterId::request(ReceiveContext& context,
                                                     const ReceivedParameter& message)
{
    ModelSrv_vst_kelta_keltb::ModelLeafString<10>* leaf = m_locate(context, message, true);
    if (leaf == nullptr)
        return JOB::Result_ArgumentError;
    char text[11];
    readText(*leaf, text);
    writeText(*leaf, text, true);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
