#include "model/cma/trees/VoiceParamSpecs.h"

#include "model/cma/specs/VoiceValueTables.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint8_t defaultVariant = 255;

// A drum voice's destinations skip the values 33 to 64.
constexpr uint8_t drumDestinationGapStart = 33;
constexpr uint8_t drumDestinationGapEnd = 65;
constexpr uint32_t drumDestinationGapSize = drumDestinationGapEnd - drumDestinationGapStart;

constexpr ValueTable sources = makeValueTable(commonControllerSetSourceValueTable);
constexpr ValueTable drumDestinations = makeValueTable(drumCommonControllerSetDestinationValueTable);
constexpr ValueTable outputSelects = makeValueTable(elementOutputSelectValueTable);
constexpr ValueTable filterTypes = makeValueTable(elementFilterTypeValueTable);

// Controller sets 1 to 6, each a source, a destination and a depth.
constexpr uint16_t controllerSetStride =
    VoiceCommonParam8::ControllerSet2Source - VoiceCommonParam8::ControllerSet1Source;

bool isControllerSource(uint16_t p)
{
    using namespace VoiceCommonParam8;
    return p >= ControllerSet1Source && p <= ControllerSet6Source &&
           (p - ControllerSet1Source) % controllerSetStride == 0;
}

bool isControllerDestination(uint16_t p)
{
    using namespace VoiceCommonParam8;
    return p >= ControllerSet1Destination && p <= ControllerSet6Destination &&
           (p - ControllerSet1Destination) % controllerSetStride == 0;
}

} // namespace

uint32_t CommonParam8SpecInterface::sum(uint16_t p)
{
    if (p == VoiceCommonParam8::VoiceCategorySub)
        return maximum(p) + 1u;
    if (p == VoiceCommonParam8::LFOTempoSpeed)
        return ValueTableSpec::sum(p) - minimum(p);
    return ValueTableSpec::sum(p);
}

ModelSrv_vst_kelta_keltb::ParameterRange<unsigned char> CommonParam8SpecInterface::range(uint16_t p)
{
    auto bounds = ValueTableSpec::range(p);
    if (p != VoiceCommonParam8::VoiceCategorySub || m_block == nullptr)
        return bounds;
    unsigned char main = 0;
    m_block->get(main, VoiceCommonParam8::VoiceCategoryMain, false);
    bounds.maximum = main < std::size(vceCateSubMaxValueTable) ? vceCateSubMaxValueTable[main] : 0;
    return bounds;
}

bool CommonParam8SpecInterface::isDrumDestination(uint16_t p)
{
    return isControllerDestination(p) && getTypeIndx() == 1;
}

uint32_t CommonParam8SpecInterface::indexFromValue(uint16_t p, const unsigned char& value)
{
    if (!isDrumDestination(p))
        return ValueTableSpec::indexFromValue(p, value);
    return value >= drumDestinationGapEnd ? value - drumDestinationGapSize : value;
}

bool CommonParam8SpecInterface::correct(Block& block, uint16_t p, unsigned char& value)
{
    if (!isDrumDestination(p))
        return ValueTableSpec::correct(block, p, value);
    if (value >= drumDestinationGapStart && value < drumDestinationGapEnd)
        return false;
    return TableSpec::correct(block, p, value);
}

const ValueTable* CommonParam8SpecInterface::valueTable(uint16_t p)
{
    if (isControllerSource(p))
        return &sources;
    if (isDrumDestination(p))
        return &drumDestinations;
    return nullptr;
}

const char* ElementParam8SpecInterface::nameFromIndex(uint16_t p, uint8_t option, uint8_t format,
                                                      uint32_t index)
{
    if (option != defaultVariant && p == VoiceElementParam8::FilterType)
        return FilterTypeStringsShort.nameOf(index);
    if (option != defaultVariant && p == VoiceElementParam8::TesselControl)
        return RuvModeStringsShort.nameOf(minimum(p) + index);
    return ValueTableSpec::nameFromIndex(p, option, format, index);
}

const ValueTable* ElementParam8SpecInterface::valueTable(uint16_t p)
{
    if (p == VoiceElementParam8::USBAudioOutputSelect)
        return &outputSelects;
    if (p == VoiceElementParam8::FilterType)
        return &filterTypes;
    return nullptr;
}

} // namespace CMA_vst_kelta_keltb
