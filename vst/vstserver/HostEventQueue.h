#pragma once

#include "framework/utilities/CircularBuffer.h"

#include "vstserver_export.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace VstServer_vst_kelta_keltb {

// What the host's audio thread hands the editor: parameter values
// (automation) and MIDI bytes of its event input, carried in order to the
// GUI thread, where they may take the memory API's lock. The audio thread
// waits for nobody: it copies a record into a fixed lock-free ring (one
// writer, the audio thread; one reader, the GUI thread) and, when the ring
// was idle, writes to an event descriptor that wakes the GUI thread's loop.
// A record that finds the ring full is dropped and counted; a note-on is
// dropped already when less than a quarter of the ring is free, so that
// note-offs and automation find room before it.
//
// Made and destroyed on the GUI thread; the handlers run there.
class VSTSERVER_EXPORT HostEventQueue : public QObject {
    Q_OBJECT
public:
    using ValueHandler = std::function<void(unsigned int paramId, double normalized, std::uint64_t order)>;
    using MidiHandler = std::function<void(const unsigned char* data, unsigned int size)>;

    static constexpr int kRecordCount = 4096;
    // MIDI bytes per record; longer input is carried in pieces of this size.
    static constexpr unsigned int kMidiBytesPerRecord = 12;

    HostEventQueue(ValueHandler values, MidiHandler midi);
    ~HostEventQueue() override;

    // Audio thread. False when the record was dropped.
    bool pushValue(unsigned int paramId, double normalized, std::uint64_t order);
    bool pushMidi(const unsigned char* data, unsigned int size);

    // GUI thread: hands every queued record to its handler, in order.
    void drain();
    // Records dropped since construction.
    long long dropped() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    struct Record {
        std::uint8_t kind;
        std::uint8_t size;
        std::uint8_t padding[2];
        // A value: the parameter id, the normalised value and its arrival
        // order; MIDI: bytes.
        unsigned char payload[28];
    };
    static_assert(sizeof(Record) == 32);

    bool push(const Record& record, bool yields);
    void wake();

    ValueHandler m_values;
    MidiHandler m_midi;
    NS_Utilities_vst_kelta_keltb::CircularBuffer m_ring{kRecordCount * int(sizeof(Record))};
    std::atomic<long long> m_dropped{0};
    std::atomic<bool> m_wakePending{false};
    int m_eventFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace VstServer_vst_kelta_keltb
