#pragma once

// Setters for the node blocks of the previous generation (the Sorel VJ
// instruments): memory images of that generation's model nodes, 16-bit
// fields least significant byte first. Each only sets parameters.

#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

// Block sizes.
constexpr uint32_t VjInsertionSize = 44;
constexpr uint32_t VjReverbSize = 48;
constexpr uint32_t VjChorusSize = 48;
constexpr uint32_t VjPartEqSize = 8;
constexpr uint32_t VjArpeggioCommonSize = 12;
constexpr uint32_t VjArpeggioPartSize = 52;

// Type MSB, type LSB (forced), preset and the sixteen parameters of the
// first 42 bytes of an insertion, reverb or chorus block.
void setModelInsertion(CMA_vst_kelta_keltb::BlockNode& node, const uint8_t* block);
void setModelReverb(CMA_vst_kelta_keltb::ReverbNode& node, const uint8_t* block);
void setModelChorus(CMA_vst_kelta_keltb::ChorusNode& node, const uint8_t* block);
// The master effect block (48 bytes): as the effect blocks, then its switch.
void setModelVjMasterEffect(CMA_vst_kelta_keltb::MasterEffectNode& node, const uint8_t* block);
// Gains and Q before the frequencies.
void setModelVoicePartEq(CMA_vst_kelta_keltb::MultiParameterModel::PartNode::EqNode& node, const uint8_t* block);
void setModelMultiArpeggioCommon(CMA_vst_kelta_keltb::ArpeggioParameterModel::CommonNode& node,
                                 const uint8_t* block);
void setModelMultiArpeggioPart(CMA_vst_kelta_keltb::ArpeggioParameterModel::PartNode& node, const uint8_t* block);

} // namespace ContSrv_vst_kelta_keltb::Conversion_
