/*
 * Moves the elements of a normal voice and the keys of a drum voice between message bytes and the
 * voice model. Both kinds live in the voice's elements, so elementOf finds either by number and
 * yields null when there is none. Each method then checks the length before BlockFields carries
 * the values. The two blocks of a normal element also hold break points, and a guard object
 * suspends their correction while the fields move.
 */
#include "model/bda/VoiceElementBlocks.h"

#include "model/bda/BlockFields.h"
#include "model/bda/VoiceCommonBlocks.h"

#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* VoiceElementLogUnit = "BulkExecuterVoice";

namespace P = VoiceElementParam8;
using ElementNode = VoiceParameterModel::ElementNode;

// The element `number` of the voice of the shared part; none when the voice
// or the element is missing.
ElementNode* elementOf(CoreModel* models, unsigned char part, unsigned char number)
{
    VoiceParameterModel* voice = voiceOf(models, part);
    // The voice is tested first, as the size is read through it. Numbers start at zero, so one
    // equal to the size is already outside.
    if (!voice || number >= voice->elements.size())
        return nullptr;
    return &voice->elements[number];
}

// Switches an element's break-point correction off for the life of one
// block, so that break points travel exactly as they are, and on again.
class BreakPointsAsTheyAre {
public:
    // The guard keeps a reference to the element's parameters, so the element must outlive it.
    explicit BreakPointsAsTheyAre(ElementNode& element) : m_params(element.param8) { m_params.changeCorrectType(false); }
    // Correction is switched on without regard to its earlier state. Guards on one element must
    // therefore not be nested, or the inner one would end the outer one's effect early.
    ~BreakPointsAsTheyAre() { m_params.changeCorrectType(true); }
    // A copy would switch correction on again when it died, while the first guard was still
    // needed.
    BreakPointsAsTheyAre(const BreakPointsAsTheyAre&) = delete;
    BreakPointsAsTheyAre& operator=(const BreakPointsAsTheyAre&) = delete;

private:
    ElementNode::ExceptionalParam8& m_params;
};

} // namespace

