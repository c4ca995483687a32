// Performances and multis: the older lines' fixed records (four parts in a
// performance, sixteen in a multi) and the previous generation's blocks.
#include "model/appcs/ContentConverter.h"
#include "model/appcs/ConversionSupport.h"
#include "model/appcs/LegacyCategories.h"
#include "model/appcs/QzRecordSetters.h"
#include "model/appcs/VjRecordSetters.h"

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using namespace CMA_vst_kelta_keltb;

struct ContentConverter_vst_kelta_keltb::QzMultiLayout {
    enum Kind { Performance, SorelQzMulti, Q57QzMulti } kind;
    uint32_t parts;
    size_t audioParts;

    size_t recordSize() const { return audioParts + 8 + 7; }
};

namespace {

using MultiLayout = ContentConverter_vst_kelta_keltb::QzMultiLayout;

constexpr size_t NameSize = 10;
constexpr size_t Reverb = 101;
constexpr size_t Chorus = 137;
constexpr size_t InsertionA = 174;
constexpr size_t InsertionB = 208;
constexpr size_t MasterEq = 242;
constexpr size_t MasterEffect = 262;
constexpr size_t InsertionMap = 96;
constexpr size_t FirstPart = 365;
constexpr size_t PartSize = 58;
constexpr size_t AudioPartSize = 8;
constexpr size_t PartFlags = 31;

constexpr MultiLayout PerformanceLayout{MultiLayout::Performance, 4, 771};
constexpr MultiLayout SorelQzMultiLayout{MultiLayout::SorelQzMulti, 16, 1467};
constexpr MultiLayout Q57QzMultiLayout{MultiLayout::Q57QzMulti, 16, 1467};

constexpr uint32_t VjCommonSize = 68;
constexpr uint32_t VjAdInsertionSize = 88;
constexpr uint32_t VjMasterEqSize = 20;
constexpr uint32_t VjMasterEffectSize = 48;
constexpr uint32_t VjPartSize = 68;
constexpr uint32_t VjAudioPartSize = 8;
constexpr uint32_t MostParts = 16;

// A common parameter, its byte in a performance and its value in a multi.
struct CommonRow {
    uint16_t parameter;
    uint8_t byte;
    uint8_t multi;
};

// The older lines' common settings: a performance takes them from the
// record, a multi has fixed values.
void setModelQzMultiCommon(MultiParameterModel::CommonNode& node, const uint8_t* record, MultiLayout::Kind kind)
{
    using namespace MultiCommonParam8;
    auto& p8 = node.param8;
    const bool performance = kind == MultiLayout::Performance;
    putName(node.name, fieldText(record, NameSize));
    const uint16_t category = performance ? LegacyCategories::getPerformanceCategory(record[12])
                                          : LegacyCategories::category(7, 0);
    put(p8, PerformanceCategory1Main, category & 0xFF);
    put(p8, PerformanceCategory1Sub, category >> 8);
    put(p8, KnobFunctionSelect1, 0);
    static constexpr CommonRow Rows[] = {
        {Pan, 53, 64},           {AEGAttackTime, 73, 64},  {AEGDecayTime, 55, 64},  {AEGSustainLevel, 56, 64},
        {AEGReleaseTime, 74, 64}, {FEGAttackTime, 57, 64}, {FEGDecayTime, 58, 64},  {FEGReleaseTime, 59, 64},
        {FEGDepth, 61, 64},      {CutoffFrequency, 71, 64}, {Resonance, 72, 64},
    };
    for (const auto& row : Rows)
        put(p8, row.parameter, performance ? record[row.byte] : row.multi);
    for (uint16_t p = EQLowFrequency; p <= EQHighGain; ++p)
        put(p8, p, 64);
    static constexpr CommonRow Levels[] = {
        {Volume, 82, 127},      {PortamentoTime, 83, 64}, {PortamentoSwitch, 84, 0},
        {ReverbSend, 85, 40},   {ChorusSend, 86, 0},      {ReservedAssignableKnob1Value, 69, 64},
        {ReservedAssignableKnob2Value, 70, 64},
    };
    for (const auto& row : Levels)
        put(p8, row.parameter, performance ? record[row.byte] : row.multi);
    put(p8, AssignableSwitch1Mode, 1);
    put(p8, AssignableSwitch2Mode, 1);
    put(p8, ReservedRBMode, kind == MultiLayout::Q57QzMulti ? 1 : record[93]);
    put(p8, SplitPoint, 60);
    for (uint16_t p = SplitSwitch; p <= ReservedAFunc2ControlNumber; ++p)
        put(p8, p, 0);
    put(p8, ADInputInsertionConnectType, record[95]);
}

void setModelVjMultiCommon(MultiParameterModel::CommonNode& node, const uint8_t* block)
{
    using namespace MultiCommonParam8;
    putName(node.name, fieldText(block, 20));
    for (uint16_t p = 0; p <= ADInputInsertionConnectType; ++p) {
        unsigned value = block[24 + p];
        if (p == KnobFunctionSelect1 || (p >= SplitSwitch && p <= ReservedAFunc2ControlNumber))
            value = 0;
        else if (p == SplitPoint)
            value = 60;
        put(node.param8, p, value);
    }
}

void setModelQzMultiPart(MultiParameterModel::PartNode& node, const uint8_t* part, unsigned insertionSwitch,
                         unsigned partSwitch)
{
    using namespace MultiPartParam8;
    for (uint16_t v = 0; v < MultiPartVoice::Sum; ++v)
        put(node.voice, v, part[v]);
    auto& eq = node.eq.param8;
    put(eq, MultiPartEqParam8::EQLowGain, part[48]);
    put(eq, MultiPartEqParam8::EQMidGain, part[52]);
    put(eq, MultiPartEqParam8::EQMidQ, part[53]);
    put(eq, MultiPartEqParam8::EQHighGain, part[56]);
    put(eq, MultiPartEqParam8::EQLowFrequency, split(part + 46));
    put(eq, MultiPartEqParam8::EQMidFrequency, split(part + 50));
    put(eq, MultiPartEqParam8::EQHighFrequency, split(part + 54));

    auto& p8 = node.param8;
    put(p8, PartSwitch, partSwitch);
    put(p8, ReceiveChannel, part[3] < 16 ? part[3] : 127);
    for (uint16_t p = PartMode; p <= Pan; ++p)
        put(p8, p, part[p + 2]);
    put(p8, Detune, (part[16] << 4 | (part[17] & 0x0F)) & 0xFF);
    put(p8, ReverbSend, part[18]);
    put(p8, ChorusSend, part[19]);
    put(p8, DryLevel, part[21]);
    put(p8, NoteShift, part[22]);
    put(p8, ParamWithVoice, 0);
    put(p8, VoiceWithARP, 0);
    for (uint16_t p = PortamentoSwitch; p <= PortamentoMode; ++p)
        put(p8, p, part[p + 6]);
    put(p8, USBAudioOutputSelect, 1);
    // Receive switches: the flag byte and bit of each.
    static constexpr struct {
        uint8_t byte;
        uint8_t bit;
    } Receive[] = {
        {31, 2}, {31, 3}, {31, 4}, {31, 5}, {31, 6}, {32, 0}, {32, 1}, {32, 3},
        {32, 5}, {33, 2}, {33, 0}, {33, 1}, {33, 3}, {33, 6}, {33, 4}, {33, 5},
    };
    for (uint16_t k = 0; k < std::size(Receive); ++k)
        put(p8, static_cast<uint16_t>(ReceiveControlChange + k), bit(part[Receive[k].byte], Receive[k].bit));
    put(p8, ReceiveAFunction1, 1);
    put(p8, ReceiveAFunction2, 1);
    static constexpr uint8_t Sound[] = {36, 35, 37, 34, 38, 40, 42, 39, 43, 44, 23, 24};
    for (uint16_t k = 0; k < std::size(Sound); ++k)
        put(p8, static_cast<uint16_t>(VoiceElementPan + k), part[Sound[k]]);
    put(p8, InsertionSwitch, insertionSwitch);
    put(p8, SplitHiLo, 0);
    put(p8, AssignableKnob1Value, 64);
    put(p8, AssignableKnob2Value, 64);
}

void setModelVjMultiPart(MultiParameterModel::PartNode& node, const uint8_t* block)
{
    using namespace MultiPartParam8;
    for (uint16_t v = 0; v < MultiPartVoice::Sum; ++v)
        put(node.voice, v, block[v]);
    setModelVoicePartEq(node.eq, block + 4);
    for (uint16_t p = 0; p <= InsertionSwitch; ++p)
        put(node.param8, p, p == USBAudioOutputSelect ? 1 : block[12 + p]);
    put(node.param8, SplitHiLo, 0);
    put(node.param8, AssignableKnob1Value, 64);
    put(node.param8, AssignableKnob2Value, 64);
}

// Mode, volume, pan, sends and dry level; the older lines' input is always
// L+R mono and takes its insertion switch from the insertion map.
void setModelMultiAudioPart(MultiParameterModel::AudioInputPartNode& node, const uint8_t* record, bool olderLine,
                            unsigned insertionSwitch)
{
    put(node.param8, 0, olderLine ? 2 : record[0]);
    for (uint16_t p = 1; p <= 4; ++p)
        put(node.param8, p, record[p]);
    put(node.param8, 5, olderLine ? record[6] : record[5]);
    put(node.param8, 6, 0);
    put(node.param8, 7, olderLine ? insertionSwitch : record[7]);
}

uint32_t insertionMap(const uint8_t* record)
{
    const uint8_t* b = record + InsertionMap;
    return uint32_t{b[0] & 0x7Fu} << 21 | uint32_t{b[1] & 0x7Fu} << 14 | uint32_t{b[2] & 0x7Fu} << 7 | (b[3] & 0x7Fu);
}

} // namespace

