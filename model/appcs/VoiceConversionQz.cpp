// Voices of the older lines: one fixed-layout record each, four elements
// (or 73 drum keys), effect types translated, wave and arpeggio numbers
// through tables, 8-bit values split over two 7-bit bytes.
#include "foundation/wstd/WDebug.h"
#include "model/appcs/ContentConverter.h"
#include "model/appcs/ConversionSupport.h"
#include "model/appcs/LegacyCategories.h"
#include "model/appcs/QzRecordSetters.h"

#include <optional>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using namespace CMA_vst_kelta_keltb;
using WSTD_vst_kelta_keltb::WDebug;

// Describes where the parts of one record kind lie, as byte offsets from the record's start, so
// that convertQzVoice can serve all three kinds. sourceElements is how many elements the record
// holds, writtenElements how many go to the destination; where the second is larger, the rest are
// written switched off.
struct ContentConverter_vst_kelta_keltb::QzVoiceLayout {
    enum Kind { SorelQz, Q57Qz, Drum } kind;
    size_t connectType;
    size_t reverb;
    size_t chorus;
    size_t insertionA;
    size_t insertionB;
    size_t controllers;
    size_t elements;
    size_t elementSize;
    uint32_t sourceElements;
    uint32_t writtenElements;

    // The elements come last, so their end is the record's end: a Sorel Qz voice needs 312 + 4 *
    // 159 = 948 bytes, a drum voice 265 + 73 * 50 = 3915.
    size_t recordSize() const { return elements + sourceElements * elementSize; }
};

