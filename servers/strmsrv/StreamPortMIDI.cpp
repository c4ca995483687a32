/*
 * Turns MIDI messages into stream records and back. An add or send method makes a Message, a
 * filter bit paired with a function that writes the records, and emit checks the send filter and
 * then runs it on m_pending or on a buffer sent at once. On the way in, receiveMain cuts an event
 * into records and dispatch calls the receive method for the status byte if the receive filter
 * lets it through. Sent notes and pedals are remembered, so that disconnect can release what still
 * sounds at the other end.
 */
#include "servers/strmsrv/StreamPortMIDI.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/strmsrv/StrmResult.h"

#include <cstring>
#include <string>

namespace StrmSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Marks an optional argument as absent. MIDI data bytes end at 127, so 255 cannot clash with a
// real value.
constexpr unsigned char notGiven = 255;

uint16_t systemCommonFilter(unsigned char const* data, unsigned int length)
{
    // Song position (0xF2) moves the song, so it shares its filter bit with start, continue and
    // stop; the length is tested first because an empty message has no status byte.
    return length > 0 && data[0] == 0xF2 ? MIDIFilter_SongControl : MIDIFilter_Void;
}

uint16_t realTimeFilter(unsigned char status)
{
    if (status == 0xF8)
        return MIDIFilter_RealClock;
    // Start, continue and stop. Other real-time bytes, such as active sensing 0xFE, fall through
    // to MIDIFilter_Void.
    if (status == 0xFA || status == 0xFB || status == 0xFC)
        return MIDIFilter_SongControl;
    return MIDIFilter_Void;
}

uint16_t controlFilter(unsigned char controller)
{
    // Controllers 120 to 127 are MIDI's channel mode messages: 64 (sustain) gives MIDIFilter_Ctrl,
    // 123 (all notes off) gives MIDIFilter_Mode.
    return controller < 120 ? MIDIFilter_Ctrl : MIDIFilter_Mode;
}

} // namespace

StreamPortMIDI::StreamPortMIDI(EventPortManager* manager)
    : StreamPort(manager), m_sendFilter(MIDIFilter_Void), m_receiveFilter(MIDIFilter_Void), m_groupId(0),
      m_lastSustain(0), m_lastSostenuto(0)
{
}

StreamPortMIDI::~StreamPortMIDI() = default;

void StreamPortMIDI::setGroupId(unsigned short const& groupId)
{
    m_groupId = groupId;
}

unsigned int StreamPortMIDI::getConnectionLimitInSync()
{
    return 0;
}

void StreamPortMIDI::receiveDisconnection(const char* client, MemoryHolder* holder)
{
    // Note counts and pedal values are left alone here, as they follow the connections this port
    // makes as a client.
    EventPort::receiveDisconnection(client, holder);
}

StreamPortMIDI::NoteCounts& StreamPortMIDI::getNoteOnCounter(unsigned short groupId)
{
    // Creating the map also switches counting on, because countNote ignores notes while there is
    // none.
    if (!m_noteOnCounters)
        m_noteOnCounters = std::make_unique<std::map<unsigned short, NoteCounts>>();
    auto [it, created] = m_noteOnCounters->try_emplace(groupId);
    if (created)
        it->second.fill(0);
    return it->second;
}

// Keeps, per group and note, how many note-ons still lack a note-off. The group is the one passed
// in, so 0 is a key of its own here and becomes m_groupId only when a record is written.
void StreamPortMIDI::countNote(unsigned char note, bool on, unsigned short groupId)
{
    if (!m_noteOnCounters || note > 127)
        return;
    unsigned char& count = getNoteOnCounter(groupId)[note];
    // The count stops at 255 and at 0 instead of wrapping. A wrap from 255 to 0 would lose all the
    // pending releases, and one from 0 to 255 would make up 255 of them.
    if (on && count < 255)
        ++count;
    else if (!on && count > 0)
        --count;
}

