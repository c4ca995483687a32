/*
 * Keeps a table from insertion unit to the part that holds it, with a marker value standing for a
 * free unit, so looking up a part's unit and finding a free one are the same ascending search.
 */
#include "model/cma/core/InsertionUnitManagementTool.h"

namespace CMA_vst_kelta_keltb {

InsertionUnitManagementTool::InsertionUnitManagementTool(const uint8_t* parameterCodes,
                                                         const uint8_t* switchCodes, uint16_t unitSum,
                                                         uint16_t freeMarker)
    : m_parameterCodes(parameterCodes), m_switchCodes(switchCodes), m_unitSum(unitSum),
      m_freeMarker(freeMarker)
{
    for (uint16_t unit = 0; unit < m_unitSum; ++unit)
        m_units[static_cast<uint8_t>(unit)] = m_freeMarker;
}

InsertionUnitManagementTool::~InsertionUnitManagementTool() = default;

bool InsertionUnitManagementTool::seek(uint16_t part, uint8_t& unit)
{
    for (uint16_t candidate = 0; candidate < m_unitSum; ++candidate) {
        if (seekPart(static_cast<uint8_t>(candidate)) == part) {
            unit = static_cast<uint8_t>(candidate);
            return true;
        }
    }
    // One past the last unit, 8 when there are 8, so check the result before using it as an index.
    unit = static_cast<uint8_t>(m_unitSum);
    return false;
}

bool InsertionUnitManagementTool::seekUsed(uint16_t part, uint8_t& unit)
{
    return seek(part, unit);
}

bool InsertionUnitManagementTool::seekUnUsed(uint8_t& unit)
{
    return seek(m_freeMarker, unit);
}

void InsertionUnitManagementTool::use(uint8_t unit, uint16_t part)
{
    m_units[unit] = part;
}

uint16_t InsertionUnitManagementTool::seekPart(uint8_t unit)
{
    // An existing entry is left alone, but a unit not yet in the map is inserted here, so this
    // lookup can grow the map.
    return m_units.try_emplace(unit, 0).first->second;
}

} // namespace CMA_vst_kelta_keltb