namespace {

using VoiceLayout = ContentConverter_vst_kelta_keltb::QzVoiceLayout;

constexpr size_t VoiceNameSize = 10;

// Older preset wave numbers whose counterparts are known.
struct WaveRow {
    uint16_t older;
    uint16_t wave;
};
constexpr WaveRow WaveConvertTable[] = {{0, 0}, {1, 24}, {2, 24}, {3, 26}, {4, 32}, {5, 38}, {1935, 2763}};
constexpr unsigned OlderPresetWaveSum = 1936;

// Looks the number up by linear search: 5 gives 38. A number below 1936 without a row, such as 6,
// is logged and gives no value; from 1936 on the result is empty too, but nothing is logged. The
// caller turns an empty result into a switched-off element.
std::optional<uint16_t> presetWave(unsigned older)
{
    for (const WaveRow& row : WaveConvertTable)
        if (row.older == older)
            return row.wave;
    if (older < OlderPresetWaveSum)
        WDebug::dumpError("ContentConverter: older preset wave %u has no counterpart\n", older);
    return std::nullopt;
}

// Old controller destination to this instrument's.
unsigned controllerNumber(unsigned older)
{
    // The ranges move as blocks: 1 to 3 become 65 to 67, 4 to 35 become 1 to 32, and 36 to 68
    // become 68 to 100. 0 and numbers above 68 pass unchanged.
    if (older >= 1 && older <= 3)
        return older + 64;
    if (older >= 4 && older <= 35)
        return older - 3;
    if (older >= 36 && older <= 68)
        return older + 32;
    return older;
}

unsigned getControllerDestination(const uint8_t* destinationBytes)
{
    // The destination takes two bytes in the record, but the low seven bits of the second decide
    // it: a second byte of 4 gives destination 1.
    return controllerNumber(destinationBytes[1] & 0x7F);
}

// Result of the wave lookup. When off is set, the element setters write 0 to the element's switch
// whatever the record says, yet still put number and select, so both need valid values.
struct WaveChoice {
    unsigned number;
    unsigned select;
    bool off;
};

// `bank` not 0 plays a user wave; `drum` switches a bank of exactly 1 off.
WaveChoice getQzVoiceElementWaveNumber(uint8_t bank, const uint8_t* numberBytes, uint16_t waveformCapacity,
                                       bool drum)
{
    constexpr WaveChoice Off{1, 0, true};
    if (drum && bank == 1)
        return Off;
    const unsigned older = paired(numberBytes);
    // User waves are numbered one higher here than in the record, so a stored 0 becomes wave 1
    // with select 1. With a waveform capacity below 2 the element is switched off instead.
    if (bank != 0)
        return waveformCapacity >= 2 ? WaveChoice{older + 1, 1, false} : Off;
    const std::optional<uint16_t> wave = presetWave(older);
    return wave ? WaveChoice{*wave, 0, false} : Off;
}

void setModelVoiceName(VoiceParameterModel::CommonNode& node, const uint8_t* record)
{
    putName(node.name, cleanName(record, VoiceNameSize));
}

void setControllerSets(ModelParams<unsigned char>& params, const uint8_t* sets)
{
    using namespace VoiceCommonParam8;
    for (uint16_t k = 0; k < 6; ++k) {
        // A set is five bytes: source, two destination bytes, depth and one byte that is not read.
        // The target parameters come in threes, so set k lies 3 * k after the first. Six sets
        // cover 30 bytes.
        const uint8_t* set = sets + 5 * k;
        put(params, static_cast<uint16_t>(ControllerSet1Source + 3 * k), set[0]);
        put(params, static_cast<uint16_t>(ControllerSet1Destination + 3 * k), getControllerDestination(set + 1));
        put(params, static_cast<uint16_t>(ControllerSet1Depth + 3 * k), set[3]);
    }
}

void setModelVoiceCategory(ModelParams<unsigned char>& params, const uint8_t* record)
{
    // The lookup returns both parts in one number, main category in the low byte and sub category
    // in the high byte: 0x0203 would give main 3 and sub 2.
    const uint16_t category = LegacyCategories::getVoiceCategory(record[12], record[13]);
    put(params, VoiceCommonParam8::VoiceCategoryMain, category & 0xFF);
    put(params, VoiceCommonParam8::VoiceCategorySub, category >> 8);
}

// Parameter and record byte of the runs the common records copy one to one.
struct CopyRun {
    // Both ends are inclusive, and byte belongs to first. A run works only where the parameter
    // enumerators and the record bytes follow the same order without gaps, so reordering the
    // enumeration breaks the copies.
    uint16_t first;
    uint16_t last;
    uint16_t byte;
};

void copyRuns(ModelParams<unsigned char>& params, const uint8_t* record, std::initializer_list<CopyRun> runs)
{
    for (const CopyRun& run : runs)
        for (uint16_t p = run.first; p <= run.last; ++p)
            put(params, p, record[run.byte + (p - run.first)]);
}

void setValues(ModelParams<unsigned char>& params, uint16_t first, uint16_t last, unsigned value)
{
    // Counts upwards and includes last; if first were the larger one, nothing would be set.
    // Arguments therefore follow the enumeration's order, not the numbers in the names.
    for (uint16_t p = first; p <= last; ++p)
        put(params, p, value);
}

void setModelNormalVoiceCommon(VoiceParameterModel::CommonNode& node, const uint8_t* record)
{
    using namespace VoiceCommonParam8;
    ModelParams<unsigned char>& p8 = node.param8;
    // Type 0 marks a normal voice; setModelDrumVoiceCommon sets 1.
    node.type.set(0, false);
    setModelVoiceCategory(p8, record);
    setValues(p8, KnobFunctionSelect2, KnobFunctionSelect1, 0);
    put(p8, Pan, record[53]);
    put(p8, NoteShift, 64);
    // The record groups its bytes differently from the parameter list, so neighbouring parameters
    // may come from distant places: the AEG attack time is at 73 while decay and sustain start at
    // 55.
    copyRuns(p8, record,
             {{AEGAttackTime, AEGAttackTime, 73},
              {AEGDecayTime, AEGSustainLevel, 55},
              {AEGReleaseTime, AEGReleaseTime, 74},
              {FEGAttackTime, FEGReleaseTime, 57},
              {FEGDepth, FEGDepth, 61},
              {CutoffFrequency, Resonance, 71},
              {AssignableKnob1Value, AssignableKnob2Value, 62}});
    setValues(p8, AssignableSwitch1Mode, ReservedRBMode, 1);
    // The record has four elements, but convertQzVoice writes eight for a normal voice, so the
    // number here must agree with writtenElements in the layouts.
    put(p8, NumberOfElement, 8);
    copyRuns(p8, record,
             {{Volume, MicroTuningScale, 83},
              {MicroTuningRoot, MicroTuningRoot, 97},
              {PitchBendRangeUpper, PortamentoTimeMode, 87},
              {LegatoSlope, LegatoSlope, 98},
              {ReverbSend, ChorusSend, 93}});
    // The six sets fill bytes 244 to 273, directly before the LFO bytes that start at 274.
    setControllerSets(p8, record + 244);
    copyRuns(p8, record, {{LFOPhase, LFOKeyOnReset, 274}});
    put(p8, LFOPlayMode, 0);
    for (uint16_t k = 0; k < 3; ++k) {
        // Three bytes per LFO set: destination, depth and one that is not read. Destinations move
        // up by 64, so 2 becomes 66, and the cast keeps the result within a byte.
        put(p8, static_cast<uint16_t>(LFOSet1Destination + 2 * k), static_cast<uint8_t>(record[284 + 3 * k] + 64));
        put(p8, static_cast<uint16_t>(LFOSet1Depth + 2 * k), record[285 + 3 * k]);
    }
    copyRuns(p8, record, {{UserLFOCycle, LFORandomSpeedDepth, 293}});
}

void setModelDrumVoiceCommon(VoiceParameterModel::CommonNode& node, const uint8_t* record)
{
    using namespace VoiceCommonParam8;
    ModelParams<unsigned char>& p8 = node.param8;
    node.type.set(1, false);
    setModelVoiceCategory(p8, record);
    setValues(p8, KnobFunctionSelect2, KnobFunctionSelect1, 0);
    copyRuns(p8, record,
             {{Pan, Pan, 53},
              {AEGAttackTime, AEGAttackTime, 73},
              {AEGDecayTime, AEGDecayTime, 55},
              {CutoffFrequency, Resonance, 71},
              {AssignableKnob1Value, AssignableKnob2Value, 69}});
    setValues(p8, AssignableSwitch1Mode, ReservedRBMode, 1);
    // One element per drum key; must match both element counts in DrumLayout.
    put(p8, NumberOfElement, 73);
    copyRuns(p8, record,
             {{Volume, Volume, 82},
              {PitchBendRangeUpper, PitchBendRangeLower, 84},
              {ReverbSend, ChorusSend, 86},
              {InsEFReverbSendLevel, InsEFChorusSendLevel, 91}});
    // 30 bytes from 235 end at 264, just before the first key at 265.
    setControllerSets(p8, record + 235);
}

// Zeroes the FEG times that a hold time of 0 makes meaningless.
void applyFegRule(unsigned times[5], const unsigned levels[5])
{
    // Indexes for both arrays, which hold their values in the order of the envelope's stages.
    enum { Hold, Attack, Decay1, Decay2, Release };
    const unsigned h = levels[Hold], a = levels[Attack], d1 = levels[Decay1], d2 = levels[Decay2];
    // Nothing changes if there is a hold time or if all five levels are equal. The tests below
    // therefore see a zero hold time and at least one differing level.
    if (times[Hold] != 0 || (a == h && d1 == h && d2 == h && levels[Release] == h))
        return;
    // A stage loses its time when it would not move the level. With levels 10, 10, 10, 50, 0,
    // attack and decay 1 are zeroed, while decay 2 still climbs from 10 to 50 and keeps its time.
    if (h == a)
        times[Attack] = 0;
    if (a == d1 && (h == a || a == 0))
        times[Decay1] = 0;
    // Equal decay levels are not enough by themselves. With levels 20, 30, 0, 0, 5 decay 2 is
    // zeroed because decay 1 has already reached 0; with 20, 30, 15, 15, 5 it keeps its time.
    if (d1 == d2 && ((h == a && a == d1) || (h != a && d1 == 0 && a != d1)))
        times[Decay2] = 0;
}

// An element record of either line: Q57 Qz records carry one more byte at 29
// and another at 60, so the Sorel Qz offsets shift from there.
class ElementRecord {
public:
    // Keeps just the pointer, so the record must outlive this object.
    ElementRecord(const uint8_t* bytes, bool q57) : m_bytes(bytes), m_q57(q57) {}

