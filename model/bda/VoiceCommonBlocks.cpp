/*
 * Moves the blocks that a whole voice shares between message bytes and the chosen model set:
 * common values, effects, controllers and arpeggio. Each method first finds its target, refuses a
 * missing one, checks the length and then lets BlockFields or execBulkBlockFx carry the values in
 * the given direction. Part EQ, reverb and chorus live in the multi model and the arpeggio in its
 * own, so a voice block can reach beyond the voice itself. The block type decides where normal and
 * drum voices differ.
 */
#include "model/bda/VoiceCommonBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* VoiceCommonLogUnit = "BulkExecuterVoice";

// Where the effect layout ends and what follows it.
constexpr unsigned EffectLayoutSize = 36;

} // namespace

VoiceParameterModel* voiceOf(CoreModel* models, unsigned char part)
{
    // The set is tested here so that callers can pass model() straight in and need to test just
    // the result.
    return models ? models->voice(part) : nullptr;
}

uint32_t BulkExecuterVoiceCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    VoiceParameterModel* voice = voiceOf(model(), getVoicePartNum());
    // The multi model is needed as well, because the EQ bytes of this block are kept in the
    // multi's part and not in the voice.
    MultiParameterModel* multi = model() ? model()->multi() : nullptr;
    // The order matters: parts may be read only after multi is known to exist.
    if (!voice || !multi || getVoicePartNum() >= multi->parts.size())
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    // The expected size depends on the kind of voice, 80 or 72 bytes, and the offsets below rely
    // on it.
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (Voice Common): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace P = VoiceCommonParam8;
    namespace Eq = MultiPartEqParam8;
    BlockFields fields(data, direction);
    auto& common = voice->common.param8;
    auto& eq = multi->parts[getVoicePartNum()].eq.param8;
    fields.text(0, voice->common.name);
    fields.bytes(24, common, P::VoiceCategoryMain, P::VoiceCategorySub);
    // Two parameters share byte 30, one in each half.
    fields.nibbles(30, common, P::KnobFunctionSelect1, common, P::KnobFunctionSelect2);
    fields.bytes(31, common, P::Pan, P::FEGDecayTime);
    fields.bytes(40, common, P::FEGReleaseTime, P::Resonance);
    // Each band starts with its frequency in two bytes, with the gain right behind: low at 44 and
    // 46, mid at 48 and 50, high at 52 and 54. The calls are grouped by width and not by position,
    // which is harmless as no two of them overlap.
    fields.pair(44, eq, Eq::EQLowFrequency);
    fields.pair(48, eq, Eq::EQMidFrequency);
    fields.pair(52, eq, Eq::EQHighFrequency);
    fields.byte(46, eq, Eq::EQLowGain);
    fields.bytes(50, eq, Eq::EQMidGain, Eq::EQMidQ);
    fields.byte(54, eq, Eq::EQHighGain);
    fields.bytes(56, common, P::AssignableKnob1Value, P::AssignableSwitch2Mode);
    fields.byte(63, common, P::Volume);

    auto& insertion = voice->insertion.param8;
    // Up to byte 63 both kinds of voice agree; from here the layouts part. The type must be
    // tested, since byte 77 exists in the 80 bytes of a normal voice but lies past the end of a
    // drum voice's 72. Another type would carry the shared bytes alone and still succeed.
    if (getBulkBlockType() == NormalVoice_Common) {
        fields.bytes(64, common, P::SameNoteNumberKeyOnAssign, P::ChorusSend);
        fields.byte(77, insertion, VoiceEffectInsertionParam8::InsertionConnectType);
    } else if (getBulkBlockType() == DrumVoice_Common) {
        fields.bytes(65, common, P::PitchBendRangeUpper, P::PitchBendRangeLower);
        fields.bytes(67, common, P::ReverbSend, P::ChorusSend);
        fields.byte(69, insertion, VoiceEffectInsertionParam8::InsertionConnectType);
        fields.bytes(70, common, P::InsEFReverbSendLevel, P::InsEFChorusSendLevel);
    }
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonRev::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // No voice is looked up: the reverb belongs to the multi model, so the part number plays no
    // role.
    MultiParameterModel* multi = model() ? model()->multi() : nullptr;
    if (!multi)
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__,
                            "Wrong data length. (normal Voice Common Rev): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockFx(&multi->reverb.param16, data, direction);
    // Return and pan follow the layout in bytes 36 and 37, which end the block of 38.
    BlockFields(data, direction)
        .bytes(EffectLayoutSize, multi->reverb.param8, EffectReverbParam8::ReverbReturn, EffectReverbParam8::ReverbPan);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonCho::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = model() ? model()->multi() : nullptr;
    if (!multi)
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (normal Voice Common): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockFx(&multi->chorus.param16, data, direction);
    // The layout call has covered bytes 0 to 35, so this run starts at 36 and the two never
    // overlap.
    BlockFields(data, direction)
        .bytes(EffectLayoutSize, multi->chorus.param8, EffectChorusParam8::ChorusReturn,
               EffectChorusParam8::ChorusToReverb);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonInsAB::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    VoiceParameterModel* voice = voiceOf(model(), getVoicePartNum());
    if (!voice)
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    uint16_t block = 0;
    // Normal and drum voices keep their insertion effects in the same two blocks, so their types
    // differ but lead to the same index. An unknown type is refused before anything moves.
    switch (getBulkBlockType()) {
    case NormalVoice_InsA:
    case DrumVoice_InsA:
        block = 0;
        break;
    case NormalVoice_InsB:
    case DrumVoice_InsB:
        block = 1;
        break;
    default:
        bdaError(VoiceCommonLogUnit, __LINE__, "Ins Block Error !\n");
        return BDA_ERROR_ALL;
    }
    if (block >= voice->insertion.blocks.size())
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (normal Voice Ins AB): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    execBulkBlockFx(&voice->insertion.blocks[block].param16, data, direction);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonInsL::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    VoiceParameterModel* voice = voiceOf(model(), getVoicePartNum());
    if (!voice)
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (normal Voice Ins L): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    // Effect parameters 17-32 of insertion L follow the sixteen of the layout.
    constexpr uint16_t UpperFirst = 21;
    // Indices 21 to 36 are sixteen values of two bytes each. From byte 36 they take 32 bytes, the
    // last pair being 66 and 67, which fills the block of 68 exactly.
    constexpr uint16_t UpperLast = 36;
    execBulkBlockFx(&voice->insertion.param16, data, direction);
    BlockFields(data, direction).pairs(EffectLayoutSize, voice->insertion.param16, UpperFirst, UpperLast);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonCtrl::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    VoiceParameterModel* voice = voiceOf(model(), getVoicePartNum());
    if (!voice)
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (Voice Common Ctrl): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace P = VoiceCommonParam8;
    constexpr unsigned ControllerSets = 6;
    constexpr unsigned SetStride = 3; // source, destination, depth in the model
    BlockFields fields(data, direction);
    auto& common = voice->common.param8;
    for (unsigned s = 0; s < ControllerSets; ++s) {
        // A set takes four bytes in the message but three parameters in the model, so the two
        // positions advance at different rates. Depth comes first, then source, then destination
        // in two bytes. For s = 2 the depth is byte 8, the source byte 9 and the destination bytes
        // 10 and 11, while the model index is six past the first source.
        const unsigned offset = 4 * s;
        const uint16_t source = static_cast<uint16_t>(P::ControllerSet1Source + SetStride * s);
        fields.byte(offset + 1, common, source);
        fields.pair(offset + 2, common, source + 1);
        fields.byte(offset, common, source + 2);
    }
    // The sixth set ends at byte 23, which is also the end of a drum voice's block. Going on would
    // reach past its data, so just the normal voice continues.
    if (getBulkBlockType() != NormalVoice_Ctrl)
        return BDA_SUCCESS;

    fields.bytes(24, common, P::LFOPhase, P::LFOPlayMode);
    // Each LFO set travels depth first, destination second.
    constexpr unsigned LfoSets = 3;
    for (unsigned s = 0; s < LfoSets; ++s) {
        // The model keeps destination before depth, the reverse of the message. For s = 2 the
        // depth is byte 39 and the destination byte 40, so the user LFO can follow at 41.
        const uint16_t destination = static_cast<uint16_t>(P::LFOSet1Destination + 2 * s);
        fields.byte(36 + 2 * s, common, destination);
        fields.byte(35 + 2 * s, common, destination + 1);
    }
    fields.bytes(41, common, P::UserLFOCycle, P::UserLFOSlope);
    // Sixteen step values fill bytes 43 to 58, leaving byte 59, the last of the block, for the
    // speed depth.
    fields.bytes(43, common, P::UserLFOStepValue1, P::UserLFOStepValue16);
    fields.byte(59, common, P::LFORandomSpeedDepth);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterVoiceCommonArp::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // The flag is the one difference between the two arpeggio blocks: false leaves byte 18 alone.
    return execArpeggio(data, length, direction, false);
}