void StreamPortMIDI::appendRecord(MemoryHolder& buffer, const unsigned char* bytes, unsigned int count,
                                  unsigned short groupId) const
{
    // The length covers the two group bytes as well as the message: a note-on of 3 bytes is
    // written as length 5, the group, then the 3 bytes. receiveMain takes the 2 off again.
    buffer.write<uint32_t>(count + 2);
    // Group 0 stands for the port's own group, as set by setGroupId.
    buffer.write<uint16_t>(groupId != 0 ? groupId : m_groupId);
    const unsigned int at = buffer.getCurrentOffset(count);
    // With a count of 0 the pointer may be null, so the copy is skipped and the record holds the
    // group alone.
    if (count != 0)
        std::memcpy(buffer.getBuffer() + at, bytes, count);
}

void StreamPortMIDI::appendChannel(MemoryHolder& buffer, unsigned char status, unsigned char first,
                                   unsigned char second, unsigned int count, unsigned short groupId)
{
    // count is 3 or 2: program change and channel pressure have one data byte, and their second
    // argument is not written. The status carries no channel number, since the group id in the
    // record tells the streams apart.
    const unsigned char message[3] = {status, first, second};
    appendRecord(buffer, message, count, groupId);
}

void StreamPortMIDI::control(MemoryHolder& buffer, unsigned char controller, unsigned char value,
                             unsigned short groupId)
{
    // Remembers the last sustain (64) and sostenuto (66) values, so that disconnect knows whether
    // a pedal is still down.
    if (controller == 64)
        m_lastSustain = value;
    else if (controller == 66)
        m_lastSostenuto = value;
    appendChannel(buffer, 0xB0, controller, value, 3, groupId);
}

StreamPortMIDI::Message StreamPortMIDI::noteOff(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    return {MIDIFilter_Note, [=, this](MemoryHolder& buffer) {
                // Counting is part of the writing function, so a note stopped by the send filter
                // is not counted either.
                countNote(note, false, groupId);
                appendChannel(buffer, 0x80, note, velocity, 3, groupId);
            }};
}

StreamPortMIDI::Message StreamPortMIDI::noteOn(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    return {MIDIFilter_Note, [=, this](MemoryHolder& buffer) {
                // A note-on with velocity 0 is a release in MIDI. It lowers the count but still
                // goes out as 0x90: note 60 with velocity 100 and then 0 ends at count 0.
                countNote(note, velocity > 0, groupId);
                appendChannel(buffer, 0x90, note, velocity, 3, groupId);
            }};
}

StreamPortMIDI::Message StreamPortMIDI::polyAfter(unsigned char note, unsigned char pressure,
                                                  unsigned short groupId)
{
    return {MIDIFilter_Poly,
            [=, this](MemoryHolder& buffer) { appendChannel(buffer, 0xA0, note, pressure, 3, groupId); }};
}

StreamPortMIDI::Message StreamPortMIDI::controlChange(unsigned char controller, unsigned char value,
                                                      unsigned short groupId)
{
    return {controlFilter(controller),
            [=, this](MemoryHolder& buffer) { control(buffer, controller, value, groupId); }};
}

StreamPortMIDI::Message StreamPortMIDI::parameterNumber(unsigned char msbController, unsigned char msb,
                                                        unsigned char lsb, unsigned char dataMsb,
                                                        unsigned char dataLsb, unsigned short groupId)
{
    return {MIDIFilter_Ctrl, [=, this](MemoryHolder& buffer) {
                // Selects the parameter first, because data entry applies to the one selected
                // last. The low half has the controller number just below the high half: 101 and
                // 100 for RPN, 99 and 98 for NRPN.
                control(buffer, msbController, msb, groupId);
                control(buffer, msbController - 1, lsb, groupId);
                // Controllers 6 and 38 carry the value. sendRPN(0, 0, 12, 255) writes three
                // records, 101 = 0, 100 = 0 and 6 = 12, and leaves out 38.
                if (dataMsb != notGiven)
                    control(buffer, 6, dataMsb, groupId);
                if (dataLsb != notGiven)
                    control(buffer, 38, dataLsb, groupId);
            }};
}

