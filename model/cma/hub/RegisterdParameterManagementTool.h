/*
 * Collects the two bytes of a parameter number as they arrive, in either order, and reworks the
 * selection after each one, so that a data entry can ask isRPN or isNRPN what it addresses. Bytes
 * of the side not selected stay stored; only the two flags exclude each other.
 */
#pragma once

#include "model/cma/receive/ReceiveContext.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The registered or non-registered parameter number selected on one MIDI
// channel for the data entries that follow. Selecting one deselects the
// other; the MIDI null number 127/127, or a byte still at the null value,
// selects nothing.
class RegisterdParameterManagementTool : public RegisteredParameterSelection {
public:
    static constexpr uint8_t NullValue = 0xFF;

    explicit RegisterdParameterManagementTool(uint8_t null = NullValue)
        : m_null(null), m_rpnMsb(null), m_rpnLsb(null), m_nrpnMsb(null), m_nrpnLsb(null)
    {
    }
    
    void receivedRPNMsb(unsigned char value) override
    {
        m_rpnMsb = value;
        m_rpnSelected = selects(value, m_rpnLsb);
        m_nrpnSelected = false;
    }
    void receivedRPNLsb(unsigned char value) override
    {
        m_rpnLsb = value;
        m_rpnSelected = selects(m_rpnMsb, value);
        m_nrpnSelected = false;
    }
    void receivedNRPNMsb(unsigned char value) override
    {
        m_nrpnMsb = value;
        m_nrpnSelected = selects(value, m_nrpnLsb);
        m_rpnSelected = false;
    }
    void receivedNRPNLsb(unsigned char value) override
    {
        m_nrpnLsb = value;
        m_nrpnSelected = selects(m_nrpnMsb, value);
        m_rpnSelected = false;
    }
    void resetRPN()
    {
        m_rpnMsb = m_null;
        m_rpnLsb = m_null;
        m_rpnSelected = false;
    }
    void resetNRPN()
    {
        m_nrpnLsb = m_null;
        m_nrpnSelected = false;
    }
    // Writes number even when it answers false, so the result must be tested before the number is
    // used. The bytes stay in separate halves rather than packed to 14 bits: MSB 1 and LSB 2 give
    // 0x0102.
    bool isRPN(uint16_t& number) override
    {
        number = static_cast<uint16_t>((m_rpnMsb << 8 | m_rpnLsb) & 0x7F7F);
        return m_rpnSelected;
    }
    bool isNRPN(uint16_t& number)
    {
        number = static_cast<uint16_t>((m_nrpnMsb << 8 | m_nrpnLsb) & 0x7F7F);
        return m_nrpnSelected;
    }

private:
    static constexpr uint8_t MidiNull = 0x7F;

    // With the default null, MSB 0 alone selects nothing because the LSB is still 0xFF; LSB 1 then
    // completes 0x0001. A 127 in one byte alone does not deselect: 127/5 still counts.
    bool selects(uint8_t msb, uint8_t lsb) const
    {
        return msb != m_null && lsb != m_null && !(msb == MidiNull && lsb == MidiNull);
    }

    uint8_t m_null;
    bool m_rpnSelected = false;
    uint8_t m_rpnMsb;
    uint8_t m_rpnLsb;
    bool m_nrpnSelected = false;
    uint8_t m_nrpnMsb;
    uint8_t m_nrpnLsb;
};

} // namespace CMA_vst_kelta_keltb
