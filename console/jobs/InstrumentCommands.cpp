/*
 * Builds the instrument commands as finished byte vectors; nothing is sent or kept here. Each
 * function fills a local message object in the same order, device number, address, then data if
 * there are any, and returns its bytes. Arpeggio changes take two calls: arpeggioChangeAddress
 * picks the address that arpeggioChangeMessage then needs.
 */
#include "console/jobs/InstrumentCommands.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"

namespace ConsoleJobs_vst_kelta_keltb {

using namespace J7REditorMidi_vst_kelta_keltb;

namespace {

// Works on its own copy, so the address constant passed in keeps its middle byte.
Address withPart(Address address, int part)
{
    address.mid = static_cast<unsigned char>(part);
    return address;
}

template <typename Kind> Message withOneByte(const Address& address, unsigned int value, int device)
{
    Kind message;
    message.setDeviceNumber(device);
    message.setAddress(address);
    // The cast keeps the low eight bits only, while a system-exclusive data byte must be below
    // 0x80, so callers pass values from 0 to 127.
    message.insertData(static_cast<unsigned char>(value));
    return message.bytes();
}

} // namespace

Message storeCommand(const Address& address, int device)
{
    CParameterChange message;
    message.setDeviceNumber(device);
    message.setAddress(address);
    return message.bytes();
}

std::array<Message, 3> voiceChangeMessages(bool voiceMode, int part, unsigned int msb, unsigned int lsb,
                                           unsigned int program, int device)
{
    if (voiceMode)
        return {withOneByte<CParameterChange>(kVoiceModeVoiceBankMSBAdrs, msb, device),
                withOneByte<CParameterChange>(kVoiceModeVoiceBankLSBAdrs, lsb, device),
                withOneByte<CParameterChange>(kVoiceModeVoiceNumberAdrs, program, device)};
    return {withOneByte<CParameterChangeRequest>(withPart(kMultiModeVoiceBankMSBAdrs, part), msb, device),
            withOneByte<CParameterChangeRequest>(withPart(kMultiModeVoiceBankLSBAdrs, part), lsb, device),
            withOneByte<CParameterChangeRequest>(withPart(kMultiModeVoiceNumberAdrs, part), program, device)};
}

Address arpeggioChangeAddress(bool voiceMode, bool drumVoice, int part, int slot)
{
    Address address = !voiceMode ? withPart(kMultiModeArpChangeAdrs, part)
                      : drumVoice ? kVoiceModeDrumArpChangeAdrs
                                  : kVoiceModeNormArpChangeAdrs;
    // The step is two because a type takes two data bytes: slot 3 adds 6 to the low byte.
    address.low = static_cast<unsigned char>(address.low + 2 * slot);
    return address;
}

Message arpeggioChangeMessage(const Address& address, unsigned int type, int device)
{
    CParameterChangeRequest message;
    message.setDeviceNumber(device);
    message.setAddress(address);
    // Type 300 goes out as 2 and 44 (2 × 128 + 44); bits above the fourteenth are dropped.
    message.insertData(static_cast<unsigned char>((type >> 7) & 0x7F));
    message.insertData(static_cast<unsigned char>(type & 0x7F));
    return message.bytes();
}

Message compareAuditionRequest(int device)
{
    CParameterRequest message;
    message.setDeviceNumber(device);
    message.setAddress(kCompareModeAdrs);
    return message.bytes();
}

Message storeToFlash(int device)
{
    CBulkDump message;
    message.setDeviceNumber(device);
    message.setAddress(kStoreToFlashAdrs);
    message.updateCheckSum();
    return message.bytes();
}

} // namespace ConsoleJobs_vst_kelta_keltb
