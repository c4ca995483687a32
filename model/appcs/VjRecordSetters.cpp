/*
 * Copies raw effect, EQ and arpeggio blocks into model nodes by putting values read at fixed byte
 * offsets. The effect setters share two templates: one fills the 16-bit type, preset and
 * parameters, the other the byte values from offset 44 on. No setter checks a length or writes
 * output, so the caller must hand over a block of the full size given in the header.
 */
#include "model/appcs/VjRecordSetters.h"

#include "model/appcs/ConversionSupport.h"

namespace ContSrv_vst_kelta_keltb::Conversion_ {

namespace {

// Effect block offsets; param16 0 MSB, 1 LSB, 4 preset, 5 to 20 parameters.
enum VjEffectByte : size_t { VjTypeMsb = 0, VjTypeLsb = 2, Preset = 8, VjFirstParameter = 10, Return = 44 };

template <typename Node> void setEffectType(Node& node, const uint8_t* block)
{
    put(node.param16, 0, littleEndian16(block + VjTypeMsb));
    put(node.param16, 1, littleEndian16(block + VjTypeLsb), true);
    put(node.param16, 4, littleEndian16(block + Preset));
    for (uint16_t k = 0; k < 16; ++k)
        put(node.param16, static_cast<uint16_t>(5 + k), littleEndian16(block + VjFirstParameter + 2 * k));
}

// Return, pan (and chorus to reverb) after the effect.
template <typename Node> void setEffectLevels(Node& node, const uint8_t* block, uint16_t count)
{
    // With a count of 2 this reads bytes 44 and 45; the chorus count of 3 reaches byte 46, still
    // inside its 48-byte block.
    for (uint16_t i = 0; i < count; ++i)
        put(node.param8, i, block[Return + i]);
}

} // namespace

void setModelInsertion(CMA_vst_kelta_keltb::BlockNode& node, const uint8_t* block)
{
    // An insertion block is 44 bytes long and ends where the level bytes would start, so
    // setEffectLevels must not be called here.
    setEffectType(node, block);
}

void setModelReverb(CMA_vst_kelta_keltb::ReverbNode& node, const uint8_t* block)
{
    setEffectType(node, block);
    setEffectLevels(node, block, 2);
}

void setModelChorus(CMA_vst_kelta_keltb::ChorusNode& node, const uint8_t* block)
{
    setEffectType(node, block);
    setEffectLevels(node, block, 3);
}

void setModelVjMasterEffect(CMA_vst_kelta_keltb::MasterEffectNode& node, const uint8_t* block)
{
    setEffectType(node, block);
    setEffectLevels(node, block, 1);
}

void setModelVoicePartEq(CMA_vst_kelta_keltb::MultiParameterModel::PartNode::EqNode& node, const uint8_t* block)
{
    for (const uint16_t k : {1, 3, 4, 6, 0, 2, 5})
        put(node.param8, k, block[k]);
}

void setModelMultiArpeggioCommon(CMA_vst_kelta_keltb::ArpeggioParameterModel::CommonNode& node, const uint8_t* block)
{
    using namespace CMA_vst_kelta_keltb::ArpeggioCommonParam8;
    put(node.param8, Select, block[6]);
    for (uint16_t i = Switch; i <= SwingOffset; ++i)
        put(node.param8, i, block[i]);
    put(node.param16, CMA_vst_kelta_keltb::ArpeggioCommonParam16::Tempo, littleEndian16(block + 8));
}

void setModelMultiArpeggioPart(CMA_vst_kelta_keltb::ArpeggioParameterModel::PartNode& node, const uint8_t* block)
{
    // Bytes 0 to 9 hold the five 16-bit slots read below; the settings run from byte 12 to byte
    // 47.
    constexpr size_t FirstSetting = 12;
    for (uint16_t p = 0; p <= 35; ++p)
        put(node.param8, p, block[FirstSetting + p]);
    // These four and the sixth 16-bit value get constants, not block bytes.
    put(node.param8, 36, 128);
    put(node.param8, 37, 128);
    put(node.param8, 38, 0);
    put(node.param8, 39, 0);
    for (uint16_t slot = 0; slot < 5; ++slot)
        put(node.param16, slot, littleEndian16(block + 2 * slot));
    put(node.param16, 5, 0);
}

} // namespace ContSrv_vst_kelta_keltb::Conversion_
