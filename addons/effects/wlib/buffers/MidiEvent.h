#pragma once

#include "addons/effects/wlib/buffers/MidiBufferInfo.h"

#include <cstdint>

namespace WLib_vst_kelta_keltb {

inline constexpr long kKVP_MidiBufferSize = 256;

// Held keys with their velocities, by frame. Queries without a frame read
// the state at the end of the current block.
class WMidiNoteInfo {
public:
    struct KVP_MidiNote_Data {
        int8_t velocity[128]; // 0 = key up
        int8_t order[128];    // held keys in press order, -1 = empty
        long count;           // at most 127
        bool operator==(const KVP_MidiNote_Data&) const = default;
    };
    static KVP_MidiNote_Data BlankState();

    WMidiNoteInfo();
    virtual ~WMidiNoteInfo() = default;
    virtual void BeginProcess();
    virtual void EndProcess();
    virtual void AddNoteOff(long key, long frame);
    virtual void AddNoteOn(long key, long velocity, long frame);
    virtual void AddAllNoteOff(long frame);
    virtual long GetVelocity(long key) const;
    virtual long GetVelocity(long key, long frame) const;
    virtual bool IsNoteOn(long key) const;
    virtual bool IsNoteOn(long key, long frame) const;
    virtual long GetLastNoteOn() const;
    virtual long GetLastNoteOn(long frame) const;
    virtual long GetNoteOnKeyNumber(long i) const;
    virtual long GetNoteOnKeyNumber(long i, long frame) const;
    virtual long GetNoteOnCount() const;
    virtual long GetNoteOnCount(long frame) const;
    // True when the state at the frame differs from the one seen at the
    // previous call; remembers it.
    virtual bool ChangeNoteOnInfo(long frame);
    virtual void GetVelocityBuffer(int8_t* buffer) const;
    virtual void GetVelocityBuffer(long frame, int8_t* buffer) const;
    // The held keys in press order; returns their number.
    virtual long GetMonoKasBuffer(int8_t* buffer) const;
    virtual long GetMonoKasBuffer(long frame, int8_t* buffer) const;

    const KVP_MidiNote_Data& StateAt(long frame) const { return m_ring.ConstGetValueByFrame(frame); }
    const KVP_MidiNote_Data& State() const { return m_ring.ConstGetMarkerValue(); }

private:
    WTemplateMidiBufferInfo<KVP_MidiNote_Data, kKVP_MidiBufferSize> m_ring;
    KVP_MidiNote_Data m_seen;
};

class WMidiControlChangeInfo {
public:
    struct KVP_MidiControlChange_Data {
        int8_t value[128];
    };

    WMidiControlChangeInfo();
    virtual ~WMidiControlChangeInfo() = default;
    virtual void BeginProcess();
    virtual void EndProcess();
    virtual long GetValue(long controller) const;
    virtual long GetValue(long controller, long frame) const;
    virtual void AddControlChange(long status, long controller, long value, long frame);

private:
    WTemplateMidiBufferInfo<KVP_MidiControlChange_Data, kKVP_MidiBufferSize> m_ring;
};

class WMidiPitchBendInfo {
public:
    WMidiPitchBendInfo();
    virtual ~WMidiPitchBendInfo() = default;
    virtual void BeginProcess();
    virtual void EndProcess();
    virtual long GetValue() const;
    virtual long GetValue(long frame) const;
    // data1 × 128 + data2, each masked to seven bits.
    virtual void AddPitchBend(long status, long data1, long data2, long frame);

private:
    WTemplateMidiBufferInfo<int16_t, kKVP_MidiBufferSize> m_ring;
};

// The MIDI state of an effect by frame: notes, controllers and pitch bend.
// Data bytes are taken as seven-bit values.
class WMidiEvent {
public:
    WMidiEvent() = default;
    virtual ~WMidiEvent() = default;
    virtual void BeginProcess();
    virtual void EndProcess();
    virtual long GetVelocity(long key) const;
    virtual long GetVelocity(long key, long frame) const;
    virtual bool IsNoteOn(long key) const;
    virtual bool IsNoteOn(long key, long frame) const;
    virtual long GetLastNoteOn() const;
    virtual long GetLastNoteOn(long frame) const;
    virtual long GetNoteOnKeyNumber(long i) const;
    virtual long GetNoteOnKeyNumber(long i, long frame) const;
    virtual long GetNoteOnCount() const;
    virtual long GetNoteOnCount(long frame) const;
    virtual bool ChangeNoteOnInfo(long frame);
    virtual long GetControlChangeValue(long controller) const;
    virtual long GetControlChangeValue(long controller, long frame) const;
    virtual long GetPitchBendValue() const;
    virtual long GetPitchBendValue(long frame) const;
    // Note off 0x80, note on 0x90 (velocity 0 is a note off), control change
    // 0xB0 (controller 123 also releases every key), pitch bend 0xE0; the
    // channel is ignored and so are other statuses.
    virtual void AddEvent(long status, long data1, long data2, long frame);

protected:
    const WMidiNoteInfo& Notes() const { return m_notes; }

private:
    WMidiNoteInfo m_notes;
    WMidiControlChangeInfo m_controls;
    WMidiPitchBendInfo m_pitchBend;
};

// The store in the form the older effect cores read it.
class WOldMidiEvent_vst_kelta_keltb : public WMidiEvent {
public:
    virtual long GetNoteOnCountA(long frame) const;
    virtual long GetNoteOn(long i) const;
    // The held keys in ascending key order; returns their number.
    virtual long GetNoteOnInfo(int8_t* buffer) const;
    virtual long GetNoteOnInfo(long frame, int8_t* buffer) const;
    virtual long GetLastNoteon(long frame) const;
    virtual bool ChangeNoteOnInfoFlag(long frame);
    virtual void SetControlChangeNumber(long controller);
    virtual long GetControlValue(long frame) const;
    virtual long GetControlValue(long controller, long frame) const;

private:
    int16_t m_controller = 0;
};

} // namespace WLib_vst_kelta_keltb
