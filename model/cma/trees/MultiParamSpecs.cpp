/*
 * Adapts the generic parameter specs of a multi where a range, a name or a value mapping depends
 * on more than the parameter number. Some answers come from stored values read through the block
 * that init() supplied, so they can change from call to call. Other answers pick one of the value
 * tables below, and the remaining parameters fall back to the inherited behaviour.
 */
#include "model/cma/trees/MultiParamSpecs.h"

#include "model/cma/specs/MultiValueTables.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::StringFormat_WithUnit;

namespace {

constexpr ValueTable deviceChannels = makeValueTable(partDeviceChannelValueTable);
constexpr ValueTable partOutputSelects = makeValueTable(partOutputSelectValueTable);
constexpr ValueTable adOutputSelects = makeValueTable(aDPartOutputSelectValueTable);
constexpr ValueTable fenlinkOutputSelects = makeValueTable(fenlinkPartOutputSelectValueTable);

} // namespace

uint32_t MultiCommonParam8SpecInterface::sum(uint16_t p)
{
    // Value 0 counts too, so a maximum of 4 gives 5 values.
    return p == MultiCommonParam8::PerformanceCategory1Sub ? maximum(p) + 1u : ParamSpecInterface::sum(p);
}

ModelSrv_vst_kelta_keltb::ParameterRange<unsigned char> MultiCommonParam8SpecInterface::range(uint16_t p)
{
    auto bounds = ParamSpecInterface::range(p);
    // Until init() has supplied the block there is no stored main category to read, and the
    // inherited range stands.
    if (p != MultiCommonParam8::PerformanceCategory1Sub || m_block == nullptr)
        return bounds;
    unsigned char main = 0;
    m_block->get(main, MultiCommonParam8::PerformanceCategory1Main, false);
    // The bound check keeps a main category beyond the table from reading past its end; the
    // maximum is then 0.
    bounds.maximum = main < std::size(perfCateSubMaxValueTable) ? perfCateSubMaxValueTable[main] : 0;
    return bounds;
}

const char* PartVoiceSpecInterface::nameFromIndex(uint16_t p, uint8_t option, uint8_t format, uint32_t index)
{
    if (p == MultiPartVoice::ProgramNumber && (format & StringFormat_WithUnit) != 0)
        return ProgramNumberWithUnitStrings.nameOf(index);
    return ParamSpecInterface::nameFromIndex(p, option, format, index);
}

bool PartParam8SpecInterface::voiceType()
{
    // Needs init() to have run and the block to sit directly under a PartNode, as the cast is
    // unchecked.
    auto& part = *static_cast<MultiParameterModel::PartNode*>(m_block->getParentNode());
    unsigned char const msb = part.voice.value(MultiPartVoice::BankSelectMsb);
    unsigned char const lsb = part.voice.value(MultiPartVoice::BankSelectLsb);
    // Bank 63/32, 63/40 or 127/0 gives true, while 63/33 gives false.
    return (msb == 63 && (lsb == 32 || lsb == 40)) || (msb == 127 && lsb == 0);
}

const ValueTable* PartParam8SpecInterface::valueTable(uint16_t p)
{
    if (p == MultiPartParam8::ReceiveChannel)
        return &deviceChannels;
    if (p == MultiPartParam8::USBAudioOutputSelect)
        return &partOutputSelects;
    return nullptr;
}

const ValueTable* AudioInputPartParam8SpecInterface::valueTable(uint16_t p)
{
    return p == AudioInputPartParam8::USBAudioOutputSelect
               ? audioInputTable(m_block, adOutputSelects, fenlinkOutputSelects)
               : nullptr;
}

} // namespace CMA_vst_kelta_keltb
