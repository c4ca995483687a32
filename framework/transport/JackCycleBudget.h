#pragma once

#include <jack/midiport.h>

#include <cstddef>

namespace Transport_vst_kelta_keltb {

// What one process cycle of a JACK MIDI output port may carry so that every
// server delivers all of it. jackd hands the port buffer on as it is: an
// event costs 8 bytes of framing and its data. PipeWire's JACK re-encodes the
// buffer into a sequence of controls in a buffer of the same size, 16 bytes
// of framing an event (and 16 for the sequence) with the data padded to 8
// bytes, and silently drops what no longer fits: the tail of a cycle that
// JACK's own measure (`jack_midi_max_event_size`) still took. A cycle here
// spends on each event the larger of the two costs.
//
// Used on the process thread only, one budget a cycle, made on the port's
// buffer right after it was cleared.
class JackCycleBudget {
public:
    explicit JackCycleBudget(void* clearedBuffer)
        : m_left(reencoded(jack_midi_max_event_size(clearedBuffer), kSequenceFraming))
    {
    }

    // The longest event (or piece of one) the cycle still carries whole.
    size_t longestEvent() const { return m_left < kEventFraming ? 0 : (m_left - kEventFraming) / kAlign * kAlign; }

    // An event of `bytes` (at most longestEvent()) is written.
    void spend(size_t bytes) { m_left -= kEventFraming + (bytes + kAlign - 1) / kAlign * kAlign; }

private:
    static constexpr size_t kEventFraming = 16;
    static constexpr size_t kSequenceFraming = 16;
    static constexpr size_t kAlign = 8;
    static constexpr size_t reencoded(size_t room, size_t framing) { return room > framing ? room - framing : 0; }

    size_t m_left;
};

} // namespace Transport_vst_kelta_keltb