StreamPortMIDI::Message StreamPortMIDI::programChange(unsigned char program, unsigned char bankMsb,
                                                      unsigned char bankLsb, unsigned short groupId)
{
    return {MIDIFilter_Patch, [=, this](MemoryHolder& buffer) {
                // The bank goes before the program, since a MIDI receiver applies it at the next
                // program change. If either half is 255, neither is written.
                if (bankMsb != notGiven && bankLsb != notGiven) {
                    control(buffer, 0, bankMsb, groupId);
                    control(buffer, 32, bankLsb, groupId);
                }
                // A program of 255 sends the bank alone; if the bank is absent too, nothing is
                // written and emit finds an empty buffer.
                if (program != notGiven)
                    appendChannel(buffer, 0xC0, program, 0, 2, groupId);
            }};
}

StreamPortMIDI::Message StreamPortMIDI::afterTouch(unsigned char pressure, unsigned short groupId)
{
    return {MIDIFilter_After, [=, this](MemoryHolder& buffer) { appendChannel(buffer, 0xD0, pressure, 0, 2, groupId); }};
}

StreamPortMIDI::Message StreamPortMIDI::pitchBend(unsigned char first, unsigned char second, unsigned short groupId)
{
    // The two 7-bit halves go out in the order given, which in MIDI is low half first: the centre,
    // 8192, is first = 0 and second = 64.
    return {MIDIFilter_Pitch,
            [=, this](MemoryHolder& buffer) { appendChannel(buffer, 0xE0, first, second, 3, groupId); }};
}

StreamPortMIDI::Message StreamPortMIDI::bytes(uint16_t filter, unsigned char const* data, unsigned int length,
                                              unsigned short groupId)
{
    // Captures the pointer, not the bytes, so the data must stay valid until emit has run the
    // function. Null data gives a record with no message, which dispatch skips.
    return {filter, [=, this](MemoryHolder& buffer) { appendRecord(buffer, data, data ? length : 0, groupId); }};
}

StreamPortMIDI::Message StreamPortMIDI::realTime(unsigned char status, unsigned short groupId)
{
    // The address is that of the function's own copy of status, which lives as long as the
    // Message.
    return {realTimeFilter(status), [=, this](MemoryHolder& buffer) { appendRecord(buffer, &status, 1, groupId); }};
}

unsigned int StreamPortMIDI::emit(MemoryHolder* target, const Message& message)
{
    // Comes before build, so a filtered message changes neither the note counts nor the pedal
    // values.
    if (!passes(m_sendFilter, message.filter))
        return StrmRes_Filtered;
    // Messages for a given buffer are only stored; sending them is up to whoever uses that buffer.
    if (target) {
        message.build(*target);
        return StrmRes_Success;
    }
    MemoryHolder buffer(MemoryHolder::PayloadSize_Default);
    message.build(buffer);
    // A message from within this port's own send is dropped, and says so.
    if (m_sending)
        return StrmRes_DoNothing;
    // Nothing beyond the header was written, as with a program change whose arguments are all 255,
    // so there is no event to send.
    if (buffer.getUsedSize() == MemoryHolder::Header_Size)
        return StrmRes_Success;
    // Set just around the send, during which a receiver may call back into this port. It has to
    // return to 0, or later sends would all be dropped.
    m_sending = 1;
    const unsigned int result = sendServerPort(0, &buffer, nullptr, 0);
    m_sending = 0;
    // These three results pass through as they are; other ones are folded into
    // StrmRes_UnknownError.
    if (result == EvtRes_Success || result == EvtRes_Void || result == EvtRes_DoNothing)
        return result;
    return StrmRes_UnknownError;
}

// ---- add and send -----------------------------------------------------------

void StreamPortMIDI::addNoteOff(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    // The add methods ignore emit's result, so the caller gets no sign that a message was filtered
    // out.
    emit(&m_pending, noteOff(note, velocity, groupId));
}

void StreamPortMIDI::addNoteOn(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    emit(&m_pending, noteOn(note, velocity, groupId));
}

void StreamPortMIDI::addPolyAfter(unsigned char note, unsigned char pressure, unsigned short groupId)
{
    emit(&m_pending, polyAfter(note, pressure, groupId));
}

void StreamPortMIDI::addControlChange(unsigned char controller, unsigned char value, unsigned short groupId)
{
    emit(&m_pending, controlChange(controller, value, groupId));
}