uint32_t BulkExecuterDrumVoiceCommonArp::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    return execArpeggio(data, length, direction, true);
}

uint32_t BulkExecuterVoiceCommonArp::execArpeggio(unsigned char* data, unsigned int length, bool direction, bool drum)
{
    ArpeggioParameterModel* arpeggio = model() ? model()->arpeggio() : nullptr;
    if (!arpeggio || getVoicePartNum() >= arpeggio->parts.size())
        return refuseMissingModel(VoiceCommonLogUnit, __LINE__);
    if (length != getDataSize()) {
        // The call is made for its log entry; its result is dropped and the caller gets
        // BDA_ERROR_ALL.
        refuseLength(VoiceCommonLogUnit, __LINE__, "Wrong data length. (normal Voice Arp): Correct = [%02x], Data = [%02x]",
                     getDataSize(), length);
        return BDA_ERROR_ALL;
    }

    namespace C = ArpeggioCommonParam8;
    namespace P = ArpeggioPartParam8;
    namespace W = ArpeggioPartParam16;
    BlockFields fields(data, direction);
    auto& part = arpeggio->parts[getVoicePartNum()];
    // Select and tempo belong to the arpeggio's common node and not to the part, so a block for
    // one part changes them for all parts of the set.
    fields.byte(0, arpeggio->common.param8, C::Select);
    fields.pair(2, arpeggio->common.param16, ArpeggioCommonParam16::Tempo);
    fields.byte(14, part.param8, P::Switch);
    fields.bytes(20, part.param8, P::Loop, P::QuantizeStrength);
    fields.pair(32, part.param8, P::VelocityRate);
    fields.pair(34, part.param8, P::GateTimeRate);
    fields.pair(40, part.param8, P::Swing);
    fields.bytes(42, part.param8, P::AccentVelocityThreshold, P::AccentStartQuantize);
    fields.bytes(44, part.param8, P::OctaveRange, P::OutputOctaveShift);
    fields.byte(46, part.param8, P::TriggerMode);
    if (drum)
        fields.byte(18, part.param8, P::ARPFixedSDBD);
    fields.bytes(47, part.param8, P::RandomSFX, P::RandomSFXVelocityOffset);
    // Twelve values of two bytes fill 50 to 73, velocity and gate time for six arpeggios. The six
    // assign types then fill 74 to 85 and end the block of 86.
    fields.pairs(50, part.param8, P::VelocityRateOffsetARP1, P::GateTimeRateOffsetARP6);
    fields.pairs(74, part.param16, W::AssignTypeSF1, W::AssignTypeSF6);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
