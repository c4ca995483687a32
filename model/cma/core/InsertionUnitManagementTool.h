#pragma once

#include "orv_cma_export.h"

#include <cstdint>
#include <map>

namespace CMA_vst_kelta_keltb {

// Parameter and switch codes of the eight insertion units.
inline constexpr uint8_t tgiEffectInsParamUnitNumber[] = {0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr uint8_t tgiEffectInsSwitchUnitNumber[] = {0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr uint16_t insertionUnitSum = 8;
inline constexpr uint16_t insertionUnitFreeMarker = 127;

// Records which part holds which insertion unit; a free unit holds the
// free-unit marker. The code tables are borrowed and must outlive the tool.
class ORV_CMA_EXPORT InsertionUnitManagementTool {
public:
    InsertionUnitManagementTool(const uint8_t* parameterCodes, const uint8_t* switchCodes, uint16_t unitSum,
                                uint16_t freeMarker);
    virtual ~InsertionUnitManagementTool();

    uint16_t sum() const { return m_unitSum; }
    uint8_t tgiParameterCode(uint8_t unit) const { return m_parameterCodes[unit]; }
    uint8_t tgiSwitchCode(uint8_t unit) const { return m_switchCodes[unit]; }

    // Lowest unit held by part; false with the unit count written when none is.
    bool seekUsed(uint16_t part, uint8_t& unit);
    // Lowest free unit; false with the unit count written when none is free.
    bool seekUnUsed(uint8_t& unit);
    // The unit now holds part; use the free-unit marker to release it.
    void use(uint8_t unit, uint16_t part);
    // The part holding unit; a unit without an entry gets part 0.
    uint16_t seekPart(uint8_t unit);

private:
    bool seek(uint16_t part, uint8_t& unit);

    std::map<uint8_t, uint16_t> m_units;
    const uint8_t* m_parameterCodes;
    const uint8_t* m_switchCodes;
    uint16_t m_unitSum;
    uint16_t m_freeMarker;
};

} // namespace CMA_vst_kelta_keltb