void StreamPortMIDI::addRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                            unsigned short groupId)
{
    // 101 is the high-half controller for registered parameters; parameterNumber derives 100 from
    // it.
    emit(&m_pending, parameterNumber(101, msb, lsb, dataMsb, dataLsb, groupId));
}

void StreamPortMIDI::addNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                             unsigned short groupId)
{
    emit(&m_pending, parameterNumber(99, msb, lsb, dataMsb, dataLsb, groupId));
}

void StreamPortMIDI::addProgramChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                                      unsigned short groupId)
{
    emit(&m_pending, programChange(program, bankMsb, bankLsb, groupId));
}

void StreamPortMIDI::addAfterTouch(unsigned char pressure, unsigned short groupId)
{
    emit(&m_pending, afterTouch(pressure, groupId));
}

void StreamPortMIDI::addPitchBend(unsigned char first, unsigned char second, unsigned short groupId)
{
    emit(&m_pending, pitchBend(first, second, groupId));
}

void StreamPortMIDI::addSystemExclusive(unsigned char const* data, unsigned int length, unsigned short groupId)
{
    // The data must include its status byte, because dispatch at the receiving end tells message
    // kinds apart by the first byte.
    emit(&m_pending, bytes(MIDIFilter_SysEx, data, length, groupId));
}

void StreamPortMIDI::addSystemCommon(unsigned char const* data, unsigned int length, unsigned short groupId)
{
    emit(&m_pending, bytes(systemCommonFilter(data, length), data, length, groupId));
}

void StreamPortMIDI::addRealTimeMessage(unsigned char status, unsigned short groupId)
{
    emit(&m_pending, realTime(status, groupId));
}

void StreamPortMIDI::addMetaEvent(unsigned char const* data, unsigned int length, unsigned short groupId)
{
    // Should start with 0xFF and have more bytes after it; a lone 0xFF is received as a real-time
    // message instead.
    emit(&m_pending, bytes(MIDIFilter_Void, data, length, groupId));
}

unsigned int StreamPortMIDI::sendNoteOff(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    // The send methods share no buffer with the add methods: what waits in m_pending stays there.
    return emit(nullptr, noteOff(note, velocity, groupId));
}

unsigned int StreamPortMIDI::sendNoteOn(unsigned char note, unsigned char velocity, unsigned short groupId)
{
    return emit(nullptr, noteOn(note, velocity, groupId));
}

unsigned int StreamPortMIDI::sendPolyAfter(unsigned char note, unsigned char pressure, unsigned short groupId)
{
    return emit(nullptr, polyAfter(note, pressure, groupId));
}

unsigned int StreamPortMIDI::sendControlChange(unsigned char controller, unsigned char value, unsigned short groupId)
{
    return emit(nullptr, controlChange(controller, value, groupId));
}

unsigned int StreamPortMIDI::sendRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                                     unsigned char dataLsb, unsigned short groupId)
{
    return emit(nullptr, parameterNumber(101, msb, lsb, dataMsb, dataLsb, groupId));
}

unsigned int StreamPortMIDI::sendNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                                      unsigned char dataLsb, unsigned short groupId)
{
    return emit(nullptr, parameterNumber(99, msb, lsb, dataMsb, dataLsb, groupId));
}

unsigned int StreamPortMIDI::sendProgramChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                                               unsigned short groupId)
{
    return emit(nullptr, programChange(program, bankMsb, bankLsb, groupId));
}

unsigned int StreamPortMIDI::sendAfterTouch(unsigned char pressure, unsigned short groupId)
{
    return emit(nullptr, afterTouch(pressure, groupId));
}

unsigned int StreamPortMIDI::sendPitchBend(unsigned char first, unsigned char second, unsigned short groupId)
{
    return emit(nullptr, pitchBend(first, second, groupId));
}

unsigned int StreamPortMIDI::sendSystemExclusive(unsigned char const* data, unsigned int length,
                                                 unsigned short groupId)
{
    return emit(nullptr, bytes(MIDIFilter_SysEx, data, length, groupId));
}

