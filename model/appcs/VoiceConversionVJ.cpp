// Voices of the previous generation: a chain of size-prefixed blocks whose
// bytes mostly follow this instrument's parameter order. Effect types are
// taken over unchanged.
#include "model/appcs/ContentConverter.h"
#include "model/appcs/ConversionSupport.h"
#include "model/appcs/VjRecordSetters.h"
#include "servers/contsrv/files/ContResult.h"

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using namespace CMA_vst_kelta_keltb;

namespace {

constexpr uint32_t CommonSize = 124;
// The second effect block starts at 124 and takes 44 bytes, which gives 168.
constexpr uint32_t InsertionSize = 168;
constexpr uint32_t ElementSize = 140;
// A drum voice has 73 keys; no voice has more elements.
constexpr uint32_t MostElements = 73;

// Also finds out whether the voice is a drum voice and reports it through drum, which the element
// setter needs later. A count above 8 decides this, as normal voices have at most 8 elements.
void setModelVoiceCommon(VoiceParameterModel::CommonNode& node, const uint8_t* block, bool& drum)
{
    using namespace VoiceCommonParam8;
    constexpr size_t ElementCount = 50;
    drum = block[ElementCount] > 8;
    node.type.set(static_cast<unsigned char>(drum ? 1 : 0), false);
    putName(node.name, fieldText(block, 20));
    uint8_t main = block[28];
    uint8_t sub = block[29];
    // A main category of 16 or more is replaced by the second pair at 30 and 31. If that main is
    // below 16, the pair is taken as it is: 5 and 2 stay 5 and 2. From 16 on it moves up by one
    // and the sub category becomes 0, so 16 gives 17 and 0.
    if (main >= 16) {
        main = block[30] < 16 ? block[30] : static_cast<uint8_t>(block[30] + 1);
        sub = block[30] < 16 ? block[31] : 0;
    }
    put(node.param8, VoiceCategoryMain, main);
    put(node.param8, VoiceCategorySub, sub);
    put(node.param8, KnobFunctionSelect2, 0);
    put(node.param8, KnobFunctionSelect1, 0);
    // Parameter numbers that a drum voice does not take from the block; they keep their initial
    // values. The numbers are written out, so they depend on the order of the enumeration.
    const auto drumSkips = [](uint16_t p) {
        return p == 6 || (p >= 9 && p <= 14) || (p >= 24 && p <= 27) || (p >= 30 && p <= 34) || p >= 57;
    };
    // Parameter p is stored at byte p + 28, which is why the element count, byte 50, is parameter
    // 22.
    for (uint16_t p = Pan; p <= LFORandomSpeedDepth; ++p)
        if (!drum || !drumSkips(p))
            put(node.param8, p, block[p + 28]);
}

void setModelVoiceInsertion(VoiceParameterModel::InsertionNode& node, const uint8_t* block)
{
    put(node.param8, VoiceEffectInsertionParam8::InsertionConnectType, block[0]);
    // The 16-bit values follow one formula, byte 4 + 2 * p: 0 is at 4, 4 at 12 and 36 at 76.
    // Parameters 2 and 3, bytes 8 to 11, are not taken over.
    put(node.param16, 0, littleEndian16(block + 4));
    put(node.param16, 1, littleEndian16(block + 6), true);
    put(node.param16, 4, littleEndian16(block + 12));
    for (uint16_t p = 5; p <= 36; ++p)
        put(node.param16, p, littleEndian16(block + 4 + 2 * p));
    setModelInsertion(node.blocks[0], block + 80);
    setModelInsertion(node.blocks[1], block + 124);
}

// The byte parameters a drum key takes from its block.
bool isDrumKeyParameter(uint16_t p)
{
    // The last range is open, but for drum keys the caller's loop ends at EQHighGain.
    return p <= 1 || (p >= 3 && p <= 8) || (p >= 18 && p <= 21) || p == 33 || p == 34 || (p >= 37 && p <= 39) || p == 44 ||
           (p >= 60 && p <= 62) || (p >= 85 && p <= 87) || p == 89 || p >= 119;
}

bool isBreakPoint(uint16_t p)
{
    using namespace VoiceElementParam8;
    return (p >= LevelScalingBreakPoint1 && p <= LevelScalingBreakPoint4) ||
           (p >= FilterCutoffScalingBreakPoint1 && p <= FilterCutoffScalingBreakPoint4);
}

void setModelVjVoiceElement(VoiceParameterModel::ElementNode& node, bool drum, const uint8_t* block,
                          uint16_t waveformCapacity)
{
    using namespace VoiceElementParam8;
    // A non-zero byte 1 marks a user wave. Without the capacity for it, the element gets wave 1
    // and is switched off, as in the conversion of the older lines.
    const bool lostUserWave = block[1] != 0 && waveformCapacity < 2;
    put(node.param16, VoiceElementParam16::WaveNumber, lostUserWave ? 1 : littleEndian16(block + 136));
    put(node.param8, ElementSwitch, lostUserWave ? 0 : block[0]);
    put(node.param8, WaveSelect, 0);
    const uint16_t last = drum ? EQHighGain : LFOSet3DepthOffset;
    for (uint16_t p = ElementGroupNumber; p <= last; ++p) {
        if (drum && !isDrumKeyParameter(p))
            continue;
        // The block has no byte for AEGTimeKeyFollowAdjustment, so the parameters after it sit one
        // byte lower: the next one is read from the byte numbered like the adjustment itself. The
        // adjustment gets 64 below. USBAudioOutputSelect does have a byte, which is ignored, so it
        // causes no shift.
        unsigned value = p < AEGTimeKeyFollowAdjustment ? block[p] : block[p - 1];
        if (p == USBAudioOutputSelect)
            value = 0;
        else if (p == AEGTimeKeyFollowAdjustment)
            value = 64;
        // Set before every put, because break points need false and the other parameters true.
        node.param8.changeCorrectType(!isBreakPoint(p));
        put(node.param8, p, value);
    }
    node.param8.changeCorrectType(true);
}

} // namespace

