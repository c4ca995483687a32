#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/SystemExclusiveHolder.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;

// What became of one received system-exclusive message.
enum class ReceiveOutcome {
    // A handler took it.
    Handled,
    // The instrument's, but nothing takes it now: an unknown address, a
    // closed state gate, the device number off, a status this side ignores.
    Ignored,
    // Not the instrument's: a universal message or another maker's; the hub
    // looks at it.
    NotInstrument,
    // Shorter than its layout, not closed by F7, a status byte inside, or
    // data that names no instance of the model: nothing of it was used.
    Dropped,
};

// The entry of received system-exclusive messages of the instrument: checks
// the message against its length before reading it, gates it on the device
// number, makes its source the current message source (so the change is not
// sent back) and hands parameter changes (status 1n) and requests (3n, their
// answers going out under message source 41) to the received-message map.
class ORV_CMA_EXPORT SysExReceiver {
public:
    // Parameter change, request, and a forwarded change taken only from
    // ReceiveSource_Forwarded.
    static constexpr uint8_t Status_ParameterChange = 0x10;
    static constexpr uint8_t Status_ParameterRequest = 0x30;
    static constexpr uint8_t Status_Forwarded = 0x40;
    // F0, maker, status, two model-ID bytes, 00, high, mid, low, ..., F7.
    static constexpr uint32_t RequestLength = 10;

    explicit SysExReceiver(ReceiveContext& context) : m_context(context) {}

    ReceiveOutcome receiveSystemExclusive(uint32_t length, const uint8_t* message, uint16_t source);

    SystemExclusiveHolder& holder() { return m_holder; }

private:
    uint32_t dispatch(uint8_t status, const ReceivedParameter& parameter, uint16_t source);

    ReceiveContext& m_context;
    SystemExclusiveHolder m_holder;
};

} // namespace CMA_vst_kelta_keltb