unsigned int StreamPortMIDI::sendSystemCommon(unsigned char const* data, unsigned int length, unsigned short groupId)
{
    return emit(nullptr, bytes(systemCommonFilter(data, length), data, length, groupId));
}

unsigned int StreamPortMIDI::sendRealTimeMessage(unsigned char status, unsigned short groupId)
{
    return emit(nullptr, realTime(status, groupId));
}

unsigned int StreamPortMIDI::sendMetaEvent(unsigned char const* data, unsigned int length, unsigned short groupId)
{
    return emit(nullptr, bytes(MIDIFilter_Void, data, length, groupId));
}

// ---- connections ------------------------------------------------------------

unsigned int StreamPortMIDI::connect(const char* serverName, const char* clientName, MemoryHolder* in,
                                     MemoryHolder* out, unsigned int behave)
{
    const unsigned int result = EventPort::connect(serverName, clientName, in, out, behave);
    // The map is made once and kept, so a second connection does not lose the counts of notes
    // already sounding. Notes sent before the first successful connect are not counted by it.
    if (result == EvtRes_Success && !m_noteOnCounters)
        m_noteOnCounters = std::make_unique<std::map<unsigned short, NoteCounts>>();
    return result;
}

unsigned int StreamPortMIDI::disconnect(const char* serverName, MemoryHolder* holder)
{
    // The releases have to go out before EventPort::disconnect, while the connection still exists.
    if (getServerPortsSum() > 0) {
        MemoryHolder releases(MemoryHolder::PayloadSize_Default);
        if (passes(m_sendFilter, MIDIFilter_Ctrl)) {
            // Calls appendChannel and not control, which would set the remembered value to 0 while
            // other servers may still hold the pedal.
            if (m_lastSustain != 0)
                appendChannel(releases, 0xB0, 64, 0, 3, m_groupId);
            if (m_lastSostenuto != 0)
                appendChannel(releases, 0xB0, 66, 0, 3, m_groupId);
        }
        if (m_noteOnCounters && passes(m_sendFilter, MIDIFilter_Note)) {
            for (const auto& [groupId, counts] : *m_noteOnCounters) {
                for (unsigned int note = 0; note < counts.size(); ++note) {
                    // One note-off per pending note-on: a count of 2 for note 60 writes two 0x80
                    // messages with velocity 0. countNote is bypassed, since it would lower the
                    // very count this loop runs to.
                    for (unsigned int k = 0; k < counts[note]; ++k)
                        appendChannel(releases, 0x80, static_cast<unsigned char>(note), 0, 3, groupId);
                }
            }
        }
        if (releases.getUsedSize() > MemoryHolder::Header_Size) {
            // Without a name the releases go to the connected servers in general; with one, just
            // to that server, and a name that is not found sends nothing.
            if (!serverName)
                sendServerPort(0, &releases, nullptr, EvtBehave_Void);
            else if (const unsigned int index = getServerPortIndex(serverName); index != EvtPortIndex_Max)
                sendServerPort(index, 0, &releases, nullptr, EvtBehave_Void);
        }
    }
    const unsigned int result = EventPort::disconnect(serverName, holder);
    // State is cleared when the last server is gone. Until then the remaining servers may still
    // hold notes and pedals that need a later release.
    if (getServerPortsSum() == 0) {
        m_lastSustain = 0;
        m_lastSostenuto = 0;
        if (m_noteOnCounters) {
            for (auto& [groupId, counts] : *m_noteOnCounters)
                counts.fill(0);
        }
    }
    return result;
}

// ---- receiving --------------------------------------------------------------

unsigned int StreamPortMIDI::receiveMain(const char*, unsigned int, MemoryHolder* in, MemoryHolder*)
{
    uint32_t length = 0;
    uint16_t groupId = 0;
    while (in->getRemainingSize() > 0 && in->read(length) && in->read(groupId)) {
        // The length includes the group id just read, so less than 2 is malformed, and length - 2
        // would wrap to a huge unsigned number.
        if (length < 2)
            break;
        // A length of 5 leaves 3 message bytes. If they run past the event, reading stops, and the
        // result is still EvtRes_Success.
        const unsigned int at = in->getReadOffset(length - 2);
        if (at == MemoryHolder::Offset_Invalid)
            break;
        dispatch(in->getBuffer() + at, length - 2, groupId);
    }
    return EvtRes_Success;
}