// Walks the source from its start and writes each block after converting it. The first result
// other than success skips the remaining steps and is returned; images already written stay in the
// destination.
uint32_t ContentConverter_vst_kelta_keltb::convertVoiceForSorelVJ(Data& source, Data& destination)
{
    source.seekPayload(0);
    initializeVoiceModels();
    bool drum = false;
    // The common block must come first, since it sets drum for the elements further on.
    uint32_t result = convertBlock(source, destination, CommonSize, m_voice.common,
                                   [&](const uint8_t* block) { setModelVoiceCommon(m_voice.common, block, drum); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, InsertionSize, m_voice.insertion,
                              [&](const uint8_t* block) { setModelVoiceInsertion(m_voice.insertion, block); });
    if (result == ContRes_Success)
        result = convertVjEffects(source, destination);
    if (result != ContRes_Success)
        return result;

    // The count is a plain 32-bit value between the blocks. It is checked before it is written, so
    // an impossible count is not passed on; 0 is accepted and leads straight to the EQ.
    uint32_t elements = 0;
    if (source.read(&elements, 1) != 1)
        return ContRes_ReadError;
    if (elements > MostElements)
        return ContRes_BadFileFormat;
    if (!writeCount(destination, elements))
        return ContRes_WriteError;
    VoiceParameterModel::ElementNode& element = m_voice.elements[0];
    for (uint32_t e = 0; e < elements && result == ContRes_Success; ++e)
        result = convertBlock(source, destination, ElementSize, element, [&](const uint8_t* block) {
            // The node is reused, and a drum key sets just some of its parameters, so without this
            // the others would keep values from an earlier element.
            element.initialize(true);
            setModelVjVoiceElement(element, drum, block, m_waveformCapacity);
        });

    // The tail has the order of writeVoiceTail, but here the EQ is converted from the source.
    MultiParameterModel::PartNode::EqNode& eq = m_multi.parts[0].eq;
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjPartEqSize, eq,
                              [&](const uint8_t* block) { setModelVoicePartEq(eq, block); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjArpeggioCommonSize, m_arpeggio.common,
                              [&](const uint8_t* block) { setModelMultiArpeggioCommon(m_arpeggio.common, block); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjArpeggioPartSize, m_arpeggio.parts[0],
                              [&](const uint8_t* block) { setModelMultiArpeggioPart(m_arpeggio.parts[0], block); });
    return result;
}

// Converts reverb, then chorus, in the order in which the blocks follow each other in the source.
// Chorus is not read if reverb fails.
uint32_t ContentConverter_vst_kelta_keltb::convertVjEffects(Data& source, Data& destination)
{
    uint32_t result = convertBlock(source, destination, VjReverbSize, m_multi.reverb,
                                   [&](const uint8_t* block) { setModelReverb(m_multi.reverb, block); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjChorusSize, m_multi.chorus,
                              [&](const uint8_t* block) { setModelChorus(m_multi.chorus, block); });
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
