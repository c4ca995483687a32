#include "model/cma/trees/MultiParamSpecs.h"

#include "model/cma/specs/MultiValueTables.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::StringFormat_WithUnit;

namespace {

constexpr uint16_t mainCategory = 0;
constexpr uint16_t subCategory = 1;
constexpr uint16_t receiveChannel = 1;
constexpr uint16_t partOutputSelect = 23;
constexpr uint16_t audioInputOutputSelect = 6;

constexpr ValueTable deviceChannels = makeValueTable(partDeviceChannelValueTable);
constexpr ValueTable partOutputSelects = makeValueTable(partOutputSelectValueTable);
constexpr ValueTable adOutputSelects = makeValueTable(aDPartOutputSelectValueTable);
constexpr ValueTable fenlinkOutputSelects = makeValueTable(fenlinkPartOutputSelectValueTable);

} // namespace

uint32_t MultiCommonParam8SpecInterface::sum(uint16_t p)
{
    return p == subCategory ? maximum(p) + 1u : ParamSpecInterface::sum(p);
}

unsigned char MultiCommonParam8SpecInterface::maximum(uint16_t p)
{
    if (p != subCategory || block_ == nullptr)
        return ParamSpecInterface::maximum(p);
    unsigned char main = 0;
    block_->get(main, mainCategory, false);
    return main < std::size(perfCateSubMaxValueTable) ? perfCateSubMaxValueTable[main] : 0;
}

const char* PartVoiceSpecInterface::nameFromIndex(uint16_t p, uint8_t option, uint8_t format, uint32_t index)
{
    if (p == MultiParameterModel::PartNode::programNumber && (format & StringFormat_WithUnit) != 0)
        return ProgramNumberWithUnitStrings.nameOf(index);
    return ParamSpecInterface::nameFromIndex(p, option, format, index);
}

bool PartParam8SpecInterface::voiceType()
{
    auto& part = *static_cast<MultiParameterModel::PartNode*>(block_->getParentNode());
    unsigned char const msb = part.voice.value(MultiParameterModel::PartNode::bankMsb);
    unsigned char const lsb = part.voice.value(MultiParameterModel::PartNode::bankLsb);
    return (msb == 63 && (lsb == 32 || lsb == 40)) || (msb == 127 && lsb == 0);
}

const ValueTable* PartParam8SpecInterface::valueTable(uint16_t p)
{
    if (p == receiveChannel)
        return &deviceChannels;
    if (p == partOutputSelect)
        return &partOutputSelects;
    return nullptr;
}

const ValueTable* AudioInputPartParam8SpecInterface::valueTable(uint16_t p)
{
    return p == audioInputOutputSelect ? audioInputTable(block_, adOutputSelects, fenlinkOutputSelects)
                                       : nullptr;
}

} // namespace CMA_vst_kelta_keltb
