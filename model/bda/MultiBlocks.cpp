/*
 * Each execBulkBlock moves one data block between its bytes and the multi or arpeggio model, in
 * the direction the caller gives. They share one order: find the model node, refuse when it is
 * missing, compare the length with getDataSize(), and only then touch data or parameters. Most
 * blocks then hand fixed byte offsets to BlockFields, so one list of fields serves both sending
 * and receiving; the effect, EQ and audio-input blocks pass a parameter table to a shared routine
 * instead. execPartLayout is kept apart from its block because the performance part runs it too,
 * with its later fields moved.
 */
#include "model/bda/MultiBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* MultiLogUnit = "BulkExecuterMulti";

// Folds "no core model" and "no multi in it" into one null result, so callers need a single test
// before they refuse.
MultiParameterModel* multiOf(CoreModel* models)
{
    return models ? models->multi() : nullptr;
}

} // namespace

uint32_t BulkExecuterMultiCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    // The code below indexes parts up to 15 and audio-input part 0 without further tests, so this
    // check has to cover the highest index used there.
    if (!multi || multi->parts.size() < 16 || multi->audioInputParts.size() < 1)
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Common): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace C = MultiCommonParam8;
    // The same switch id is used for all sixteen parts; the audio-input part has its own id from
    // another table.
    constexpr uint16_t Ins = MultiPartParam8::InsertionSwitch;
    BlockFields fields(data, direction);
    // The name goes both ways: a block sent without it would clear the
    // instrument's multi name.
    fields.text(0, multi->common.name);
    auto& common = multi->common.param8;
    // Both knob functions share byte 30, half a byte each.
    fields.nibbles(30, common, C::KnobFunctionSelect1, common, C::KnobFunctionSelect2);
    fields.bytes(63, common, C::AssignableSwitch1Mode, C::AssignableSwitch2Mode);
    fields.byte(75, common, C::ADInputInsertionConnectType);
    // Received switches start from all off, so that the limit on switches on
    // at a time never refuses one that the block sets.
    if (fields.receiving())
        multi->insertionSwitchAllOff();
    // The switches are spread over three bytes because a data byte carries only seven bits. Byte
    // 77 takes what the next two cannot hold: the parts at index 14 and 15, and the audio input at
    // bit 5. When receiving, these lines must stay after the reset above, which would otherwise
    // wipe the bits just set.
    fields.bit(77, 0, multi->parts[14].param8, Ins);
    fields.bit(77, 1, multi->parts[15].param8, Ins);
    fields.bit(77, 5, multi->audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch);
    // One pass fills two bytes, the higher parts in byte 78 and the lower ones in byte 79. With k
    // = 3, bit 3 of byte 78 is parts[10] and bit 3 of byte 79 is parts[3]; the last pass, k = 6,
    // reaches parts[13] and parts[6].
    for (unsigned k = 0; k < 7; ++k) {
        fields.bit(78, k, multi->parts[7 + k].param8, Ins);
        fields.bit(79, k, multi->parts[k].param8, Ins);
    }
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiCommonInsAB::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    if (!multi)
        return refuseMissingModel(MultiLogUnit, __LINE__);
    uint16_t unit = 0;
    // The performance types pick the same units as the multi types, since a performance keeps its
    // parameters in the multi model.
    switch (getBulkBlockType()) {
    case Multi_InsA:
    case Perf_InsA:
        unit = 0;
        break;
    case Multi_InsB:
    case Perf_InsB:
        unit = 1;
        break;
    // A block type that names no insertion unit ends here with an error, before data or model is
    // touched.
    default:
        bdaError(MultiLogUnit, __LINE__, "Multi AD Part Ins Block Error !\n");
        return BDA_ERROR_ALL;
    }
    // A model with fewer insertion units than the block type asks for is refused like a missing
    // model, which keeps the index below in range.
    if (unit >= multi->adInsertion.blocks.size())
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi AD Ins AB): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockFx(&multi->adInsertion.blocks[unit].param16, data, direction);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiCommonMeq::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    if (!multi)
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Common MEQ): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockCommonMeq(&multi->masterEq.param8, data, direction);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiCommonMef::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    if (!multi)
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Common MEF): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockFx(&multi->masterEffect.param16, data, direction);
    // The on/off switch is held in param8, while the call above is given only the param16 values,
    // so byte 36 is carried separately over the same buffer.
    BlockFields(data, direction).byte(36, multi->masterEffect.param8, EffectMasterParam8::MasterEffectOnOff);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiCommonArp::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // These settings belong to the arpeggio model, not the multi model, so a set that lacks it is
    // refused even when its multi exists.
    ArpeggioParameterModel* arpeggio = model() ? model()->arpeggio() : nullptr;
    if (!arpeggio)
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Common Arp): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace C = ArpeggioCommonParam8;
    constexpr unsigned SwingOffsetByte = 12;
    BlockFields fields(data, direction);
    auto& common = arpeggio->common.param8;
    fields.byte(0, common, C::Select);
    fields.bytes(4, common, C::Switch, C::SynchroQuantizeValue);
    fields.pairs(6, common, C::QuantizeStrengthOffset, C::VelocityRateOffset);
    // "Swing Offset" takes bytes 12 and 13. A 14-byte block passes (14 >= 12 + 2) and carries it;
    // a 13-byte block skips it, because the pair would run one byte past the end. The model then
    // keeps the swing offset it had.
    if (length >= SwingOffsetByte + 2)
        fields.pair(SwingOffsetByte, common, C::SwingOffset);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiPart::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    // execPartLayout uses the part number as an index without testing it, so the test has to be
    // made here.
    if (!multi || getPartNum() >= multi->parts.size())
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Part): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    BlockFields fields(data, direction);
    execPartLayout(fields, 0);
    return BDA_SUCCESS;
}