uint32_t BulkExecuterNormalVoiceElmOsc::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    ElementNode* element = elementOf(model(), getVoicePartNum(), getElmNum());
    if (!element)
        return refuseMissingModel(VoiceElementLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceElementLogUnit, __LINE__,
                            "Wrong data length. (normal Voice Elm Osc): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    // Made after the refusals, because it needs a real element, and before the first field moves.
    // It must be a named variable: a temporary would be destroyed at once and correction would be
    // on again for the break points below.
    BreakPointsAsTheyAre breakPoints(*element);
    BlockFields fields(data, direction);
    auto& e = element->param8;
    fields.bytes(0, e, P::ElementSwitch, P::WaveSelect);
    fields.byte(4, e, P::ElementGroupNumber);
    // The wave number is kept in param16 and travels in bytes 2 and 3, between the runs of
    // single-byte values.
    fields.pair(2, element->param16, VoiceElementParam16::WaveNumber);
    fields.bytes(5, e, P::Pan, P::TempoSync);
    fields.byte(17, e, P::InsertionEffectSwitch);
    // The six controller switches share byte 19, one bit each, and the three LFO switches share
    // byte 21 likewise.
    fields.bits(19, 0, e, P::ControllerSet1ElementSw, P::ControllerSet6ElementSw);
    fields.bits(21, 0, e, P::LFOSet1ElementSw, P::LFOSet3ElementSw);
    fields.bytes(22, e, P::KeyOnDelayTempo, P::HalfDamperSwitch);
    fields.bytes(26, e, P::ElementLevel, P::AEGDecay2Level);
    fields.bytes(40, e, P::AEGTimeVelocitySegment, P::AEGTimeKeyFollowCenterNode);
    // Four break points take bytes 44 to 47; their offsets need two bytes each and so fill 48 to
    // 55.
    fields.bytes(44, e, P::LevelScalingBreakPoint1, P::LevelScalingBreakPoint4);
    fields.pairs(48, e, P::LevelScalingOffset1, P::LevelScalingOffset4);
    fields.byte(56, e, P::LevelKeyFollowSensitivity);
    fields.byte(57, e, P::AEGTimeKeyFollowAdjustment);
    fields.bytes(58, e, P::CoarseTune, P::PEGReleaseTime);
    fields.pairs(70, e, P::PEGHoldLevel, P::PEGReleaseLevel);
    fields.bytes(80, e, P::PEGDepth, P::PEGTimeKeyFollowCenterKey);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterNormalVoiceElmFilter::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    ElementNode* element = elementOf(model(), getVoicePartNum(), getElmNum());
    if (!element)
        return refuseMissingModel(VoiceElementLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceElementLogUnit, __LINE__,
                            "Wrong data length. (normal Voice Elm Filter): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    // This block has break points of its own, for the cutoff scaling at byte 37, so it needs the
    // same guard.
    BreakPointsAsTheyAre breakPoints(*element);
    BlockFields fields(data, direction);
    auto& e = element->param8;
    fields.byte(0, e, P::FilterType);
    fields.pair(2, e, P::FilterCutoffFrequency);
    fields.bytes(4, e, P::FilterCutoffVelocitySensitivity, P::FilterResonanceVelocitySensitivity);
    fields.pairs(8, e, P::HPFCutoffFrequency, P::FilterGain);
    fields.bytes(14, e, P::FEGHoldTime, P::FEGReleaseTime);
    fields.pairs(20, e, P::FEGHoldLevel, P::FEGReleaseLevel);
    fields.bytes(30, e, P::FEGDepth, P::FEGTimeKeyFollowCenterKey);
    fields.bytes(37, e, P::FilterCutoffScalingBreakPoint1, P::FilterCutoffScalingBreakPoint4);
    // Four offsets of two bytes fill 42 to 49, and the next run starts right behind at 50.
    fields.pairs(42, e, P::FilterCutoffScalingOffset1, P::FilterCutoffScalingOffset4);
    fields.bytes(50, e, P::FilterCutoffKeyFollowSensitivity, P::EQQ);
    fields.pair(54, e, P::EQLowFrequency);
    fields.byte(56, e, P::EQLowGain);
    fields.pair(58, e, P::EQHighFrequency);
    fields.byte(60, e, P::EQHighGain);
    fields.bytes(62, e, P::LFOWave, P::LFOSet3DepthOffset);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterDrumVoiceKey::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // The key number serves as the index into the voice's elements, so keys count from zero here.
    ElementNode* key = elementOf(model(), getVoicePartNum(), getKeyNum());
    if (!key)
        return refuseMissingModel(VoiceElementLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(VoiceElementLogUnit, __LINE__, "Wrong data length. (Drum Voice Key): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    // No guard is needed: none of the fields below is a break point.
    BlockFields fields(data, direction);
    auto& k = key->param8;
    fields.bytes(0, k, P::ElementSwitch, P::WaveSelect);
    fields.bytes(4, k, P::RcvNoteOff, P::AlternateGroup);
    fields.pair(2, key->param16, VoiceElementParam16::WaveNumber);
    fields.bytes(7, k, P::Pan, P::AlternatePanDepth);
    fields.bytes(10, k, P::ElementReverbSendLevel, P::InsertionEffectSwitch);
    fields.bytes(14, k, P::ElementLevel, P::LevelVelocitySensitivity);
    fields.bytes(17, k, P::AEGAttackTime, P::AEGDecay2Time);
    fields.byte(23, k, P::AEGDecay1Level);
    fields.bytes(26, k, P::CoarseTune, P::PitchVelocitySensitivity);
    // Two-byte frequencies alternate with short runs from here on: cutoff at 30, high-pass at 34,
    // EQ low at 38 and EQ high at 42. Widening a run would overwrite the frequency behind it.
    fields.pair(30, k, P::FilterCutoffFrequency);
    fields.bytes(32, k, P::FilterCutoffVelocitySensitivity, P::FilterResonanceWidthBand);
    fields.pair(34, k, P::HPFCutoffFrequency);
    fields.bytes(36, k, P::EQType, P::EQQ);
    fields.pair(38, k, P::EQLowFrequency);
    fields.byte(40, k, P::EQLowGain);
    fields.pair(42, k, P::EQHighFrequency);
    fields.byte(44, k, P::EQHighGain);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
