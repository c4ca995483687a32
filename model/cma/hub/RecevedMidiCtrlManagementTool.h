#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Two remembered receive values: the part that part-set control chose, and
// the block (target) and number that a bulk header named until its footer
// arrives (0xFF: no target).
class RecevedMidiCtrlManagementTool {
public:
    static constexpr uint8_t NoTarget = 0xFF;

    RecevedMidiCtrlManagementTool(uint16_t partSum, uint16_t partSetCtrl)
        : m_partSum(partSum), m_partSetCtrl(partSetCtrl)
    {
    }
    virtual ~RecevedMidiCtrlManagementTool() = default;

    void setBulkCtrlTarget(uint8_t target, uint8_t number)
    {
        m_bulkTarget = target;
        m_bulkNumber = number;
    }
    void clearBulkCtrlTarget() { m_bulkTarget = NoTarget; }
    uint8_t getBulkCtrlTarget() const { return m_bulkTarget; }
    uint8_t getBulkCtrlNumber() const { return m_bulkNumber; }

    // Stores value when it differs from the stored one and names a part;
    // answers the value stored before.
    uint16_t setPartSetCtrl(uint16_t value)
    {
        uint16_t const previous = m_partSetCtrl;
        if (value != m_partSetCtrl && value < m_partSum)
            m_partSetCtrl = value;
        return previous;
    }
    uint16_t getPartSetCtrl() const { return m_partSetCtrl; }
    uint16_t partSum() const { return m_partSum; }

private:
    uint16_t m_partSum;
    uint16_t m_partSetCtrl;
    uint8_t m_bulkTarget = NoTarget;
    uint8_t m_bulkNumber = NoTarget;
};

} // namespace CMA_vst_kelta_keltb
