#pragma once

#include "framework/transport/MidiClient.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/TMIDITransport.h"
#include "transport_export.h"

#include <QMutex>

#include <atomic>
#include <memory>

namespace Transport_vst_kelta_keltb {

// The transport on our MIDI service layer. Ports are chosen by number, the
// 1-based position in the service's list of sources or destinations, and are
// then followed by their names. Without a running service every open answers
// 0 and every send false; a service that comes later (a JACK server started
// or back) is asked again at each open.
//
// outputData sends in packets of at most 4,096 bytes, 100 ms apart, where the
// service takes pieces; a service that takes whole messages only gets a
// longer message in one packet, and refuses it with lastError() set. The
// packets are handed to the service where the data lie (a status byte
// given apart goes before them in a packet on the stack), so a send
// allocates nothing, and the clock is read only when a packet follows
// another.
class TRANSPORT_EXPORT TMacMIDI : public TMIDITransport {
    Q_OBJECT
public:
    static constexpr int packetSize = 4096;
    static constexpr int pauseBetweenPacketsMs = 100;

    explicit TMacMIDI(IMIDIPortAccessor* accessor,
                      std::shared_ptr<MidiDriver> driver = MidiDrivers::current());
    ~TMacMIDI() override;

    int numberOfInputs() const override;
    int numberOfOutputs() const override;
    QUuid getInpPortDescriptor(int number) const override;
    QUuid getOutPortDescriptor(int number) const override;
    // Closes an open input first; answers a handle of the connection, 0 on failure.
    unsigned int openInput(int number) override;
    int closeInput() override;
    unsigned int openOutput(int number) override;
    int closeOutput() override;
    bool outputData(int length, const void* data) override;

    // Sends `status` (its low byte, when not 0) and `length` bytes of data.
    bool outputData(int length, const unsigned char* data, unsigned int status);
    // One packet of `length` bytes (counting the status byte), at most 4,096.
    bool outputData2(int length, const unsigned char* data, unsigned int status);

    // Why the last open or send failed.
    QString lastError() const;

    // The pauses between packets taken so far: how many, and how long in
    // all (each from its packet's departure to the next packet).
    struct OutputPauses {
        uint64_t count = 0;
        int64_t totalMs = 0;
    };
    OutputPauses outputPauses() const { return {m_pauses.load(), m_pausedMs.load()}; }

private:
    // Note the reason when there is no service, or when it does not run now
    // (it may come later: opens ask again).
    bool hasClient();
    bool serviceRuns();
    bool sendPacket(const unsigned char* data, int length);
    // outputData's packets for a message with a status byte or longer than
    // one packet: `total` bytes, the status byte counted.
    bool outputInPackets(int total, const unsigned char* data, unsigned int status);
    void setLastError(const QString& error);

    std::unique_ptr<MidiClient> m_client;
    unsigned int m_sourceHandle = 0;
    unsigned int m_lastHandle = 0;
    std::atomic<bool> m_outputOpen{false};
    std::atomic<uint64_t> m_pauses{0};
    std::atomic<int64_t> m_pausedMs{0};
    mutable QMutex m_errorMutex; // sends and opens may come from different threads
    QString m_lastError;
};

} // namespace Transport_vst_kelta_keltb

extern "C" {
// A new transport with count 1, ended with Release().
TRANSPORT_EXPORT Transport_vst_kelta_keltb::TMIDITransport*
MIDITransportInstance(Transport_vst_kelta_keltb::IMIDIPortAccessor* accessor);
}