// Callers must already have checked the model, the part number and the block length. Bytes before
// 16 keep their place whatever the shift; later offsets go through at(), so with a shift of 1 the
// reverb send moves from byte 18 to 19.
void BulkExecuterMultiPart::execPartLayout(BlockFields& fields, unsigned shift)
{
    namespace P = MultiPartParam8;
    namespace V = MultiPartVoice;
    namespace Eq = MultiPartEqParam8;
    MultiParameterModel::PartNode& part = model()->multi()->parts[getPartNum()];
    unsigned char* data = fields.data();
    auto at = [shift](unsigned offset) { return offset + shift; };

    if (fields.receiving()) {
        // A bank that is no voice bank keeps the part's bank; the program
        // is clipped to the bank.
        unsigned char msb = data[1];
        unsigned char lsb = data[2];
        unsigned char program = data[3];
        // The correction works on local copies, so the received bytes stay as they came and the
        // voice is given only the corrected values.
        part.correctBankSelAndProgramNum(msb, lsb, program, true);
        BlockFields::put(part.voice, V::BankSelectMsb, msb);
        BlockFields::put(part.voice, V::BankSelectLsb, lsb);
        BlockFields::put(part.voice, V::ProgramNumber, program);
    } else {
        // Sending takes the stored bank and program as they are; the correction applies to
        // received values only.
        fields.bytes(1, part.voice, V::BankSelectMsb, V::ProgramNumber);
    }
    fields.bytes(4, part.param8, P::ReceiveChannel, P::Pan);

    // "Detune" travels as its high nibble and its low seven bits.
    unsigned char* detune = data + at(16);
    // Bit 4 travels in both bytes, and the OR leaves it unchanged when they agree. A value of 0x95
    // is sent as 0x09 and 0x15, and comes back as 0x90 | 0x15 = 0x95.
    if (fields.receiving()) {
        BlockFields::put(part.param8, P::Detune, static_cast<unsigned char>((detune[0] << 4) | detune[1]));
    } else {
        const unsigned char value = BlockFields::get(part.param8, P::Detune);
        detune[0] = value >> 4;
        detune[1] = value & 0x7F;
    }
    fields.bytes(at(18), part.param8, P::ReverbSend, P::ChorusSend);
    fields.bytes(at(21), part.param8, P::DryLevel, P::NoteShift);
    fields.bytes(at(24), part.param8, P::ParamWithVoice, P::PortamentoMode);
    fields.byte(at(30), part.param8, P::USBAudioOutputSelect);
    // The receive switches are packed as single bits over three neighbouring bytes; the middle
    // byte holds two separate runs.
    fields.bits(at(31), 2, part.param8, P::ReceiveControlChange, P::ReceivePitchBend);
    fields.bits(at(32), 0, part.param8, P::ReceiveVolumeExpression, P::ReceiveModulationWheel);
    fields.bits(at(32), 5, part.param8, P::ReceiveFootController1, P::ReceiveFootController2);
    fields.bits(at(33), 0, part.param8, P::ReceiveFootSwitch, P::ReceiveAFunction2);
    fields.bytes(at(34), part.param8, P::VoiceElementPan, P::FEGDepth);
    fields.bytes(at(45), part.param8, P::FilterCutoffFrequency, P::FilterResonanceWidth);
    // Each EQ frequency takes two bytes, the gains one. No field covers at(51) or at(59), so those
    // bytes of the buffer are left as they are.
    fields.pair(at(48), part.eq.param8, Eq::EQLowFrequency);
    fields.byte(at(50), part.eq.param8, Eq::EQLowGain);
    fields.pair(at(52), part.eq.param8, Eq::EQMidFrequency);
    fields.bytes(at(54), part.eq.param8, Eq::EQMidGain, Eq::EQMidQ);
    fields.pair(at(56), part.eq.param8, Eq::EQHighFrequency);
    fields.byte(at(58), part.eq.param8, Eq::EQHighGain);
    // The two knob values close the block: bytes 60 and 61 of the 62-byte multi part, or 61 and 62
    // of the 63-byte performance part.
    fields.bytes(at(60), part.param8, P::AssignableKnob1Value, P::AssignableKnob2Value);
}

