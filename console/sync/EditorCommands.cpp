/*
 * Builds each command as a parameter request or a parameter change and passes it to the host,
 * whose result goes back to the caller. The device number is read afresh for every such command,
 * and its absence ends the command before anything is built. The MIDI reset stands apart: it
 * writes plain channel messages and asks for neither device number nor readiness.
 */
#include "console/sync/EditorCommands.h"

#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"

namespace ConsoleSync_vst_kelta_keltb {

namespace {

using namespace J7REditorMidi_vst_kelta_keltb;

constexpr int kDone = 0;
constexpr int kNotReady = 1;
// Negative as an int (-2147483640), so it differs in sign from kNotReady, which is 1.
constexpr int kFailure = static_cast<int>(0x80000008);
constexpr int kOnlineAndReady = 2;
constexpr unsigned char kControlChange = 0xB0;
constexpr unsigned char kAllSoundOff = 0x78;
constexpr unsigned char kResetAllControllers = 0x79;

Message parameterRequest(const Address& address, int device)
{
    CParameterRequest request;
    request.setAddress(address);
    request.setDeviceNumber(device);
    return request.bytes();
}

Message parameterChangeRequest(const Address& address, int data, int device)
{
    CParameterChangeRequest request;
    request.setAddress(address);
    request.setDeviceNumber(device);
    // MIDI data bytes carry seven bits, so the top bit is dropped: 200 (0xC8) goes out as 72
    // (0x48).
    request.insertData(static_cast<unsigned char>(data & 0x7F));
    return request.bytes();
}

} // namespace

EditorCommands::EditorCommands(CommandHost& host) : m_host(host) {}

bool EditorCommands::isReady() const
{
    return m_host.onlineState() == kOnlineAndReady;
}

int EditorCommands::sendModeChange()
{
    std::optional<int> const device = m_host.deviceNumber();
    if (!device)
        return kFailure;
    // Sent without asking isReady(), unlike the quick set-up: the mode goes out in whatever state
    // the editor is.
    return m_host.writeMIDI(parameterChangeRequest(kModeChangeAdrs, m_host.modeByte() & 0xFF, *device));
}

int EditorCommands::sendQuickSetup(int number)
{
    std::optional<int> const device = m_host.deviceNumber();
    // Checked before readiness: with no device number and the instrument offline, the caller gets
    // kFailure, not kNotReady.
    if (!device)
        return kFailure;
    if (!isReady())
        return kNotReady;
    return m_host.writeMIDI(parameterChangeRequest(kQuickSetupAdrs, number & 0xFF, *device));
}

int EditorCommands::sendAudioConnectionModeRequest()
{
    std::optional<int> const device = m_host.deviceNumber();
    if (!device)
        return kFailure;
    if (!isReady())
        return kNotReady;
    return m_host.writeMIDI(parameterRequest(kAudioConnectionModeAdrs, *device));
}

int EditorCommands::parameterChangeSend(const Address& address)
{
    std::optional<int> const device = m_host.deviceNumber();
    // Not being ready counts as a failure here, so a caller cannot tell it from a missing device
    // number.
    if (!device || !isReady())
        return kFailure;
    // Handed to the receive entry, not written out: the request is meant for the editor's own
    // model, and the result is that of receiving it.
    return m_host.receiveMIDI(parameterRequest(address, *device));
}

int EditorCommands::sendMIDIReset(int channel)
{
    if (!m_host.isStandaloneHost())
        return kFailure;
    // The low four bits carry the channel, counted from 0: channel 9 gives 0xB9, and 16 wraps
    // round to 0.
    auto const status = static_cast<unsigned char>(kControlChange | (channel & 0x0F));
    m_host.stopReceiveNoteOn(true);
    m_host.writeMIDI({status, kAllSoundOff, 0x00});
    // Only this second write's result is returned; that of the first is dropped. The note-on stop
    // spans both writes and is lifted whatever they return.
    int const result = m_host.writeMIDI({status, kResetAllControllers, 0x00});
    m_host.stopReceiveNoteOn(false);
    return result;
}

} // namespace ConsoleSync_vst_kelta_keltb
