#pragma once

#include "framework/transport/IMIDIPortAccessor.h"
#include "framework/transport/MidiInputSplitter.h"
#include "framework/transport/TMIDIEvent.h"
#include "framework/transport/TMIDIReaderRefConInterface.h"
#include "transport_export.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace Transport_vst_kelta_keltb {

class TMIDIEventPushThread;

// What the input side dropped, counted since the transport was made.
struct TMIDIInputCounters {
    uint64_t brokenSysEx = 0;    // cut off by an F0 or another status byte
    uint64_t oversizedSysEx = 0; // longer than MidiInputSplitter::maxSysExSize
    uint64_t queueFull = 0;      // complete, but the push queue held its memory limit
    uint64_t noPushThread = 0;   // complete, but no input was open
};

// One input port and one output port of the platform's MIDI service.
//
// Incoming buffers go through read(): channel messages reach the readers at
// once on the delivering thread, system-exclusive messages are assembled and
// handed to the readers by the push thread, those completed in one buffer
// together (readPacket). Opening, closing, counting ports
// and sending are up to the backend.
//
// Life: count 1 after construction; the last Release() sets the closing flag
// and deletes the transport. Subclasses stop all delivery into read() in
// their destructor.
class TRANSPORT_EXPORT TMIDITransport : public QObject, public TMIDIReaderRefConInterface {
    Q_OBJECT
public:
    explicit TMIDITransport(IMIDIPortAccessor* accessor);
    ~TMIDITransport() override;

    unsigned int AddRef();
    unsigned int Release();

    // Appends the reader unless it is registered already. Readers are not
    // owned and must outlive the transport.
    void registerMIDIobserver(TMIDIReaderRefConInterface* reader);

    virtual int numberOfInputs() const = 0;
    virtual int numberOfOutputs() const = 0;
    virtual QUuid getInpPortDescriptor(int number) const = 0;
    virtual QUuid getOutPortDescriptor(int number) const = 0;
    virtual unsigned int openInput(int number) = 0;
    virtual int closeInput() = 0;
    virtual unsigned int openOutput(int number) = 0;
    virtual int closeOutput() = 0;
    virtual bool outputData(int length, const void* data) = 0;

    // One buffer of incoming bytes; `first` clear lets stray data bytes start
    // a message. Returns `length`, or the bytes left when the transport closes.
    int read(int length, const void* data, bool first, bool channel) override;

    // Hands the message to every reader on the caller's thread.
    void doEvent(TMIDIEvent& event);

    void startPusherThread();
    void stopPusherThread();

    int midi_msg_length(unsigned char status) const;

    // Fills the TMIDIPortList at `list` with the ports of one direction,
    // sorted by their map values as text ("10;A" before "1;C" before "2;B").
    // Leaves a list that already holds entries, or a null accessor, alone.
    static void MIDIPorts(IMIDIPortAccessor* accessor, bool output, void* list);

    // The display name of a port: its identifier without the direction
    // markers; the braced identity when it has none.
    QString friendlyName(const QUuid& id) const;
    int getInpDescriptorPort(const QUuid& id) const;
    int getOutDescriptorPort(const QUuid& id) const;

    TMIDIInputCounters inputCounters() const;

protected:
    IMIDIPortAccessor* accessor() const { return m_accessor; }
    // The key of the first port of that direction whose number is `number`.
    QUuid portDescriptor(bool output, int number) const;

private:
    class InputSink;

    QList<TMIDIReaderRefConInterface*> readers() const;
    void deliver(const unsigned char* data, int length, bool channel);
    void deliverPacket(std::span<const QByteArray> packet);

    IMIDIPortAccessor* m_accessor;
    std::atomic<unsigned int> m_count{1};
    std::atomic<bool> m_closing{false};
    mutable QMutex m_readersMutex;
    QList<TMIDIReaderRefConInterface*> m_readers;
    mutable std::recursive_mutex m_mutex; // held by read() for a whole buffer
    MidiInputSplitter m_splitter;
    std::unique_ptr<TMIDIEventPushThread> m_pushThread;
    std::atomic<uint64_t> m_queueFull{0};
    std::atomic<uint64_t> m_noPushThread{0};
};

} // namespace Transport_vst_kelta_keltb