uint32_t BulkExecuterMultiPartArp::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    ArpeggioParameterModel* arpeggio = model() ? model()->arpeggio() : nullptr;
    // The arpeggio model has its own list of parts, so the index is checked against that list and
    // not the multi's.
    if (!arpeggio || getPartNum() >= arpeggio->parts.size())
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Part Arp): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace P = ArpeggioPartParam8;
    BlockFields fields(data, direction);
    auto& part = arpeggio->parts[getPartNum()];
    fields.bytes(0, part.param8, P::Switch, P::MidiOutChannel);
    fields.bytes(3, part.param8, P::ARPNoteMute, P::ARPFixedSDBD);
    fields.bytes(6, part.param8, P::Loop, P::QuantizeStrength);
    fields.pairs(18, part.param8, P::VelocityRate, P::GateTimeRate);
    fields.pair(26, part.param8, P::Swing);
    fields.bytes(28, part.param8, P::AccentVelocityThreshold, P::AccentStartQuantize);
    fields.bytes(30, part.param8, P::OctaveRange, P::OutputOctaveShift);
    fields.bytes(32, part.param8, P::TriggerMode, P::RandomSFXVelocityOffset);
    // The offsets fill bytes 36 to 59, room for twelve two-byte values, and so end exactly where
    // the next run starts.
    fields.pairs(36, part.param8, P::VelocityRateOffsetARP1, P::GateTimeRateOffsetARP6);
    // The assign types come from the 16-bit table, unlike the rest of the block. Six pairs from
    // byte 60 end at byte 71, the last of the 72.
    fields.pairs(60, part.param16, ArpeggioPartParam16::AssignTypeSF1, ArpeggioPartParam16::AssignTypeSF6);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMultiPartAd::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = multiOf(model());
    if (!multi || getAdPartNum() >= multi->audioInputParts.size())
        return refuseMissingModel(MultiLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(MultiLogUnit, __LINE__, "Wrong data length. (Multi Part AD): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockPartAd(&multi->audioInputParts[getAdPartNum()].param8, data, direction);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
