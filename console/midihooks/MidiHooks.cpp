/*
 * Picks the target of outgoing bytes by their first byte and the host type, and admits incoming
 * bytes by port and kind. A write passes the checks in writeMIDI(), takes the host's output hold
 * and is sent by write(). A read checks and queues under the shared input lock, which closeInput()
 * takes exclusively to set its flag. The proxies and the note-stop flag are atomics, read outside
 * that lock.
 */
#include "console/midihooks/MidiHooks.h"

#include "console/host/VstIVstConnect.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"
#include "console/startup/ProtocolObjects.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <algorithm>

using namespace J7REditorMidi_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr unsigned char SysExStart = 0xF0;
constexpr int NoteMessageSize = 3;

// The mask drops the channel in the low four bits: 0x93 becomes 0x90, a note on, while 0xC5
// becomes 0xC0 and is no note.
bool isNoteMessage(unsigned char status)
{
    return (status & 0xF0) == 0x80 || (status & 0xF0) == 0x90;
}

bool isStoreToFlashDump(const unsigned char* bytes, int length)
{
    static const CBulkDump dump;
    // The kind is checked first, so the address is only read from bytes that are a bulk dump.
    return CBulkDump::isBulkDump(length, bytes) && dump.getAddress(length, bytes) == kStoreToFlashAdrs;
}

// A parameter change, request or change request at one of the two mode-change addresses.
bool isModeChange(const unsigned char* bytes, int length)
{
    // Read-only after their construction, so shared by every thread.
    static const CParameterChange change;
    static const CParameterRequest request;
    static const CParameterChangeRequest changeRequest;
    for (const MessageSuperClass* kind :
         {static_cast<const MessageSuperClass*>(&change), static_cast<const MessageSuperClass*>(&request),
          static_cast<const MessageSuperClass*>(&changeRequest)}) {
        // The address is read only with the kind that matched, as each kind has its own
        // getAddress().
        if (!kind->compareMessageKind(length, bytes))
            continue;
        Address const address = kind->getAddress(length, bytes);
        if (address == kModeChangeAdrs || address == kModeWithoutChangeAdrs)
            return true;
    }
    return false;
}

} // namespace

MidiHooks_vst_kelta_keltb::MidiHooks_vst_kelta_keltb(MidiHooksHost_vst_kelta_keltb& host) : m_host(host) {}

int MidiHooks_vst_kelta_keltb::associate(TMIDIProxyInOut* proxy, int port)
{
    if (port != 0 && port != 1)
        return MemAPI_BadArgument;
    (port == 0 ? m_hostProxy : m_instrumentProxy) = proxy;
    // Null is accepted and detaches the port; there is then no proxy to tell.
    if (proxy != nullptr)
        proxy->setReceiveChannelMessages(port == 0);
    return MemAPI_Success;
}

MidiHooks_vst_kelta_keltb::TMIDIProxyInOut* MidiHooks_vst_kelta_keltb::proxy(int port) const
{
    if (port == 0)
        return m_hostProxy;
    return port == 1 ? m_instrumentProxy.load() : nullptr;
}

int MidiHooks_vst_kelta_keltb::writeMIDI(const void* data, int length) const
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Must come first: the checks below and write() read the bytes, starting with bytes[0].
    if (bytes == nullptr || length <= 0)
        return MemAPI_Failure;
    // Comes before the held-back check, so while closing down a message other than the dump fails
    // even if sending is stopped, and the dump itself is then held back.
    if (m_host.isClosingDown() && !isStoreToFlashDump(bytes, length))
        return MemAPI_Failure;
    if (m_host.stopSendMidi())
        return WriteHeldBack;
    // Named, so that it lasts until write() has returned; a temporary would give the lock up at
    // the end of this statement. Taken after the checks, so a refused write never waits for it.
    MemAPI_vst_kelta_keltb::MemAPIHold const hold = m_host.holdOutput();
    return write(bytes, length) ? MemAPI_Success : MemAPI_Failure;
}

