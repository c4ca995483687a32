/*
 * Turns a text change into one parameter change per character and supplies the checks that numeric
 * updaters share. A text change first passes the bulk and road tests, then needs a device byte and
 * a spec set up for the current state, before its characters are sent in order.
 */
#include "model/cma/transmit/TransmitUpdaters.h"

#include "foundation/wstd/WDebug.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

bool sysExDataFits(uint32_t value, uint8_t count)
{
    // Each data byte holds 7 bits, so with count 1 the value 127 passes and 128 leaves 1 after the
    // shift and is refused. From 4 bytes up nothing is tested, which also keeps the shift below 32
    // bits.
    if (count < 4 && (value >> (7 * count)) != 0) {
        WSTD_vst_kelta_keltb::WDebug::dumpError("parameter change: value %u does not fit %u data bytes; not sent\n",
                                                value, count);
        return false;
    }
    return true;
}

bool writeSysExData(SysExMessageBuffer& message, uint32_t value, uint8_t count)
{
    if (!sysExDataFits(value, count))
        return false;
    message.setData(value, count);
    return true;
}

bool sysExDeviceByte(TransmitHub& hub, uint8_t& byte)
{
    const uint8_t number = hub.deviceNumber();
    if (number >= DeviceNumber_Off)
        return false;
    // Device number 3 gives 0x13; on a false return the byte is left untouched.
    byte = static_cast<uint8_t>(0x10 | (number & 0x0F));
    return true;
}

bool sentParameterChangeDeviceByte(TransmitHub& hub, uint8_t& byte)
{
    return hub.bridge().sendsCommonMessages() && sysExDeviceByte(hub, byte);
}

StringUpdaterToSendMIDIMeassage::StringUpdaterToSendMIDIMeassage(TransmitHub& hub,
                                                                 MeassageSpecInterface<unsigned char>& spec,
                                                                 SysExMessageBuffer& message, EditFlag editFlag,
                                                                 uint32_t bulkMask, uint16_t destination)
    : ModelUpdaterCma<char*>(hub, bulkMask, destination), m_spec(spec), m_message(message), m_editFlag(editFlag)
{
}

void StringUpdaterToSendMIDIMeassage::execCharUpdate(ModelPart* part, const char* text, uint16_t index)
{
    if (isBulk())
        return;
    if (midiRoadOpen())
        sendMidiMessage(part, text, index);
    // Tested apart from the MIDI road, so the flag can rise even when no message went out.
    if (editFlagRoadOpen())
        execEditFlag(part, index);
}

void StringUpdaterToSendMIDIMeassage::sendMidiMessage(ModelPart* part, const char* text, uint16_t index)
{
    uint8_t device = 0;
    if (!sentParameterChangeDeviceByte(m_hub, device))
        return;
    const uint32_t state = m_hub.generalState();
    m_spec.init(part, state);
    if (!m_spec.isCommandToModeExists(state))
        return;
    const uint16_t sum = m_spec.parameterSum();
    // The scan stops at sum, so longer text is cut there and null counts as empty.
    const std::size_t length = text == nullptr ? 0 : strnlen(text, sum);
    for (uint16_t k = 0; k < sum; ++k) {
        const SysExAddress* entry = m_spec.sentAddress(state, k);
        if (entry == nullptr)
            continue;
        const auto character = static_cast<unsigned char>(k < length ? text[k] : 0);
        // Gets the leaf's index, not the character position k.
        sendMidiMessageIntroduction(part, character, index, device);
        sendParameterChange(m_hub, m_spec, m_message, *entry, part, state, device, k, character, m_destination);
    }
}

} // namespace CMA_vst_kelta_keltb