uint32_t ContentConverter_vst_kelta_keltb::convertPerformanceForSorelQz(Data& source, Data& destination)
{
    return convertQzMulti(source, destination, PerformanceLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertMultiForSorelQz(Data& source, Data& destination)
{
    return convertQzMulti(source, destination, SorelQzMultiLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertMultiForQ57Qz(Data& source, Data& destination)
{
    return convertQzMulti(source, destination, Q57QzMultiLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertQzMulti(Data& source, Data& destination, const QzMultiLayout& layout)
{
    uint8_t* record = fixedRecord(source, layout.recordSize());
    if (record == nullptr)
        return ContRes_BadFileFormat;
    initializeMultiModels();
    const bool performance = layout.kind == MultiLayout::Performance;
    setModelQzMultiCommon(m_multi.common, record, layout.kind);
    writeImage(destination, m_multi.common);
    convertEffect(record + Reverb, m_multi.reverb);
    setModelQzReverb(m_multi.reverb, record + Reverb);
    writeImage(destination, m_multi.reverb);
    convertEffect(record + Chorus, m_multi.chorus);
    setModelQzChorus(m_multi.chorus, record + Chorus);
    writeImage(destination, m_multi.chorus);
    convertEffect(record + InsertionA, m_multi.adInsertion.blocks[0]);
    convertEffect(record + InsertionB, m_multi.adInsertion.blocks[1]);
    setModelQzInsertion(m_multi.adInsertion.blocks[0], record + InsertionA);
    setModelQzInsertion(m_multi.adInsertion.blocks[1], record + InsertionB);
    writeImage(destination, m_multi.adInsertion);
    setModelQzMasterEq(m_multi.masterEq, record + MasterEq);
    writeImage(destination, m_multi.masterEq);
    convertEffect(record + MasterEffect, m_multi.masterEffect);
    setModelQzMasterEffect(m_multi.masterEffect, record + MasterEffect);
    writeImage(destination, m_multi.masterEffect);

    const uint32_t map = insertionMap(record);
    if (!writeCount(destination, layout.parts))
        return ContRes_WriteError;
    MultiParameterModel::PartNode& part = m_multi.parts[0];
    for (uint32_t i = 0; i < layout.parts; ++i) {
        uint8_t* p = record + FirstPart + PartSize * i;
        if (performance)
            p[3] = static_cast<uint8_t>(i);
        setModelQzMultiPart(part, p, map >> i & 1, performance ? p[PartFlags] & 1 : 1);
        writeImage(destination, part);
    }
    MultiParameterModel::AudioInputPartNode& audio = m_multi.audioInputParts[0];
    for (size_t k = 0; k < 2; ++k) {
        setModelMultiAudioPart(audio, record + layout.audioParts + AudioPartSize * k, true,
                               k == 0 ? map >> 21 & 1 : 0);
        writeImage(destination, audio);
    }
    const unsigned tempo = layout.kind == MultiLayout::SorelQzMulti ? 90 : paired(record + 40);
    setModelQzArpeggioCommon(m_arpeggio.common, record, record[22], tempo);
    writeImage(destination, m_arpeggio.common);
    for (uint32_t i = 0; i < layout.parts; ++i) {
        if (bit(record[FirstPart + PartSize * i + PartFlags], 1))
            setModelQzArpeggioPart(m_arpeggio.parts[i], record, {1, record[18], record[17]});
        writeImage(destination, m_arpeggio.parts[i]);
    }
    return ContRes_Success;
}

uint32_t ContentConverter_vst_kelta_keltb::convertPerformanceForSorelVJ(Data& source, Data& destination)
{
    return convertMultiForSorelVJ(source, destination);
}

uint32_t ContentConverter_vst_kelta_keltb::convertMultiForSorelVJ(Data& source, Data& destination)
{
    source.seekPayload(0);
    initializeMultiModels();
    uint32_t result = convertBlock(source, destination, VjCommonSize, m_multi.common,
                                   [&](const uint8_t* block) { setModelVjMultiCommon(m_multi.common, block); });
    if (result == ContRes_Success)
        result = convertVjEffects(source, destination);
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjAdInsertionSize, m_multi.adInsertion, [&](const uint8_t* block) {
            setModelInsertion(m_multi.adInsertion.blocks[0], block);
            setModelInsertion(m_multi.adInsertion.blocks[1], block + VjInsertionSize);
        });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjMasterEqSize, m_multi.masterEq,
                              [&](const uint8_t* block) { setModelVjMasterEq(m_multi.masterEq, block); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjMasterEffectSize, m_multi.masterEffect,
                              [&](const uint8_t* block) { setModelVjMasterEffect(m_multi.masterEffect, block); });
    if (result != ContRes_Success)
        return result;

    uint32_t parts = 0;
    if (source.read(&parts, 1) != 1)
        return ContRes_ReadError;
    if (parts > MostParts)
        return ContRes_BadFileFormat;
    if (!writeCount(destination, parts))
        return ContRes_WriteError;
    MultiParameterModel::PartNode& part = m_multi.parts[0];
    for (uint32_t i = 0; i < parts && result == ContRes_Success; ++i)
        result = convertBlock(source, destination, VjPartSize, part,
                              [&](const uint8_t* block) { setModelVjMultiPart(part, block); });
    MultiParameterModel::AudioInputPartNode& audio = m_multi.audioInputParts[0];
    for (int k = 0; k < 2 && result == ContRes_Success; ++k)
        result = convertBlock(source, destination, VjAudioPartSize, audio,
                              [&](const uint8_t* block) { setModelMultiAudioPart(audio, block, false, 0); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjArpeggioCommonSize, m_arpeggio.common,
                              [&](const uint8_t* block) { setModelMultiArpeggioCommon(m_arpeggio.common, block); });
    for (uint32_t i = 0; i < parts && result == ContRes_Success; ++i)
        result = convertBlock(source, destination, VjArpeggioPartSize, m_arpeggio.parts[i],
                              [&](const uint8_t* block) { setModelMultiArpeggioPart(m_arpeggio.parts[i], block); });
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
