/*
 * Declares the bits that name kinds of MIDI messages and the port class that carries such messages
 * as records. On the way out, an add or send method takes the message apart into arguments for a
 * Message, a filter bit paired with a deferred builder. The add methods collect records in the
 * pending buffer for a later send, while the send methods deliver at once and return a result
 * code. On the way in, receiveMain takes an event whose records end in the receive hooks, unless
 * the receive filter holds them back.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/strmsrv/StreamPort.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace StrmSrv_vst_kelta_keltb {

// Kinds of MIDI messages a port does not send or does not pass on.
inline constexpr uint16_t MIDIFilter_Void = 0x0000;
// Each kind has its own bit, so masks combine with |: MIDIFilter_Mode | MIDIFilter_RealClock is
// 0x0108. A set bit holds its kind back, and a mask of 0 lets everything through.
inline constexpr uint16_t MIDIFilter_Note = 0x0001;
inline constexpr uint16_t MIDIFilter_Poly = 0x0002;
inline constexpr uint16_t MIDIFilter_Ctrl = 0x0004;
// Kept apart from MIDIFilter_Ctrl although both kinds travel as control changes: a receive filter
// with this bit drops controller 121 and still delivers controller 7.
inline constexpr uint16_t MIDIFilter_Mode = 0x0008;
inline constexpr uint16_t MIDIFilter_Patch = 0x0010;
inline constexpr uint16_t MIDIFilter_After = 0x0020;
inline constexpr uint16_t MIDIFilter_Pitch = 0x0040;
inline constexpr uint16_t MIDIFilter_SysEx = 0x0080;
inline constexpr uint16_t MIDIFilter_RealClock = 0x0100;
inline constexpr uint16_t MIDIFilter_SongControl = 0x0200;

// A stream port for MIDI messages. Each record is a u32 length (2 + the
// message bytes), a u16 group id and the message (channel 0; streams are
// told apart by group id). A source port remembers the notes it left
// sounding and the last sustain and sostenuto values, and releases them
// when it disconnects; a sink dispatches what it receives to one hook per
// kind. A record whose length is below 2 or runs past its event ends the
// event's reading.
class ORV_SYSSRV_EXPORT StreamPortMIDI : public StreamPort {
public:
    using NoteCounts = std::array<unsigned char, 128>;

    explicit StreamPortMIDI(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~StreamPortMIDI() override;

    unsigned int connect(const char* serverName, const char* clientName, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                         EvtSrv_vst_kelta_keltb::MemoryHolder* out, unsigned int behave) override;
    // The releases have to go out while the connection still stands, or the sink would not get
    // them. The sustain pedal is let up first, then the counted notes are switched off.
    unsigned int disconnect(const char* serverName, EvtSrv_vst_kelta_keltb::MemoryHolder* holder) override;
    unsigned int getConnectionLimitInSync() override;
    unsigned int receiveMain(const char* sender, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    void receiveDisconnection(const char* client, EvtSrv_vst_kelta_keltb::MemoryHolder* holder) override;
    // Sets the id that messages sent with group id 0 carry. With 10 set here, sendNoteOn(60, 100,
    // 0) arrives under group 10, while sendNoteOn(60, 100, 7) keeps 7.
    void setGroupId(unsigned short const& groupId) override;

    virtual void receiveNoteOff(unsigned char note, unsigned char velocity, unsigned short groupId);
    virtual void receiveNoteOn(unsigned char note, unsigned char velocity, unsigned short groupId);
    virtual void receivePolyAfter(unsigned char note, unsigned char pressure, unsigned short groupId);
    virtual void receiveControlChange(unsigned char controller, unsigned char value, unsigned short groupId);
    virtual void receiveProgramChange(unsigned char program, unsigned short groupId);
    virtual void receiveAfterTouch(unsigned char pressure, unsigned short groupId);
    virtual void receivePitchBend(unsigned char first, unsigned char second, unsigned short groupId);
    // Unlike in the channel hooks, data starts with the status byte and length counts it: F0 43 10
    // F7 arrives with data[0] = 0xF0 and length 4.
    virtual void receiveSystemExclusive(unsigned char const* data, unsigned int length, unsigned short groupId);
    virtual void receiveSystemCommon(unsigned char const* data, unsigned int length, unsigned short groupId);
    virtual void receiveRealTimeMessage(unsigned char status, unsigned short groupId);
    virtual void receiveMetaEvent(unsigned char const* data, unsigned int length, unsigned short groupId);

    void addNoteOff(unsigned char note, unsigned char velocity, unsigned short groupId);
    void addNoteOn(unsigned char note, unsigned char velocity, unsigned short groupId);
    void addPolyAfter(unsigned char note, unsigned char pressure, unsigned short groupId);
    void addControlChange(unsigned char controller, unsigned char value, unsigned short groupId);
    void addRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                unsigned short groupId);
    void addNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                 unsigned short groupId);
    void addProgramChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                          unsigned short groupId);
    void addAfterTouch(unsigned char pressure, unsigned short groupId);
    void addPitchBend(unsigned char first, unsigned char second, unsigned short groupId);
    void addSystemExclusive(unsigned char const* data, unsigned int length, unsigned short groupId);
    void addSystemCommon(unsigned char const* data, unsigned int length, unsigned short groupId);
    void addRealTimeMessage(unsigned char status, unsigned short groupId);
    void addMetaEvent(unsigned char const* data, unsigned int length, unsigned short groupId);

    // StrmRes_Success also covers a message that came to nothing. StrmRes_Filtered means the send
    // filter held it back, and StrmRes_DoNothing that it was sent from a hook during a running
    // send and was dropped, not queued.
    unsigned int sendNoteOff(unsigned char note, unsigned char velocity, unsigned short groupId);
    unsigned int sendNoteOn(unsigned char note, unsigned char velocity, unsigned short groupId);
    unsigned int sendPolyAfter(unsigned char note, unsigned char pressure, unsigned short groupId);
    unsigned int sendControlChange(unsigned char controller, unsigned char value, unsigned short groupId);
    unsigned int sendRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                         unsigned short groupId);
    unsigned int sendNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                          unsigned short groupId);
    unsigned int sendProgramChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                                   unsigned short groupId);
    unsigned int sendAfterTouch(unsigned char pressure, unsigned short groupId);
    unsigned int sendPitchBend(unsigned char first, unsigned char second, unsigned short groupId);
    unsigned int sendSystemExclusive(unsigned char const* data, unsigned int length, unsigned short groupId);
    unsigned int sendSystemCommon(unsigned char const* data, unsigned int length, unsigned short groupId);
    unsigned int sendRealTimeMessage(unsigned char status, unsigned short groupId);
    unsigned int sendMetaEvent(unsigned char const* data, unsigned int length, unsigned short groupId);

    // Returns the live table, not a copy. The index must stay within 0 to 127, because std::array
    // does not check it in operator[].
    NoteCounts& getNoteOnCounter(unsigned short groupId);
    bool hasNoteOnCounters() const { return m_noteOnCounters != nullptr; }

    unsigned short getGroupId() const { return m_groupId; }
    uint16_t getSendFilter() const { return m_sendFilter; }
    uint16_t getReceiveFilter() const { return m_receiveFilter; }
    void setSendFilter(uint16_t filter) { m_sendFilter = filter; }
    void setReceiveFilter(uint16_t filter) { m_receiveFilter = filter; }

private:
    // Builds one kind's records into a buffer: the filter bit it answers to
    // and the records themselves.
    struct Message {
        uint16_t filter;
        // Deferred so that a filtered message changes nothing: a held-back note on leaves its note
        // count at 0. One builder may write several records, all under the one filter bit.
        std::function<void(EvtSrv_vst_kelta_keltb::MemoryHolder&)> build;
    };

    unsigned int emit(EvtSrv_vst_kelta_keltb::MemoryHolder* target, const Message& message);
    // A note on for note 60 at velocity 100 has length 5 and takes 12 bytes: 4 for the length, 4
    // for the padded group id, and 4 for 90 3C 64 plus padding.
    void appendRecord(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, const unsigned char* bytes, unsigned int count,
                      unsigned short groupId) const;
    void appendChannel(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, unsigned char status, unsigned char first,
                       unsigned char second, unsigned int count, unsigned short groupId);
    void dispatch(const unsigned char* bytes, unsigned int count, unsigned short groupId);
    bool passes(uint16_t filter, uint16_t bit) const { return (filter & bit) == 0; }

    Message noteOff(unsigned char note, unsigned char velocity, unsigned short groupId);
    Message noteOn(unsigned char note, unsigned char velocity, unsigned short groupId);
    Message polyAfter(unsigned char note, unsigned char pressure, unsigned short groupId);
    Message controlChange(unsigned char controller, unsigned char value, unsigned short groupId);
    // The parameter is selected before its data is set, as a receiver applies data entry to the
    // parameter last selected. For an RPN the MSB goes to controller 101 and the LSB to 100. A
    // dataLsb of 255 is left out, so 0, 0, 2, 255 becomes controllers 101, 100 and 6.
    Message parameterNumber(unsigned char msbController, unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                            unsigned char dataLsb, unsigned short groupId);
    // The bank select, controllers 0 and 32, comes first, since a receiver applies it at the next
    // program change. 255 marks an absent value: 1, 2, 3 gives three records, 5, 0, 255 just the
    // program change, and 255, 255, 255 none.
    Message programChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                          unsigned short groupId);
    Message afterTouch(unsigned char pressure, unsigned short groupId);
    Message pitchBend(unsigned char first, unsigned char second, unsigned short groupId);
    Message bytes(uint16_t filter, unsigned char const* data, unsigned int length, unsigned short groupId);
    Message realTime(unsigned char status, unsigned short groupId);
    void control(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, unsigned char controller, unsigned char value,
                 unsigned short groupId);
    void countNote(unsigned char note, bool on, unsigned short groupId);

    uint16_t m_sendFilter;
    uint16_t m_receiveFilter;
    unsigned short m_groupId;
    // Keyed by group id because one port can send for several groups, and a releasing note off
    // must carry the group its note on had.
    std::unique_ptr<std::map<unsigned short, NoteCounts>> m_noteOnCounters;
    // Kept once for the port, not per group: after a sustain of 127 the release goes out as value
    // 0 under the port's own group id. A pedal that was not used gets no release.
    unsigned char m_lastSustain;
    unsigned char m_lastSostenuto;
};

} // namespace StrmSrv_vst_kelta_keltb