    // byte and splitAt take Sorel Qz offsets and shift them for a Q57 Qz record. q57Byte takes the
    // real Q57 Qz offset instead, for the two bytes that a Sorel Qz record lacks, and returns
    // otherwise for the latter.
    unsigned byte(size_t qz) const { return m_bytes[at(qz)]; }
    unsigned splitAt(size_t qz) const { return split(m_bytes + at(qz)); }
    unsigned q57Byte(size_t q57, unsigned otherwise) const { return m_q57 ? m_bytes[q57] : otherwise; }

private:
    // For Q57 Qz, 28 stays 28, 29 becomes 30, 58 becomes 59 and 59 becomes 61, which steps over
    // the extra bytes at 29 and 60. The last Sorel Qz byte, 158, lands on 160, the end of the
    // 161-byte element.
    size_t at(size_t qz) const { return !m_q57 || qz < 29 ? qz : qz < 59 ? qz + 1 : qz + 2; }

    const uint8_t* m_bytes;
    bool m_q57;
};

void setModelVoiceElement(VoiceParameterModel::ElementNode& node, uint8_t index, const ElementRecord& r,
                          const uint8_t* bytes, uint16_t waveformCapacity)
{
    using namespace VoiceElementParam8;
    VoiceParameterModel::ElementNode::ExceptionalParam8& p8 = node.param8;
    // The raw pointer may be used here, and for the switch below, because these bytes lie before
    // offset 29, where both lines agree.
    const WaveChoice wave = getQzVoiceElementWaveNumber(bytes[1], bytes + 3, waveformCapacity, false);
    put(node.param16, VoiceElementParam16::WaveNumber, wave.number);
    put(p8, ElementSwitch, wave.off ? 0 : bytes[0]);
    put(p8, WaveSelect, wave.select);
    // Not taken from the record: the element's own position, 0 to 3, becomes its group.
    put(p8, ElementGroupNumber, index);
    // Copies one byte per parameter. The offset is shifted for each byte separately, so a run may
    // cross the place of an extra Q57 Qz byte.
    const auto runs = [&](uint16_t first, uint16_t last, size_t qz) {
        for (uint16_t p = first; p <= last; ++p)
            put(p8, p, r.byte(qz + (p - first)));
    };
    // Like runs, but two record bytes make one parameter, so the offset advances by 2.
    const auto splits = [&](uint16_t first, uint16_t last, size_t qz) {
        for (uint16_t p = first; p <= last; ++p)
            put(p8, p, r.splitAt(qz + 2 * (p - first)));
    };
    runs(RcvNoteOff, AlternatePanDepth, 5);
    put(p8, TesselControl, 0);
    runs(NoteLimitLow, ElementChorusSendLevel, 12);
    put(p8, InsertionEffectSwitch, r.byte(22));
    put(p8, USBAudioOutputSelect, 0);
    // One byte carries all six switches, bit 0 for the first set; the three LFO switches below are
    // packed the same way in byte 27.
    for (uint16_t k = 0; k < 6; ++k)
        put(p8, static_cast<uint16_t>(ControllerSet1ElementSw + k), bit(static_cast<uint8_t>(r.byte(25)), k));
    for (uint16_t k = 0; k < 3; ++k)
        put(p8, static_cast<uint16_t>(LFOSet1ElementSw + k), bit(static_cast<uint8_t>(r.byte(27)), k));
    // The record counts this value from 5: a stored 5 becomes 0 and 12 becomes 7.
    put(p8, KeyOnDelayTempo, static_cast<uint8_t>(r.byte(28) - 5));
    put(p8, HalfDamperSwitch, r.q57Byte(29, 0));
    runs(ElementLevel, LevelVelocitySensitivity, 29);
    put(p8, LevelVelocityOffset, 0);
    put(p8, LevelSensKeyCurve, r.byte(31));
    runs(AEGAttackTime, AEGDecay2Time, 33);
    // Byte 60 exists in Q57 Qz records alone, so Sorel Qz voices get the fixed 127.
    put(p8, AEGSustainTime, r.q57Byte(60, 127));
    runs(AEGReleaseTime, AEGDecay2Level, 36);
    runs(AEGTimeVelocitySegment, AEGTimeVelocitySensitivity, 42);
    runs(AEGTimeKeyFollowSensitivity, AEGTimeKeyFollowCenterNode, 57);
    put(p8, AEGTimeKeyFollowAdjustment, 64);
    // Break points are put with the correct type switched to false. It must be back at true before
    // the offsets that follow, since the setting stays on the node's parameters until it is
    // changed.
    p8.changeCorrectType(false);
    runs(LevelScalingBreakPoint1, LevelScalingBreakPoint4, 45);
    p8.changeCorrectType(true);
    splits(LevelScalingOffset1, LevelScalingOffset4, 49);
    put(p8, LevelKeyFollowSensitivity, r.byte(44));
    runs(CoarseTune, PitchVelocitySensitivity, 59);
    put(p8, RandomPitchDepth, r.byte(63));
    runs(PitchKeyFollowSensitivity, PitchKeyFollowCenterKey, 84);
    put(p8, PitchFineScalingSensitivity, r.byte(88));
    runs(PEGHoldTime, PEGReleaseTime, 64);
    splits(PEGHoldLevel, PEGReleaseLevel, 69);
    runs(PEGDepth, PEGLevelSensVelocityCurve, 79);
    runs(PEGTimeKeyFollowSensitivity, PEGTimeKeyFollowCenterKey, 86);
    put(p8, FilterType, r.byte(89));
    put(p8, FilterCutoffFrequency, r.splitAt(90));
    put(p8, FilterCutoffVelocitySensitivity, r.byte(92));
    runs(FilterResonanceWidthBand, FilterResonanceVelocitySensitivity, 94);
    put(p8, HPFCutoffFrequency, r.splitAt(96));
    put(p8, Distance, r.splitAt(99));
    put(p8, FilterGain, r.splitAt(101));
    // Times and levels are collected first because the rule compares all the levels before it
    // decides on a time. Times are the bytes 103 to 107, levels the pairs from 108 to 117.
    unsigned times[5];
    unsigned levels[5];
    for (size_t k = 0; k < 5; ++k) {
        times[k] = r.byte(103 + k);
        levels[k] = r.splitAt(108 + 2 * k);
    }
    // Must come before the times are put, as it changes the array and not the node.
    applyFegRule(times, levels);
    for (uint16_t k = 0; k < 5; ++k)
        put(p8, static_cast<uint16_t>(FEGHoldTime + k), times[k]);
    for (uint16_t k = 0; k < 5; ++k)
        put(p8, static_cast<uint16_t>(FEGHoldLevel + k), levels[k]);
    runs(FEGDepth, FEGLevelVelocityCurve, 118);
    runs(FEGTimeKeyFollowSensitivity, FEGTimeKeyFollowCenterKey, 137);
    p8.changeCorrectType(false);
    runs(FilterCutoffScalingBreakPoint1, FilterCutoffScalingBreakPoint4, 124);
    p8.changeCorrectType(true);
    splits(FilterCutoffScalingOffset1, FilterCutoffScalingOffset4, 128);
    put(p8, FilterCutoffKeyFollowSensitivity, r.byte(123));
    put(p8, HPFCutoffKeyFollowSensitivity, r.byte(136));
    runs(EQType, EQQ, 139);
    put(p8, EQLowFrequency, r.splitAt(141));
    // A gain of 0 is replaced by 64; other values are taken as stored. The high gain and the drum
    // keys follow the same rule.
    put(p8, EQLowGain, r.byte(143) == 0 ? 64 : r.byte(143));
    put(p8, EQHighFrequency, r.splitAt(144));
    put(p8, EQHighGain, r.byte(146) == 0 ? 64 : r.byte(146));
    runs(LFOWave, LFOSet3DepthOffset, 147);
}

void setModelDrumKey(VoiceParameterModel::ElementNode& node, const uint8_t* key, uint16_t waveformCapacity)
{
    using namespace VoiceElementParam8;
    ModelParams<unsigned char>& p8 = node.param8;
    // The last argument makes bank 1 switch the key off. Drum keys have one layout, so the offsets
    // here are plain positions in the 50-byte key record, the last one read being 49.
    const WaveChoice wave = getQzVoiceElementWaveNumber(key[1], key + 6, waveformCapacity, true);
    put(node.param16, VoiceElementParam16::WaveNumber, wave.number);
    put(p8, ElementSwitch, wave.off ? 0 : key[0]);
    put(p8, WaveSelect, wave.select);
    copyRuns(p8, key,
             {{RcvNoteOff, AlternateGroup, 3},
              {Pan, AlternatePanDepth, 11},
              {ElementReverbSendLevel, ElementChorusSendLevel, 14},
              {InsertionEffectSwitch, InsertionEffectSwitch, 17}});
    put(p8, USBAudioOutputSelect, 0);
    copyRuns(p8, key,
             {{ElementLevel, LevelVelocitySensitivity, 19},
              {AEGAttackTime, AEGDecay2Time, 22},
              {AEGDecay1Level, AEGDecay1Level, 28},
              {CoarseTune, PitchVelocitySensitivity, 31}});
    put(p8, FilterCutoffFrequency, split(key + 35));
    copyRuns(p8, key, {{FilterCutoffVelocitySensitivity, FilterResonanceWidthBand, 37}});
    put(p8, HPFCutoffFrequency, split(key + 40));
    copyRuns(p8, key, {{EQType, EQQ, 42}});
    put(p8, EQLowFrequency, split(key + 44));
    put(p8, EQLowGain, key[46] == 0 ? 64 : key[46]);
    put(p8, EQHighFrequency, split(key + 47));
    put(p8, EQHighGain, key[49] == 0 ? 64 : key[49]);
}

void setModelVoiceArpeggioCommon(ArpeggioParameterModel::CommonNode& node, uint8_t* record)
{
    // The arpeggio number comes from the byte pair at 40, outside the arrangement described by the
    // layouts, and is the same place for normal and drum voices.
    setModelQzArpeggioCommon(node, record, 1, paired(record + 40));
}

void setModelVoiceArpeggioPart(ArpeggioParameterModel::PartNode& node, const uint8_t* record)
{
    setModelQzArpeggioPart(node, record, {record[22], 0, 0});
}

// The two normal layouts differ in kind and in element size, 161 against 159 for the two extra
// bytes. In the drum layout the offsets ahead of the elements are 9 lower than these.
constexpr VoiceLayout SorelQzLayout{VoiceLayout::SorelQz, 99, 103, 139, 176, 210, 244, 312, 159, 4, 8};
constexpr VoiceLayout Q57QzLayout{VoiceLayout::Q57Qz, 99, 103, 139, 176, 210, 244, 312, 161, 4, 8};
constexpr VoiceLayout DrumLayout{VoiceLayout::Drum, 90, 94, 130, 167, 201, 235, 265, 50, 73, 73};

} // namespace

