#include "addons/effects/wlib/buffers/MidiEvent.h"

#include <algorithm>
#include <iterator>

namespace WLib_vst_kelta_keltb {

namespace {

long sevenBits(long value)
{
    return value & 0x7F;
}

bool validKey(long key)
{
    return key >= 0 && key < 128;
}

// Removes a held key from a note state.
void release(WMidiNoteInfo::KVP_MidiNote_Data& state, long key)
{
    state.velocity[key] = 0;
    int8_t* end = state.order + state.count;
    int8_t* found = std::find(state.order, end, static_cast<int8_t>(key));
    if (found == end)
        return;
    std::copy(found + 1, end, found);
    --state.count;
    state.order[state.count] = -1;
}

long keyAt(const WMidiNoteInfo::KVP_MidiNote_Data& state, long i)
{
    return i >= 0 && i < state.count ? state.order[i] : -1;
}

long lastKey(const WMidiNoteInfo::KVP_MidiNote_Data& state)
{
    return state.count > 0 ? state.order[state.count - 1] : -1;
}

long heldInKeyOrder(const WMidiNoteInfo::KVP_MidiNote_Data& state, int8_t* buffer)
{
    long count = 0;
    for (long key = 0; key < 128; ++key) {
        if (state.velocity[key] != 0)
            buffer[count++] = static_cast<int8_t>(key);
    }
    return count;
}

} // namespace

WMidiNoteInfo::KVP_MidiNote_Data WMidiNoteInfo::BlankState()
{
    KVP_MidiNote_Data blank{};
    std::fill(std::begin(blank.order), std::end(blank.order), static_cast<int8_t>(-1));
    return blank;
}

WMidiNoteInfo::WMidiNoteInfo() : m_ring(BlankState()), m_seen(BlankState()) {}

void WMidiNoteInfo::BeginProcess() { m_ring.MarkerToEndPos(); }
void WMidiNoteInfo::EndProcess() { m_ring.BeginPosToMarker(); }

void WMidiNoteInfo::AddNoteOff(long key, long frame)
{
    AddNoteOn(key, 0, frame);
}

void WMidiNoteInfo::AddNoteOn(long key, long velocity, long frame)
{
    if (!validKey(key))
        return;
    KVP_MidiNote_Data state = m_ring.ConstGetEndValue();
    release(state, key);
    if (velocity != 0) {
        state.velocity[key] = static_cast<int8_t>(velocity);
        if (state.count < 127)
            state.order[state.count++] = static_cast<int8_t>(key);
    }
    m_ring.SetValue(state, frame);
}

void WMidiNoteInfo::AddAllNoteOff(long frame) { m_ring.SetValue(BlankState(), frame); }

long WMidiNoteInfo::GetVelocity(long key) const { return validKey(key) ? State().velocity[key] : 0; }
long WMidiNoteInfo::GetVelocity(long key, long frame) const { return validKey(key) ? StateAt(frame).velocity[key] : 0; }
bool WMidiNoteInfo::IsNoteOn(long key) const { return GetVelocity(key) != 0; }
bool WMidiNoteInfo::IsNoteOn(long key, long frame) const { return GetVelocity(key, frame) != 0; }
long WMidiNoteInfo::GetLastNoteOn() const { return lastKey(State()); }
long WMidiNoteInfo::GetLastNoteOn(long frame) const { return lastKey(StateAt(frame)); }
long WMidiNoteInfo::GetNoteOnKeyNumber(long i) const { return keyAt(State(), i); }
long WMidiNoteInfo::GetNoteOnKeyNumber(long i, long frame) const { return keyAt(StateAt(frame), i); }
long WMidiNoteInfo::GetNoteOnCount() const { return State().count; }
long WMidiNoteInfo::GetNoteOnCount(long frame) const { return StateAt(frame).count; }

bool WMidiNoteInfo::ChangeNoteOnInfo(long frame)
{
    const KVP_MidiNote_Data& now = StateAt(frame);
    if (now == m_seen)
        return false;
    m_seen = now;
    return true;
}

void WMidiNoteInfo::GetVelocityBuffer(int8_t* buffer) const { std::copy_n(State().velocity, 128, buffer); }

void WMidiNoteInfo::GetVelocityBuffer(long frame, int8_t* buffer) const
{
    std::copy_n(StateAt(frame).velocity, 128, buffer);
}

long WMidiNoteInfo::GetMonoKasBuffer(int8_t* buffer) const
{
    std::copy_n(State().order, 128, buffer);
    return State().count;
}

long WMidiNoteInfo::GetMonoKasBuffer(long frame, int8_t* buffer) const
{
    std::copy_n(StateAt(frame).order, 128, buffer);
    return StateAt(frame).count;
}

WMidiControlChangeInfo::WMidiControlChangeInfo() : m_ring(KVP_MidiControlChange_Data{}) {}

void WMidiControlChangeInfo::BeginProcess() { m_ring.MarkerToEndPos(); }
void WMidiControlChangeInfo::EndProcess() { m_ring.BeginPosToMarker(); }

long WMidiControlChangeInfo::GetValue(long controller) const
{
    return validKey(controller) ? m_ring.ConstGetMarkerValue().value[controller] : 0;
}

long WMidiControlChangeInfo::GetValue(long controller, long frame) const
{
    return validKey(controller) ? m_ring.ConstGetValueByFrame(frame).value[controller] : 0;
}

void WMidiControlChangeInfo::AddControlChange(long, long controller, long value, long frame)
{
    if (!validKey(controller))
        return;
    KVP_MidiControlChange_Data data = m_ring.ConstGetEndValue();
    data.value[controller] = static_cast<int8_t>(sevenBits(value));
    m_ring.SetValue(data, frame);
}

WMidiPitchBendInfo::WMidiPitchBendInfo() : m_ring(8192) {}

void WMidiPitchBendInfo::BeginProcess() { m_ring.MarkerToEndPos(); }
void WMidiPitchBendInfo::EndProcess() { m_ring.BeginPosToMarker(); }
long WMidiPitchBendInfo::GetValue() const { return m_ring.ConstGetMarkerValue(); }
long WMidiPitchBendInfo::GetValue(long frame) const { return m_ring.ConstGetValueByFrame(frame); }

void WMidiPitchBendInfo::AddPitchBend(long, long data1, long data2, long frame)
{
    m_ring.SetValue(static_cast<int16_t>(sevenBits(data1) * 128 + sevenBits(data2)), frame);
}

void WMidiEvent::BeginProcess()
{
    m_notes.BeginProcess();
    m_controls.BeginProcess();
    m_pitchBend.BeginProcess();
}

void WMidiEvent::EndProcess()
{
    m_notes.EndProcess();
    m_controls.EndProcess();
    m_pitchBend.EndProcess();
}

long WMidiEvent::GetVelocity(long key) const { return m_notes.GetVelocity(key); }
long WMidiEvent::GetVelocity(long key, long frame) const { return m_notes.GetVelocity(key, frame); }
bool WMidiEvent::IsNoteOn(long key) const { return m_notes.IsNoteOn(key); }
bool WMidiEvent::IsNoteOn(long key, long frame) const { return m_notes.IsNoteOn(key, frame); }
long WMidiEvent::GetLastNoteOn() const { return m_notes.GetLastNoteOn(); }
long WMidiEvent::GetLastNoteOn(long frame) const { return m_notes.GetLastNoteOn(frame); }
long WMidiEvent::GetNoteOnKeyNumber(long i) const { return m_notes.GetNoteOnKeyNumber(i); }
long WMidiEvent::GetNoteOnKeyNumber(long i, long frame) const { return m_notes.GetNoteOnKeyNumber(i, frame); }
long WMidiEvent::GetNoteOnCount() const { return m_notes.GetNoteOnCount(); }
long WMidiEvent::GetNoteOnCount(long frame) const { return m_notes.GetNoteOnCount(frame); }
bool WMidiEvent::ChangeNoteOnInfo(long frame) { return m_notes.ChangeNoteOnInfo(frame); }
long WMidiEvent::GetControlChangeValue(long controller) const { return m_controls.GetValue(controller); }

long WMidiEvent::GetControlChangeValue(long controller, long frame) const
{
    return m_controls.GetValue(controller, frame);
}

long WMidiEvent::GetPitchBendValue() const { return m_pitchBend.GetValue(); }
long WMidiEvent::GetPitchBendValue(long frame) const { return m_pitchBend.GetValue(frame); }

void WMidiEvent::AddEvent(long status, long data1, long data2, long frame)
{
    long const key = sevenBits(data1);
    switch (status & 0xF0) {
    case 0x80:
        m_notes.AddNoteOff(key, frame);
        break;
    case 0x90:
        m_notes.AddNoteOn(key, sevenBits(data2), frame);
        break;
    case 0xB0:
        m_controls.AddControlChange(status, key, data2, frame);
        if (key == 123)
            m_notes.AddAllNoteOff(frame);
        break;
    case 0xE0:
        m_pitchBend.AddPitchBend(status, data1, data2, frame);
        break;
    default:
        break;
    }
}

long WOldMidiEvent_vst_kelta_keltb::GetNoteOnCountA(long frame) const { return GetNoteOnCount(frame); }
long WOldMidiEvent_vst_kelta_keltb::GetNoteOn(long i) const { return GetNoteOnKeyNumber(i); }
long WOldMidiEvent_vst_kelta_keltb::GetNoteOnInfo(int8_t* buffer) const { return heldInKeyOrder(Notes().State(), buffer); }

long WOldMidiEvent_vst_kelta_keltb::GetNoteOnInfo(long frame, int8_t* buffer) const
{
    return heldInKeyOrder(Notes().StateAt(frame), buffer);
}

long WOldMidiEvent_vst_kelta_keltb::GetLastNoteon(long frame) const { return GetLastNoteOn(frame); }
bool WOldMidiEvent_vst_kelta_keltb::ChangeNoteOnInfoFlag(long frame) { return ChangeNoteOnInfo(frame); }

void WOldMidiEvent_vst_kelta_keltb::SetControlChangeNumber(long controller)
{
    m_controller = static_cast<int16_t>(controller);
}

long WOldMidiEvent_vst_kelta_keltb::GetControlValue(long frame) const
{
    return GetControlChangeValue(m_controller, frame);
}

long WOldMidiEvent_vst_kelta_keltb::GetControlValue(long controller, long frame) const
{
    return GetControlChangeValue(controller, frame);
}

} // namespace WLib_vst_kelta_keltb