void StreamPortMIDI::dispatch(const unsigned char* message, unsigned int count, unsigned short groupId)
{
    if (count == 0)
        return;
    const unsigned char status = message[0];
    // Missing data bytes count as 0, so a short message is still delivered and nothing is read
    // beyond its end.
    const unsigned char first = count > 1 ? message[1] : 0;
    const unsigned char second = count > 2 ? message[2] : 0;
    const auto wanted = [this](uint16_t bit) { return passes(m_receiveFilter, bit); };
    // Compares the whole status byte, so channel messages match on MIDI's first channel alone:
    // 0x90 is a note-on, 0x91 goes to the default case.
    switch (status) {
    case 0x80:
        if (wanted(MIDIFilter_Note))
            receiveNoteOff(first, second, groupId);
        return;
    // Velocity 0 is not turned into a note-off here; receiveNoteOn gets it as it came.
    case 0x90:
        if (wanted(MIDIFilter_Note))
            receiveNoteOn(first, second, groupId);
        return;
    case 0xA0:
        if (wanted(MIDIFilter_Poly))
            receivePolyAfter(first, second, groupId);
        return;
    case 0xB0:
        // The controller number picks the filter bit, so mode messages can be held back apart from
        // ordinary controllers.
        if (wanted(controlFilter(first)))
            receiveControlChange(first, second, groupId);
        return;
    case 0xC0:
        if (wanted(MIDIFilter_Patch))
            receiveProgramChange(first, groupId);
        return;
    case 0xD0:
        if (wanted(MIDIFilter_After))
            receiveAfterTouch(first, groupId);
        return;
    case 0xE0:
        if (wanted(MIDIFilter_Pitch))
            receivePitchBend(first, second, groupId);
        return;
    case 0xF0:
    case 0xF7:
        if (wanted(MIDIFilter_SysEx))
            receiveSystemExclusive(message, count, groupId);
        return;
    case 0xF1:
    case 0xF2:
    case 0xF3:
    case 0xF6:
        if (wanted(systemCommonFilter(message, count)))
            receiveSystemCommon(message, count, groupId);
        return;
    case 0xF8:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xFE:
        if (wanted(realTimeFilter(status)))
            receiveRealTimeMessage(status, groupId);
        return;
    case 0xFF:
        // 0xFF has two meanings: alone it is MIDI's system reset, with bytes after it a meta event
        // as in MIDI files. Neither is checked against the receive filter.
        if (count == 1)
            receiveRealTimeMessage(status, groupId);
        else
            receiveMetaEvent(message, count, groupId);
        return;
    default:
        return; // other channels, undefined status bytes, data bytes
    }
}

// The receive methods do nothing here, so a message that passes dispatch has no effect at this
// level. The byte pointers point into the event's buffer, so bytes needed later must be copied.
void StreamPortMIDI::receiveNoteOff(unsigned char, unsigned char, unsigned short) {}
void StreamPortMIDI::receiveNoteOn(unsigned char, unsigned char, unsigned short) {}
void StreamPortMIDI::receivePolyAfter(unsigned char, unsigned char, unsigned short) {}
void StreamPortMIDI::receiveControlChange(unsigned char, unsigned char, unsigned short) {}
void StreamPortMIDI::receiveProgramChange(unsigned char, unsigned short) {}
void StreamPortMIDI::receiveAfterTouch(unsigned char, unsigned short) {}
void StreamPortMIDI::receivePitchBend(unsigned char, unsigned char, unsigned short) {}
void StreamPortMIDI::receiveSystemExclusive(unsigned char const*, unsigned int, unsigned short) {}
void StreamPortMIDI::receiveSystemCommon(unsigned char const*, unsigned int, unsigned short) {}
void StreamPortMIDI::receiveRealTimeMessage(unsigned char, unsigned short) {}
void StreamPortMIDI::receiveMetaEvent(unsigned char const*, unsigned int, unsigned short) {}

} // namespace StrmSrv_vst_kelta_keltb
