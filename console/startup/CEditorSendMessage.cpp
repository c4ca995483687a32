#include "console/startup/CEditorSendMessage.h"

#include "model/cma/transmit/SysExMessageBuffer.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <cstring>

using CMA_vst_kelta_keltb::SysExMessageBuffer;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

// The record the model writes behind the event header: a u32 holding the
// message's byte count plus 2, then the kind; the message follows at 40.
// The buffer is only read: it stays the model's.
constexpr unsigned int LengthPrefixOffset = MemoryHolder::Header_Size;

} // namespace

CEditorSendMessage_vst_kelta_keltb::CEditorSendMessage_vst_kelta_keltb(
    const ConsoleStartup_vst_kelta_keltb::EditorOutput& output)
    : m_output(output)
{
}

CEditorSendMessage_vst_kelta_keltb::~CEditorSendMessage_vst_kelta_keltb() = default;

bool CEditorSendMessage_vst_kelta_keltb::sendsCommonMessages() const
{
    return m_output.isOnline() || m_output.isBulkTransmitting();
}

bool CEditorSendMessage_vst_kelta_keltb::takesTgCommands() const { return false; }

void CEditorSendMessage_vst_kelta_keltb::sendMIDIChannelMessage(MemoryHolder&, uint16_t) {}

void CEditorSendMessage_vst_kelta_keltb::sendMIDICommonMessage(MemoryHolder& message)
{
    send(message);
}

void CEditorSendMessage_vst_kelta_keltb::sendMIDICommonMessage(MemoryHolder& message, uint16_t)
{
    send(message);
}

bool CEditorSendMessage_vst_kelta_keltb::send(const MemoryHolder& message)
{
    if (!sendsCommonMessages())
        return false;
    uint32_t prefix = 0;
    std::memcpy(&prefix, message.getBuffer() + LengthPrefixOffset, sizeof prefix);
    // A prefix that passes the end of the buffer is not a message.
    unsigned int const capacity = message.getCapacity();
    if (prefix < 2 || capacity < SysExMessageBuffer::MessageOffset ||
        prefix - 2 > capacity - SysExMessageBuffer::MessageOffset)
        return false;
    return m_output.writeMIDI(message.getBuffer() + SysExMessageBuffer::MessageOffset, static_cast<int>(prefix - 2));
}
