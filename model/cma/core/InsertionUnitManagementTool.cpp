#include "model/cma/core/InsertionUnitManagementTool.h"

namespace CMA_vst_kelta_keltb {

InsertionUnitManagementTool::InsertionUnitManagementTool(const uint8_t* parameterCodes,
                                                         const uint8_t* switchCodes, uint16_t unitSum,
                                                         uint16_t freeMarker)
    : parameterCodes_(parameterCodes), switchCodes_(switchCodes), unitSum_(unitSum), freeMarker_(freeMarker)
{
    for (uint16_t unit = 0; unit < unitSum_; ++unit)
        units_[static_cast<uint8_t>(unit)] = freeMarker_;
}

InsertionUnitManagementTool::~InsertionUnitManagementTool() = default;

bool InsertionUnitManagementTool::seek(uint16_t part, uint8_t& unit)
{
    for (uint16_t candidate = 0; candidate < unitSum_; ++candidate) {
        if (seekPart(static_cast<uint8_t>(candidate)) == part) {
            unit = static_cast<uint8_t>(candidate);
            return true;
        }
    }
    unit = static_cast<uint8_t>(unitSum_);
    return false;
}

bool InsertionUnitManagementTool::seekUsed(uint16_t part, uint8_t& unit)
{
    return seek(part, unit);
}

bool InsertionUnitManagementTool::seekUnUsed(uint8_t& unit)
{
    return seek(freeMarker_, unit);
}

void InsertionUnitManagementTool::use(uint8_t unit, uint16_t part)
{
    units_[unit] = part;
}

uint16_t InsertionUnitManagementTool::seekPart(uint8_t unit)
{
    return units_.try_emplace(unit, 0).first->second;
}

} // namespace CMA_vst_kelta_keltb
