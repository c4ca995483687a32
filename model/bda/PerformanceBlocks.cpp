/*
 * Carries the performance's common block and part block to and from the multi model, where a
 * performance keeps its parameters. Both check model and length before any field moves. The common
 * block has its own byte layout, while the part block handles two extra bytes itself and leaves
 * the rest to the multi part's execPartLayout, shifted by one.
 */
#include "model/bda/PerformanceBlocks.h"

#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* PerformanceLogUnit = "BulkExecuterPerf";
constexpr uint16_t PerformanceBlockParts = 4;

} // namespace

uint32_t BulkExecuterPerfCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = model() ? model()->multi() : nullptr;
    // Only the first four parts belong to a performance, so a smaller model than the multi common
    // block needs is enough.
    if (!multi || multi->parts.size() < PerformanceBlockParts || multi->audioInputParts.size() < 1)
        return refuseMissingModel(PerformanceLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(PerformanceLogUnit, __LINE__, "Wrong data length. (Multi Common): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    namespace C = MultiCommonParam8;
    BlockFields fields(data, direction);
    auto& common = multi->common.param8;
    fields.text(0, multi->common.name);
    fields.bytes(24, common, C::PerformanceCategory1Main, C::PerformanceCategory1Sub);
    fields.nibbles(30, common, C::KnobFunctionSelect1, common, C::KnobFunctionSelect2);
    fields.byte(31, common, C::Pan);
    fields.bytes(33, common, C::AEGAttackTime, C::FEGDecayTime);
    fields.bytes(40, common, C::FEGReleaseTime, C::Resonance);
    fields.bytes(46, common, C::EQLowFrequency, C::EQLowGain);
    fields.bytes(49, common, C::EQMidFrequency, C::EQMidResonance);
    fields.bytes(53, common, C::EQHighFrequency, C::EQHighGain);
    fields.bytes(56, common, C::Volume, C::ChorusSend);
    fields.bytes(63, common, C::AssignableSwitch1Mode, C::AssignableSwitch2Mode);
    fields.bytes(66, common, C::SplitPoint, C::SplitSwitch);
    fields.byte(76, common, C::ADInputInsertionConnectType);
    // The reset must come before the switch bits are read, so that leftover switches do not count
    // against the limit on how many are on. It is skipped when sending, which must not change the
    // model.
    if (fields.receiving())
        multi->insertionSwitchAllOff();
    fields.bit(78, 5, multi->audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch);
    // Part p sits at bit p of byte 80, the last byte of the block: parts[2] is bit 2.
    for (uint16_t p = 0; p < PerformanceBlockParts; ++p)
        fields.bit(80, p, multi->parts[p].param8, MultiPartParam8::InsertionSwitch);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterPerfPart::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MultiParameterModel* multi = model() ? model()->multi() : nullptr;
    if (!multi || getPartNum() >= multi->parts.size())
        return refuseMissingModel(PerformanceLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(PerformanceLogUnit, __LINE__, "Wrong data length. (Perf Part): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    BlockFields fields(data, direction);
    auto& part = multi->parts[getPartNum()].param8;
    fields.byte(0, part, MultiPartParam8::PartSwitch);
    // Byte 30 is free for the split setting only because of the shift below: the USB output
    // select, at byte 30 in a multi part, moves to 31 here.
    fields.byte(30, part, MultiPartParam8::SplitHiLo);
    constexpr unsigned PerformanceShift = 1;
    execPartLayout(fields, PerformanceShift);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