bool MidiHooks_vst_kelta_keltb::write(const unsigned char* bytes, int length) const
{
    if (bytes[0] == SysExStart) {
        ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_host.protocolObjects();
        // Announced before the bytes leave, because the echo could otherwise arrive before anyone
        // expects it.
        if (protocol != nullptr && isModeChange(bytes, length))
            protocol->expectModeChangeEcho();
        // Loaded once, so the null check and the call use the same pointer even if associate()
        // replaces it in between.
        TMIDIProxyInOut* instrument = m_instrumentProxy;
        return instrument != nullptr && instrument->write(length, bytes);
    }
    if (m_host.hostType() != VstIVstConnect_vst_kelta_keltb::kHostWithIntegration) {
        TMIDIProxyInOut* hostSide = m_hostProxy;
        return hostSide != nullptr && hostSide->write(length, bytes);
    }
    VstIVstConnect_vst_kelta_keltb* connection = m_host.hostConnection();
    if (connection == nullptr)
        return false;
    // Returns nothing, so true below means handed over, not delivered.
    connection->writeMidi(bytes, length);
    return true;
}

int MidiHooks_vst_kelta_keltb::readMIDIFromPort(int port, const void* data, int length, bool prependF0,
                                                bool channelMessage) const
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Held until the return, so closeInput() cannot finish while this call still uses the protocol
    // objects.
    std::shared_lock lock(m_inputLock);
    if (m_inputClosed || m_host.isClosingDown() || bytes == nullptr || length <= 0)
        return MemAPI_Failure;
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_host.protocolObjects();
    if (protocol == nullptr)
        return MemAPI_Failure;
    // The length is checked before the status byte is read. Only three bytes are queued: 80 3C 00
    // FE goes in as 80 3C 00.
    if (port == 0 && channelMessage && length >= NoteMessageSize && isNoteMessage(bytes[0])) {
        if (!protocol->hasReceiveSide())
            return MemAPI_Failure;
        protocol->enqueueReceive(bytes, NoteMessageSize);
        return MemAPI_Success;
    }
    if (port != 1 || channelMessage)
        return MemAPI_Failure;
    // The bytes are copied as they are queued: without F0 to put in front
    // they are not copied before.
    const auto* text = reinterpret_cast<const char*>(bytes);
    // fromRawData() refers to the caller's buffer without owning it, so this array must not
    // outlive the call.
    const QByteArray message =
        prependF0 ? char(SysExStart) + QByteArray(text, length) : QByteArray::fromRawData(text, length);
    return protocol->enqueueFromInstrument({&message, 1}) ? MemAPI_Success : MemAPI_Failure;
}

int MidiHooks_vst_kelta_keltb::readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) const
{
    std::shared_lock lock(m_inputLock);
    // none_of() is true for an empty range, so a packet without messages needs its own check.
    const bool whole = !messages.empty() && std::none_of(messages.begin(), messages.end(),
                                                         [](const QByteArray& message) { return message.isEmpty(); });
    if (m_inputClosed || m_host.isClosingDown() || port != 1 || !whole)
        return MemAPI_Failure;
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_host.protocolObjects();
    if (protocol == nullptr)
        return MemAPI_Failure;
    return protocol->enqueueFromInstrument(messages) ? MemAPI_Success : MemAPI_Failure;
}

void MidiHooks_vst_kelta_keltb::closeInput()
{
    std::unique_lock lock(m_inputLock);
    // A plain bool is enough: it is written under the exclusive lock and read under the shared
    // one.
    m_inputClosed = true;
}

void MidiHooks_vst_kelta_keltb::receiveNoteOn(int channel, int key, int velocity) const
{
    if (!m_stopReceiveNoteOn)
        m_noteOn.call(channel, key, velocity);
}

void MidiHooks_vst_kelta_keltb::receiveNoteOff(int channel, int key, int velocity) const
{
    // The same flag silences note offs, despite its name.
    if (!m_stopReceiveNoteOn)
        m_noteOff.call(channel, key, velocity);
}

void MidiHooks_vst_kelta_keltb::stopReceiveNoteOn(bool stop)
{
    if (stop && !m_stopReceiveNoteOn)
        m_host.emitNoteAllOff();
    m_stopReceiveNoteOn = stop;
}