uint32_t ContentConverter_vst_kelta_keltb::convertNormalVoiceForSorelQz(Data& source, Data& destination)
{
    return convertQzVoice(source, destination, SorelQzLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertNormalVoiceForQ57Qz(Data& source, Data& destination)
{
    return convertQzVoice(source, destination, Q57QzLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertDrumVoiceForSorelQz(Data& source, Data& destination)
{
    return convertQzVoice(source, destination, DrumLayout);
}

// Fills the shared model nodes from the record and writes an image of each in a fixed order:
// common, insertion, reverb, chorus, element count, elements, then the tail. The other voice
// conversions write the same sequence, so a step moved here would make the outputs differ.
uint32_t ContentConverter_vst_kelta_keltb::convertQzVoice(Data& source, Data& destination, const QzVoiceLayout& layout)
{
    // The setters index the record without checking its length, so a null result has to end the
    // conversion before any of them runs.
    uint8_t* record = fixedRecord(source, layout.recordSize());
    if (record == nullptr)
        return ContRes_BadFileFormat;
    // The nodes are members used by other conversions too, and the setters fill just part of them,
    // so this has to precede the setters.
    initializeVoiceModels();
    VoiceParameterModel::InsertionNode& insertion = m_voice.insertion;
    setModelVoiceName(m_voice.common, record);
    if (layout.kind == VoiceLayout::Drum)
        setModelDrumVoiceCommon(m_voice.common, record);
    else
        setModelNormalVoiceCommon(m_voice.common, record);
    writeImage(destination, m_voice.common);

    // For each effect, convertEffect handles the record block and node before the setter reads
    // that same block; keep this order for reverb and chorus as well.
    convertEffect(record + layout.insertionA, insertion.blocks[0]);
    convertEffect(record + layout.insertionB, insertion.blocks[1]);
    put(insertion.param8, VoiceEffectInsertionParam8::InsertionConnectType, record[layout.connectType]);
    put(insertion.param16, 2, 0);
    put(insertion.param16, 3, 0, true);
    setModelQzInsertion(insertion.blocks[0], record + layout.insertionA);
    setModelQzInsertion(insertion.blocks[1], record + layout.insertionB);
    writeImage(destination, insertion);
    convertEffect(record + layout.reverb, m_multi.reverb);
    setModelQzReverb(m_multi.reverb, record + layout.reverb);
    writeImage(destination, m_multi.reverb);
    convertEffect(record + layout.chorus, m_multi.chorus);
    setModelQzChorus(m_multi.chorus, record + layout.chorus);
    writeImage(destination, m_multi.chorus);

    // Normal voices announce 8 elements here although the record has 4; the loop must then write
    // exactly that many.
    if (!writeCount(destination, layout.writtenElements))
        return ContRes_WriteError;
    // One node serves all elements in turn. It is initialized on each pass, so values of the
    // previous element cannot carry over into parameters that the setters leave alone.
    VoiceParameterModel::ElementNode& element = m_voice.elements[0];
    for (uint32_t i = 0; i < layout.writtenElements; ++i) {
        element.initialize(true);
        const uint8_t* bytes = record + layout.elements + i * layout.elementSize;
        // Elements 4 to 7 of a normal voice have no source bytes: they are written with initial
        // values and switched off.
        if (i >= layout.sourceElements)
            put(element.param8, VoiceElementParam8::ElementSwitch, 0);
        else if (layout.kind == VoiceLayout::Drum)
            setModelDrumKey(element, bytes, m_waveformCapacity);
        else
            setModelVoiceElement(element, static_cast<uint8_t>(i), ElementRecord(bytes, layout.kind == VoiceLayout::Q57Qz),
                                 bytes, m_waveformCapacity);
        writeImage(destination, element);
    }
    writeVoiceTail(destination, record);
    return ContRes_Success;
}

// Writes what follows the elements: part EQ, arpeggio common and arpeggio part. The EQ is written
// with initial values. A null record means the source has no arpeggio data, and both arpeggio
// nodes are then written as they stand, so initializeVoiceModels must have run before.
void ContentConverter_vst_kelta_keltb::writeVoiceTail(Data& destination, uint8_t* record)
{
    MultiParameterModel::PartNode::EqNode& eq = m_multi.parts[0].eq;
    eq.initialize(true);
    writeImage(destination, eq);
    if (record != nullptr) {
        setModelVoiceArpeggioCommon(m_arpeggio.common, record);
        setModelVoiceArpeggioPart(m_arpeggio.parts[0], record);
    }
    writeImage(destination, m_arpeggio.common);
    writeImage(destination, m_arpeggio.parts[0]);
}

// Builds a voice around a single sample. The source holds a 16-bit wave number, a 32-bit length
// and a terminated name; everything else comes from the initialized models and the few values put
// here.
uint32_t ContentConverter_vst_kelta_keltb::convertSampleVoiceForSorelQz(Data& source, Data& destination)
{
    uint16_t wave = 0;
    uint32_t nameLength = 0;
    if (source.read(&wave, 1) != 1 || source.read(&nameLength, 1) != 1)
        return ContRes_ReadError;
    const uint8_t* text = source.payload() + source.payloadPosition();
    const size_t left = source.payloadSize() - source.payloadPosition();
    const std::string name = fieldText(text, left);
    // A name that fills the whole remainder has no terminator, which makes the file invalid. An
    // empty remainder is caught as well, since both sizes are then 0.
    if (name.size() == left)
        return ContRes_BadFileFormat;
    skipBytes(source, static_cast<uint32_t>(name.size() + 1));
    initializeVoiceModels();

    // Text up to the last colon is dropped: "A:B:Flute" gives "Flute". A name without a colon is
    // kept whole.
    const size_t colon = name.rfind(':');
    putName(m_voice.common.name, colon == std::string::npos ? name : name.substr(colon + 1));
    // One element sounds, yet eight are written below; the other seven are switched off.
    put(m_voice.common.param8, VoiceCommonParam8::NumberOfElement, 1);
    put(m_voice.common.param8, VoiceCommonParam8::ReverbSend, 0);
    put(m_voice.common.param8, VoiceCommonParam8::ChorusSend, 0);
    put(m_multi.reverb.param16, 2, 0, true);
    put(m_multi.chorus.param16, 2, 0, true);
    VoiceParameterModel::ElementNode& element = m_voice.elements[0];
    put(element.param16, VoiceElementParam16::WaveNumber, wave);
    put(element.param8, VoiceElementParam8::WaveSelect, 1);
    put(element.param8, VoiceElementParam8::InsertionEffectSwitch, 0);

    writeImage(destination, m_voice.common);
    writeImage(destination, m_voice.insertion);
    writeImage(destination, m_multi.reverb);
    writeImage(destination, m_multi.chorus);
    constexpr uint32_t Elements = 8;
    if (!writeCount(destination, Elements))
        return ContRes_WriteError;
    // The sample's element has to be written before the node is initialized again, as the same
    // node then supplies the seven switched-off elements.
    writeImage(destination, element);
    element.initialize(true);
    put(element.param8, VoiceElementParam8::ElementSwitch, 0);
    for (uint32_t e = 1; e < Elements; ++e)
        writeImage(destination, element);
    writeVoiceTail(destination, nullptr);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
