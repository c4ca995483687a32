/*
 * Turns the raw bytes of one message into an address with its data and reports what became of it.
 * receiveSystemExclusive checks length, identity and framing in an order that never reads a byte
 * the length has not yet covered, then pushes a message source, lets dispatch choose the holder's
 * change or request path by status, and translates the result code into a ReceiveOutcome. The
 * source stack lives in the shared context, so every push here is paired with a pop.
 */
#include "model/cma/receive/SysExReceiver.h"

#include "foundation/wstd/WDebug.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/transmit/TransmitHub.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint8_t sysExStart = 0xF0;
constexpr uint8_t sysExEnd = 0xF7;
// Bytes read to tell the instrument's messages from others: F0, maker,
// status, the model ID, 00.
constexpr uint32_t identityLength = 6;

ReceiveOutcome dropped(const char* why, uint32_t length)
{
    WSTD_vst_kelta_keltb::WDebug::dumpTrace("SysExReceiver :: dropped a received message of %u bytes: %s.\n",
                                            length, why);
    return ReceiveOutcome::Dropped;
}

// Whether a byte of [first, last) has its top bit set: the bytes are
// or-ed together, with no early exit for a message that mostly has none.
bool hasStatusByte(const uint8_t* first, const uint8_t* last)
{
    uint8_t bits = 0;
    for (const uint8_t* byte = first; byte != last; ++byte)
        bits |= *byte;
    return (bits & 0x80) != 0;
}

bool isInstrumentMessage(const uint8_t* message)
{
    // Reads up to index 5, so the caller must first have checked for identityLength bytes.
    return message[3] == sysExModelId1 && message[4] == sysExModelId2 && message[5] == 0x00;
}

} // namespace

ReceiveOutcome SysExReceiver::receiveSystemExclusive(uint32_t length, const uint8_t* message, uint16_t source)
{
    if (message == nullptr || length < 2 || message[0] != sysExStart)
        return dropped("no system-exclusive start", length);
    if (message[1] != sysExManufacturerId)
        return ReceiveOutcome::NotInstrument;
    if (length < identityLength)
        return dropped("shorter than its header", length);
    if (!isInstrumentMessage(message))
        return ReceiveOutcome::NotInstrument;
    // This follows the identity check, so a foreign message is still reported as NotInstrument
    // while the device number is off.
    if (m_context.deviceNumber() >= DeviceNumber_Off && source != ReceiveSource_Local)
        return ReceiveOutcome::Ignored;
    if (length < RequestLength)
        return dropped("shorter than an address", length);
    if (message[length - 1] != sysExEnd)
        return dropped("not closed by F7", length);
    if (hasStatusByte(message + 1, message + length - 1))
        return dropped("a status byte inside", length);

    // Ten bytes are framing and address, so a 12-byte message has 2 data bytes, at indexes 9 and
    // 10. The data pointer refers into the caller's buffer; the size is capped because its field
    // has 16 bits.
    const ReceivedParameter parameter{
        message[6], message[7], message[8], message + 9,
        static_cast<uint16_t>(std::min<uint32_t>(length - RequestLength, 0xFFFF))};
    const bool fromEditor = source == ReceiveSource_Editor || source == ReceiveSource_Local;
    m_context.pushMessageSource(fromEditor ? MessageSource_Edit : source);
    // The low nibble of the status is masked off, so 0x13 is dispatched as 0x10.
    const uint32_t result = dispatch(static_cast<uint8_t>(message[2] & 0xF0), parameter, source);
    m_context.popMessageSource();

    if (result == JOB::Result_Success)
        return ReceiveOutcome::Handled;
    if (result == JOB::Result_ArgumentError)
        return dropped("its data names nothing of the model", length);
    return ReceiveOutcome::Ignored;
}

uint32_t SysExReceiver::dispatch(uint8_t status, const ReceivedParameter& parameter, uint16_t source)
{
    switch (status) {
    case Status_ParameterChange:
        return m_holder.receivedParameterChange(m_context, parameter);
    case Status_ParameterRequest: {
        // Stacked on the source pushed by the caller, and popped before returning so that the
        // caller's pop removes its own entry.
        m_context.pushMessageSource(MessageSource_Request);
        const uint32_t result = m_holder.receivedRequest(m_context, parameter);
        m_context.popMessageSource();
        return result;
    }
    case Status_Forwarded: {
        if (source != ReceiveSource_Forwarded)
            return JOB::Result_DoNothing;
        m_context.pushMessageSource(MessageSource_Edit);
        const uint32_t result = m_holder.receivedParameterChange(m_context, parameter);
        m_context.popMessageSource();
        return result;
    }
    default:
        return JOB::Result_DoNothing;
    }
}

} // namespace CMA_vst_kelta_keltb
